#pragma once

#include <vector>

// A window that stays open beside the document windows and must not take
// input while a modal dialog or box runs.
class PVModelessWindow {
public:
  virtual ~PVModelessWindow() = default;
  virtual void EnableModeless(bool enable) = 0;
};

// The engine's modeless windows (newest first, each once) and the depth of
// modal states: entering the first disables every registered window,
// leaving the last enables them again.
class PVModelessWindows {
public:
  void Add(PVModelessWindow* window);
  void Remove(PVModelessWindow* window);
  void Disable();
  void Enable();  // never below 0
  int GetDepth() const { return depth_; }
  const std::vector<PVModelessWindow*>& GetWindows() const { return windows_; }

private:
  std::vector<PVModelessWindow*> windows_;  // not owned
  int depth_ = 0;
};
