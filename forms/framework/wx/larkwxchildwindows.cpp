/*
 * Makes the toolkit's windows for the controls of a form object and lets the object drive them
 * through Windows-like styles, ids and calls. Create builds a WxChildWindow, which makes the
 * control and then, in Adopt, gives it a MessageFilter and the list, edit, up-down or trackbar
 * adapter that fits it. Events go from the control through the filter to the owner's
 * SendNotification; calls of the owner go through the adapters to the control. When a style bit
 * changes that the toolkit fixes at creation, Remake puts a new control in place of the old, and
 * the adapters handed out before are gone.
 */
#include "forms/framework/wx/larkwxchildwindows.h"

#include "forms/framework/larktext.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/wx/larkwxcombofocus.h"
#include "forms/framework/wx/larkwxctrlbutton.h"
#include "forms/framework/wx/larkwxedit.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "forms/framework/wx/larkwxmessagefilter.h"
#include "forms/framework/wx/larkwxrangecontrols.h"
#include "platform/com/pvcontrolwindow.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <optional>

namespace {

wxString toWx(const std::string& text) { return pvToWx(LarkToUtf16(text)); }
std::string fromWx(const wxString& text) { return LarkFromUtf16(pvFromWx(text)); }

// The style bits the toolkit fixes when it makes the control: a change of
// one makes the control again.
PVUInt32 fixedBitsOf(LarkChildKind kind) {
  if (kind == LarkChildKind::Edit)
    return kLarkEsMultiline | kLarkEsPassword | kLarkEsCenter | kLarkEsRight | kLarkWsHScroll | kLarkWsVScroll;
  if (kind == LarkChildKind::ComboBox) return kLarkCbsDropDownList | kLarkCbsSort;
  if (kind == LarkChildKind::UpDown) return kLarkUdsHorz;
  if (kind == LarkChildKind::Trackbar) return kLarkTbsVert | kLarkTbsTop | kLarkTbsBoth | kLarkTbsAutoTicks | kLarkTbsNoTicks;
  return 0;
}

// The button style of an owner-drawn button (BS_OWNERDRAW) in the low bits.
constexpr PVUInt32 kButtonTypeMask = 0x0F;
constexpr PVUInt32 kOwnerDrawnButton = 11;
constexpr PVUInt32 kThreeStateCheck = 6;

bool isOwnerDrawn(const LarkChildWindowSpec& spec) {
  // The type is a number in the low four bits, not a set of flags, so it is masked and compared:
  // 0x5000000B & 0x0F is 11.
  return spec.kind == LarkChildKind::Button && (spec.style & kButtonTypeMask) == kOwnerDrawnButton;
}

bool isDropList(const LarkChildWindowSpec& spec) {
  // The whole value must be there, not just one bit of it.
  return spec.kind == LarkChildKind::ComboBox && (spec.style & kLarkCbsDropDownList) == kLarkCbsDropDownList;
}

// Hands the control's mouse, key and focus events to the owner's filter
// (LarkWxMessageFilter), and its changes to the owner as the notifications
// of LarkNotifyCodeOf.
class MessageFilter {
public:
  // The owner-drawn button filters its messages itself.
  MessageFilter(wxWindow& window, CLarkCtrl& owner, LarkChildKind kind, PVInt32 controlId)
      : owner_(owner), kind_(kind), controlId_(controlId) {
    if (!dynamic_cast<CLarkCtrlButton*>(&window)) input_.emplace(window, owner);
    // These handlers do not skip the event, so a click ends here and does not travel on to the
    // parent windows.
    for (const auto& type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON})
      window.Bind(type, [this](wxCommandEvent&) { owner_.SendNotification(kLarkBnClicked, controlId_); });
    window.Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { Notify(event, LarkControlAction::FocusIn); });
    window.Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { Notify(event, LarkControlAction::FocusOut); });
    window.Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { Notify(event, LarkControlAction::UserPick); });
    window.Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { Notify(event, LarkControlAction::UserPick); });
    window.Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { Notify(event, LarkControlAction::UserPick); });
    window.Bind(wxEVT_SLIDER, [this](wxCommandEvent& event) { Notify(event, LarkControlAction::UserMove); });
    window.Bind(wxEVT_TEXT, &MessageFilter::OnText, this);
  }

