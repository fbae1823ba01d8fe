#pragma once

// A docking pane of the pane table: a tool window made on demand. Panes may
// be linked into a chain (the windows of one pane); the table's idle and
// refresh walks follow the link. The window behind a pane belongs to the
// windowed layer: a pane that still holds its window handle when it is
// deleted destroys that window in its destructor; the table clears the
// handle first when the window must be left alone.
class PVPane {
public:
  PVPane() = default;
  PVPane(const PVPane&) = delete;
  PVPane& operator=(const PVPane&) = delete;
  virtual ~PVPane() = default;

  // Shows or hides the pane; the pane that answers (this by default).
  virtual PVPane* Show(bool show) {
    shown_ = show;
    return this;
  }
  virtual bool IsShown() const { return shown_; }
  virtual void IdleUpdate(int) {}
  virtual void Refresh() {}

  void* window = nullptr;   // the pane's window; cleared to keep the window alive
  PVPane* next = nullptr;   // the next pane of the chain (not owned)

private:
  bool shown_ = false;
};
