/*
 * Creates a COM control from a class text, takes over the toolkit window it reports through
 * IOleWindow and keeps that window at the panel's size. Create has to succeed first; from then on
 * size events drive the layout, and key-downs are offered to one handler shared by all tabs. The
 * control is held by a counted reference but its window only by a weak one, which turns null if
 * the control destroys the window.
 */
#include "assets/wx/chooser/tabs/fxtaboccwnd.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvolewindow.h"

namespace {

FXTabOccWnd::FrameKeys& frameKeys() {
  static FXTabOccWnd::FrameKeys keys;
  return keys;
}

}  // namespace

void FXTabOccWnd::SetFrameKeys(FrameKeys keys) { frameKeys() = std::move(keys); }

FXTabOccWnd::~FXTabOccWnd() {
  // The control goes first: a window it destroys itself leaves the panel's children.
  control_.Reset();
}

bool FXTabOccWnd::Create(wxWindow* parent) {
  if (!wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "FXTabOccWnd"))
    return false;
  Bind(wxEVT_SIZE, &FXTabOccWnd::OnSize, this);
  Bind(wxEVT_CHAR_HOOK, &FXTabOccWnd::OnCharHook, this);
  // An exception while the control is made counts as failure, so the caller sees one false and
  // destroys the panel.
  try {
    return CreateControl();
  } catch (...) {
    return false;
  }
}

bool FXTabOccWnd::CreateControl() {
  CLSID clsid{};
  if (pvClassIdFromText(controlClass_, clsid) < 0) return false;
  if (CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control_.PutVoid()) < 0 || !control_)
    return false;
  PVComPtr<IOleWindow> shown;
  void* handle = nullptr;
  if (control_->QueryInterface(IID_IOleWindow, shown.PutVoid()) < 0 || !shown || shown->GetWindow(&handle) < 0 ||
      !handle) {
    control_.Reset();
    return false;
  }
  auto* window = static_cast<wxWindow*>(handle);
  window->Reparent(this);
  controlWindow_ = window;
  // A placeholder size; the first size event after this gives the window the whole client area.
  window->SetSize(wxRect(0, 0, 1, 1));
  window->Show();
  return true;
}

IDispatch* FXTabOccWnd::GetControlDispatch() const {
  IDispatch* dispatch = nullptr;
  if (!control_ || control_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)) < 0) return nullptr;
  return dispatch;
}

void FXTabOccWnd::OnSize(wxSizeEvent& event) {
  if (wxWindow* window = controlWindow_.get()) {
    window->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
    window->Show();
    window->Raise();
  }
  event.Skip();
}

void FXTabOccWnd::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Tab and Delete stay with the control.
  if (key == WXK_TAB || key == WXK_DELETE || key == WXK_NUMPAD_DELETE) {
    event.Skip();
    return;
  }
  // Returning without Skip ends the key here, so the control never sees a key the handler took.
  if (frameKeys() && frameKeys()(event)) return;
  event.Skip();  // not the frames': the control's own
}
