/*
 * Toggles one docking pane, appending a new one to the pane table on the first call or when the
 * table no longer has its slot.
 */
#include "shell/panes/pvftpneighborhoodslot.h"

#include "panes/pvpanetable.h"
#include "shell/panes/pvpanefacemaker.h"

void pvToggleFtpNeighborhoodPane() {
  static int slot = -1;
  if (slot < 0 || !gPaneTable.HasPane(slot)) {
    auto* pane = new PVFtpNeighborhoodSlot;
    if (PVPaneFaceMaker* maker = pvPaneFaceMaker()) maker->MakeFtpNeighborhoodFace(*pane);
    slot = gPaneTable.AppendPane(pane);
  }
  if (PVPane* pane = gPaneTable.GetPane(slot)) pane->Show(!pane->IsShown());
}
