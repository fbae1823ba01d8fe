#pragma once

#include "platform/guitest/pvguitest.h"

#include <wx/app.h>
#include <wx/utils.h>

// Lets a window that has just come up be mapped and painted.
inline void settleDialog() {
  for (int i = 0; i < 10; ++i) {
    wxYield();
    wxMilliSleep(30);
  }
  pvguitest::PumpEvents();
}
