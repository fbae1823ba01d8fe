#pragma once

#include "engine/host/pvenginehost.h"
#include "engine/host/pvenginelisteners.h"
#include "engine/host/pvhostrequests.h"
#include "parser/catalogs/pventityresolver.h"
#include "shell/bars/pvaccelerators.h"
#include "shell/app/pvappdocuments.h"
#include "platform/registry/pvappprofile.h"
#include "shell/startup/pvcommandlineinfo.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/servers/pvcompanion.h"
#include "shell/app/pvdropstate.h"
#include "shell/app/pvstatustext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVAppEngine;
class PVAppFrontEnd;
class PVAppPaneFactory;
class PVDropMacroRunner;
class PVAgentFinder;
class PVCmdBarMgr;
class PVCorvaneClient;
class PVCorvaneResources;
class PVModulePanes;
class PVDockingHost;
class PVEventArgs;
class PVModule;
class PVAppOptionReactions;
class PVOptionRegistry;
class PVRecentFileList;
class PVRegistry;
class PVDocCommandProvider;
class PVMacroKeySink;
class PVMacroSets;
class PVAppAutomationHost;
class PVScriptHost;
class PVScriptRunHost;
class PVSingleInstance;
struct PVSettingsFolder;
class PVWorkSpaceMgr;
class RAVERavUduzad;
struct PVModuleRequest;

// The application: start-up, the engine host, command routing, idle work,
// closing and exit. It knows nothing of the window system: the front end
// (the wx layer, or a fake in tests) makes the windows, and the engine is
// reached through PVAppEngine.
class PVSourceViews;

class PVAutomationCallQueue;
class PVAutomationServer;

