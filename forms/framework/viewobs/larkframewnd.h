#pragma once

#include "forms/framework/larkgeometry.h"

#include <string>
#include <string_view>

// The frame window around a form's view, as its frame object drives it. The
// styles are the window-style numbers the form files keep; the window
// system's adapter maps them onto its own.
class ILarkFrameWnd {
public:
  virtual ~ILarkFrameWnd() = default;

  virtual bool IsMaximized() const = 0;
  virtual PVUInt32 GetStyle() const = 0;
  virtual PVUInt32 GetExStyle() const = 0;
  virtual void ModifyStyle(PVUInt32 remove, PVUInt32 add) = 0;
  virtual void ModifyStyleEx(PVUInt32 remove, PVUInt32 add) = 0;
  virtual LarkSize GetWindowSize() const = 0;
  // The client area: for a run frame its own client rectangle.
  virtual LarkSize GetClientSize() const = 0;
  // The window's outer size, with the positioning flags of the call.
  virtual void SetWindowSize(LarkSize size, PVUInt32 flags) = 0;
  // The active document's title; false when the frame shows no document.
  virtual bool SetDocumentTitle(std::string_view title) = 0;
  virtual void SetWindowText(std::string_view text) = 0;
};

// Window styles and positioning flags as the form files and the frame object use them.
inline constexpr PVUInt32 kLarkStyleMaximize = 0x01000000;     // the window is maximised
inline constexpr PVUInt32 kLarkStyleThickFrame = 0x00040000;   // a sizing border
inline constexpr PVUInt32 kLarkStyleMinimizeBox = 0x00020000;
inline constexpr PVUInt32 kLarkStyleMaximizeBox = 0x00010000;
inline constexpr PVUInt32 kLarkExStyleContextHelp = 0x00000400;
inline constexpr PVUInt32 kLarkPosNoSize = 0x0001;
inline constexpr PVUInt32 kLarkPosNoMove = 0x0002;
inline constexpr PVUInt32 kLarkPosNoZOrder = 0x0004;
inline constexpr PVUInt32 kLarkPosNoActivate = 0x0010;
inline constexpr PVUInt32 kLarkPosFrameChanged = 0x0020;
