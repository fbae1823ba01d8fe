/*
 * Shows a form in one of two ways. While the form runs, Rebuild gives its controls real widgets
 * and keeps them in widgets_; in design mode that map stays empty and OnPaint draws the controls
 * instead. User input travels from a widget's handler to the control and on to its script events,
 * and changes to a control come back through OnControlChanged and SyncWidget, with syncing_
 * stopping the echo. In design mode the mouse handlers share drag_ and dragFrom_ to select, move
 * and size controls. Geometry is kept in points and turned into panel pixels by RectOf.
 */
#include "script/forms/wx/slwxformpanel.h"

#include "platform/wx/pvwxtext.h"
#include "script/forms/slformwnd.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {

constexpr int kHandle = 5;  // the size of a selection handle, in pixels

wxArrayString itemsOf(const PVFmControl& control) {
  wxArrayString items;
  for (const std::u16string& item : control.List()) items.Add(pvToWx(item));
  return items;
}

}  // namespace

// Tab traversal lets the Tab key walk the child widgets, and the full repaint on resize redraws
// the whole design surface and not just the newly exposed strip.
SLWxFormPanel::SLWxFormPanel(wxWindow* parent, CSLFormWnd& owner)
    : wxPanel(parent, kSLFormControlWindowId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE),
      owner_(owner) {
  // wxAutoBufferedPaintDC needs this style. The system then erases nothing itself, so OnPaint has
  // to clear the whole background.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &SLWxFormPanel::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &SLWxFormPanel::OnLeftDown, this);
  Bind(wxEVT_MOTION, &SLWxFormPanel::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &SLWxFormPanel::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &SLWxFormPanel::OnLeftDClick, this);
  Bind(wxEVT_RIGHT_DOWN, &SLWxFormPanel::OnRightDown, this);
}

// 72 points make 96 pixels. The result is rounded to the nearest pixel: 10 points are 13.33 and
// become 13.
int SLWxFormPanel::ToPixels(double points) { return static_cast<int>(std::lround(points * 4 / 3)); }

// The fraction is kept, so 8 pixels are 6 points and 1 pixel is 0.75. A trip through pixels and
// back is not exact: 10 points become 13 pixels, which are 9.75 points.
double SLWxFormPanel::ToPoints(int pixels) { return pixels * 3.0 / 4; }

void SLWxFormPanel::ShowForm(PVFmForm* form) {
  form_ = PVComPtr<PVFmForm>::Share(form);
  Rebuild();
}

// Null both without a form and while the form runs, so OnSizeHandle and OnMotion need only this
// one test to stay out of a running form.
PVFmFrame* SLWxFormPanel::DesignFrame() const {
  return form_ && form_->IsDesignMode() ? owner_.ControlWindow().GetActiveFrame(true) : nullptr;
}

void SLWxFormPanel::Rebuild() {
  // A widget may be running the handler that brought the rebuild: it goes once events are idle.
  for (auto& [control, widget] : widgets_) {
    // Hidden at once, because until it is deleted the old widget would show together with its
    // replacement.
    widget->Hide();
    wxTheApp->ScheduleForDestruction(widget);
  }
  widgets_.clear();
  if (form_ && !form_->IsDesignMode())
    form_->Frame().ForEachControl([&](PVFmControl& c) { CreateWidget(c); });
  Refresh();
}

