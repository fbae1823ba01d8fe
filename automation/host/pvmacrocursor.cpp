#include "automation/host/pvmacrocursor.h"

#include "automation/application/pvapplicationhost.h"
#include "layout/display/pvdisplaywindow.h"

#include <iterator>

namespace {

// By automation cursor type from 1 (arrow) to 17 (not allowed); the
// user-defined types 18 to 27 follow them as display cursors 17 to 26.
constexpr int kDisplayCursors[] = {0, 8, 2, 14, 15, 12, 11, 1, 9, 10, 5, 6, 3, 4, 7, 13, 16};
constexpr long kFirstUserCursorType = 18;
constexpr long kLastUserCursorType = 27;
constexpr int kFirstUserDisplayCursor = 17;

}  // namespace

int pvDisplayCursorOfType(long cursorType) {
  if (cursorType >= 1 && cursorType <= static_cast<long>(std::size(kDisplayCursors)))
    return kDisplayCursors[cursorType - 1];
  if (cursorType >= kFirstUserCursorType && cursorType <= kLastUserCursorType)
    return kFirstUserDisplayCursor + static_cast<int>(cursorType - kFirstUserCursorType);
  return -1;
}

// The views read the override at their next pointer move; the host shows the
// shape at once.
void pvSetMacroCursor(long cursorType) {
  PVDisplayWindow::SetCursorOverride(pvDisplayCursorOfType(cursorType));
  pvApplicationHost().SetCursor(static_cast<int>(cursorType));
}
