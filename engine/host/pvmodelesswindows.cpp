#include "engine/host/pvmodelesswindows.h"

#include <algorithm>

void PVModelessWindows::Add(PVModelessWindow* window) {
  if (!window || std::find(windows_.begin(), windows_.end(), window) != windows_.end()) return;
  windows_.insert(windows_.begin(), window);
}

void PVModelessWindows::Remove(PVModelessWindow* window) { std::erase(windows_, window); }

void PVModelessWindows::Disable() {
  if (depth_++ > 0) return;
  for (PVModelessWindow* window : windows_) window->EnableModeless(false);
}

// Without a matching disable the windows are enabled all the same.
void PVModelessWindows::Enable() {
  if (depth_ > 0) --depth_;
  if (depth_ > 0) return;
  for (PVModelessWindow* window : windows_) window->EnableModeless(true);
}
