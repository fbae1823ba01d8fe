#include "forms/designer/wx/larkwxdesignwindow.h"

#include "forms/designer/freehand/larkfreehandview.h"
#include "forms/designer/view/larkdesignscrolling.h"
#include "forms/designer/wx/larkwxinplacecontrol.h"
#include "forms/designer/wx/larkwxcapturedragloop.h"
#include "forms/designer/wx/larkwxembeddedinput.h"
#include "forms/designer/wx/larkwxmousesampler.h"
#include "forms/designer/wx/order/larkwxobjectlistdialog.h"
#include "forms/designer/wx/properties/larkwxpropertywindowface.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/framework/wx/larkwxtrackertip.h"
#include "platform/wx/pvwxkeys.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// Every action of the scroll bars, and the view's scroll action of each.
const struct {
  wxEventTypeTag<wxScrollWinEvent> type;
  LarkScrollAction action;
} kScrollEvents[] = {{wxEVT_SCROLLWIN_TOP, LarkScrollAction::Top},
                     {wxEVT_SCROLLWIN_BOTTOM, LarkScrollAction::Bottom},
                     {wxEVT_SCROLLWIN_LINEUP, LarkScrollAction::LineUp},
                     {wxEVT_SCROLLWIN_LINEDOWN, LarkScrollAction::LineDown},
                     {wxEVT_SCROLLWIN_PAGEUP, LarkScrollAction::PageUp},
                     {wxEVT_SCROLLWIN_PAGEDOWN, LarkScrollAction::PageDown},
                     {wxEVT_SCROLLWIN_THUMBTRACK, LarkScrollAction::Thumb},
                     {wxEVT_SCROLLWIN_THUMBRELEASE, LarkScrollAction::Thumb}};

constexpr PVUInt32 kMkLButton = 0x0001, kMkRButton = 0x0002, kMkShift = 0x0004, kMkControl = 0x0008;
// One line of a scroll bar or of the wheel, in device units.
constexpr PVInt32 kScrollLineUnits = 16;

// The surface draws in device units of the whole form: its origin moves by minus the scroll position.
void moveSurfaceOrigin(ILarkDC& dc, LarkPoint scroll) {
  if (auto* surface = dynamic_cast<LarkWxDC*>(&dc)) surface->GetWxDC().SetDeviceOrigin(-scroll.x, -scroll.y);
}

LarkScrollAction scrollActionOf(const wxScrollWinEvent& event) {
  for (const auto& [type, action] : kScrollEvents)
    if (type == event.GetEventType()) return action;
  return LarkScrollAction::Thumb;
}

PVUInt32 keyStateOf(const wxMouseEvent& event) {
  return (event.LeftIsDown() ? kMkLButton : 0) | (event.RightIsDown() ? kMkRButton : 0) |
         (event.ShiftDown() ? kMkShift : 0) | (event.ControlDown() ? kMkControl : 0);
}

wxCursor cursorFor(PVInt32 cursorId) {
  switch (cursorId) {
    case kLarkCursorPencil: return wxCursor(wxCURSOR_PENCIL);
    case kLarkCursorMove: return wxCursor(wxCURSOR_SIZING);
    case kLarkCursorCross: return wxCursor(wxCURSOR_CROSS);
    case kLarkCursorTabOrder: return wxCursor(wxCURSOR_HAND);
    default: return LarkWxCursorFor(cursorId);
  }
}

}  // namespace

void LarkWxInstallKeyStateReader() {
  LarkSetKeyStateReader([](PVUInt32 virtualKey) {
    switch (virtualKey) {
      case kLarkVkShift: return wxGetKeyState(WXK_SHIFT);
      case kLarkVkControl: return wxGetKeyState(WXK_CONTROL);
      case kLarkVkMenu: return wxGetKeyState(WXK_ALT);
      default: return false;
    }
  });
}

