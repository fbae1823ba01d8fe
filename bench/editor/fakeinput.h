#pragma once

#include <sys/types.h>

#include <string>

struct _XDisplay;

// Real input events through the X server's test extension, as a user's keys
// and mouse would send them, and the place of a program's main window.
class FakeInput {
public:
  FakeInput();
  FakeInput(const FakeInput&) = delete;
  FakeInput& operator=(const FakeInput&) = delete;
  ~FakeInput();

  bool IsOpen() const { return display_ != nullptr; }

  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The largest shown top-level window of the process; false while it has none.
  bool FindWindow(pid_t pid, Box* box);

  // A key by its keysym name ("a", "Return", "BackSpace", "Page_Down"), with Control held when asked.
  void Key(const std::string& keysym, bool control = false);
  void Click(int x, int y);
  // One notch of the mouse wheel over that place, down or up.
  void Wheel(int x, int y, bool down);

private:
  _XDisplay* display_ = nullptr;
};
