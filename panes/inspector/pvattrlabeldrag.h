#pragma once

#include <functional>

class PVAttrGrid;

// A mouse drag started on a row label of the inspector's grid, free of the
// window system: the press activates its row, moving over rows activates
// them (a read-only row stops there), within a pixel of the top or bottom
// edge the row before or after becomes active and the grid scrolls a line,
// and the release gives the column ratio to store. The window captures the
// mouse from the press to the release.
class PVAttrLabelDrag {
public:
  static constexpr int kEdge = 1;  // pixels from the top or bottom edge

  // What the drag asks of the grid window: activate a row (committing the
  // active one first) and scroll by lines (negative: up).
  struct Host {
    std::function<void(int row)> activate;
    std::function<void(int lines)> scroll;
  };

  PVAttrLabelDrag(const PVAttrGrid& rows, int rowHeight, Host host);

  // A press at y in the window, scrolled by scrollTop pixels: true when it
  // lies on a row, which starts the drag; a read-only row is not activated.
  bool Press(int y, int scrollTop);
  // The pointer moved to y while the button is held.
  void Move(int y, int scrollTop, int clientHeight);
  // The drag ends; the ratio to store is the name column's share of the width.
  double Release(int nameWidth, int width);
  bool IsDragging() const { return dragging_; }

private:
  int RowAt(int y, int scrollTop) const;
  void ActivateIfEditable(int row);

  const PVAttrGrid& rows_;
  int rowHeight_;
  Host host_;
  bool dragging_ = false;
};
