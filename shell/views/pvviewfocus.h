#pragma once

// Where the keyboard focus went when a sub-view that shows a display lost
// it, and what the document's selection is.
struct PVFocusLoss {
  // The new focus lies inside the sub-view, below its direct children (a
  // control embedded in the display).
  bool belowViewChildren = false;
  // The new focus lies in another sub-view of the same document window.
  bool toOtherSubView = false;
  bool selectionCollapsed = true;
};

// Whether the sub-view stops its caret: always for a window inside it or a
// sibling sub-view; elsewhere (a pane, a dialog, another program) only a
// collapsed caret stops, so a selected range stays in sight.
bool pvStopsCaretOnFocusLoss(const PVFocusLoss& loss);
