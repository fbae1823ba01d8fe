#pragma once

#include "forms/framework/larkgeometry.h"

#include <string>

// Where the designer's tracking tip goes and what it says, free of the
// toolkit. The tip is as wide as its text and 6 more, as high and 4 more;
// it is centred below the reference point by half the object's larger
// side and 5, never lower than just below the view's client area (its
// height + 2), and pushed back on screen so that it ends at the full-screen
// width and height.
struct LarkTrackerTipRequest {
  LarkPoint reference;     // in the view's client coordinates
  LarkSize object;         // the object's size at the view's zoom
  LarkSize text;           // the text's extent in the tip's font
  PVInt32 clientHeight = 0;
  LarkPoint clientOrigin;  // the view's client origin on the screen
  LarkSize fullScreen;     // the size a full-screen window's client area has
};
// The tip's rectangle on the screen.
LarkRect LarkPlaceTrackerTip(const LarkTrackerTipRequest& request);

// The rotation tracker's text: "{ " then the sign ('+', a blank for zero,
// '-'), the angle's absolute value in degrees with two decimals, the degree
// sign and " }".
std::u16string LarkTrackerTipAngleText(double degrees);