// The window's events, bound for the adapter's life.
class LarkWxDesignWindow::Handlers {
public:
  Handlers(wxWindow& window, CLarkView& view, const LarkPoint& scroll) : window_(window), view_(view), scroll_(scroll) {
    window.Bind(wxEVT_LEFT_DOWN, &Handlers::OnLeftDown, this);
    window.Bind(wxEVT_LEFT_UP, &Handlers::OnLeftUp, this);
    window.Bind(wxEVT_RIGHT_DOWN, &Handlers::OnRightDown, this);
    window.Bind(wxEVT_MOTION, &Handlers::OnMotion, this);
    window.Bind(wxEVT_KEY_DOWN, &Handlers::OnKeyDown, this);
    window.Bind(wxEVT_CHAR, &Handlers::OnChar, this);
    window.Bind(wxEVT_LEFT_DCLICK, &Handlers::OnLeftDoubleClick, this);
    window.Bind(wxEVT_MOUSE_CAPTURE_LOST, &Handlers::OnCaptureLost, this);
  }
  ~Handlers() {
    window_.Unbind(wxEVT_LEFT_DOWN, &Handlers::OnLeftDown, this);
    window_.Unbind(wxEVT_LEFT_UP, &Handlers::OnLeftUp, this);
    window_.Unbind(wxEVT_RIGHT_DOWN, &Handlers::OnRightDown, this);
    window_.Unbind(wxEVT_MOTION, &Handlers::OnMotion, this);
    window_.Unbind(wxEVT_KEY_DOWN, &Handlers::OnKeyDown, this);
    window_.Unbind(wxEVT_CHAR, &Handlers::OnChar, this);
    window_.Unbind(wxEVT_LEFT_DCLICK, &Handlers::OnLeftDoubleClick, this);
    window_.Unbind(wxEVT_MOUSE_CAPTURE_LOST, &Handlers::OnCaptureLost, this);
  }

private:
  // The view takes device units: the window's point plus the scroll position.
  LarkPoint pointOf(const wxMouseEvent& event) const { return {event.GetX() + scroll_.x, event.GetY() + scroll_.y}; }
  // Outside design mode the run window's handlers have the event.
  void Route(wxEvent& event, bool taken) {
    if (!taken) event.Skip();
  }
  void OnLeftDown(wxMouseEvent& event) {
    Route(event, view_.IsDesignMode() && view_.OnLButtonDown(keyStateOf(event), pointOf(event)));
  }
  void OnLeftUp(wxMouseEvent& event) {
    Route(event, view_.IsDesignMode() && view_.OnLButtonUp(keyStateOf(event), pointOf(event)));
  }
  void OnRightDown(wxMouseEvent& event) {
    Route(event, view_.IsDesignMode() && view_.OnRButtonDown(keyStateOf(event), pointOf(event)));
  }
  void OnMotion(wxMouseEvent& event) {
    Route(event, view_.IsDesignMode() && view_.OnMouseMove(keyStateOf(event), pointOf(event)));
  }
  void OnKeyDown(wxKeyEvent& event) {
    // One key stroke per event: the toolkit sends each repeat as an event of its own.
    Route(event, view_.IsDesignMode() && view_.OnDesignKeyDown(pvKeyStrokeFromWx(event).key, 1));
  }
  // A character typed in design mode may start the in-place editor with it.
  void OnChar(wxKeyEvent& event) {
    const wxChar typed = event.GetUnicodeKey();
    const bool printable = typed >= 0x20 && typed < 0x100 && typed != 0x7F;
    Route(event, view_.IsDesignMode() && printable && view_.OnChar(PVUInt32(typed), char(typed)));
  }
  void OnLeftDoubleClick(wxMouseEvent& event) {
    Route(event, view_.IsDesignMode() && view_.OnLButtonDblClk(keyStateOf(event), pointOf(event)));
  }
  void OnCaptureLost(wxMouseCaptureLostEvent&) {
    if (auto* freehand = dynamic_cast<CFreeHandView*>(&view_)) freehand->OnCaptureLost();
    // The tab-order mode lives on the capture: another window taking it ends the mode unchanged.
    if (view_.IsTabOrderModeOn()) view_.OnTabOrderKey(27);
  }

