/*
 * Works out the tip's place in the view's client coordinates, then moves it to the screen and
 * limits it there, and separately formats the rotation angle as text.
 */
#include "forms/framework/tip/larktrackertip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

LarkRect LarkPlaceTrackerTip(const LarkTrackerTipRequest& request) {
  const PVInt32 width = request.text.cx + 6;
  const PVInt32 height = request.text.cy + 4;
  PVInt32 x = request.reference.x - width / 2;
  PVInt32 y = request.reference.y + std::max(request.object.cx, request.object.cy) / 2 + 5;
  if (y >= request.clientHeight + 2) y = request.clientHeight + 2;
  x += request.clientOrigin.x;
  y += request.clientOrigin.y;
  if (x >= request.fullScreen.cx - width) x = request.fullScreen.cx - width;
  if (y >= request.fullScreen.cy - height) y = request.fullScreen.cy - height;
  return {x, y, x + width, y + height};
}

std::u16string LarkTrackerTipAngleText(double degrees) {
  // Taken from the unrounded angle, so -0.001 reads "-0.00" and not a blank; fabs below keeps the
  // minus from appearing twice.
  const char sign = degrees > 0 ? '+' : degrees < 0 ? '-' : ' ';
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", std::fabs(degrees));
  std::u16string text = u"{ ";
  text += char16_t(sign);
  for (const char* c = number; *c; ++c) text += char16_t(*c);
  text += u"\u00B0 }";
  return text;
}
