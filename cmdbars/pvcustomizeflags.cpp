/*
 * Defines the shared customize flags and rebuilds the Menu page's tree now or marks it stale for
 * later.
 */
#include "cmdbars/pvcustomizeflags.h"

bool gCustomizeSuppressModel = false;
bool gInsertReentry = false;
bool gMenuPageEditing = false;
PVMenuPageLink* gMenuPageActive = nullptr;
bool gMenuTreeStale = false;
bool gButtonInserted = false;

void pvRefreshMenuPage() {
  if (gMenuPageActive) gMenuPageActive->RebuildTree();
  else gMenuTreeStale = true;
}
