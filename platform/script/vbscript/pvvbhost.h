#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <string>

// What the interpreter asks of the engine it runs in: the named items and
// whether the running script must stop.
class PVVbHost {
public:
  virtual ~PVVbHost() = default;
  // The visible named item of the name (any case), or null.
  virtual PVComPtr<IDispatch> FindItem(const std::u16string& name) = 0;
  // The item added with SCRIPTITEM_GLOBALMEMBERS that has the member, and the member's id; null when none has it.
  virtual PVComPtr<IDispatch> FindGlobalMember(const std::u16string& name, DISPID& id) = 0;
  // Asked at loop back-edges and calls.
  virtual bool ShouldStop() = 0;
};
