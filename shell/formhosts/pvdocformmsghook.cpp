/*
 * Watches the windows of one in-document form so that the document's host learns of clicks and
 * keys first. The constructor hooks the existing tree; after that, parent-notify messages make
 * WindowProc add hooks for new children and drop those of destroyed ones. Messages are still
 * passed on, except a key that goes to the view.
 */
#include "shell/formhosts/pvdocformmsghook.h"

#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocforminput.h"

#include <algorithm>

class PVDocFormHooks::Hook final : public PVMsgHook {
public:
  explicit Hook(PVDocFormHooks& owner) : owner_(owner) {}

  std::intptr_t WindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    PVDocFormHost& host = owner_.host_;
    switch (message) {
      case pvwm::kLButtonDown:
      case pvwm::kRButtonDown:
      case pvwm::kMButtonDown: pvFormButtonDown(host); break;
      case pvwm::kLButtonUp:
      case pvwm::kRButtonUp:
      case pvwm::kMButtonUp: pvFormButtonUp(host); break;
      case pvwm::kKeyDown:
        if (pvFormKeyGoesToView(host, unsigned(wParam))) {
          owner_.windows_.postKeyToView(unsigned(wParam));
          // Answering without the base call keeps the key from the form's window, which would
          // otherwise get it as well as the view.
          return 1;
        }
        break;
      case pvwm::kParentNotify: {
        const auto child = reinterpret_cast<PVHWnd>(lParam);
        // The owner may drop this very hook: the message is passed on first.
        const std::intptr_t answer = PVMsgHook::WindowProc(message, wParam, lParam);
        if (wParam == pvwm::kCreate) owner_.HookTree(child);
        else if (wParam == pvwm::kDestroy) owner_.Unhook(child);
        // Unhook may have deleted this hook, so only the local answer is used from here.
        return answer;
      }
      default: break;
    }
    return PVMsgHook::WindowProc(message, wParam, lParam);
  }

private:
  PVDocFormHooks& owner_;
};

PVDocFormHooks::PVDocFormHooks(PVDocFormHost& host, WindowSystem windows, PVHWnd formWindow)
    : host_(host), windows_(std::move(windows)) {
  HookTree(formWindow);
}

// Defined here because hooks_ can only be destroyed where Hook is a complete type.
PVDocFormHooks::~PVDocFormHooks() = default;

bool PVDocFormHooks::IsHooked(PVHWnd window) const {
  return std::any_of(hooks_.begin(), hooks_.end(),
                     [&](const std::unique_ptr<Hook>& hook) { return hook->GetHookedWindow() == window; });
}

void PVDocFormHooks::HookTree(PVHWnd window) {
  if (!window) return;
  // A window already hooked is not hooked twice, but its children are still visited, so windows
  // added below it are found.
  if (!IsHooked(window)) {
    hooks_.push_back(std::make_unique<Hook>(*this));
    hooks_.back()->HookWindow(window);
  }
  for (PVHWnd child : windows_.childrenOf(window)) HookTree(child);
}

// Hooks whose window went already (its final message unhooked them) go too.
void PVDocFormHooks::Unhook(PVHWnd window) {
  std::erase_if(hooks_, [&](const std::unique_ptr<Hook>& hook) {
    return hook->GetHookedWindow() == window || !hook->GetHookedWindow();
  });
}
