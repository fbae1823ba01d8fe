#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <vector>

struct PVPostedCommand;
struct PVRect16;

// What a display window needs of the window system's window it sits in:
// sizes, invalidation, pixel scrolling, scroll bars, timers, the program's
// own event queue, cursors and the mouse capture. The window layer
// implements it; tests record what they are asked.
class PVWindowHost {
public:
  virtual ~PVWindowHost() = default;

  virtual PVInt32 GetClientWidth() const = 0;
  virtual PVInt32 GetClientHeight() const = 0;
  virtual void InvalidateAll() = 0;
  virtual void InvalidateRect(const PVRect16& rect) = 0;
  // Moves the client pixels and invalidates what they uncover.
  virtual void ScrollPixels(PVInt32 dx, PVInt32 dy) = 0;
  // Paints what is invalid now.
  virtual void UpdateNow() = 0;
  // A scroll bar's range 0..maximum, its page and thumb position.
  virtual void SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) = 0;
  virtual void StartTimer(PVInt32 id, PVInt32 milliseconds) = 0;
  virtual void StopTimer(PVInt32 id) = 0;
  // Queues a command for the display after the current event.
  virtual void Post(std::shared_ptr<PVPostedCommand> command) = 0;
  virtual void ShowCursor(PVInt32 id) = 0;
  // The caret and selection, drawn over the content from the display's
  // state, changed in these client areas: they are painted again there,
  // at once where the window system allows.
  virtual void OverlayChanged(const std::vector<PVRect16>& areas) = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // Drags the display's selection out (the mouse button is still held);
  // returns when the drag ended. Nothing where the window system has no
  // drag and drop.
  virtual void DragSelection() {}
  virtual PVInt32 GetCaretBlinkTime() const { return 530; }
  // How long after the last input the caret goes on blinking before it
  // stays shown, as the toolkit's own text fields do, so that a window
  // left alone takes no processor time; 0 blinks for ever.
  virtual PVInt32 GetCaretBlinkTimeout() const { return 10000; }
  // -1: the wheel scrolls by pages.
  virtual PVInt32 GetWheelScrollLines() const { return 3; }
  // The window system's window, for windows put inside it (null: none).
  virtual void* GetNativeWindow() { return nullptr; }
};