// Each widget is a direct child of the panel, even for a control inside nested frames, so its
// position comes from RectOf. The handlers keep the bare control pointer c, which is why a removed
// control's widget has to be dropped in OnControlChanged.
void SLWxFormPanel::CreateWidget(PVFmControl& control) {
  const wxRect rect = RectOf(control);
  const wxPoint at = rect.GetPosition();
  const wxSize size = rect.GetSize();
  wxWindow* widget = nullptr;
  PVFmControl* c = &control;
  switch (control.Kind()) {
    case PVFmKind::Label:
      widget = new wxStaticText(this, wxID_ANY, pvToWx(control.Caption()), at, size);
      // A static text sends no command event, so the click is taken from the mouse press.
      widget->Bind(wxEVT_LEFT_DOWN, [c](wxMouseEvent&) { c->FireEvent(kPVFmEventClick); });
      break;
    case PVFmKind::TextBox: {
      auto* text = new wxTextCtrl(this, wxID_ANY, pvToWx(control.Text()), at, size);
      // Passes typed text on to the control. Text that SyncWidget is putting into the widget came
      // from the control and is not sent back.
      text->Bind(wxEVT_TEXT, [this, c, text](wxCommandEvent&) {
        if (!syncing_) c->SetText(pvFromWx(text->GetValue()));
      });
      widget = text;
      break;
    }
    case PVFmKind::CommandButton: {
      auto* button = new wxButton(this, wxID_ANY, pvToWx(control.Caption()), at, size);
      button->Bind(wxEVT_BUTTON, [c](wxCommandEvent&) { c->FireEvent(kPVFmEventClick); });
      widget = button;
      break;
    }
    case PVFmKind::CheckBox:
    case PVFmKind::OptionButton: {
      wxWindow* check = nullptr;
      if (control.Kind() == PVFmKind::CheckBox) {
        auto* box = new wxCheckBox(this, wxID_ANY, pvToWx(control.Caption()), at, size);
        box->Bind(wxEVT_CHECKBOX, [this, c, box](wxCommandEvent&) {
          if (syncing_) return;
          // The state is kept as text, "-1" for checked and "0" for clear, the same values
          // SyncWidget reads. It is stored before the click fires so that the script finds the new
          // state.
          c->SetText(box->GetValue() ? u"-1" : u"0");
          c->FireEvent(kPVFmEventClick);
        });
        check = box;
      } else {
        auto* option = new wxRadioButton(this, wxID_ANY, pvToWx(control.Caption()), at, size);
        option->Bind(wxEVT_RADIOBUTTON, [this, c](wxCommandEvent&) {
          if (syncing_) return;
          // The other option buttons of the frame go off.
          for (const PVComPtr<PVFmControl>& other : c->Parent()->Controls())
            if (other.Get() != c && other->Kind() == PVFmKind::OptionButton) other->SetText(u"0");
          // The siblings in the same frame were set to "0" first, so the click handler finds the
          // new choice already in place.
          c->SetText(u"-1");
          c->FireEvent(kPVFmEventClick);
        });
        check = option;
      }
      widget = check;
      break;
    }
    case PVFmKind::ListBox:
    case PVFmKind::ComboBox: {
      const wxArrayString items = itemsOf(control);
      if (control.Kind() == PVFmKind::ListBox) {
        auto* list = new wxListBox(this, wxID_ANY, at, size, items);
        list->Bind(wxEVT_LISTBOX, [this, c, list](wxCommandEvent&) {
          if (syncing_) return;
          // The index is stored before the click event, so a script that handles the click reads
          // the new selection.
          c->SetListIndex(list->GetSelection());
          c->FireEvent(kPVFmEventClick);
        });
        list->Bind(wxEVT_LISTBOX_DCLICK, [c](wxCommandEvent&) { c->FireEvent(kPVFmEventDblClick); });
        widget = list;
      } else {
        auto* combo = new wxComboBox(this, wxID_ANY, pvToWx(control.Text()), at, size, items);
        combo->Bind(wxEVT_COMBOBOX, [this, c, combo](wxCommandEvent&) {
          if (syncing_) return;
          c->SetListIndex(combo->GetSelection());
          c->FireEvent(kPVFmEventClick);
        });
        // Typing in the edit part changes the text without a click event.
        combo->Bind(wxEVT_TEXT, [this, c, combo](wxCommandEvent&) {
          if (!syncing_) c->SetText(pvFromWx(combo->GetValue()));
        });
        widget = combo;
      }
      break;
    }
    case PVFmKind::Frame:
      widget = new wxStaticBox(this, wxID_ANY, pvToWx(control.Caption()), at, size);
      // The box is a sibling of the controls inside it, not their parent. Lowering it puts it
      // behind them; otherwise it could cover them.
      widget->Lower();
      break;
    case PVFmKind::Form:
      // Returns before the bindings below, which need a widget, and leaves no entry in widgets_.
      return;
  }
  // The control becomes the active one before its script event runs. Skip lets the widget do its
  // own focus handling, which it needs to work properly.
  widget->Bind(wxEVT_SET_FOCUS, [c](wxFocusEvent& event) {
    c->Parent()->SetActiveControl(c);
    c->FireEvent(kPVFmEventGotFocus);
    event.Skip();
  });
  widget->Bind(wxEVT_KILL_FOCUS, [c](wxFocusEvent& event) {
    c->FireEvent(kPVFmEventLostFocus);
    event.Skip();
  });
  // Keys without a character, such as the arrows, give WXK_NONE and fire no event. Pressing A
  // passes 65 for a capital letter. Skip then lets the widget insert the character.
  widget->Bind(wxEVT_CHAR, [c](wxKeyEvent& event) {
    if (const wxChar key = event.GetUnicodeKey(); key != WXK_NONE) {
      VARIANT ascii = pvVariantLong(static_cast<LONG>(key));
      c->FireEvent(kPVFmEventKeyPress, std::span(&ascii, 1));
    }
    event.Skip();
  });
  // The entry must be in the map before SyncWidget, which looks the widget up there and fills in
  // what the constructors above did not take, such as visibility, enabled state and selection.
  widgets_[c] = widget;
  SyncWidget(control);
}

