/*
 * Decides whether the caret stops: one true flag is enough, so a default PVFocusLoss stops it.
 */
#include "shell/views/pvviewfocus.h"

bool pvStopsCaretOnFocusLoss(const PVFocusLoss& loss) {
  return loss.belowViewChildren || loss.toOtherSubView || loss.selectionCollapsed;
}
