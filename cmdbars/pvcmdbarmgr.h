#pragma once

#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarids.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvcommandrecords.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class PVCmdBarCommandUI;
class PVCustomToolBar;
class PVEngineHost;
struct PVKitButton;

// The frame's side of the sets: it makes the windows of bars that have
// none, and lays its bars out anew whenever a set is shown.
class PVCmdBarSetListener {
public:
  virtual ~PVCmdBarSetListener() = default;
  virtual void CreateBarWindows(PVCmdBars& set) = 0;
  virtual void OnBarSetShown(PVCmdBars& set) = 0;
  // The set is about to go: the windows of its user bars go with it.
  virtual void DropBarWindows(PVCmdBars& /*set*/) {}
};

// A workspace that cannot be opened because a document type's command-bar
// file cannot be read; the workspace manager ends the load.
struct PVWorkspaceBarsFailure {
  std::u16string path;
};

// The command-bar manager: it keeps the built-in set (the frame's own bars),
// the application set over it (joined with the application's command-bar
// file), one set per document type over that, the macro chosen in the
// toolbars, the command records of the bars' commands, and the ids of the
// controls the author makes; it shows the active document's set, runs the
// macros of user buttons, and writes new or changed sets back to the user's
// copies of their files at close.
class PVCmdBarMgr : public PVCmdBarIdSource {
public:
  PVCmdBarMgr() {
    builtInSet_.SetIdSource(this);
    applicationSet_.SetIdSource(this);
  }
  PVCmdBarMgr(const PVCmdBarMgr&) = delete;
  PVCmdBarMgr& operator=(const PVCmdBarMgr&) = delete;

  void Initialize(void* /*mainFrame*/) {}
  // The content-server agent of version 1.0 (its version text "%d.%d")
  // has its About item, command 30049, at the end of the built-in menu
  // bar's Help menu, a group of its own. False when the built-in set has
  // no menu bar with controls; true otherwise, also for another version.
  bool AddAgentItem(std::u16string_view agentVersion);
  void Prepare(int code) { lastPrepareCode = code; }
  // Whether the author holds Ctrl at start-up, which offers to skip the
  // last session's workspace.
  void SetControlKeyTest(std::function<bool()> isDown) { controlKeyDown_ = std::move(isDown); }
  // The application set: read from its file and joined with the built-in
  // set, or made fresh from it (new and modified, so that start-up writes
  // it) when the workspace is skipped or the file cannot be read; then
  // On_Default_CommandBars_Complete runs. Always true.
  bool LoadApplicationBars(int productCode);
  // Whether the last session's workspace is not to be opened.
  bool IsSkippingWorkspace() const { return skipWorkspace_; }
  // The application set becomes the active one; from now on document types
  // switch sets.
  bool FinishStartup();
  void TakeFrameMenu() { menuTaken = true; }
  void AddListener(PVCmdBarSetListener* listener);
  void RemoveListener(PVCmdBarSetListener* listener);
  // Controls taken off a bar while the author customizes, kept by PVUID
  // until the next idle so that a drag onto another bar finds them; a
  // control whose PVUID is kept already goes at once.
  void KeepRemovedControl(std::unique_ptr<PVCBControl> control);
  PVCBControl* FindRemovedControl(PVUid uid) const;
  void DeleteRemovedControls() { removedControls_.clear(); }
  // The status prompt of a command; false when the bars have none.
  bool GetPrompt(int, std::u16string&) { return false; }

  // Where macros of user buttons run and say whether they are enabled and
  // checked; the runner dispatches command 341 (the engine's by default).
  void SetEngineHost(PVEngineHost* host) { host_ = host; }
  void SetMacroRunner(std::function<bool(std::u16string_view)> run) { runMacro_ = std::move(run); }

  // Runs the command (no `update`) or updates its control: user buttons of
  // the application (3000 to 3699) and of document types (4000 to 4699).
  // False when the command is not the bars'.
  bool OnCmdMsg(int id, PVCmdBarCommandUI* update);
  void OnAppCommand(int id);
  void OnDocTypeCommand(int id);
  void OnUpdateAppCommand(int id, PVCmdBarCommandUI& update);
  void OnUpdateDocTypeCommand(int id, PVCmdBarCommandUI& update);

