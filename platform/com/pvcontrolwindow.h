#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

// Controls that a form can host: classes of the class registry that
// implement the category of controls and whose objects answer
// IPersistStreamInit (their state), IOleObject (their extent in HIMETRIC)
// and IPVControlWindow, which makes the control's window as a child of a
// toolkit window of the host.
inline constexpr GUID CATID_Control = pvGuid("40FC6ED4-2438-11CF-A3DB-080036F12502");

// A rectangle in the parent window's pixels.
struct PVControlRect {
  LONG left = 0;
  LONG top = 0;
  LONG width = 0;
  LONG height = 0;
};

class IPVControlWindow : public IUnknown {
public:
  // Makes the control's window as a child of parent (the host's toolkit
  // window) at the rectangle; *window receives the new toolkit window,
  // which the control owns until DestroyControlWindow. E_UNEXPECTED when
  // the control has a window already; E_NOTIMPL where no toolkit is present.
  virtual HRESULT CreateControlWindow(void* parent, const PVControlRect& rect, void** window) = 0;
  virtual HRESULT MoveControlWindow(const PVControlRect& rect) = 0;
  // S_FALSE when there was no window.
  virtual HRESULT DestroyControlWindow() = 0;

protected:
  ~IPVControlWindow() = default;
};
inline constexpr IID IID_IPVControlWindow = pvGuid("3D8E6B51-2C0F-4A7E-9E1B-6F4C1D2A8B73");

// HIMETRIC (0.01 mm) of pixels at 96 an inch, and back, rounded.
inline LONG pvPixelsToHimetric(LONG pixels) { return LONG((pixels * 2540LL + (pixels < 0 ? -48 : 48)) / 96); }
inline LONG pvHimetricToPixels(LONG himetric) { return LONG((himetric * 96LL + (himetric < 0 ? -1270 : 1270)) / 2540); }
