#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <vector>

// Where the windows of in-document forms go as a display paints and
// scrolls. Each display passes its drawing surface: only the forms whose
// windows sit on it move. Child windows are drawn over their parent by the
// window system, so the display need not leave their places unpainted.

// Before the display paints a client rectangle (left, top, right, bottom).
void pvClipDocFormHosts(const void* surface, PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom);
// After it painted: a form's window that lies in the painted rectangle but
// whose box was not painted there is no longer laid out there, and hides.
void pvPlaceDocFormHosts(const void* surface);
// The display scrolled its content by dx (or dy) client pixels: the shown
// windows move with it, the one farthest in the direction of the move first.
void pvScrollDocFormHosts(const void* surface, PVInt32 dx, PVInt32 dy);

// The order of the moves: the indices of the coordinates, largest first for
// a positive move, smallest first for a negative one.
std::vector<std::size_t> pvFarthestFirst(const std::vector<PVInt32>& coordinates, PVInt32 move);