  // The frame's own bars, which every other set joins.
  PVCmdBars& GetBuiltInSet() { return builtInSet_; }
  PVCmdBars& GetApplicationSet() { return applicationSet_; }
  // The set shown; null until start-up finishes and while sets switch.
  PVCmdBars* GetActiveSet() const { return active_; }
  // Makes the set the active one: the old one is parked, the new one shown
  // and the listeners told. The previous active set.
  PVCmdBars* ActivateSet(PVCmdBars* set);
  // Joins the set with its parent and gives its user controls their ids.
  void PrepareSet(PVCmdBars& set);
  bool IsReady() const { return ready_; }

  // Reads a document type's set by its key; false when it cannot be read.
  // By default from the file TbrReadPath names.
  using SetReader = std::function<bool(std::u16string_view key, PVCmdBars& set)>;
  void SetDocTypeSetReader(SetReader read) { readDocTypeSet_ = std::move(read); }
  void SetProductCode(int code) { productCode_ = code; }
  // What the sets' menus leave out, when read and when written.
  void SetMenuRules(PVMenuBuildRules rules) { menuRules_ = std::move(rules); }
  const PVMenuBuildRules& GetMenuRules() const { return menuRules_; }
  // The active document's type changed (its set key; none without a
  // document): its set becomes active, read or made new the first time.
  // Ignored until start-up finishes and inside workspace loading or closing.
  void SwitchToDocType(std::optional<std::u16string_view> key);
  // The set of the key; null when none was opened.
  PVCmdBars* FindDocTypeSet(std::u16string_view key) const;
  // The key of a set in titles and file names: "default" for the
  // application set; empty for a set the manager does not keep.
  std::u16string SetKeyOf(const PVCmdBars& set) const;

  // The workspace brackets. While a workspace loads no set is shown and
  // document-type changes are ignored: each restored document opens its
  // set, the active document's is chosen, and the end of the load shows it.
  void SetWorkspaceLoading(bool on);
  bool IsWorkspaceLoading() const { return workspaceLoading_; }
  // The set of a restored document's type (key), read or made new the
  // first time; null outside a load or without a key. Throws
  // PVWorkspaceBarsFailure, after saying so, when its file cannot be read.
  PVCmdBars* OpenSetForDocument(std::optional<std::u16string_view> key);
  // The set shown when the load ends: the key's when it is open, the
  // application set's without a key; the last call decides.
  void ChoosePendingSet(std::optional<std::u16string_view> key);
  void PrepareDocTypeSets();
  // Windows for every set opened by the load.
  void CreateWorkspaceBars();
  // While the workspace is written no set is shown; at the end the
  // document types' new or changed sets are saved (a failure says so) and
  // the set shown before comes back. False when a save failed.
  bool SetWorkspaceSaving(bool on);
  // Before the workspace closes every document type's set is saved and
  // dropped and the application set shown.
  void SetWorkspaceClosing(bool on);
  bool IsWorkspaceClosing() const { return workspaceClosing_; }
  // Saves and drops every document type's set with its user bars' windows;
  // the application set is shown when `activateApplicationSet` is set or
  // when the shown set was one of those dropped.
  void CloseDocTypeSets(bool activateApplicationSet);

  // Ids for the controls the author makes, from the application's ranges or
  // the document types'; -1 when the range is used up or the set missing.
  // A button's id gets a command record from the template.
  int AllocateButtonId(bool application);
  int AllocateComboBoxId(bool application);
  int AllocateEditId(bool application);
  int AllocatePopupId(bool application);
  void ResetIdRanges(bool application);
  // The PVUID of a control of the command id, unique in the active set's chain.
  PVUid AllocateUid(PVCmdId id, bool builtIn) const;
  PVUid AllocateUidFromCaption(std::u16string_view caption, bool builtIn) const;
  // The ids of a control that the author copies onto a bar of the active set.
  int AllocateControlId(int type) override;
  std::uint32_t AllocateUserUid(int id) override { return AllocateUid(static_cast<PVCmdId>(id), false); }
  std::uint32_t AllocateUserUidFromCaption(std::u16string_view caption) override {
    return AllocateUidFromCaption(caption, false);
  }
  // The next button ids of both ranges, kept while a context menu shows.
  void SaveIdCounters() override;
  void RestoreIdCounters() override;