private:
  // A combo box's entry follows a picked row: that is the pick, not typing.
  void OnText(wxCommandEvent& event) {
    // For any other control the cast gives null and the change counts as typing.
    auto* combo = dynamic_cast<wxComboBox*>(event.GetEventObject());
    // With the rows Red and Green, picking Green leaves row 1 selected and the entry reading
    // Green, so this is the pick. An entry reading Gre matches no selected row and is reported as
    // typing.
    const bool followsPick = combo && combo->GetSelection() != wxNOT_FOUND &&
                             combo->GetValue() == combo->GetString(unsigned(combo->GetSelection()));
    if (followsPick) return event.Skip();
    Notify(event, LarkControlAction::UserType);
  }
  void Notify(wxEvent& event, LarkControlAction action) {
    // Skipped before anything is decided, so the toolkit does its own work for the event whether
    // or not the owner is told.
    event.Skip();
    if (!ReportsFocusChange(event, action)) return;
    // A code of 0 means that this kind of control has no notification for the action.
    if (const PVUInt32 code = LarkNotifyCodeOf(kind_, action)) owner_.SendNotification(code, controlId_);
  }
  // A combo box keeps the focus while its list is open, as the form sees
  // it: the toolkit's move into the list and back is no focus change.
  bool ReportsFocusChange(wxEvent& event, LarkControlAction action) {
    // Only the focus changes of a combo box are held back; the rest is reported as it comes.
    if (kind_ != LarkChildKind::ComboBox || (action != LarkControlAction::FocusIn && action != LarkControlAction::FocusOut))
      return true;
    const bool in = action == LarkControlAction::FocusIn;
    const auto* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
    // Focus out while the list is open is dropped and focused_ stays true, so the focus in that
    // follows when the list closes equals focused_ and is dropped as well. The next real focus out
    // finds focused_ true with no list shown and is reported.
    if (in == focused_ || (!in && window && LarkWxIsListShown(*window))) return false;
    focused_ = in;
    return true;
  }

  // Empty for a CLarkCtrlButton.
  std::optional<LarkWxMessageFilter> input_;
  CLarkCtrl& owner_;
  LarkChildKind kind_;
  PVInt32 controlId_;
  bool focused_ = false;  // a combo box's focus as the form sees it
};

// The entries of a combo or list box control.
class ListOf : public ILarkListWindow {
public:
  explicit ListOf(wxControlWithItems& items) : items_(items) {}
  int GetCount() const override { return int(items_.GetCount()); }
  // The index returned is where the entry landed, which in a sorted control need not be the end.
  int AddString(const std::string& text) override { return items_.Append(toWx(text)); }
  int InsertString(int index, const std::string& text) override {
    // An index out of range appends: with three entries both -1 and 7 insert at 3.
    return items_.Insert(toWx(text), unsigned(index < 0 || index > GetCount() ? GetCount() : index));
  }
  std::string GetString(int index) const override {
    return index >= 0 && index < GetCount() ? fromWx(items_.GetString(unsigned(index))) : std::string();
  }
  void DeleteString(int index) override {
    if (index >= 0 && index < GetCount()) items_.Delete(unsigned(index));
  }
  void ResetContent() override { items_.Clear(); }
  void* GetItemData(int index) const override {
    return index >= 0 && index < GetCount() ? items_.GetClientData(unsigned(index)) : nullptr;
  }
  void SetItemData(int index, void* data) override {
    // The control only stores this pointer; it does not own or delete what it points to.
    if (index >= 0 && index < GetCount()) items_.SetClientData(unsigned(index), data);
  }
  int GetCurSel() const override { return items_.GetSelection(); }
  void SetCurSel(int index) override {
    items_.SetSelection(index >= 0 && index < GetCount() ? index : wxNOT_FOUND);
    if (auto* combo = dynamic_cast<wxComboBox*>(&items_)) combo->ChangeValue(index >= 0 ? combo->GetString(unsigned(index)) : wxString());
  }
  // The search starts after the given entry, wraps round and tries that entry last: with four
  // entries and after = 2 it goes 3, 0, 1, 2, and with after = -1 it goes 0, 1, 2, 3. An empty
  // list never enters the loop, so there is no division by a count of 0.
  int FindString(int after, const std::string& prefix) const override {
    const int count = GetCount();
    for (int step = 1; step <= count; ++step) {
      const int index = ((after < 0 ? -1 : after) + step) % count;
      if (LarkEqualNoCase(GetString(index).substr(0, prefix.size()), prefix)) return index;
    }
    return -1;
  }

private:
  wxControlWithItems& items_;
};