// Copies the control's state to its widget; a control without one, as in design mode, is left
// alone. syncing_ is set for the whole copy, so value events that the widget sends meanwhile are
// not written back to the control.
void SLWxFormPanel::SyncWidget(PVFmControl& control) {
  const auto found = widgets_.find(&control);
  if (found == widgets_.end()) return;
  wxWindow* widget = found->second;
  syncing_ = true;
  const wxRect rect = RectOf(control);
  widget->SetSize(rect);
  widget->Show(control.Visible());
  widget->Enable(control.Enabled());
  if (auto* text = dynamic_cast<wxTextCtrl*>(widget)) {
    // Replacing equal text would move the caret while the user types, so it is compared first.
    // ChangeValue, unlike SetValue, sends no text event.
    if (pvFromWx(text->GetValue()) != control.Text()) text->ChangeValue(pvToWx(control.Text()));
  } else if (auto* list = dynamic_cast<wxListBox*>(widget)) {
    const wxArrayString items = itemsOf(control);
    // Refilling the list loses its selection, so the index is set afterwards, and the list is
    // refilled only when the items differ.
    if (list->GetStrings() != items) list->Set(items);
    list->SetSelection(control.ListIndex());
  } else if (auto* combo = dynamic_cast<wxComboBox*>(widget)) {
    const wxArrayString items = itemsOf(control);
    if (combo->GetStrings() != items) combo->Set(items);
    // The text is restored after the items, since refilling them can change what the edit part
    // shows.
    if (pvFromWx(combo->GetValue()) != control.Text()) combo->ChangeValue(pvToWx(control.Text()));
  } else if (auto* box = dynamic_cast<wxCheckBox*>(widget)) {
    box->SetLabel(pvToWx(control.Caption()));
    // Just the exact text "-1" counts as checked; "0", an empty text or anything else shows the
    // box clear.
    box->SetValue(control.Text() == u"-1");
  } else if (auto* option = dynamic_cast<wxRadioButton*>(widget)) {
    option->SetLabel(pvToWx(control.Caption()));
    option->SetValue(control.Text() == u"-1");
  } else {
    widget->SetLabel(pvToWx(control.Caption()));
  }
  syncing_ = false;
}

// Takes a change from the form to the screen. Design mode and added controls can rebuild all
// widgets, a removal drops one, a focus notice moves the focus, and other changes update the one
// widget and repaint.
void SLWxFormPanel::OnControlChanged(PVFmControl* control, DISPID what) {
  if (!form_) return;
  if (what == kPVFmIdDesignMode || what == kPVFmNotifyAdded || what == kPVFmNotifyRemoved) {
    // A control being removed still has its window: drop it first.
    if (what == kPVFmNotifyRemoved && control) {
      if (const auto found = widgets_.find(control); found != widgets_.end()) {
        found->second->Hide();
        wxTheApp->ScheduleForDestruction(found->second);
        // Erased at once, so that no later lookup finds a window that is waiting to be deleted.
        widgets_.erase(found);
      }
      // While the form runs, hiding the widget was enough. In design mode the control was only
      // drawn, so the repaint below has to take it away.
      if (!form_->IsDesignMode()) return;
    }
    if (what == kPVFmIdDesignMode) Rebuild();
    // All widgets are made anew, so their creation order, which the Tab order follows, stays that
    // of the controls.
    if (what == kPVFmNotifyAdded && control && !form_->IsDesignMode()) Rebuild();
    Refresh();
    return;
  }
  if (what == kPVFmNotifyFocus && control) {
    FocusControl(*control);
    return;
  }
  // Inner widgets are placed relative to the panel and do not follow their frame by themselves.
  // With a control at Left 5, moving its frame from 10 to 20 takes the widget from pixel 20 to 33.
  if (control && control->Frame() && (what == kPVFmIdLeft || what == kPVFmIdTop))
    control->Frame()->ForEachControl([&](PVFmControl& inner) { SyncWidget(inner); });
  if (control) SyncWidget(*control);
  Refresh();
}

