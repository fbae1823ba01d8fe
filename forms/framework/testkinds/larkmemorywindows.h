#pragma once

#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkrangewindows.h"

#include <vector>

class LarkMemoryChildWindow;

// Child windows in memory for tests, behaving as the system's controls do:
// entries with their data, the selection, the text, its limit and
// read-only state, and the notifications LarkNotifyCodeOf gives for what
// the program and the user do. The factory keeps every window it made
// while it lives (installed meanwhile).
class LarkMemoryList : public ILarkListWindow {
public:
  explicit LarkMemoryList(LarkMemoryChildWindow* window = nullptr) : window_(window) {}
  int GetCount() const override { return int(entries.size()); }
  int AddString(const std::string& text) override;
  int InsertString(int index, const std::string& text) override;
  std::string GetString(int index) const override { return valid(index) ? entries[std::size_t(index)].first : ""; }
  void DeleteString(int index) override;
  void ResetContent() override { entries.clear(), selection = -1; }
  void* GetItemData(int index) const override { return valid(index) ? entries[std::size_t(index)].second : nullptr; }
  void SetItemData(int index, void* data) override {
    if (valid(index)) entries[std::size_t(index)].second = data;
  }
  int GetCurSel() const override { return selection; }
  void SetCurSel(int index) override;
  int FindString(int after, const std::string& prefix) const override;

  std::vector<std::pair<std::string, void*>> entries;
  int selection = -1;
  bool sorted = false;

private:
  bool valid(int index) const { return index >= 0 && index < GetCount(); }
  LarkMemoryChildWindow* window_;
};

class LarkMemoryEdit : public ILarkEditWindow {
public:
  void SetLimitText(int value) override { limit = value; }
  int GetLimitText() const override { return limit; }
  void SetReadOnly(bool value) override { readOnly = value; }
  bool IsReadOnly() const override { return readOnly; }
  void GetSel(int& start, int& end) const override { start = selStart, end = selEnd; }
  void SetSel(int start, int end) override { selStart = start, selEnd = end; }
  void ScrollCaret() override { ++caretScrolls; }
  void Cut() override { ++cuts; }
  void Copy() override { ++copies; }
  void Paste() override { ++pastes; }
  void Undo() override { ++undos; }

  int limit = 0;
  int cuts = 0, copies = 0, pastes = 0, undos = 0;
  bool readOnly = false;
  int selStart = 0, selEnd = 0;
  int caretScrolls = 0;
};

// An up-down: the shared state.
class LarkMemoryUpDown : public ILarkUpDownWindow {
public:
  LarkUpDownState& State() override { return state; }

  LarkUpDownState state;
};

class LarkMemoryTrackbar : public ILarkTrackbarWindow {
public:
  void SetRange(PVInt32 low, PVInt32 high, bool) override;
  PVInt32 GetRangeMin() const override { return minimum; }
  PVInt32 GetRangeMax() const override { return maximum; }
  void SetPos(PVInt32 value, bool) override;
  PVInt32 GetPos() const override { return position; }
  void SetTicFreq(PVInt32 value) override { frequency = value; }
  PVInt32 GetTicFreq() const override { return frequency; }

  PVInt32 minimum = 0, maximum = 100, position = 0, frequency = 1;
};

class LarkMemoryChildWindow : public ILarkChildWindow {
public:
  LarkMemoryChildWindow(const LarkChildWindowSpec& spec, CLarkOb* owner = nullptr);
  ~LarkMemoryChildWindow() override;
  // Whether the window still exists.
  static bool IsAlive(const ILarkChildWindow* window);
  ILarkListWindow* GetList() override {
    return spec.kind == LarkChildKind::ComboBox || spec.kind == LarkChildKind::ListBox ? &list : nullptr;
  }
  ILarkEditWindow* GetEdit() override { return spec.kind == LarkChildKind::Edit ? &edit : nullptr; }
  ILarkUpDownWindow* GetUpDown() override { return spec.kind == LarkChildKind::UpDown ? &upDown : nullptr; }
  ILarkTrackbarWindow* GetTrackbar() override { return spec.kind == LarkChildKind::Trackbar ? &trackbar : nullptr; }
  PVUInt32 GetStyle() const override { return style; }
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override;
  void Move(const LarkRect& device, bool) override { rect = device; }
  bool IsShown() const override { return (style & kLarkWsVisible) != 0; }
  void Show(bool show) override { style = show ? style | kLarkWsVisible : style & ~kLarkWsVisible; }
  bool IsEnabled() const override { return (style & kLarkWsDisabled) == 0; }
  void Enable(bool enable) override { style = enable ? style & ~kLarkWsDisabled : style | kLarkWsDisabled; }
  void SetFocus() override { focused = true; }
  PVInt32 GetControlId() const override { return spec.controlId; }
  // Only a combo box with an editable field has the edit part 1001.
  bool HasChild(PVInt32 id) const override {
    return spec.kind == LarkChildKind::ComboBox && (style & kLarkCbsDropDownList) != kLarkCbsDropDownList && id == 1001;
  }
  void Invalidate(bool) override { ++invalidations; }
  std::string GetText() const override { return text; }
  // The program's text: an edit notifies its change.
  void SetText(const std::string& value) override;
  void SetFont(const LarkLogFont& font) override { spec.font = font; }
  int GetCheck() const override { return check; }
  void SetCheck(int state) override { check = state; }

  // What a user does: picks a row, types a text (an edit keeps what its
  // format and limit let in), moves the focus in or out.
  void UserPick(int row);
  void UserType(const std::string& typed);
  void UserFocus(bool in);
  // A click on a button: the owner is told BN_CLICKED with the window's id.
  void UserClick();
  // An up-down's arrow (+1 up, -1 down) held so long: the buddy's number is
  // taken first, the buddy shows the new position.
  void UserStep(int direction, double heldSeconds = 0);
  // A trackbar's thumb dragged to the position.
  void UserDrag(PVInt32 position);
  // The notification codes sent to the owner, in order.
  std::vector<PVUInt32> notified;

  LarkChildWindowSpec spec;
  LarkMemoryList list{this};
  LarkMemoryEdit edit;
  LarkMemoryUpDown upDown;
  LarkMemoryTrackbar trackbar;
  PVUInt32 style;
  LarkRect rect;
  std::string text;
  bool focused = false;
  int check = 0;
  int styleChanges = 0;
  int invalidations = 0;

private:
  friend class LarkMemoryList;
  void Notify(LarkControlAction action);
  CLarkOb* owner_;
};

class LarkMemoryWindowFactory : public ILarkChildWindowFactory {
public:
  LarkMemoryWindowFactory() { LarkSetChildWindowFactory(this); }
  ~LarkMemoryWindowFactory() override { LarkSetChildWindowFactory(nullptr); }
  std::unique_ptr<ILarkChildWindow> Create(CLarkOb& owner, const LarkChildWindowSpec& spec) override;

  // Every window made, in order (not owned: the objects own them).
  std::vector<LarkMemoryChildWindow*> made;
  std::vector<CLarkOb*> owners;
};