// The edit part of a text control.
class EditOf : public ILarkEditWindow {
public:
  EditOf(wxTextCtrl& text, bool readOnly) : text_(text), readOnly_(readOnly) {}
  void SetLimitText(int limit) override {
    limit_ = limit;
    // The toolkit takes a maximum length for single-line controls. For a multi-line one the limit
    // is only remembered, so that GetLimitText can answer.
    if (!text_.IsMultiLine()) text_.SetMaxLength(unsigned(limit));
  }
  int GetLimitText() const override { return limit_; }
  void SetReadOnly(bool readOnly) override {
    readOnly_ = readOnly;
    text_.SetEditable(!readOnly);
  }
  bool IsReadOnly() const override { return readOnly_; }
  void GetSel(int& start, int& end) const override {
    long from = 0, to = 0;
    text_.GetSelection(&from, &to);
    start = int(from), end = int(to);
  }
  void SetSel(int start, int end) override { text_.SetSelection(start, end); }
  // Showing the caret moves it on some toolkits: the selection stays as it was.
  void ScrollCaret() override {
    long from = 0, to = 0;
    text_.GetSelection(&from, &to);
    text_.ShowPosition(text_.GetInsertionPoint());
    text_.SetSelection(from, to);
  }
  void ClearSelection() override { text_.RemoveSelection(); }
  void Cut() override { text_.Cut(); }
  void Copy() override { text_.Copy(); }
  void Paste() override { text_.Paste(); }
  void Undo() override { text_.Undo(); }
  bool CanPaste() const override { return text_.CanPaste(); }
  bool CanUndo() const override { return text_.CanUndo(); }

private:
  wxTextCtrl& text_;
  bool readOnly_;
  int limit_ = 0;
};

// A hosted control's own window, made by the control as a child of the form's window.
wxWindow* makeComponentWindow(wxWindow& parent, const LarkChildWindowSpec& spec) {
  PVComPtr<IPVControlWindow> factory;
  // A control without this interface has no window to give; the null goes up to Create, which then
  // returns null too.
  if (!spec.control || FAILED(spec.control->QueryInterface(IID_IPVControlWindow, factory.PutVoid()))) return nullptr;
  void* window = nullptr;
  const PVControlRect rect{spec.rect.left, spec.rect.top, spec.rect.Width(), spec.rect.Height()};
  if (FAILED(factory->CreateControlWindow(&parent, rect, &window))) return nullptr;
  // The interface passes the window as void*, so the control must hand back a wxWindow made as a
  // child of the given parent.
  return static_cast<wxWindow*>(window);
}

// The control of a Component window lets its window go.
void destroyComponentWindow(IUnknown* control) {
  // The window is let go through the same interface that made it, instead of with
  // wxWindow::Destroy.
  PVComPtr<IPVControlWindow> factory;
  if (control && SUCCEEDED(control->QueryInterface(IID_IPVControlWindow, factory.PutVoid())))
    factory->DestroyControlWindow();
}

