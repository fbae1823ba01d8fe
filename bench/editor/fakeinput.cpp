/*
 * Finds a process's window and sends keys, clicks and wheel notches over one X connection held for
 * the object's life. The events go to whatever has the focus or lies under the pointer, not to a
 * chosen process. The box found is in root coordinates, as Click and Wheel take them. Each sender
 * ends with XFlush, since Xlib may otherwise keep the requests in its buffer.
 */
#include "bench/editor/fakeinput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <vector>

namespace {

// The pid a toolkit window carries in _NET_WM_PID; 0 without one.
pid_t windowPid(Display* display, Window window) {
  // True asks only for an existing atom; None means no client has named it, so no window can carry
  // it.
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  // Xlib hands format 32 values back as longs, whatever the width of a long, hence the cast below.
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32)
    pid = pid_t(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

}  // namespace

// A display that cannot be opened finds no window and sends nothing: the
// book fails with a message and the editor it started is stopped, where a
// null display crashed the bench and left the editor running.
FakeInput::FakeInput() : display_(XOpenDisplay(nullptr)) {
  if (!display_) std::fprintf(stderr, "bench_editor: the X display could not be opened\n");
}

FakeInput::~FakeInput() {
  if (display_) XCloseDisplay(display_);
}

bool FakeInput::FindWindow(pid_t pid, Box* box) {
  if (!display_) return false;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return false;
  int largest = 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    // Only a strictly larger area replaces the box: 200x100 (20000) gives way to 800x600 (480000),
    // and of equals the first stays.
    if (windowPid(display_, children[i]) != pid || attributes.width * attributes.height <= largest) continue;
    largest = attributes.width * attributes.height;
    *box = {attributes.x, attributes.y, attributes.width, attributes.height};
  }
  if (children) XFree(children);
  return largest > 0;
}

void FakeInput::Key(const std::string& keysym, bool control) {
  if (!display_) return;
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
  const KeyCode controlCode = XKeysymToKeycode(display_, XK_Control_L);
  // Control goes down before the key and up after it, or the key would arrive plain. Shift is not
  // sent, so a keysym from a shifted level presses its bare key.
  if (control) XTestFakeKeyEvent(display_, controlCode, True, 0);
  XTestFakeKeyEvent(display_, code, True, 0);
  XTestFakeKeyEvent(display_, code, False, 0);
  if (control) XTestFakeKeyEvent(display_, controlCode, False, 0);
  XFlush(display_);
}

void FakeInput::Click(int x, int y) {
  if (!display_) return;
  // The move comes first because button events carry no position; screen -1 is the one the pointer
  // is on.
  XTestFakeMotionEvent(display_, -1, x, y, 0);
  XTestFakeButtonEvent(display_, 1, True, 0);
  XTestFakeButtonEvent(display_, 1, False, 0);
  XFlush(display_);
}

void FakeInput::Wheel(int x, int y, bool down) {
  if (!display_) return;
  const unsigned int button = down ? 5 : 4;
  XTestFakeMotionEvent(display_, -1, x, y, 0);
  XTestFakeButtonEvent(display_, button, True, 0);
  XTestFakeButtonEvent(display_, button, False, 0);
  XFlush(display_);
}
