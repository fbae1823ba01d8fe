#pragma once

#include "base/core/pvtypes.h"

// Gives the display name of an element type for validation messages (a
// view's own names for the elements); null keeps the document type's name.
class PVElementNameProvider {
public:
  virtual ~PVElementNameProvider() = default;
  virtual const PVWChar* GetElementDisplayName(PVInt16 elementId) = 0;
};