// step: what a spin button's arrows do.
wxWindow* makeWindow(wxWindow& parent, CLarkCtrl& owner, const LarkChildWindowSpec& spec,
                     const LarkWxSpinButton::Stepper& step) {
  // The window carries the control id: the view finds the focused control's object by it.
  const wxWindowID id = spec.controlId > 0 ? spec.controlId : wxID_ANY;
  const wxPoint at(spec.rect.left, spec.rect.top);
  const wxSize size(spec.rect.Width(), spec.rect.Height());
  const long flags = LarkWxStyleOf(spec.kind, spec.style);
  const wxString text = toWx(spec.text);
  switch (spec.kind) {
    case LarkChildKind::Edit: {
      // An editFormat of 0 lets the edit take any text.
      auto* edit = new CLarkEdit(&parent, id, spec.editFormat ? spec.editFormat : kLarkEditAnyText, flags, at, size);
      // The filter is attached later, in Adopt, so the owner is not notified of the text a control
      // starts with.
      edit->ChangeValue(text);
      edit->SetEditable((spec.style & kLarkEsReadOnly) == 0);
      edit->SetCharacterCase(spec.style & (kLarkEsUpperCase | kLarkEsLowerCase));
      return edit;
    }
    case LarkChildKind::CheckBox: return new wxCheckBox(&parent, id, text, at, size, flags);
    case LarkChildKind::RadioButton: return new wxRadioButton(&parent, id, text, at, size, flags);
    case LarkChildKind::Button:
      // The object paints the button; its id tells the object which one.
      if (isOwnerDrawn(spec)) {
        // The object paints the caption; the window keeps it for the object to take back.
        auto* button = new CLarkCtrlButton(&parent, spec.controlId, owner, wxRect(at, size));
        button->SetLabel(text);
        return button;
      }
      return new wxButton(&parent, id, text, at, size, flags);
    case LarkChildKind::ComboBox:
      if (isDropList(spec)) {
        // The height is left to the toolkit, as it is in Move; only the width of the given
        // rectangle counts for a combo box.
        auto* choice = new wxChoice(&parent, id, at, wxSize(size.x, -1), 0, nullptr, flags);
        LarkWxReportInnerFocus(*choice);
        return choice;
      }
      return new wxComboBox(&parent, id, text, at, wxSize(size.x, -1), 0, nullptr, flags);
    case LarkChildKind::ListBox: return new wxListBox(&parent, id, at, size, 0, nullptr, flags);
    // The arrows report through step and not through an event of the filter, so StepUpDown can
    // read the buddy before the position moves.
    case LarkChildKind::UpDown: return new LarkWxSpinButton(&parent, at, size, flags, step);
    // A new slider runs from 0 to 100 until SetRange is called.
    case LarkChildKind::Trackbar: return new wxSlider(&parent, id, 0, 0, 100, at, size, flags);
    case LarkChildKind::Static:
    case LarkChildKind::Generic: return new wxStaticText(&parent, id, text, at, size, flags);
    case LarkChildKind::Component: return makeComponentWindow(parent, spec);
  }
  return nullptr;
}

// The control in the object's font (WM_SETFONT); a font without a height leaves the toolkit's.
wxWindow* makeControl(wxWindow& parent, CLarkCtrl& owner, const LarkChildWindowSpec& spec,
                      const LarkWxSpinButton::Stepper& step) {
  wxWindow* window = makeWindow(parent, owner, spec, step);
  if (window && spec.font.lfHeight != 0) window->SetFont(LarkToWxFont(spec.font));
  return window;
}

