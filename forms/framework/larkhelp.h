#pragma once

#include "base/core/pvtypes.h"

#include <functional>

// The help the form objects' help buttons ask for, by context number. The
// program installs its help; without one a notice says that none is there.
using LarkHelpHook = std::function<void(PVUInt32 context)>;
void LarkSetHelpHook(LarkHelpHook hook);
void LarkShowContextHelp(PVUInt32 context);
