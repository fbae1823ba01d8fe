#pragma once

#include "layout/root/pvlinetable.h"

class PVDirtyRegion;
class wxWindow;

// Invalidates a document rectangle of a window scrolled to an origin: the
// client rectangle joins the display's own dirty region and the window is
// asked to repaint it without erasing. An immediate repaint (Update) is
// best effort on this toolkit, which paints only in paint events.
void pvInvalidateDocRect(wxWindow* window, PVDirtyRegion& dirty, const PVDocRect& rect, PVInt32 scrollX,
                         PVInt32 scrollY);
