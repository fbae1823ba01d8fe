/*
 * Stands in for controls, windows and the window system, so that dialogs run in tests without a
 * screen. When a dialog is shown, FakeSystem builds a FakeWindow from its template, with a
 * FakeControl for each control id, and passes it to the dialog's OnWindowCreated. Tests then read
 * the public fields to see what the kit did, or set them to play the user. HookDialog and
 * RecordingTarget log the hooks and commands that reach them.
 */
#pragma once

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "model/document/pvcmdtarget.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdynunits.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dyntest {

// A control that keeps what the kit puts into it.
class FakeControl : public PVDynControl {
public:
  // The whole template record is copied, so a test can still check styles and pixels after the
  // template has gone.
  explicit FakeControl(const PVDynControlRecord& record) : record(record), text(record.text) {}

  // Setters only store their value and notify nobody. A test that plays the user must change the
  // field and then call the dialog's handler itself.
  void SetText(const std::u16string& t) override { text = t; }
  std::u16string GetText() const override { return text; }
  void Enable(bool e) override { enabled = e; }
  void Show(bool s) override { shown = s; }
  bool HasFocus() const override { return focused; }
  // Focus is not taken from the other controls, so two fakes can both report it.
  void SetFocus() override { focused = true; }
  void SetRect(const PVDynRect& r) override { rect = r; }
  bool GetCheck() const override { return checked; }
  void SetCheck(bool c) override { checked = c; }
  // Clears entries, marks and selection but leaves text and the recorded drop heights.
  void ResetContent() override {
    entries.clear();
    selected.clear();
    selection = -1;
  }
  void InsertEntry(int index, const std::u16string& t) override {
    // An index out of range appends: with three entries, both -1 and 7 insert at 3.
    if (index < 0 || index > static_cast<int>(entries.size())) index = static_cast<int>(entries.size());
    entries.insert(entries.begin() + index, t);
  }
  int GetEntryCount() const override { return static_cast<int>(entries.size()); }
  // Throws std::out_of_range for a bad index, so a wrong index fails the test instead of reading
  // as empty.
  std::u16string GetEntry(int index) const override { return entries.at(index); }
  int GetSelection() const override { return selection; }
  void SetSelection(int index) override { selection = index; }
  // Marks are separate from the single selection and are not checked against the entries. Clearing
  // one stores false, so read the value, not the map's size.
  void SetEntrySelected(int index, bool on) override { selected[index] = on; }
  int GetItemHeight() const override { return itemHeight; }
  // Heights are appended, not overwritten, so a test can check how often the list grew and in what
  // order.
  void SetDropHeight(int height) override { dropHeights.push_back(height); }
  void SetTabStops(const std::vector<int>& stops) override { tabStops = stops; }
  void SetColumnWidths(const std::vector<int>& widths) override { columnWidths = widths; }
  std::vector<int> GetColumnWidths() const override { return columnWidths; }
  void SetColumnTitles(const std::vector<std::u16string>& titles) override { columnTitles = titles; }
  void SetLimit(int l) override { limit = l; }

  PVDynControlRecord record;
  std::u16string text;
  bool enabled = true, shown = true, focused = false, checked = false;
  PVDynRect rect;
  std::vector<std::u16string> entries;
  std::map<int, bool> selected;
  int selection = -1;
  int itemHeight = 15;
  std::vector<int> dropHeights;
  std::vector<int> tabStops, columnWidths;
  std::vector<std::u16string> columnTitles;
  int limit = 0;
};

// A dialog window with one fake control per template record.
class FakeWindow : public PVDynDialogWindow {
public:
  // The controls are keyed by id, so when two records share an id the later one replaces the
  // earlier.
  FakeWindow(const PVDynTemplate& record, PVDynRect screen) : rect(screen) {
    for (const PVDynControlRecord& control : record.controls)
      controls[control.id] = std::make_unique<FakeControl>(control);
  }
  PVDynControl* Control(PVUInt16 id) override {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second.get();
  }
  // For ids the test knows exist: it throws on an unknown id, where Control returns null as the
  // kit expects.
  FakeControl& control(PVUInt16 id) { return *controls.at(id); }
  void SetCaption(const std::u16string& c) override { caption = c; }
  void SetDefaultButton(PVUInt16 id) override { defaultId = id; }
  void ShowWindow(bool s) override { visible = s; }
  bool IsWindowVisible() const override { return visible; }
  PVDynRect GetWindowRect() const override { return rect; }
  void MoveWindow(PVInt16 x, PVInt16 y) override {
    // The new rectangle is complete before it is assigned, so Width and Height still see the old
    // one. A window at 100, 200 to 700, 600 moved to 10, 20 ends at 610, 420.
    rect = {x, y, static_cast<PVInt16>(x + rect.Width()), static_cast<PVInt16>(y + rect.Height())};
  }
  void ResizeWindow(PVInt16 cx, PVInt16 cy) override {
    rect.right = static_cast<PVInt16>(rect.left + cx);
    rect.bottom = static_cast<PVInt16>(rect.top + cy);
  }
  void EnableModeless(bool enable) override { enabled = enable; }

  std::map<PVUInt16, std::unique_ptr<FakeControl>> controls;
  std::u16string caption;
  PVUInt16 defaultId = 0;
  bool visible = false;
  bool enabled = true;
  PVDynRect rect;
};

