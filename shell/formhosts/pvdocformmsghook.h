#pragma once

#include "shell/app/pvmsghook.h"

#include <functional>
#include <memory>
#include <vector>

class PVDocFormHost;

// The hooks on the windows of one in-document form: its own window and
// every window below it, also those made later. Each sees the author's
// clicks and keys before the window does: a click moves the document's
// active form; a key that moves through the document goes to the view
// instead. Unhooks everything when it goes.
class PVDocFormHooks {
public:
  struct WindowSystem {
    std::function<std::vector<PVHWnd>(PVHWnd)> childrenOf;
    // Posts the key to the document's view.
    std::function<void(unsigned virtualKey)> postKeyToView;
  };

  PVDocFormHooks(PVDocFormHost& host, WindowSystem windows, PVHWnd formWindow);
  PVDocFormHooks(const PVDocFormHooks&) = delete;
  PVDocFormHooks& operator=(const PVDocFormHooks&) = delete;
  ~PVDocFormHooks();

  bool IsHooked(PVHWnd window) const;

private:
  class Hook;
  // The window and its descendants, those not hooked yet.
  void HookTree(PVHWnd window);
  void Unhook(PVHWnd window);

  PVDocFormHost& host_;
  WindowSystem windows_;
  std::vector<std::unique_ptr<Hook>> hooks_;
};
