#include "shell/workspace/pvdockingviewbase.h"

#include "resources/pvresources.h"
#include "shell/app/pvmodule.h"

namespace {

std::u16string menuText(int number, std::u16string_view fallback) {
  const auto text = pvResourceString(static_cast<std::uint16_t>(number));
  return text ? std::u16string(*text) : std::u16string(fallback);
}

}  // namespace

std::intptr_t PVDVMsgHook::WindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case pvwm::kSetFocus: view_.OnHookedFocus(); break;
    case pvwm::kKillFocus: view_.OnHookedFocusLost(reinterpret_cast<PVHWnd>(wParam)); break;
    case pvwm::kParentNotify:
      if (wParam == pvwm::kCreate || wParam == pvwm::kDestroy) {
        // The view may delete this very hook: pass the message on first.
        const std::intptr_t result = PVMsgHook::WindowProc(message, wParam, lParam);
        view_.OnParentNotify(static_cast<unsigned>(wParam), reinterpret_cast<PVHWnd>(lParam));
        return result;
      }
      break;
    default: break;
  }
  return PVMsgHook::WindowProc(message, wParam, lParam);
}

PVDockingViewBase::PVDockingViewBase(int viewId, std::u16string name, unsigned options, bool hookChildren)
    : viewId_(viewId & 0xFFFF), name_(std::move(name)), options_(options), hookChildren_(hookChildren) {}

PVDockingViewBase::~PVDockingViewBase() {
  if (module_ && module_->GetActiveView() == this) module_->SetActiveView(nullptr);
}

bool PVDockingViewBase::IsHooked(PVHWnd window) const {
  const auto found = hooks_.find(window);
  return found != hooks_.end() && found->second->GetHookedWindow() == window;
}

void PVDockingViewBase::HookTree(PVHWnd window) {
  if (!window) return;
  if (!IsHooked(window)) {
    // A hook left from a destroyed window of the same address is replaced.
    auto hook = std::make_unique<PVDVMsgHook>(*this);
    hook->HookWindow(window);
    hooks_[window] = std::move(hook);
  }
  for (PVHWnd child : ChildrenOf(window)) HookTree(child);
}

void PVDockingViewBase::UnhookWindow(PVHWnd window) { hooks_.erase(window); }

void PVDockingViewBase::OnParentNotify(unsigned event, PVHWnd child) {
  if (!child) return;
  if (event == pvwm::kCreate && hookChildren_) HookTree(child);
  else if (event == pvwm::kDestroy) UnhookWindow(child);
}

void PVDockingViewBase::OnHookedFocus() {
  if (highlighted_) return;
  if (module_) {
    PVDockingView* previous = module_->GetActiveView();
    module_->SetActiveView(this);
    // The previous view may not have been told that its window lost the focus.
    if (auto* other = dynamic_cast<PVDockingViewBase*>(previous); other && other != this) other->Unhighlight();
  }
  Highlight();
}

void PVDockingViewBase::OnHookedFocusLost(PVHWnd gaining) {
  if (!highlighted_ || (gaining && Contains(gaining))) return;
  Unhighlight();
  if (module_ && module_->GetActiveView() == this) module_->SetActiveView(nullptr);
}

void PVDockingViewBase::Highlight() {
  if (highlighted_) return;
  highlighted_ = true;
  if (!(options_ & kNoHighlight)) InvalidateHighlight();
}

void PVDockingViewBase::Unhighlight() {
  if (!highlighted_) return;
  highlighted_ = false;
  if (!(options_ & kNoHighlight)) InvalidateHighlight();
}

std::vector<PVViewMenuItem> PVDockingViewBase::BuildContextMenu(bool fullScreen) const {
  std::vector<PVViewMenuItem> items;
  PVViewMenuItem hide{kHideCommand, menuText(kHideCommand, u"Hide")};
  hide.enabled = !(container_ == Container::kWorksheet && fullScreen);
  items.push_back(hide);
  PVViewMenuItem allow{kAllowDockingCommand, menuText(kAllowDockingCommand, u"Allow Docking")};
  allow.checkable = true;
  allow.checked = canDock_;
  allow.enabled = container_ != Container::kWorksheet;
  items.push_back(allow);
  if (container_ == Container::kFloating) {
    PVViewMenuItem redock{kRedockCommand, menuText(kRedockCommand, u"Redock")};
    redock.enabled = canDock_;
    items.push_back(redock);
  }
  if (!(options_ & kNoDockingToggle)) {
    items.push_back({});
    PVViewMenuItem toggle{kDockingViewCommand, menuText(kDockingViewCommand, u"Docking View")};
    toggle.checkable = true;
    toggle.checked = container_ != Container::kWorksheet;
    items.push_back(toggle);
  }
  if (ownItems_) {
    std::vector<PVViewMenuItem> own = ownItems_();
    items.insert(items.end(), own.begin(), own.end());
  }
  return items;
}

bool PVDockingViewBase::HandleViewCommand(int command) {
  switch (command) {
    case kHideCommand: ShowView(false); return true;
    case kAllowDockingCommand:
      canDock_ = !canDock_;
      // A view that may not dock leaves its dock bar; elsewhere it stays where it is.
      MoveTo(!canDock_ && container_ == Container::kDocked ? Container::kFloating : container_);
      return true;
    case kRedockCommand:
      if (container_ == Container::kFloating && canDock_) MoveTo(Container::kDocked);
      return true;
    case kDockingViewCommand:
      MoveTo(container_ == Container::kWorksheet ? Container::kDocked : Container::kWorksheet);
      return true;
    default: return ownCommand_ && ownCommand_(command);
  }
}