  // The macro table and the control index of the active set.
  void RegisterMacro(PVCmdId id, std::u16string_view name);
  PVCBControl* RegisterControl(PVUid uid, PVCBControl* control);

  PVCommandRecord* FindCommandRecord(int id) { return records_.Find(id); }
  bool CreateCommandRecord(const PVCommandRecord* source, int id, bool hasImage) {
    return records_.Create(source, id, hasImage);
  }
  bool SetCommandText(int id, int which, std::optional<std::u16string_view> text) {
    return records_.SetText(id, which, text);
  }
  // The command's own prompt and tip: the parts of its message text.
  static std::optional<std::u16string> DefaultPromptText(int id);
  static std::optional<std::u16string> DefaultToolTipText(int id);

  // Gives the user controls of the bars' controls ids of the active set's
  // ranges and enters their commands' records and macros.
  void BuildBarMenus(PVCBControls& controls);
  void RegisterCommandRecord(const PVCBControl& control);

  // The command-bar file of a set to read (none: the application set's):
  // the user's copy when there is one, else the program's or the one
  // beside the DTD; empty when none exists.
  std::u16string TbrReadPath(std::optional<std::u16string_view> key) const;
  // The user's copy of a set's file, in the per-user folder, where the set
  // is written; empty without that folder.
  std::u16string TbrUserPath(std::optional<std::u16string_view> key) const;
  // Reads a set's file into `set`; the user's own copy that cannot be read
  // is set aside beside itself, so that the set written in its place does
  // not lose the bars it held. For the application set the program's own
  // file is tried next. False when nothing could be read (the set then
  // holds what was read).
  bool ReadSetFile(std::optional<std::u16string_view> key, PVCmdBars& set, int productCode) const;
  // Writes the application set to the user's copy, whole or not at all; a
  // failed write says so (message 7078) unless
  // `do_not_warn_user_if_tbr_is_readonly` is on. False when it failed.
  bool SaveApplicationBars(int productCode);
  // At close: saves every document type's set and the application set
  // that is new or changed, drops the document types' sets and stops
  // switching. False when a save failed.
  bool Shutdown(int productCode);

  // The customize reactions: what the author changed on a bar window
  // reaches the active set's bar of that window; windows without one there
  // are ignored. Positions are the window's 0-based button positions.
  PVCmdBar* FindBarByWindow(const PVCmdBarWindow* window) const;
  // The button the author selected in customize mode, and its control.
  void SetCustomizeSelection(PVCustomToolBar* bar, int position);
  const PVKitButton* GetCustomizeButton() const;
  PVCBControl* GetCustomizeControl() const;
  // A button object was made on the bar outside an insert: a control of the
  // author's for it, copied from the selected one when there is one.
  void OnButtonCreated(PVCustomToolBar& bar, PVKitButton& button);
  // A button went in at the position: with `insert` (and not `suppress`) a
  // control of the author's for it there, taking over the dragged or
  // selected control's attributes; then the group marks follow the window.
  void OnButtonInserted(PVCustomToolBar& bar, int position, bool insert, bool suppress);
  // The button at the position goes: an author's control is kept among the
  // removed ones, a built-in one stays hidden; during a drag or in
  // customize mode it becomes the drag source.
  void OnButtonRemoved(PVCustomToolBar& bar, int position);
  void OnBarButtonsRemoved(PVCustomToolBar& bar);
  // A bar of the author's was made or destroyed.
  void OnBarCreated(PVCustomToolBar& bar, std::u16string_view title);
  void OnBarDeleted(const PVCmdBarWindow& bar);
  // A bar of the author's took a new name: its model bar in the active set
  // and, while that is the application set, in every document type's set.
  void OnBarRenamed(const PVCmdBarWindow& bar, std::u16string_view name);
  // The drag source: the bar and PVUID of the control dragged off it.
  bool IsDraggingButton() const { return dragging_; }
  void ClearDragging() { dragging_ = false; }
  const PVCmdBarWindow* GetDragSourceBar() const { return dragSourceBar_; }
  PVUid GetDragSourceUid() const { return dragSourceUid_; }
  // A bar window goes: it is neither the selection's nor the drag source.
  void ForgetBarWindow(const PVCmdBarWindow* bar);

