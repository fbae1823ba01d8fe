#pragma once

#include "forms/framework/larkgeometry.h"

#include <optional>

// Where the property dialog opens beside its object (screen coordinates):
// below the object when it fits, else above it, else centred vertically on
// the screen, its left edge at the object's and kept on the screen. The
// dialog's bottom first moves up by the amount. None: without the object's
// screen rectangle the dialog is centred on its parent.
std::optional<LarkRect> LarkPlaceNearObject(LarkRect dialog, const std::optional<LarkRect>& object, LarkPoint screen,
                                            PVInt32 amount);
