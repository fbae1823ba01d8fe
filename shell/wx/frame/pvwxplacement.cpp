/*
 * Converts between a top-level window's state and a placement record.
 */
#include "shell/wx/frame/pvwxplacement.h"

#include <wx/toplevel.h>

PVWindowPlacement pvWindowPlacementOf(const wxTopLevelWindow& window) {
  PVWindowPlacement placement;
  const wxRect rect = window.GetRect();
  placement.x = rect.x;
  placement.y = rect.y;
  placement.width = rect.width;
  placement.height = rect.height;
  // Maximized is tested first, so a window that is both maximized and iconized is recorded as
  // maximized.
  placement.show = window.IsMaximized()   ? PVWindowPlacement::kMaximized
                   : window.IsIconized() ? PVWindowPlacement::kMinimized
                                         : PVWindowPlacement::kNormal;
  return placement;
}

void pvPlaceWindow(wxTopLevelWindow& window, const PVWindowPlacement& placement) {
  // An empty rectangle leaves the window's present one. The size is set before maximizing, so that
  // it is the one to restore to.
  if (placement.width > 0 && placement.height > 0)
    window.SetSize(placement.x, placement.y, placement.width, placement.height);
  if (placement.show == PVWindowPlacement::kHidden || !window.IsShown()) return;
  window.Maximize(placement.show == PVWindowPlacement::kMaximized);
  window.Iconize(placement.show == PVWindowPlacement::kMinimized);
}
