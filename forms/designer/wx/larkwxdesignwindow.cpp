#include "forms/designer/wx/larkwxdesignwindow.h"

#include "forms/designer/freehand/larkfreehandview.h"
#include "forms/designer/wx/larkwxcapturedragloop.h"
#include "forms/designer/wx/larkwxtrackerloop.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/framework/wx/larkwxlayerdialog.h"
#include "forms/framework/wx/larkwxtrackertip.h"
#include "platform/wx/pvwxkeys.h"

#include <wx/event.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

constexpr PVUInt32 kMkLButton = 0x0001, kMkRButton = 0x0002, kMkShift = 0x0004, kMkControl = 0x0008;

PVUInt32 keyStateOf(const wxMouseEvent& event) {
  return (event.LeftIsDown() ? kMkLButton : 0) | (event.RightIsDown() ? kMkRButton : 0) |
         (event.ShiftDown() ? kMkShift : 0) | (event.ControlDown() ? kMkControl : 0);
}

wxCursor cursorFor(PVInt32 cursorId) {
  switch (cursorId) {
    case kLarkCursorPencil: return wxCursor(wxCURSOR_PENCIL);
    case kLarkCursorMove: return wxCursor(wxCURSOR_SIZING);
    case kLarkCursorCross: return wxCursor(wxCURSOR_CROSS);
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
  Handlers(wxWindow& window, CLarkView& view) : window_(window), view_(view) {
    window.Bind(wxEVT_LEFT_DOWN, &Handlers::OnLeftDown, this);
    window.Bind(wxEVT_LEFT_UP, &Handlers::OnLeftUp, this);
    window.Bind(wxEVT_RIGHT_DOWN, &Handlers::OnRightDown, this);
    window.Bind(wxEVT_MOTION, &Handlers::OnMotion, this);
    window.Bind(wxEVT_KEY_DOWN, &Handlers::OnKeyDown, this);
    window.Bind(wxEVT_MOUSE_CAPTURE_LOST, &Handlers::OnCaptureLost, this);
  }
  ~Handlers() {
    window_.Unbind(wxEVT_LEFT_DOWN, &Handlers::OnLeftDown, this);
    window_.Unbind(wxEVT_LEFT_UP, &Handlers::OnLeftUp, this);
    window_.Unbind(wxEVT_RIGHT_DOWN, &Handlers::OnRightDown, this);
    window_.Unbind(wxEVT_MOTION, &Handlers::OnMotion, this);
    window_.Unbind(wxEVT_KEY_DOWN, &Handlers::OnKeyDown, this);
    window_.Unbind(wxEVT_MOUSE_CAPTURE_LOST, &Handlers::OnCaptureLost, this);
  }

private:
  static LarkPoint pointOf(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }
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
  void OnCaptureLost(wxMouseCaptureLostEvent&) {
    if (auto* freehand = dynamic_cast<CFreeHandView*>(&view_)) freehand->OnCaptureLost();
  }

  wxWindow& window_;
  CLarkView& view_;
};

LarkWxDesignWindow::LarkWxDesignWindow(LarkWxFormWindow& window, CLarkView& view)
    : m_window(window),
      m_view(view),
      m_handlers(std::make_unique<Handlers>(window, view)),
      m_trackerLoop(std::make_unique<LarkWxTrackerLoop>(window)),
      m_dragLoop(std::make_unique<LarkWxCaptureDragLoop>(window)),
      m_tip(std::make_unique<CTrackerTip>()) {
  window.SetOverlay([&view](ILarkDC& dc) { view.DrawDesignOverlay(dc); });
  view.SetDesignWindow(this);
  LarkWxInstallKeyStateReader();
  // The Layers command opens its dialog over the window.
  LarkWxInstallLayerDialog();
}

LarkWxDesignWindow::~LarkWxDesignWindow() {
  if (m_view.GetDesignWindow() == this) m_view.SetDesignWindow(nullptr);
  m_window.SetOverlay(nullptr);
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

void LarkWxDesignWindow::PutChildWindowOnTop(void* childWindow) {
  auto* child = static_cast<wxWindow*>(childWindow);
  child->Show();
  child->Raise();
}

void LarkWxDesignWindow::ShowCursor(PVInt32 cursorId) { m_window.SetCursor(cursorFor(cursorId)); }

void LarkWxDesignWindow::ScrollContents(PVInt32 /*dx*/, PVInt32 /*dy*/) { m_window.Refresh(false); }

void LarkWxDesignWindow::RunCaptureDrag(ILarkCaptureDrag& drag) { m_dragLoop->Run(drag); }

void LarkWxDesignWindow::ShowTrackingTip(LarkPoint reference, LarkSize object, const std::u16string& text) {
  m_tip->ShowTip(&m_window, reference.x, reference.y, object.cx, object.cy, text);
}

void LarkWxDesignWindow::HideTrackingTip() { m_tip->DestroyTip(); }
void LarkWxDesignWindow::RunTracker(CLarkTracker& tracker) { m_trackerLoop->Run(tracker); }
