/*
 * Presents a wxAuiToolBar to the accessible objects as button records and passes their commands
 * and focus requests back to it. Reading goes through ForEachButton, which first runs the optional
 * preparation callback, then pairs each button-like tool with a key from KeyOf. GetButtons turns
 * that walk into records, and GetControlWindow repeats it to find the window behind a record's
 * key. The toolbar is held by reference, so it must outlive this object.
 */
#include "cmdbars/wx/accessible/pvwxaccessibletoolbar.h"

#include "platform/wx/pvwxtext.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/toplevel.h>

PVWxAccessibleToolbar::PVWxAccessibleToolbar(wxAuiToolBar& toolbar, CommandStrings strings,
                                             std::function<void()> beforeReading)
    : toolbar_(toolbar), strings_(std::move(strings)), beforeReading_(std::move(beforeReading)) {}

std::u16string PVWxAccessibleToolbar::GetWindowText() const { return pvFromWx(toolbar_.GetName()); }

// Zero marks a pair not seen before. Indexing inserts the entry before the size is read, so the
// first pair gets key 1 and the next new one 2. Entries are not erased here, so a key is not
// handed to another pair later.
LONG PVWxAccessibleToolbar::KeyOf(int id, int occurrence) const {
  LONG& key = keys_[{id, occurrence}];
  if (key == 0) key = static_cast<LONG>(keys_.size());
  return key;
}

namespace {

std::uint32_t styleOf(const wxAuiToolBarItem& item) {
  std::uint32_t style = 0;
  if (item.GetKind() == wxITEM_SEPARATOR) style |= PVAccButton::kSeparator;
  if (item.GetKind() == wxITEM_CHECK || item.GetKind() == wxITEM_RADIO) style |= PVAccButton::kCheckBox;
  const int state = item.GetState();
  if (state & wxAUI_BUTTON_STATE_CHECKED) style |= PVAccButton::kChecked;
  if (state & wxAUI_BUTTON_STATE_PRESSED) style |= PVAccButton::kPressed;
  if (state & wxAUI_BUTTON_STATE_DISABLED) style |= PVAccButton::kDisabled;
  if (state & wxAUI_BUTTON_STATE_HIDDEN) style |= PVAccButton::kHidden;
  if (state & wxAUI_BUTTON_STATE_HOVER) style |= PVAccButton::kHot;
  return style;
}

// Tools, separators and control windows are buttons; labels and spacers not.
bool isButton(wxAuiToolBarItem& item) { return item.GetKind() <= wxITEM_DROPDOWN || item.GetWindow(); }

}  // namespace

void PVWxAccessibleToolbar::ForEachButton(const std::function<bool(wxAuiToolBarItem&, LONG key)>& visit) const {
  if (beforeReading_) beforeReading_();
  std::map<int, int> seen;
  for (size_t i = 0; i < toolbar_.GetToolCount(); ++i) {
    wxAuiToolBarItem& item = *toolbar_.FindToolByIndex(static_cast<int>(i));
    // Only buttons advance the count: two tools with id 5 are looked up as (5, 0) and (5, 1), and
    // a label with that id between them changes nothing.
    if (isButton(item) && !visit(item, KeyOf(item.GetId(), seen[item.GetId()]++))) return;
  }
}

std::vector<PVAccButton> PVWxAccessibleToolbar::GetButtons() const {
  std::vector<PVAccButton> buttons;
  ForEachButton([&](wxAuiToolBarItem& item, LONG key) {
    PVAccButton button;
    button.id = item.GetId();
    button.key = key;
    button.style = styleOf(item);
    button.kind = item.GetWindow() ? PVAccButton::kWindow : item.HasDropDown() ? PVAccButton::kDropList : PVAccButton::kPlain;
    // A tool that has not been laid out has no sizer item; its record then keeps its default
    // rectangle.
    if (wxSizerItem* place = item.GetSizerItem()) {
      const wxRect rect = place->GetRect();
      button.x = rect.x, button.y = rect.y, button.cx = rect.width, button.cy = rect.height;
    }
    buttons.push_back(button);
    return true;
  });
  return buttons;
}

// Matches by key, not id, since several tools may share an id. The result is null when no tool has
// the key or the tool holds no window.
wxWindow* PVWxAccessibleToolbar::GetControlWindow(const PVAccButton& button) const {
  wxWindow* window = nullptr;
  ForEachButton([&](wxAuiToolBarItem& item, LONG key) {
    if (key == button.key) window = item.GetWindow();
    return key != button.key;
  });
  return window;
}

PVAccBarWindow::Rect PVWxAccessibleToolbar::GetScreenRect() const {
  const wxRect rect = toolbar_.GetScreenRect();
  return {rect.x, rect.y, rect.width, rect.height};
}

bool PVWxAccessibleToolbar::IsFloating() const {
  const wxWindow* top = wxGetTopLevelParent(&toolbar_);
  return top && top->GetParent() != nullptr;  // a floating pane's own frame
}

bool PVWxAccessibleToolbar::IsShown() const { return toolbar_.IsShownOnScreen(); }

bool PVWxAccessibleToolbar::IsActive() const {
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&toolbar_));
  return top && top->IsActive();
}

// The event is queued, so this returns before any handler of the command runs.
void PVWxAccessibleToolbar::PostCommand(int id) {
  wxCommandEvent event(wxEVT_TOOL, id);
  event.SetEventObject(&toolbar_);
  toolbar_.GetEventHandler()->AddPendingEvent(event);
}

void PVWxAccessibleToolbar::TakeFocus() {
  if (wxWindow* top = wxGetTopLevelParent(&toolbar_)) top->Raise();
  toolbar_.SetFocus();
}

