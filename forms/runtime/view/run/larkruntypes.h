#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <functional>
#include <string>

class CLarkCtrl;
class CLarkServer;

// What a running form's view asks of the window it shows the form in; the
// toolkit's window implements it, tests a stand-in.
class ILarkRunWindow {
public:
  virtual ~ILarkRunWindow() = default;
  // The call runs after the current message, on the window's thread.
  virtual void Post(std::function<void()> call) = 0;
  virtual void Invalidate() = 0;
  virtual void Enable(bool enable) = 0;
  virtual LarkSize GetClientSize() const = 0;
  // The control id of the view's child window that has the focus; 0 when
  // the focus is elsewhere or on no window.
  virtual PVInt32 GetFocusId() const = 0;
  // The window class of the focused child ("Edit", "Button" ...); empty for none.
  virtual std::string GetFocusClass() const = 0;
  virtual void ShowCursor(PVInt32 cursorId) = 0;
  // The view's own tooltip: shown for a non-empty text, else hidden.
  virtual void ShowTooltip(const std::string& text) = 0;
};

// A key as the view's pre-translation sees it: a key press (virtual key
// code) or an Alt+character (a system character).
struct LarkKeyMessage {
  enum Kind { kKeyDown, kSysChar };
  Kind kind = kKeyDown;
  PVUInt32 code = 0;
};
inline constexpr PVUInt32 kLarkVkReturn = 0x0D;
inline constexpr PVUInt32 kLarkVkEscape = 0x1B;
inline constexpr PVUInt32 kLarkMsgClose = 0x0010;        // WM_CLOSE to the parent window
inline constexpr PVUInt32 kLarkMsgRButtonDblClk = 0x0206;
inline constexpr PVUInt32 kLarkMkLButton = 0x0001;
inline constexpr PVUInt32 kLarkMkRButton = 0x0002;
// The first 128 ids of the form's controls: their commands never reach the application.
inline constexpr PVUInt32 kLarkFirstFormControlId = 0x6F00;
inline constexpr PVUInt32 kLarkLastFormControlId = 0x6F7F;
// The tooltip text is cut to this many characters.
inline constexpr std::size_t kLarkTooltipLimit = 79;

// One exchange between the form's controls and their data: the direction,
// the control being exchanged and whether one refused.
struct LarkDataExchange {
  bool save = false;      // from the controls to the data, validated
  CLarkCtrl* control = nullptr;
  bool failed = false;
  // The direction as the controls' exchange operations take it.
  int direction() const { return save ? 1 : 0; }
};

// Holds the data server's lock for its lifetime, released also when a
// failure passes; nothing without a server.
class LarkServerLock {
public:
  explicit LarkServerLock(CLarkServer* server);
  ~LarkServerLock();
  LarkServerLock(const LarkServerLock&) = delete;
  LarkServerLock& operator=(const LarkServerLock&) = delete;

private:
  CLarkServer* m_pServer;
};

// The frame of a picture of objects, in 0.01 mm: the size (logical units,
// one a pixel at zoom 100) by the screen's millimetres per pixel.
LarkSize LarkPictureFrame(LarkSize size, LarkSize screenMillimetres, LarkSize screenPixels);

// The effect of a drag: none without text, copy (1) with Control held, else move (2).
int LarkDropEffect(const std::u16string* text, int keyState);