// Adds the offsets of all enclosing frames up to the form's own frame, which has no owner control.
// The sum is made in points and rounded once: Left 6 in a frame at Left 30 is 36 points, or 48
// pixels.
wxRect SLWxFormPanel::RectOf(const PVFmControl& control) const {
  double x = control.Left(), y = control.Top();
  for (PVFmFrame* f = control.Parent(); f && f->OwnerControl(); f = f->OwnerControl()->Parent()) {
    x += f->OwnerControl()->Left();
    y += f->OwnerControl()->Top();
  }
  return {ToPixels(x), ToPixels(y), ToPixels(control.Width()), ToPixels(control.Height())};
}

PVFmControl* SLWxFormPanel::FocusedControl() const {
  const wxWindow* focus = wxWindow::FindFocus();
  // The focus may sit in an inner window of a composite widget, so descendants count too.
  for (const auto& [control, widget] : widgets_)
    if (widget == focus || (focus && widget->IsDescendant(const_cast<wxWindow*>(focus)))) return control;
  return nullptr;
}

void SLWxFormPanel::FocusControl(PVFmControl& control) {
  if (const auto found = widgets_.find(&control); found != widgets_.end()) found->second->SetFocus();
}

DWORD SLWxFormPanel::QueryControlCommand(PVFmControl& control, ULONG command) const {
  const auto found = widgets_.find(&control);
  // wxTextEntry is a side base of text and combo boxes, not of wxWindow, so the cast has to be
  // dynamic. Other widgets report the command as supported but not enabled.
  auto* entry = found == widgets_.end() ? nullptr : dynamic_cast<wxTextEntry*>(found->second);
  if (!entry) return kPVFmCmdSupported;
  const bool enabled = (command == kPVFmCmdCopy && entry->CanCopy()) || (command == kPVFmCmdCut && entry->CanCut()) ||
                       (command == kPVFmCmdPaste && entry->CanPaste());
  return kPVFmCmdSupported | (enabled ? kPVFmCmdEnabled : 0);
}

// Cutting and pasting make the widget send its text event, and that handler carries the new text
// to the control.
void SLWxFormPanel::ExecControlCommand(PVFmControl& control, ULONG command) {
  const auto found = widgets_.find(&control);
  auto* entry = found == widgets_.end() ? nullptr : dynamic_cast<wxTextEntry*>(found->second);
  if (!entry) return;
  if (command == kPVFmCmdCopy) entry->Copy();
  if (command == kPVFmCmdCut) entry->Cut();
  if (command == kPVFmCmdPaste) entry->Paste();
}

// --- design surface -----------------------------------------------------------

void SLWxFormPanel::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  // Running widgets paint themselves; the panel owes them just the background.
  if (!form_ || !form_->IsDesignMode()) return;
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  // The designer's grid.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
  const wxSize size = GetClientSize();
  // A step of 8 pixels is 6 points. The grid is for the eye: OnMotion does not round positions to
  // it.
  for (int x = 0; x < size.x; x += 8)
    for (int y = 0; y < size.y; y += 8) dc.DrawPoint(x, y);
  form_->Frame().ForEachControl([&](PVFmControl& c) {
    const wxRect rect = RectOf(c);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(c.Kind() == PVFmKind::TextBox || c.Kind() == PVFmKind::ListBox || c.Kind() == PVFmKind::ComboBox
                    ? *wxWHITE_BRUSH
                    : *wxTRANSPARENT_BRUSH);
    if (c.Kind() != PVFmKind::Label) dc.DrawRectangle(rect);
    const std::u16string& label = c.Kind() == PVFmKind::TextBox || c.Kind() == PVFmKind::ComboBox ? c.Text() : c.Caption();
    // A control with no text shows its name so that it can be told apart, except a text box, which
    // stays blank.
    dc.DrawLabel(pvToWx(label.empty() && c.Kind() != PVFmKind::TextBox ? c.Name() : label), wxRect(rect).Deflate(2),
                 c.Kind() == PVFmKind::CommandButton ? wxALIGN_CENTRE : wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    if (c.Parent()->IsSelected(&c)) {
      // Corners, edge middles and centre make 3 by 3 points; without the centre, eight handles
      // remain. As 5 / 2 is 2, each square reaches 2 pixels to either side of its point.
      dc.SetBrush(*wxBLACK_BRUSH);
      for (int hx : {rect.GetLeft(), rect.GetLeft() + rect.width / 2, rect.GetRight()})
        for (int hy : {rect.GetTop(), rect.GetTop() + rect.height / 2, rect.GetBottom()})
          if (hx != rect.GetLeft() + rect.width / 2 || hy != rect.GetTop() + rect.height / 2)
            dc.DrawRectangle(hx - kHandle / 2, hy - kHandle / 2, kHandle, kHandle);
    }
  });
}

