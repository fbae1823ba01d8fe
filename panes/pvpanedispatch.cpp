/*
 * Dispatches a pane's command and ends a thrown Failure here by reporting it; exceptions of other
 * types pass through to the caller.
 */
#include "panes/pvpanedispatch.h"

#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"

void pvDispatchPaneCommand(PVDocEditor& editor, PVCommand& command) {
  try {
    if (!pvDispatchCommand(editor, command)) pvSetFailure(nullptr);
  } catch (Failure* failure) {
    failure->Report();
    pvSetFailure(nullptr);
  }
}