class WxChildWindow : public ILarkChildWindow {
public:
  // The stepper and the filter keep pointers to this object and its members, so it must stay at
  // one address; Create holds it by unique_ptr. If no control could be made, window_ stays null
  // and IsMade tells Create.
  WxChildWindow(wxWindow& parent, CLarkCtrl& owner, const LarkChildWindowSpec& spec)
      : owner_(owner), spec_(spec), style_(spec.style) {
    wxWindow* window = makeControl(parent, owner, spec, Stepper());
    if (!window) return;
    Adopt(window);
    Show((spec.style & kLarkWsVisible) != 0);
  }
  bool IsMade() const { return window_ != nullptr; }
  // The form's window may have taken its controls with it already.
  ~WxChildWindow() override {
    // A Component's window is the hosted control's to destroy, so the control is told even when
    // window_ is already null.
    if (spec_.kind == LarkChildKind::Component)
      destroyComponentWindow(spec_.control);
    else if (window_)
      window_->Destroy();
  }
  ILarkListWindow* GetList() override { return list_.get(); }
  ILarkEditWindow* GetEdit() override { return edit_.get(); }
  ILarkUpDownWindow* GetUpDown() override { return upDown_.get(); }
  ILarkTrackbarWindow* GetTrackbar() override { return trackbar_.get(); }
  PVUInt32 GetStyle() const override { return style_; }
  // Once the form's window has taken the control with it, nothing is left to change.
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override {
    // Bits are taken away before others are added, so a bit in both masks ends up set. The style
    // is recorded even without a window, so GetStyle goes on answering.
    style_ = (style_ & ~remove) | add;
    if (!window_) return;
    // The window's state is touched only when the call names the disabled bit; otherwise what
    // Enable last set stays.
    if ((remove | add) & kLarkWsDisabled) window_->Enable((style_ & kLarkWsDisabled) == 0);
    upDownState_.SetWrap((style_ & kLarkUdsWrap) != 0);
    // Naming a fixed bit in either mask is enough to make the control again, even if its value
    // stays the same. An adapter pointer fetched earlier from GetList, GetEdit, GetUpDown or
    // GetTrackbar must be fetched again.
    if ((remove | add) & fixedBitsOf(spec_.kind)) Remake();
  }
  void Move(const LarkRect& device, bool repaint) override {
    // Recorded before the window is looked at, so that Remake makes the new control at the latest
    // place.
    spec_.rect = device;
    if (!window_) return;
    window_->SetSize(device.left, device.top, device.Width(), isCombo() ? -1 : device.Height());
    if (repaint) window_->Refresh();
  }
  bool IsShown() const override { return window_ && window_->IsShown(); }
  void Show(bool show) override {
    if (window_) window_->Show(show);
    // The visible bit follows the call, with or without a window.
    style_ = show ? style_ | kLarkWsVisible : style_ & ~kLarkWsVisible;
  }
  bool IsEnabled() const override { return window_ && window_->IsEnabled(); }
  void Enable(bool enable) override {
    if (window_) window_->Enable(enable);
  }
  void SetFocus() override {
    if (window_) window_->SetFocus();
  }
  PVInt32 GetControlId() const override { return spec_.controlId; }
  const void* GetNativeWindow() const override { return window_.get(); }
  // Only a combo box with an entry has this part; a drop-down list is a wxChoice and has none.
  bool HasChild(PVInt32 id) const override { return id == CLarkCtrl::kComboEditPart && dynamic_cast<wxComboBox*>(window_.get()); }
  void Invalidate(bool erase) override {
    if (window_) window_->Refresh(erase);
  }
  std::string GetText() const override {
    if (!window_) return {};
    if (auto* text = dynamic_cast<wxTextCtrl*>(window_.get())) return fromWx(text->GetValue());
    // Asked before wxChoice, because on GTK wxComboBox derives from it, and the choice's branch
    // would give the picked row instead of the typed text.
    if (auto* combo = dynamic_cast<wxComboBox*>(window_.get())) return fromWx(combo->GetValue());
    if (auto* choice = dynamic_cast<wxChoice*>(window_.get())) return fromWx(choice->GetStringSelection());
    return fromWx(window_->GetLabel());
  }
  // An edit's new text notifies its change, as the system's edit does; a combo box's does not.
  void SetText(const std::string& value) override {
    if (!window_) return;
    if (auto* text = dynamic_cast<wxTextCtrl*>(window_.get()))
      text->SetValue(toWx(value));
    else if (auto* combo = dynamic_cast<wxComboBox*>(window_.get()))
      combo->ChangeValue(toWx(value));
    else if (auto* choice = dynamic_cast<wxChoice*>(window_.get()))
      choice->SetStringSelection(toWx(value));
    else
      window_->SetLabel(toWx(value));
  }

