#pragma once

#include "platform/com/pvdispatch.h"

class CLarkOcx;

// The ambient properties a hosted component reads from its container.
inline constexpr DISPID kLarkDispidAmbientBackColor = -701;
inline constexpr DISPID kLarkDispidAmbientUserMode = -709;

// What a view answers the component-hosting objects on it when their
// control asks for an ambient property.
class ILarkAmbientProperties {
public:
  // The answer in result (its old value let go); false when the view has none.
  virtual bool OnAmbientProperty(CLarkOcx& site, DISPID id, VARIANT& result) = 0;

protected:
  ~ILarkAmbientProperties() = default;
};