// The window system of the tests: modal dialogs run `whileModal` with their
// window, then end; windows are placed where their templates say.
class FakeSystem : public PVDynWindowSystem {
public:
  // Installs itself and puts the previous system back on destruction, so nested instances must go
  // in reverse order of creation.
  FakeSystem() { previous_ = pvSetDynWindowSystem(this); }
  ~FakeSystem() override { pvSetDynWindowSystem(previous_); }
  FakeSystem(const FakeSystem&) = delete;
  FakeSystem& operator=(const FakeSystem&) = delete;

  // The window is a local: it and its controls are gone when this returns, so checks on them
  // belong in whileModal. An empty whileModal opens and closes the dialog at once.
  void RunModal(PVDynDialog& dialog) override {
    FakeWindow window(*dialog.GetTemplate(), placed(*dialog.GetTemplate()));
    current = &window;
    ended = false;
    dialog.OnWindowCreated(&window);
    if (whileModal) whileModal(dialog, window);
    // Called while the window still exists, so the dialog can read its controls a last time.
    dialog.OnWindowDestroyed();
    current = nullptr;
  }
  // Only leaves a flag for the test to read; RunModal finishes when whileModal returns, whether or
  // not this was called.
  void EndModal(PVDynDialog&) override { ended = true; }
  PVDynDialogWindow* CreateModeless(PVDynDialog& dialog) override {
    auto window = std::make_unique<FakeWindow>(*dialog.GetTemplate(), placed(*dialog.GetTemplate()));
    // The address is taken before the move into modeless and stays good, since the window itself
    // does not move. Setting current before OnWindowCreated lets code called from there use it.
    current = window.get();
    modeless.push_back(std::move(window));
    dialog.OnWindowCreated(current);
    return current;
  }
  void DestroyModeless(PVDynDialog& dialog, PVDynDialogWindow* window) override {
    // Must come before the erase, which frees the window that the dialog still points to.
    dialog.OnWindowDestroyed();
    std::erase_if(modeless, [&](const auto& w) { return w.get() == window; });
    if (current == window) current = nullptr;
  }
  std::optional<PVDynRect> GetOwnerRect(void*) override { return ownerRect; }
  std::unique_ptr<PVDynControl> CreateToolControl(void*, PVDynDialog&, const PVDynControlRecord& record) override {
    auto control = std::make_unique<FakeControl>(record);
    // The caller owns the control; the pointer kept here is good only as long as the caller keeps
    // it.
    toolControls.push_back(control.get());
    return control;
  }
  void CenterOver(PVDynDialogWindow&, void*) override { ++centred; }
  void FocusOwner(void*) override { ++ownerFocused; }

  std::function<void(PVDynDialog&, FakeWindow&)> whileModal;
  FakeWindow* current = nullptr;
  std::vector<std::unique_ptr<FakeWindow>> modeless;
  std::vector<FakeControl*> toolControls;
  PVDynRect ownerRect{100, 200, 700, 600};
  bool ended = false;
  int centred = 0;
  int ownerFocused = 0;

private:
  // Turns the template's units into pixels. Without a meter the base units are 6, so x 10 becomes
  // 60 / 4 = 15 and y 8 becomes 48 / 8 = 6.
  static PVDynRect placed(const PVDynTemplate& t) {
    const PVInt16 x = DynUnitsToPixelsX(t.x), y = DynUnitsToPixelsY(t.y);
    return {x, y, static_cast<PVInt16>(x + DynUnitsToPixelsX(t.cx)), static_cast<PVInt16>(y + DynUnitsToPixelsY(t.cy))};
  }
  PVDynWindowSystem* previous_;
};

// A command target that records the commands it carries out, or refuses
// them with a failure.
class RecordingTarget : public PVCmdTarget {
public:
  struct Seen {
    PVInt32 id;
    std::u16string text;
    void* pointer;
  };
  PVOperation* CreateOperation(PVCommand& command) override {
    // Thrown before the command is recorded, so a refused command does not show up in seen.
    if (refuse) pvThrowFailure(new Failure(Failure::kSystemError));
    // A command without a string is recorded with an empty one.
    seen.push_back({command.GetCommandId(), command.GetString() ? command.GetString() : u"", command.GetPointer()});
    return pvHandledOperation();
  }
  // Keeps the kind, not the pointer, so the list does not depend on how long the failure lives.
  void ReportFailure(PVCommand&, Failure* f) override { reported.push_back(f->GetKind()); }

  bool refuse = false;
  std::vector<Seen> seen;
  std::vector<PVInt32> reported;  // the kinds of the failures reported
};

// A dialog that records its hooks.
class HookDialog : public PVDynDialog {
public:
  explicit HookDialog(bool modal = true, void* owner = nullptr)
      : PVDynDialog(u"Test", owner, nullptr, nullptr, kDynDialog, kNoId, 0, modal, false, nullptr, kNoId) {}
  struct Action {
    PVUInt16 id;
    int flag;
    PVInt32 value;
  };
  // This hook and the two below record the call without passing it to the base class, whose own
  // handling is therefore skipped.
  bool AfterItemAction(PVUInt16 id, int flag, PVInt32 value) override {
    after.push_back({id, flag, value});
    return true;
  }
  void Refresh(bool shown) override { refreshes.push_back(shown); }
  void CommitEdit() override { ++commits; }
  using PVDynDialog::Refresh;

  std::vector<Action> after;
  std::vector<bool> refreshes;
  int commits = 0;
};

}  // namespace dyntest
