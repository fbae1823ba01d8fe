/*
 * Turns a document rectangle into client coordinates and marks it in both the display's dirty
 * region and the window; a null window or an empty rectangle marks nothing.
 */
#include "layout/wx/pvwxinvalidate.h"

#include "layout/display/pvdirtyregion.h"

#include <wx/window.h>

void pvInvalidateDocRect(wxWindow* window, PVDirtyRegion& dirty, const PVDocRect& rect, PVInt32 scrollX,
                         PVInt32 scrollY) {
  if (!window) return;
  const PVDocRect client = pvDocToClient(rect, scrollX, scrollY);
  if (client.width <= 0 || client.height <= 0) return;
  dirty.Add(client);
  const wxRect area(client.left, client.top, client.width, client.height);
  window->RefreshRect(area, false);
}