  wxWindow& window_;
  CLarkView& view_;
  const LarkPoint& scroll_;
};

LarkWxDesignWindow::LarkWxDesignWindow(LarkWxFormWindow& window, CLarkView& view)
    : m_window(window),
      m_view(view),
      m_handlers(std::make_unique<Handlers>(window, view, m_scroll)),
      m_dragLoop(std::make_unique<LarkWxCaptureDragLoop>(window, m_scroll)),
      m_tip(std::make_unique<CTrackerTip>()),
      m_embeddedInput(std::make_unique<LarkWxEmbeddedInput>(window, view)),
      m_mouseSampler(std::make_unique<LarkWxMouseSampler>(window, m_scroll)) {
  // In design mode the grid under the objects and their handles over them
  // all; the design overlay (anchor highlight, a stroke being drawn) on top.
  window.SetPainter([this, &view](ILarkDC& dc, const LarkRect& client) {
    moveSurfaceOrigin(dc, m_scroll);
    LarkRect rect = client;
    rect.Offset(m_scroll.x, m_scroll.y);
    if (!view.IsDesignMode()) {
      view.DrawObjects(dc, rect);
      return;
    }
    view.DrawGrid(dc, rect);
    view.DrawDesignObjects(dc, rect);
  });
  // The overlay draws on the painter's surface, its origin already moved.
  window.SetOverlay([&view](ILarkDC& dc) { view.DrawDesignOverlay(dc); });
  for (const auto& scroll : kScrollEvents) window.Bind(scroll.type, &LarkWxDesignWindow::OnScroll, this);
  window.Bind(wxEVT_MOUSEWHEEL, &LarkWxDesignWindow::OnWheel, this);
  view.SetDesignWindow(this);
  LarkWxInstallKeyStateReader();
  // The object list command opens its dialog over the window (the form window installs the Layers one).
  LarkWxInstallObjectListDialog();
}

LarkWxDesignWindow::~LarkWxDesignWindow() {
  if (m_view.GetDesignWindow() == this) m_view.SetDesignWindow(nullptr);
  for (const auto& scroll : kScrollEvents) m_window.Unbind(scroll.type, &LarkWxDesignWindow::OnScroll, this);
  m_window.Unbind(wxEVT_MOUSEWHEEL, &LarkWxDesignWindow::OnWheel, this);
  m_window.SetOverlay(nullptr);
  m_window.SetPainter(nullptr);
}

bool LarkWxDesignWindow::IsMouseCaptured() const { return wxWindow::GetCapture() != nullptr; }

void LarkWxDesignWindow::CaptureMouse() { m_window.CaptureMouse(); }

void LarkWxDesignWindow::ReleaseMouse() {
  if (m_window.HasCapture()) m_window.ReleaseMouse();
}

void LarkWxDesignWindow::RedrawNow() {
  m_window.Refresh(false);
  m_window.Update();
}

void LarkWxDesignWindow::Invalidate(const LarkRect* device, bool erase) {
  if (!device) {
    m_window.Refresh(erase);
    return;
  }
  // The view's device units are the scrolled form's: the window shows them from the scroll position on.
  LarkRect area = *device;
  area.Normalize();
  area.Offset(-m_scroll.x, -m_scroll.y);
  m_window.RefreshRect(coolwx::ToWx(area), erase);
}

void LarkWxDesignWindow::PutChildWindowOnTop(void* nativeWindow) {
  auto* child = static_cast<wxWindow*>(nativeWindow);
  if (!child) return;  // not made yet
  child->Show();
  child->Raise();
}

void LarkWxDesignWindow::ShowCursor(PVInt32 cursorId) { m_window.SetCursor(cursorFor(cursorId)); }

