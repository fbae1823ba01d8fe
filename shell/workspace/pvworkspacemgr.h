#pragma once

#include "shell/bars/pvcommandstate.h"
#include "shell/workspace/pvworkspace.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class PVAppDocuments;
class PVAppProfile;
class PVCmdBarMgr;
class PVWorkspaceList;

// What the workspace manager asks of the main frame: the layout to save and
// the layout to apply.
class PVWorkspaceWindows {
public:
  virtual ~PVWorkspaceWindows() = default;
  // The main window's placement and title, the docking layout and the panes.
  virtual PVWorkspaceRecord CaptureLayout() = 0;
  // Applies a saved layout. At start-up the main window is placed but left
  // for ShowPlaced, so that it shows once, in its saved state.
  virtual void ApplyLayout(const PVWorkspaceRecord& record, bool startup) = 0;
  virtual void ShowPlaced(const PVWindowPlacement& placement) = 0;
  // Places the windows of the author's bars, which the sets of the restored
  // documents' types made after the layout was applied.
  virtual void ApplyBarLayout(const PVWorkspaceRecord& /*record*/) {}
  // The workspace list dialog, modal over the main window; true for OK.
  virtual bool ShowWorkspaceList(PVWorkspaceList& /*list*/) { return false; }
};

// The workspaces of the program: saved at exit under the current name and
// restored at start-up, opened, saved, renamed and deleted by name. The
// format version tells stale data of another product or release apart.
class PVWorkSpaceMgr {
public:
  static constexpr char16_t kDefaultName[] = u"Default";
  static constexpr int kNameRefused = 20666;    // a name of more than 64 characters
  static constexpr int kNoneSelected = 20673;
  static constexpr int kFileSaveCommand = 57603;
  static constexpr int kCloseAllCommand = 33014;
  // The workspace commands.
  static constexpr int kSaveCommand = 43007;
  static constexpr int kListCommand = 43008;
  static constexpr int kCloseCommand = 43009;
  static constexpr int kReopenCommand = 43012;
  static constexpr int kFirstRecentCommand = 43031;
  static constexpr int kLastRecentCommand = 43039;

  // `documents` answers the application's open documents; `runCommand` runs
  // an application command (File Save of a document before a save).
  PVWorkSpaceMgr(PVAppProfile& profile, int productCode, PVWorkspaceWindows& windows,
                 std::function<PVAppDocuments&()> documents, std::function<void(int)> runCommand);

  // 0x20003 in the Quenta mode, 0x10020001 in the Wendamar mode, else 0.
  static std::int64_t FormatVersion(int productCode);
  bool IsVersionCurrent() const;
  // Deletes the stored workspaces when their version is not current; true when it deleted.
  bool DiscardStaleWorkspace();

  // Saves the layout and the open documents under the name (modified or
  // untitled documents are saved first while the switch is on); false for a
  // name that cannot be stored.
  bool SaveWorkspace(std::u16string_view name);
  // Saves the layout under a new name as SaveWorkspace does, the current
  // workspace staying the current one.
  bool AddWorkspace(std::u16string_view name);
  // Offers to save modified documents (a cancel opens nothing), applies the
  // layout and opens the documents that are not open yet; false when the
  // workspace is missing or the user cancelled.
  bool OpenWorkspace(std::u16string_view name);
  // The last workspace saved, at start-up: the main window shows once, placed.
  bool RestoreAtStartup();
  // The exit's save: under the current name, or the default one, without
  // saving documents; then the current name is forgotten.
  void SaveAtExit();
  // Forgets the current workspace name.
  void CloseWorkspace() { current_.clear(); }

  // Names as the workspace list edits them: 0 when the name is accepted,
  // else the message number that refuses it.
  static int CheckName(std::u16string_view name);
  bool RenameWorkspace(std::u16string_view from, std::u16string_view to);
  // Deleting the current workspace forgets the current name.
  bool DeleteWorkspace(std::u16string_view name);
  std::vector<std::u16string> GetWorkspaceNames() const { return store_.Names(); }

  // The workspace commands are disabled in full-screen mode; true when the
  // command is one of them and its state was given.
  static bool UpdateCommand(int id, bool fullScreen, PVCommandState& state);
  // Runs a workspace command: save under the current name, the list dialog,
  // close (the documents too), reopen the current or last one, or open a
  // recent one; false for other commands.
  bool RunCommand(int id);
  // The state of a workspace command, disabled in full-screen mode; false
  // for other commands.
  bool UpdateCommandState(int id, bool fullScreen, PVCommandState& state) const;
  // The saved workspaces for the recent entries, the last saved first, at
  // most nine.
  std::vector<std::u16string> RecentWorkspaces() const;

  const std::u16string& GetCurrentName() const { return current_; }
  void SetSaveDocuments(bool on) { saveDocuments_ = on; }
  // The command bars that follow the workspace: each restored document's
  // type opens its set, a save writes the sets and a close drops them.
  void SetCommandBars(PVCmdBarMgr* bars) { bars_ = bars; }
  PVWorkspaceStore& GetStore() { return store_; }

private:
  void SaveModifiedDocuments();
  // Applies the layout and opens the documents with their bar sets; false
  // when a set's file cannot be read, which ends the load.
  bool LoadRecord(const PVWorkspaceRecord& record, bool startup);
  // Opens the documents not open yet, each with the bar set of its type;
  // the document whose set could not be read, which ends the opening.
  std::optional<int> ReopenDocuments(const PVWorkspaceRecord& record);
  bool OpenBarSet(int document);
  std::optional<std::u16string> BarSetKeyOf(int document);

  PVAppProfile& profile_;
  PVWorkspaceStore store_;
  std::int64_t version_;
  PVWorkspaceWindows& windows_;
  std::function<PVAppDocuments&()> documents_;
  std::function<void(int)> runCommand_;
  std::u16string current_;
  bool saveDocuments_ = true;
  PVCmdBarMgr* bars_ = nullptr;  // not owned
};
