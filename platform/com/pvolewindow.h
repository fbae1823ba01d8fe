#pragma once

#include "platform/com/pvunknown.h"

// An object that shows itself in a window of its own: the window as the
// windowed layer's opaque handle.
class IOleWindow : public IUnknown {
public:
  virtual HRESULT GetWindow(void** window) = 0;
  virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;

protected:
  ~IOleWindow() = default;
};

inline constexpr IID IID_IOleWindow = pvGuid("00000114-0000-0000-C000-000000000046");
