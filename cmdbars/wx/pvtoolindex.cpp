/*
 * Maps a point to a tool index by walking the tools in order and comparing along the toolbar's own
 * direction.
 */
#include "cmdbars/wx/pvtoolindex.h"

#include <wx/aui/auibar.h>

int pvToolIndexAt(wxAuiToolBar& toolbar, const wxPoint& point, bool forDrop) {
  const bool vertical = toolbar.HasFlag(wxAUI_TB_VERTICAL);
  for (std::size_t i = 0; i < toolbar.GetToolCount(); ++i) {
    const wxRect rect = toolbar.GetToolRect(toolbar.FindToolByIndex(static_cast<int>(i))->GetId());
    if (!forDrop && rect.Contains(point)) return static_cast<int>(i);
    // For a horizontal tool at 20, 24 wide, the middle is 32: x 31 drops before it, x 32 moves on.
    const int middle = vertical ? rect.GetTop() + rect.GetHeight() / 2 : rect.GetLeft() + rect.GetWidth() / 2;
    if (forDrop && (vertical ? point.y : point.x) < middle) return static_cast<int>(i);
  }
  return forDrop ? static_cast<int>(toolbar.GetToolCount()) : -1;
}