PVFmControl* SLWxFormPanel::HitTest(const wxPoint& at) const {
  PVFmControl* hit = nullptr;
  // The last drawn (innermost, latest) control under the point.
  if (form_) form_->Frame().ForEachControl([&](PVFmControl& c) {
    // Grown by 2 pixels on each side, so a press on the outer half of a handle still finds its
    // control.
    if (RectOf(c).Inflate(kHandle / 2).Contains(at)) hit = &c;
  });
  return hit;
}

bool SLWxFormPanel::OnSizeHandle(const wxPoint& at) const {
  PVFmFrame* frame = DesignFrame();
  if (!frame) return false;
  for (PVFmControl* c : frame->Selected()) {
    const wxRect rect = RectOf(*c);
    // Sizing starts at the bottom right corner alone. With that corner at (100, 50) the square
    // covers x from 95 to 104 and y from 45 to 54.
    if (wxRect(rect.GetRight() - kHandle, rect.GetBottom() - kHandle, 2 * kHandle, 2 * kHandle).Contains(at))
      return true;
  }
  return false;
}

void SLWxFormPanel::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  if (!form_ || !form_->IsDesignMode()) return;
  dragFrom_ = event.GetPosition();
  // Tested before the controls, because the handle's square overlaps its own control and HitTest
  // would turn the press into a move.
  if (OnSizeHandle(dragFrom_)) {
    drag_ = Drag::Size;
  } else if (PVFmControl* hit = HitTest(dragFrom_)) {
    const bool extend = event.ControlDown() || event.ShiftDown();
    // A press on an unselected control selects it. A plain press on a selected one skips Select
    // and makes it active, while Ctrl or Shift takes it out of the selection.
    if (!hit->Parent()->IsSelected(hit) || !extend) {
      if (!hit->Parent()->IsSelected(hit)) hit->Parent()->Select(hit, extend);
      hit->Parent()->SetActiveControl(hit);
    } else {
      hit->Parent()->Deselect(hit);
    }
    // The frames that hold the control become the active chain.
    for (PVFmFrame* f = hit->Parent(); f && f->OwnerControl(); f = f->OwnerControl()->Parent())
      f->OwnerControl()->Parent()->SetActiveControl(f->OwnerControl());
    drag_ = Drag::Move;
  } else {
    form_->Frame().SetActiveControl(nullptr);
    form_->Frame().ClearSelection();
    drag_ = Drag::None;
  }
  // With the capture, motion and release still arrive when the pointer leaves the panel. OnLeftUp
  // gives it back.
  if (drag_ != Drag::None) CaptureMouse();
  Refresh();
}

void SLWxFormPanel::OnMotion(wxMouseEvent& event) {
  PVFmFrame* frame = DesignFrame();
  if (drag_ == Drag::None || !frame || !event.Dragging()) return;
  const double dx = ToPoints(event.GetPosition().x - dragFrom_.x);
  const double dy = ToPoints(event.GetPosition().y - dragFrom_.y);
  if (dx == 0 && dy == 0) return;
  for (PVFmControl* c : frame->Selected()) {
    if (drag_ == Drag::Move) {
      c->SetLeft(c->Left() + dx);
      c->SetTop(c->Top() + dy);
    } else {
      // At least 1 point remains, however far the corner is dragged past the opposite one.
      c->SetWidth(std::max(1.0, c->Width() + dx));
      c->SetHeight(std::max(1.0, c->Height() + dy));
    }
  }
  // The controls have already moved by this step, so the next one is measured from here; otherwise
  // the whole distance would be added again at each event.
  dragFrom_ = event.GetPosition();
}

void SLWxFormPanel::OnLeftUp(wxMouseEvent&) {
  drag_ = Drag::None;
  // A press on empty ground took no capture, and releasing one that is not held is an error in the
  // toolkit.
  if (HasCapture()) ReleaseMouse();
}

void SLWxFormPanel::OnLeftDClick(wxMouseEvent& event) {
  if (!owner_.OnDesignDoubleClick()) event.Skip();
}

void SLWxFormPanel::OnRightDown(wxMouseEvent& event) {
  if (!form_ || !form_->IsDesignMode()) {
    event.Skip();
    return;
  }
  // The control under the mouse becomes the selection first.
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  // The made-up press carries no Ctrl or Shift, so a right click never takes a control out of the
  // selection.
  press.SetPosition(event.GetPosition());
  OnLeftDown(press);
  // Ends the drag and frees the mouse before the menu opens, since the real button release would
  // not reach OnLeftUp.
  OnLeftUp(press);
  const wxPoint screen = ClientToScreen(event.GetPosition());
  owner_.ShowDesignMenu(screen.x, screen.y);
}