  void SetFont(const LarkLogFont& font) override {
    // Kept in the spec, so that a control made again gets the same font.
    spec_.font = font;
    // A null font takes the window back to the toolkit's default.
    if (window_) window_->SetFont(font.lfHeight != 0 ? LarkToWxFont(font) : wxNullFont);
  }

  int GetCheck() const override {
    // The three values of wxCheckBoxState are 0, 1 and 2, the same numbers SetCheck takes.
    if (auto* check = dynamic_cast<wxCheckBox*>(window_.get())) return int(check->Get3StateValue());
    if (auto* radio = dynamic_cast<wxRadioButton*>(window_.get())) return radio->GetValue() ? 1 : 0;
    if (auto* button = dynamic_cast<CLarkCtrlButton*>(window_.get())) return button->GetCheck();
    return 0;
  }
  void SetCheck(int state) override {
    // State 2 is undetermined on a three-state box but plain checked on a two-state one, which has
    // no third state to set.
    if (auto* check = dynamic_cast<wxCheckBox*>(window_.get()))
      check->Set3StateValue(check->Is3State() && state == 2 ? wxCHK_UNDETERMINED : state ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(window_.get()))
      radio->SetValue(state != 0);
    else if (auto* button = dynamic_cast<CLarkCtrlButton*>(window_.get()))
      button->SetCheck(state);
  }

private:
  bool isCombo() const { return spec_.kind == LarkChildKind::ComboBox; }
  // An arrow of the up-down: a number typed into the buddy counts, the buddy shows the new position.
  void StepUpDown(int direction, double heldSeconds) {
    if (!upDown_) return;
    // Read first, so that the step starts from what the user typed: with the position at 5 and 12
    // typed in the buddy, it goes on from 12.
    LarkReadUpDownPos(*upDown_);
    // When Step returns false, the buddy is not rewritten and the owner hears nothing.
    if (!upDownState_.Step(direction, heldSeconds)) return;
    upDown_->ShowPos();
    owner_.SendNotification(LarkNotifyCodeOf(LarkChildKind::UpDown, LarkControlAction::UserMove));
  }
  LarkWxSpinButton::Stepper Stepper() {
    // Captures this and not the control, so the same stepper serves a spin button that is made
    // again.
    return [this](int direction, double heldSeconds) { StepUpDown(direction, heldSeconds); };
  }
  void Adopt(wxWindow* window) {
    window_ = window;
    filter_ = std::make_unique<MessageFilter>(*window, owner_, spec_.kind, spec_.controlId);
    // These adapters refer to the previous control, so all are dropped before new ones are made; a
    // getter gives null for a part the new control does not have.
    list_.reset();
    edit_.reset();
    // A remade spin button keeps the way to its buddy.
    const LarkBuddyFinder findBuddy = upDown_ ? upDown_->GetBuddyFinder() : LarkBuddyFinder();
    upDown_.reset();
    trackbar_.reset();
    if (dynamic_cast<LarkWxSpinButton*>(window)) {
      upDownState_.SetWrap((spec_.style & kLarkUdsWrap) != 0);
      // Works on upDownState_ of this object, so the state outlives both the adapter and the spin
      // button.
      upDown_ = std::make_unique<LarkWxUpDown>(upDownState_);
      upDown_->SetBuddyFinder(findBuddy);
    }
    if (auto* slider = dynamic_cast<wxSlider*>(window)) trackbar_ = std::make_unique<LarkWxTrackbar>(*slider);
    // Combo boxes, drop-down lists and list boxes all derive from wxControlWithItems. A wxComboBox
    // is no wxTextCtrl, so it gets a list but no edit adapter.
    if (auto* items = dynamic_cast<wxControlWithItems*>(window)) list_ = std::make_unique<ListOf>(*items);
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
      edit_ = std::make_unique<EditOf>(*text, (spec_.style & kLarkEsReadOnly) != 0);
  }
  // The control made again with the new style: its text, entries and selection go over.
  void Remake() {
    // A copy is changed, so that spec_ stays as it was if the new control cannot be made.
    LarkChildWindowSpec spec = spec_;
    spec.style = style_;
    spec.text = GetText();
    wxWindow* old = window_.get();
    // Made while the old control still exists, because its parent and its place in the tab order
    // are read from it.
    wxWindow* made = makeControl(*old->GetParent(), owner_, spec, Stepper());
    if (!made) return;
    // A new control comes last in the tab order. With A, old, B the order becomes A, old, made, B,
    // and A, made, B once the old one is gone.
    if (wxWindow* next = old->GetNextSibling()) made->MoveBeforeInTabOrder(next);
    // Copied out with their data pointers now, since the entries go with the old control.
    std::vector<std::pair<std::string, void*>> entries;
    int selection = -1;
    if (list_) {
      for (int i = 0; i < list_->GetCount(); ++i) entries.emplace_back(list_->GetString(i), list_->GetItemData(i));
      selection = list_->GetCurSel();
    }
    // Taken from the window and not from the style bits, because Enable changes the window without
    // touching style_.
    const bool shown = old->IsShown();
    const bool enabled = old->IsEnabled();
    struct TrackbarState {
      PVInt32 minimum, maximum, position, frequency;
    };
    std::optional<TrackbarState> track;
    if (trackbar_) track = {trackbar_->GetRangeMin(), trackbar_->GetRangeMax(), trackbar_->GetPos(), trackbar_->GetTicFreq()};
    // Destroyed before Adopt replaces the filter: the old control's handlers point into that
    // filter, which must live as long as the control can still send events.
    old->Destroy();
    // Set before Adopt, which reads the wrap and read-only bits from spec_.style.
    spec_ = spec;
    Adopt(made);
    if (list_) {
      // The data goes to the index AddString returned, not to a running count: in a sorted control
      // Pear and then Apple puts Apple at 0.
      for (const auto& [text, data] : entries) list_->SetItemData(list_->AddString(text), data);
      list_->SetCurSel(selection);
    }
    if (track && trackbar_) {
      // The range goes first: a new slider ends at 100, so a position of 250 out of 0 to 500 would
      // not fit yet.
      trackbar_->SetRange(track->minimum, track->maximum, false);
      trackbar_->SetPos(track->position, false);
      trackbar_->SetTicFreq(track->frequency);
    }
    // A new window is shown and enabled by default, so both states are carried over.
    window_->Show(shown);
    window_->Enable(enabled);
  }

