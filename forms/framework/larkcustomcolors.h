#pragma once

#include "base/core/pvtypes.h"

#include <array>

// The 16 custom colours (COLORREFs) of a form's view, which the colour
// pop-up and the colour dialogs show and change.
using LarkCustomColors = std::array<PVUInt32, 16>;