void LarkWxDesignWindow::ScrollContents(PVInt32 /*dx*/, PVInt32 /*dy*/) { m_window.Refresh(false); }

void LarkWxDesignWindow::SetScrollPosition(LarkPoint position) {
  m_scroll = position;
  UpdateScrollBars();
}

void LarkWxDesignWindow::SetScrollSizes(LarkSize total) {
  m_total = total;
  UpdateScrollBars();
}

void LarkWxDesignWindow::UpdateScrollBars() {
  const wxSize client = m_window.GetClientSize();
  // The toolkit hides a bar whose range fits the window.
  if (m_window.HasFlag(wxHSCROLL)) m_window.SetScrollbar(wxHORIZONTAL, m_scroll.x, client.x, std::max(m_total.cx, 0));
  if (m_window.HasFlag(wxVSCROLL)) m_window.SetScrollbar(wxVERTICAL, m_scroll.y, client.y, std::max(m_total.cy, 0));
}

void LarkWxDesignWindow::OnScroll(wxScrollWinEvent& event) {
  const bool vertical = event.GetOrientation() == wxVERTICAL;
  const wxSize client = m_window.GetClientSize();
  const LarkPoint before = m_scroll;
  const PVInt32 at = vertical ? m_scroll.y : m_scroll.x;
  const PVInt32 to = LarkScrollTarget(scrollActionOf(event), at, event.GetPosition(), vertical ? client.y : client.x,
                                      vertical ? m_total.cy : m_total.cx, kScrollLineUnits);
  if (to != at) {
    SetScrollPosition(vertical ? LarkPoint{m_scroll.x, to} : LarkPoint{to, m_scroll.y});
    ScrollContents(before.x - m_scroll.x, before.y - m_scroll.y);
  }
  // The thumb let go (or a step done): the design view puts the position on
  // the grid, which moves the scroll bars with it.
  if (event.GetEventType() != wxEVT_SCROLLWIN_THUMBTRACK) m_view.OnEndScroll();
  // The child windows follow the contents once, wherever they went.
  if (m_scroll != before) m_view.PlaceChildWindows();
}

void LarkWxDesignWindow::OnWheel(wxMouseEvent& event) {
  if (event.GetWheelRotation() == 0 || m_total.cy <= m_window.GetClientSize().y) {
    event.Skip();
    return;
  }
  wxScrollWinEvent step(event.GetWheelRotation() > 0 ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN, 0,
                        event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? wxHORIZONTAL : wxVERTICAL);
  OnScroll(step);
}

std::unique_ptr<ILarkInPlaceControl> LarkWxDesignWindow::CreateInPlaceControl() {
  return std::make_unique<LarkWxInPlaceControl>(m_window, m_view.InPlaceEdit(), m_scroll);
}

std::unique_ptr<ILarkPropertyWindowFace> LarkWxDesignWindow::MakePropertyWindow(CLarkView& view, bool modal,
                                                                            const LarkPropertyDlgMaker& maker) {
  return std::make_unique<LarkWxPropertyWindowFace>(m_window, view, modal, maker);
}

void LarkWxDesignWindow::RunCaptureDrag(ILarkCaptureDrag& drag) { m_dragLoop->Run(drag); }

void LarkWxDesignWindow::ShowTrackingTip(LarkPoint reference, LarkSize object, const std::u16string& text) {
  m_tip->ShowTip(&m_window, reference.x, reference.y, object.cx, object.cy, text);
}

void LarkWxDesignWindow::HideTrackingTip() { m_tip->DestroyTip(); }

void LarkWxDesignWindow::SampleMouse(MouseSampler sampler) { m_mouseSampler->Start(std::move(sampler)); }

PVInt32 LarkWxDesignWindow::GetDoubleClickTime() const {
  const int time = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, &m_window);
  return time > 0 ? time : ILarkDesignWindow::GetDoubleClickTime();
}