  CLarkCtrl& owner_;
  // What is needed to make the control again. Move and SetFont keep it up to date; the text is
  // read from the control only when it is remade.
  LarkChildWindowSpec spec_;
  // Turns null by itself when the form's window destroys its children first, which is why the
  // methods test it before use.
  wxWeakRef<wxWindow> window_;
  std::unique_ptr<MessageFilter> filter_;
  // The style as last set by the owner; it can differ from spec_.style until the control is made
  // again.
  PVUInt32 style_;
  std::unique_ptr<ILarkListWindow> list_;
  std::unique_ptr<ILarkEditWindow> edit_;
  LarkUpDownState upDownState_;  // kept here: a remade spin button goes on from it
  std::unique_ptr<ILarkUpDownWindow> upDown_;
  std::unique_ptr<ILarkTrackbarWindow> trackbar_;
};

}  // namespace

// Starts with the border and scroll flags common to all kinds; the blocks below then take out or
// replace what a kind does not want.
long LarkWxStyleOf(LarkChildKind kind, PVUInt32 style) {
  long flags = (style & kLarkWsBorder) ? wxBORDER_SIMPLE : wxBORDER_DEFAULT;
  if (style & kLarkWsVScroll) flags |= wxVSCROLL;
  if (style & kLarkWsHScroll) flags |= wxHSCROLL;
  if (kind == LarkChildKind::Edit) {
    if (style & kLarkEsMultiline) flags |= wxTE_MULTILINE;
    if ((style & kLarkEsMultiline) && (style & kLarkWsHScroll)) flags |= wxTE_DONTWRAP;
    if (style & kLarkEsPassword) flags |= wxTE_PASSWORD;
    if (style & kLarkEsReadOnly) flags |= wxTE_READONLY;
    if (style & kLarkEsCenter) flags |= wxTE_CENTRE;
    if (style & kLarkEsRight) flags |= wxTE_RIGHT;
    if (style & kLarkEsMultiline) flags &= ~wxHSCROLL;
  }
  if (kind == LarkChildKind::ComboBox) {
    // For a combo box the general scroll flags set above are taken out again.
    flags &= ~(wxVSCROLL | wxHSCROLL);
    if (style & kLarkCbsSort) flags |= wxCB_SORT;
  }
  if (kind == LarkChildKind::ListBox) {
    // GTK gives every list its vertical scroll bar; the horizontal one is asked for.
    flags &= ~(wxVSCROLL | wxHSCROLL);
    flags |= wxLB_SINGLE;
    if (style & kLarkLbsSort) flags |= wxLB_SORT;
    if (style & kLarkWsHScroll) flags |= wxLB_HSCROLL;
  }
  // wxRB_GROUP starts a new group, and the radio buttons made after it without the flag join it,
  // so the grouping depends on the order in which they are created.
  if (kind == LarkChildKind::RadioButton && (style & kLarkWsGroup)) flags |= wxRB_GROUP;
  if (kind == LarkChildKind::UpDown) {
    flags &= ~(wxVSCROLL | wxHSCROLL);
    flags |= (style & kLarkUdsHorz) ? wxSP_HORIZONTAL : wxSP_VERTICAL;
    if (style & kLarkUdsWrap) flags |= wxSP_WRAP;
    if (style & kLarkUdsArrowKeys) flags |= wxSP_ARROW_KEYS;
  }
  if (kind == LarkChildKind::Trackbar) {
    // The direction also decides what the tick side means: with the top bit a vertical slider has
    // its ticks at the left and a horizontal one at the top.
    const bool vertical = (style & kLarkTbsVert) != 0;
    flags &= ~(wxVSCROLL | wxHSCROLL);
    flags |= vertical ? wxSL_VERTICAL : wxSL_HORIZONTAL;
    if (style & kLarkTbsAutoTicks) flags |= wxSL_AUTOTICKS;
    // Both sides win over the top bit; with neither bit set the ticks are at the right or the
    // bottom.
    if (style & kLarkTbsBoth)
      flags |= wxSL_BOTH;
    else if (style & kLarkTbsTop)
      flags |= vertical ? wxSL_LEFT : wxSL_TOP;
    else
      flags |= vertical ? wxSL_RIGHT : wxSL_BOTTOM;
  }
  // Compared as a number, like the owner-drawn type: 0x50010006 & 0x0F is 6. The second flag lets
  // the user reach the third state by clicking, not just the program.
  if (kind == LarkChildKind::CheckBox && (style & kButtonTypeMask) == kThreeStateCheck)
    flags |= wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER;
  return flags;
}

std::unique_ptr<ILarkChildWindow> LarkWxChildWindowFactory::Create(CLarkOb& owner, const LarkChildWindowSpec& spec) {
  // The notifications need a CLarkCtrl to go to, so an object of another class gets no window.
  auto* ctrl = dynamic_cast<CLarkCtrl*>(&owner);
  if (!ctrl) return nullptr;
  auto window = std::make_unique<WxChildWindow>(m_parent, *ctrl, spec);
  // The wrapper of a control that could not be made is dropped here, so a caller gets either a
  // working window or null.
  if (!window->IsMade()) return nullptr;
  return window;
}