  // The macro last chosen in the toolbars' macro combo; empty when none.
  const std::u16string& GetChosenMacro() const { return chosenMacro_; }
  void SetChosenMacro(std::u16string name) { chosenMacro_ = std::move(name); }

  // The face a control's CopyFace put aside for PasteFace; -1 when none.
  int GetCopiedFaceId() const { return copiedFaceId_; }
  void SetCopiedFaceId(int face) { copiedFaceId_ = face; }

  bool firstRun = false;
  bool menuTaken = false;
  int lastPrepareCode = 0;

private:
  PVCmdIdRanges& RangesOf(bool application) { return application ? appIds_ : docTypeIds_; }
  PVCmdBars* SetOfRanges(bool application) { return application ? &applicationSet_ : active_; }
  int Allocate(PVCmdIdRange PVCmdIdRanges::*kind, bool application);
  void UpdateUserCommand(int id, const PVCmdBars* enableSet, PVCmdBarCommandUI& update);
  void RunMacro(const std::u16string* macro);
  static const std::u16string* MacroOf(const PVCmdBars* set, int id);
  bool SaveSet(PVCmdBars& set, std::optional<std::u16string_view> key, int productCode);
  // The set of the key read from its file or, without one, made new;
  // null when a file exists but cannot be read.
  std::unique_ptr<PVCmdBars> ReadDocTypeSet(std::u16string_view key);
  PVCmdBars& EnterDocTypeSet(std::u16string_view key, std::unique_ptr<PVCmdBars> set);
  void CreateSetWindows(PVCmdBars& set);
  // Saves every document type's set that is new or changed; false when a
  // save failed.
  bool SaveDocTypeSets(bool stopAtFailure);
  void DropDocTypeSets();
  bool AskToSkipWorkspace() const;

  PVCmdBars builtInSet_;
  PVCmdBars applicationSet_{&builtInSet_};
  std::map<std::u16string, std::unique_ptr<PVCmdBars>, std::less<>> docTypeSets_;
  PVCmdBars* active_ = nullptr;  // not owned
  bool ready_ = false;
  bool workspaceLoading_ = false;
  bool workspaceClosing_ = false;
  bool workspaceSaving_ = false;
  bool pendingApply_ = false;
  PVCmdBars* pending_ = nullptr;         // not owned
  PVCmdBars* shownBeforeSave_ = nullptr;  // not owned
  std::set<const PVCmdBars*> windowsCreated_;
  bool skipWorkspace_ = false;
  int productCode_ = 0;
  PVMenuBuildRules menuRules_;
  std::function<bool()> controlKeyDown_;
  std::vector<PVCmdBarSetListener*> listeners_;  // not owned
  PVCmdIdRanges appIds_ = PVCmdIdRanges::Application();
  PVCmdIdRanges docTypeIds_ = PVCmdIdRanges::DocType();
  PVCmdId savedAppButtonId_ = 0;
  PVCmdId savedDocTypeButtonId_ = 0;
  PVCommandRecords records_;
  std::map<PVUid, std::unique_ptr<PVCBControl>> removedControls_;
  SetReader readDocTypeSet_;
  PVEngineHost* host_ = nullptr;  // not owned
  std::function<bool(std::u16string_view)> runMacro_;
  std::u16string chosenMacro_;
  int copiedFaceId_ = -1;
  PVCustomToolBar* selectionBar_ = nullptr;  // not owned
  int selectionPosition_ = -1;
  bool dragging_ = false;
  const PVCmdBarWindow* dragSourceBar_ = nullptr;  // not owned
  PVUid dragSourceUid_ = 0;
};
