#pragma once

#include "platform/com/pvunknown.h"

#include <string_view>

// The registration of PVExtras: its four classes (both ProgIDs, no CurVer,
// threading model "both"; our runtime has no apartments to hold it to) and
// its type library, then the safe-for-initialising and safe-for-scripting
// categories with the three dialog classes in each (not Methods). The first
// failing step of the categories is answered; the classes' own step is not.
HRESULT pvRegisterExtras(std::u16string_view modulePath);
HRESULT pvUnregisterExtras();
