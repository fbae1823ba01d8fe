#include "panes/inspector/pvattrlabeldrag.h"

#include "panes/inspector/pvattrgrid.h"

#include <utility>

PVAttrLabelDrag::PVAttrLabelDrag(const PVAttrGrid& rows, int rowHeight, Host host)
    : rows_(rows), rowHeight_(rowHeight), host_(std::move(host)) {}

int PVAttrLabelDrag::RowAt(int y, int scrollTop) const {
  const int content = y + scrollTop;
  if (content < 0 || rowHeight_ <= 0) return -1;
  const int row = content / rowHeight_;
  return row < rows_.VisibleCount() ? row : -1;
}

void PVAttrLabelDrag::ActivateIfEditable(int row) {
  if (row >= 0 && row != rows_.ActiveRowIndex() && !rows_.Row(row).readOnly && host_.activate) host_.activate(row);
}

bool PVAttrLabelDrag::Press(int y, int scrollTop) {
  const int row = RowAt(y, scrollTop);
  if (row < 0) return false;
  dragging_ = true;
  ActivateIfEditable(row);
  return true;
}

void PVAttrLabelDrag::Move(int y, int scrollTop, int clientHeight) {
  if (!dragging_) return;
  const int active = rows_.ActiveRowIndex();
  const auto scroll = [&](int lines) {
    if (host_.scroll) host_.scroll(lines);
  };
  if (y <= kEdge) {
    if (active > 0) {
      ActivateIfEditable(active - 1);
      scroll(-1);
    }
    return;
  }
  if (y >= clientHeight - 1 - kEdge) {
    // A step down needs an active row below the first and a row after it.
    if (active > 0 && active + 1 < rows_.VisibleCount()) {
      ActivateIfEditable(active + 1);
      scroll(1);
    }
    return;
  }
  ActivateIfEditable(RowAt(y, scrollTop));
}

double PVAttrLabelDrag::Release(int nameWidth, int width) {
  dragging_ = false;
  return width > 0 ? static_cast<double>(nameWidth) / width : 0.0;
}
