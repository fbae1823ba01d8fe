#pragma once

#include "panes/imagemap/pvmapshape.h"

#include <vector>

// The selected shapes of the map editor (owned by its shape list) and the
// drag that moves them or one handle of one of them.
class PVMapSelection {
public:
  const std::vector<PVMapShape*>& Selected() const { return selected_; }
  bool Holds(const PVMapShape* shape) const;
  bool Empty() const { return selected_.empty(); }
  void Add(PVMapShape* shape);
  void Remove(const PVMapShape* shape);
  void Clear();

  // A press on a handle of a selected shape drags the handle, one inside a
  // selected shape moves the selection; false when the press is elsewhere.
  bool BeginDrag(PVMapPoint p, int keys);
  // False when no drag runs or nothing changed.
  bool DragTo(PVMapPoint p, int keys);
  void EndDrag(PVMapPoint p, int keys);
  void CancelDrag() { dragging_ = false; }
  bool IsDragging() const { return dragging_; }
  // The handle under the point of the last selected shape that has one there.
  PVMapShape* HandleOwnerAt(PVMapPoint p, int* handle) const;

private:
  std::vector<PVMapShape*> selected_;
  bool dragging_ = false;
  PVMapShape* handleShape_ = nullptr;
  int handle_ = 0;
  PVMapPoint last_;
};
