#include "shell/wx/frame/pvwxwindowhook.h"

#include "platform/wx/pvwxkeys.h"
#include "shell/app/pvmsghook.h"

#include <utility>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>

namespace {

// The handler in front of a hooked window.
class PVWxHookHandler : public wxEvtHandler {
public:
  explicit PVWxHookHandler(wxWindow& window) : window_(window) {
    Bind(wxEVT_SET_FOCUS, &PVWxHookHandler::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &PVWxHookHandler::OnKillFocus, this);
    Bind(wxEVT_CREATE, &PVWxHookHandler::OnCreate, this);
    Bind(wxEVT_DESTROY, &PVWxHookHandler::OnDestroy, this);
    const std::pair<wxEventTypeTag<wxMouseEvent>, unsigned> buttons[] = {
        {wxEVT_LEFT_DOWN, pvwm::kLButtonDown},  {wxEVT_LEFT_UP, pvwm::kLButtonUp},
        {wxEVT_RIGHT_DOWN, pvwm::kRButtonDown}, {wxEVT_RIGHT_UP, pvwm::kRButtonUp},
        {wxEVT_MIDDLE_DOWN, pvwm::kMButtonDown}, {wxEVT_MIDDLE_UP, pvwm::kMButtonUp}};
    for (const auto& [type, message] : buttons)
      Bind(type, [this, message = message](wxMouseEvent& event) { event.Skip(Send(message) == 0); });
    Bind(wxEVT_KEY_DOWN, &PVWxHookHandler::OnKeyDown, this);
  }

private:
  std::intptr_t Send(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
    return pvHookedWindowProc({&window_, message, wParam, lParam});
  }
  void OnKeyDown(wxKeyEvent& event) { event.Skip(Send(pvwm::kKeyDown, pvKeyStrokeFromWx(event).key) == 0); }
  void OnSetFocus(wxFocusEvent& event) {
    event.Skip();
    Send(pvwm::kSetFocus);
  }
  void OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    Send(pvwm::kKillFocus, reinterpret_cast<std::uintptr_t>(event.GetWindow()));
  }
  // Both events travel up from the window they concern: below this window
  // they are its parent notifications.
  void OnCreate(wxWindowCreateEvent& event) {
    event.Skip();
    if (event.GetWindow() != &window_)
      Send(pvwm::kParentNotify, pvwm::kCreate, reinterpret_cast<std::intptr_t>(event.GetWindow()));
  }
  void OnDestroy(wxWindowDestroyEvent& event) {
    if (event.GetWindow() != &window_) {
      event.Skip();
      Send(pvwm::kParentNotify, pvwm::kDestroy, reinterpret_cast<std::intptr_t>(event.GetWindow()));
      return;
    }
    // The final message unhooks everything, this handler too; the window
    // and its parents still see the destruction.
    wxEvtHandler* next = GetNextHandler();
    Send(pvwm::kNcDestroy);
    if (next) next->ProcessEvent(event);
  }

  wxWindow& window_;
};

class PVWxSubclasser : public PVWindowSubclasser {
public:
  PVWindowProc Subclass(PVHWnd handle) override {
    auto* window = static_cast<wxWindow*>(handle);
    window->PushEventHandler(new PVWxHookHandler(*window));
    // The window's own handling runs when the handler lets the event through.
    return [](const PVWindowMsg&) { return std::intptr_t{0}; };
  }
  void Restore(PVHWnd handle, PVWindowProc) override {
    auto* window = static_cast<wxWindow*>(handle);
    for (wxEvtHandler* handler = window->GetEventHandler(); handler && handler != window;
         handler = handler->GetNextHandler()) {
      if (!dynamic_cast<PVWxHookHandler*>(handler)) continue;
      window->RemoveEventHandler(handler);
      // The handler may be the one dispatching right now: it goes once the event is done.
      if (wxTheApp) wxTheApp->ScheduleForDestruction(handler);
      else delete handler;
      return;
    }
  }
};

}  // namespace

void pvInstallWxWindowHooks() {
  static PVWxSubclasser subclasser;
  pvSetWindowSubclasser(&subclasser);
}