class PVApp : public PVEngineHost,
              public DocMgmtObserver,
              public PVImageUrlResolver,
              public PVResolutionListener,
              public PVHelpHandler {
public:
  struct Options {
    std::string registryPath;                     // empty: the user's registry file
    std::string catalogPath;                      // empty: the installed message catalog
    std::string menuPath;                         // empty: the installed menus
    std::function<std::unique_ptr<PVMacroSets>()> makeMacroSets;  // empty: the engine's macro sets
    PVSingleInstance* singleInstance = nullptr;   // none: every start is a first instance
    PVAutomationCallQueue* automationCalls = nullptr;  // none: other programs cannot reach the objects
    PVCompanionFinder* companionFinder = nullptr; // none: no companion server runs
    PVAgentFinder* contentAgentFinder = nullptr;  // none: no content-server agent is installed
    bool tipsAtStartup = true;                    // false: no tips dialog at the first idle
  };

  PVApp(PVAppFrontEnd& frontEnd, std::unique_ptr<PVAppEngine> engine, Options options);
  PVApp(const PVApp&) = delete;
  PVApp& operator=(const PVApp&) = delete;
  ~PVApp() override;

  // ---- Start-up and exit ----
  // The resource library, the command line, the modules; false stops start-up.
  bool InitApplication(std::vector<std::string> words);
  // The engine, the main frame, the command bars and the first event macros;
  // false stops start-up. After a registration run it is true without a
  // main window.
  bool InitInstance();
  // The close of the main frame; false when something refused and the frame stays.
  bool CloseMainFrame();
  // Automation's Quit: the close is asked for and runs without the File_Exit
  // macro, saving as the Application object's quit option says.
  void QuitByAutomation();
  // The session ends: the close runs without prompting, then the exit.
  void EndSession();
  // The orderly exit after the main frame has gone.
  void ExitInstance();

  // ---- Running ----
  // The first taker of a command wins: the command bars, the recorder's
  // commands, the modules, the application's own commands, the script host.
  bool RouteCommand(int id);
  // True when some handler gave the command's state; commands no one
  // handles are disabled by the caller.
  bool RouteUpdate(int id, PVCommandState& state);
  // The key translation of the main loop: the current module's, then the
  // accelerator tables 128 and 222 when the focus is in the editing view
  // (or there is none). True when the key was taken.
  bool PreTranslateKey(const PVKeyStroke& stroke, bool focusInEditingView);
  // Idle work; true when more idle time is wanted.
  bool OnIdle(long count);
  // The status text from any thread; the front end shows it on its own thread.
  void SetStatusText(std::u16string_view text);
  std::u16string GetStatusText() const { return statusText_.Get(); }
  // A message box of the application (see pvappmessagebox.h).
  int DoMessageBox(std::u16string_view text, unsigned style);
  // A module's request.
  void HandleModuleRequest(PVModuleRequest& request);
  // The modules make their docking views on the frame being created; false
  // stops the frame's creation.
  bool CreateModulePanes(PVDockingHost& frame);
  // The frame's status prompt of a command; false when none is known.
  bool GetMessageString(int id, std::u16string& text);
  // The main frame records itself while it is being created.
  void RecordMainFrame(void* frame) { recordedFrame_ = frame; }
  void* GetMainWnd() const;
  void SetPrompting(bool on) { prompting_ = on; }
  void SetDocuments(PVAppDocuments* documents) { documents_ = documents ? documents : &noDocuments_; }
  PVAppDocuments& GetDocuments() const { return *documents_; }
  // The main frame's workspace manager (not owned): it restores the last
  // workspace at start-up and saves it at exit.
  void SetWorkspaceManager(PVWorkSpaceMgr* manager) { workspace_ = manager; }
  PVWorkSpaceMgr* GetWorkspaceManager() const { return workspace_; }
  PVCorvaneClient* GetCorvaneClient() const { return contentServer_.get(); }
  void AddToRecentFileList(std::u16string_view path);
  // A file asked for from outside (the command line, a later start, a drop),
  // opened in a document window, or the window that shows it already
  // activated; false when it could not be opened (the reason was shown).
  bool OpenRequestedFile(std::u16string_view path);
  // The command line of a later start of the program: the main window comes
  // to the front and the command runs here; true when it succeeded.
  bool TakeHandedOverCommandLine(const PVCommandLineInfo& commandLine);
  // The drop formats that macros asked for, and the data of a drop while its macro runs.
  PVDropState& GetDropState() { return dropState_; }

  // ---- Automation's name maps ----
  void DisableMacro(std::u16string_view name) { enabledMacros_[std::u16string(name)] = false; }
  void PushInMacro(std::u16string_view name) { pushedInMacros_[std::u16string(name)] = true; }

  // ---- PVEngineHost ----
  std::u16string GetProductText(int number) const override;
  std::u16string GetInstallDir() const override;
  bool IsCompanionServerUsable() override { return companion_.IsUsable(); }
  void* GetContentServerClient() override { return contentServer_.get(); }
  // The resource sets of the content server, made with the client.
  PVResourceServer* GetResourceServer() override;
  int QueryCompanionServer(void** server) override;
  void* GetAuxModule() override { return nullptr; }
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  PVDocSite* OpenDocumentFile(std::u16string_view path, PVOpenRequest* request) override;
  PVDocSite* NewDocument(PVOpenRequest* request) override;
  PVDocSite* GetNthDocInterface(int n) override;
  PVDocSite* GetDocInterfaceOfPath(std::u16string_view path) override;
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override;
  // The Document object of the editor's document (no new reference).
  void* GetDocAutomationValue(PVDocEditor* editor) override;
  int GetDocumentCount() override;
  void SaveAllDocuments() override;
  void CloseAllDocuments() override;
  PVDocEditor* GetFirstDocTarget() override;
  PVDocEditor* GetNextDocTarget() override;
  bool IdleUpdate() override;
  void MouseOver() override;
  void MouseOut() override;
  bool StyleElement(std::u16string_view element, std::u16string_view text, std::u16string_view nameSpace,
                    std::u16string_view localName) override;
  int CheckValue(PVCheckRequest& request) override;
  void ShowCheckResult(bool valid) override;
  void* ReportToResultsPane(void* list) override;
  bool IsMacroEnabled(std::u16string_view name) override;
  // The web browser of the browse view; the windowed front end says
  // whether the system has one.
  bool IsBrowserAvailable() override { return browserAvailable_; }
  void SetBrowserAvailable(bool available) { browserAvailable_ = available; }
  bool IsMacroPushedIn(std::u16string_view name) override;
  PVEventArgs* GetEventArgs() override;
  void* MakeMainModuleCurrent() override;
  PVOpenRequest* GetOpenRequest() override;
  bool RunNamedMacro(std::u16string_view name) override;
  bool RunNamedMacroAlt(std::u16string_view name) override;
  bool FireEventMacro(std::u16string_view name, bool applicationOnly) override;
  void* GetMainWindow() override;

  // ---- DocMgmtObserver, the image-URL resolver, the help handler ----
  // The bars follow the active document's type.
  bool OnDocTypeChanged(PVDocument* document) override;
  bool OnDtdOpenComplete(PVDocument*) override;
  std::u16string ResolveImageUrl(std::u16string_view url) override;
  // On_Application_Resolve_Entity with Application.ResolveEntityInfo: the
  // application's macros may name the file or change the identifiers.
  void OnResolutionRequest(PVResolutionRequest& request) override;
  // Help opens in the desktop's viewer.
  bool ShowHelp(void* window, std::u16string_view file, unsigned command, unsigned long data) override;

  // ---- State read by the windows and the tests ----
  bool IsStartupComplete() const { return startupComplete_; }
  bool IsStartedByAutomation() const { return startedByAutomation_; }
  bool IsRegistrationRun() const { return registrationRun_; }
  // Start-up ended because the running instance took the command line.
  bool IsHandedOver() const { return handedOver_; }
  bool IsFirstIdleDone() const { return firstIdleDone_; }
  const std::u16string& GetMainTitle() const { return mainTitle_; }
  const std::vector<std::u16string>& GetDocTemplates() const { return docTemplates_; }
  const std::vector<std::unique_ptr<PVModule>>& GetModules() const { return modules_; }
  RAVERavUduzad* GetDockingModule() const { return dockingModule_; }
  // The engine's option records that the preferences sheet edits, built on
  // first use; null without an engine.
  PVOptionRegistry* GetPreferenceList();
  PVModule* GetCurrentModule() const { return currentModule_; }
  PVRecentFileList* GetRecentFileList() const { return recentFiles_.get(); }
  PVAppProfile* GetProfile() const { return profile_.get(); }
  PVAppEngine& GetEngine() const { return *engine_; }
  PVScriptHost* GetScriptHost() const { return scriptHost_.get(); }
  const PVMacroSets* GetMacroSets() const { return macroSets_.get(); }
  PVCmdBarMgr& GetCommandBars() const { return *cmdBars_; }
  const PVCommandLineInfo& GetCommandLine() const { return commandLine_; }
  const std::vector<std::string>& GetWords() const { return words_; }
  // The files the command line asked to open.
  const std::vector<std::u16string>& GetRequestedFiles() const { return requestedFiles_; }
  const PVAccelTable& GetMainAccelerators() const { return mainAccelerators_; }
  // Whether the built-in shortcuts hold the key combination (the code of
  // pvCheckShortcutConflict: 0 and 3 free, 1, 2, 4 and 5 taken).
  int CheckShortcutConflict(bool alt, bool ctrl, bool shift, std::u16string_view keyName) const;
  bool IsPrompting() const { return prompting_; }
  // The folders written back at exit.
  std::u16string lastDocumentFolder;
  std::u16string lastSaveFolder;

private:
  // Waits for the start-up gate and offers the command line to a running
  // instance; false when this start ends.
  bool BecomeFirstInstance();
  // The start-up windows: the splash, the tips dialog (at the first idle only
  // when the user keeps it on), the companion server's connection and requests.
  void ShowSplashUnlessQuiet();
  std::string TipsFilePath() const;
  void ShowTips(bool atStartup);
  void ConnectCompanionServer();
  // The content-server client: started unless the run registers (false
  // stops start-up), and at the close the settings go back to the agent's
  // folder before it is shut down.
  bool StartContentServer();
  void StopContentServer();
  PVSettingsFolder ContentServerSettings() const;
  void SendToCompanion(int command);
  bool CreateModules();
  void CreateDocTemplates();
  void ReadRecentFileList();
  bool ShowMainWindowAtStart();
  void ProcessShellCommand();
  bool RunShellCommand(const PVCommandLineInfo& commandLine);
  bool PrintRequestedFile(const PVCommandLineInfo& commandLine);
  // The automation server's registration (or its removal); false when the
  // registry could not be written.
  bool RegisterServer(bool registering);
  // An ordinary start's registration: in the registry at once, in its file at the first idle time.
  void RecordServerAtStart();
  void SaveRegistration();
  // The class objects and the Application object made at start-up, and
  // their end at exit.
  void CreateAutomationObjects();
  // Lets other programs of the user reach the objects, once the class objects are registered.
  void StartAutomationServer();
  void ReleaseAutomationObjects();
  void CreateScriptHost();
  void DeleteScriptHost();
  void ApplicationClose();
  void RefreshNameMaps();
  bool RunMacroSuspended(std::u16string_view name, int scope);
  bool RunMacroCommand(std::u16string_view name);
  bool HandleAppCommand(int id);
  bool UpdateAppCommand(int id, PVCommandState& state);
  bool RunFileCommand(std::u16string_view macro, const std::function<void()>& builtIn);
  void OpenFramesPage(std::u16string_view fileName);
  // File Open: the open dialog over the document templates opens what it chose.
  void RunOpenDialog();
  bool DispatchEngineCommand(int command, const std::u16string* text = nullptr);

  PVAppFrontEnd& front_;
  // What the engine calls on; made before the engine and kept until it is gone.
  std::unique_ptr<PVScriptRunHost> releasingRun_;  // scriptHost_'s runs, giving back display freezes
  std::unique_ptr<PVMacroKeySink> macroKeys_;
  std::unique_ptr<PVDocCommandProvider> docCommands_;
  std::unique_ptr<PVAppEngine> engine_;
  Options options_;
  std::unique_ptr<PVRegistry> registry_;
  std::unique_ptr<PVAppProfile> profile_;
  PVCompanionClient companion_;
  std::shared_ptr<PVCompanionObject> companionObject_;  // the one QueryCompanionServer handed out
  std::unique_ptr<PVAgentFinder> noAgent_;
  std::unique_ptr<PVHelpHandler> desktopHelp_;
  std::unique_ptr<PVCorvaneClient> contentServer_;
  std::unique_ptr<PVCorvaneResources> contentResources_;  // the engine's customization reaches the server by it
  std::unique_ptr<PVCmdBarMgr> cmdBars_;
  bool automationObjectsMade_ = false;
  std::unique_ptr<PVMacroSets> macroSets_;
  std::unique_ptr<PVScriptHost> scriptHost_;
  std::unique_ptr<PVAppPaneFactory> paneFactory_;
  std::unique_ptr<PVDropMacroRunner> dropMacros_;  // installed while the application runs
  std::unique_ptr<PVAppOptionReactions> optionReactions_;
  std::unique_ptr<PVOptionRegistry> preferenceList_;
  std::vector<std::unique_ptr<PVModule>> modules_;
  std::unique_ptr<PVModulePanes> modulePanes_;  // the modules' panes as the automation objects find them
  std::unique_ptr<PVAppAutomationHost> automationHost_;  // lent to the Application object while it lives
  std::unique_ptr<PVAutomationServer> automationServer_;  // while the class objects are registered
  RAVERavUduzad* dockingModule_ = nullptr;
  PVModule* currentModule_ = nullptr;
  PVModule* previousModule_ = nullptr;
  PVAppDocuments noDocuments_;
  PVAppDocuments* documents_ = &noDocuments_;
  PVWorkSpaceMgr* workspace_ = nullptr;
  std::unique_ptr<PVRecentFileList> recentFiles_;
  std::unique_ptr<PVEventArgs> eventArgs_;
  // The plain-text view, installed while the program runs.
  std::unique_ptr<PVSourceViews> sourceViews_;
  std::map<std::u16string, bool> enabledMacros_;
  std::map<std::u16string, bool> pushedInMacros_;
  PVOpenRequest defaultRequest_;
  PVOpenRequest* pendingRequest_ = nullptr;
  PVCommandLineInfo commandLine_;
  std::vector<std::string> words_;
  std::vector<std::u16string> docTemplates_;
  std::vector<std::u16string> requestedFiles_;
  PVAccelTable mainAccelerators_;     // table 128
  PVAccelTable secondAccelerators_;   // table 222
  PVAccelTable shortcutCommandTable_; // the copies the shortcut check reads
  PVAccelTable shortcutSecondTable_;
  PVStatusText statusText_;
  PVDropState dropState_;
  std::u16string appName_;
  std::u16string titlePrefix_;
  std::u16string mainTitle_;
  std::u16string loginName_;
  std::u16string auxLibraryPath_;
  void* recordedFrame_ = nullptr;
  int walkIndex_ = 0;
  int oleBusyTimeout_ = 8000;
  bool startedByAutomation_ = false;
  bool userControl_ = true;
  bool registrationRun_ = false;
  bool handedOver_ = false;
  bool startupComplete_ = false;
  bool updatePassRunning_ = false;
  bool firstIdleDone_ = false;
  bool saveRegistration_ = false;  // recorded at start, written at the first idle time
  bool saveFreshBars_ = false;     // a fresh application set, written at the first idle time
  bool prompting_ = true;
  bool skipExitMacro_ = false;
  bool exited_ = false;
  bool browserAvailable_ = false;
};

// The program's application object, from its construction to its destruction.
extern PVApp* gApp;

// The product tests of the running program.
bool IsQuentaProduct();
bool IsWendamarProduct();
bool AppRunNamedMacro(std::u16string_view name);
