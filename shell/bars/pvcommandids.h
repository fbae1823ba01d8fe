#pragma once

// The command ids and resource numbers the application shell uses.
namespace pvcmd {

// Resources.
inline constexpr int kMainMenu = 128;              // menu, main accelerators, main title strings
inline constexpr int kSecondAccelerators = 222;

// Application commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFirstRecentFile = 57616;
inline constexpr int kLastRecentFile = 57631;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelp = 57670;
inline constexpr int kOpenTemplate = 20002;
inline constexpr int kFirstFramesPage = 20003;
inline constexpr int kLastFramesPage = 20008;
inline constexpr int kNewPage = 20010;
inline constexpr int kSaveAll = 33012;
inline constexpr int kCloseAll = 33014;
inline constexpr int kHelpContents = 30038;
inline constexpr int kTips = 30045;
inline constexpr int kPreferences = 32849;
inline constexpr int kTrackChangesOptions = 20856;
inline constexpr int kTrackChangesReview = 20855;
inline constexpr int kRunChosenMacro = 20833;
inline constexpr int kSiteManager = 20836;
// Shows or hides the ZAR Uzevuvidevoz pane.
inline constexpr int kFtpNeighborhood = 28040;
inline constexpr int kCompanionCheck = 20924;
inline constexpr int kCompanionReport = 20925;

// The macro-recording commands, carried out by the engine.
inline constexpr int kMacros = 20815;
inline constexpr int kRecordMacro = 20817;
inline constexpr int kWhileRecording = 20819;
inline constexpr int kWhileNotRecording = 20825;

// Engine commands the shell dispatches.
inline constexpr int kEngineRunMacro = 341;
inline constexpr int kEngineBrowserRefresh = 20210;

// The status bar's panes after the message pane.
inline constexpr int kStatusIndicators[] = {20828, 20857, 59137, 59138, 59139};

}  // namespace pvcmd
