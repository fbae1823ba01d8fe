/*
 * Keeps the selected shapes in the order they were added and runs one drag at a time over them.
 * BeginDrag settles whether a handle or the whole selection moves, DragTo applies a new point, and
 * EndDrag applies the last one before it resets the state.
 */
#include "panes/imagemap/pvmapselection.h"

#include <algorithm>

bool PVMapSelection::Holds(const PVMapShape* shape) const {
  return std::find(selected_.begin(), selected_.end(), shape) != selected_.end();
}

void PVMapSelection::Add(PVMapShape* shape) {
  if (!Holds(shape)) selected_.push_back(shape);
}

void PVMapSelection::Remove(const PVMapShape* shape) {
  selected_.erase(std::remove(selected_.begin(), selected_.end(), shape), selected_.end());
  if (handleShape_ == shape) CancelDrag();
}

void PVMapSelection::Clear() {
  selected_.clear();
  CancelDrag();
}

PVMapShape* PVMapSelection::HandleOwnerAt(PVMapPoint p, int* handle) const {
  // Runs backwards, so where handles overlap the most recently selected shape wins.
  for (auto it = selected_.rbegin(); it != selected_.rend(); ++it)
    if (const int n = (*it)->HandleAt(p)) {
      if (handle) *handle = n;
      return *it;
    }
  return nullptr;
}

bool PVMapSelection::BeginDrag(PVMapPoint p, int) {
  handleShape_ = HandleOwnerAt(p, &handle_);
  if (!handleShape_ &&
      std::none_of(selected_.begin(), selected_.end(), [&](const PVMapShape* s) { return s->HitTest(p); }))
    return false;
  dragging_ = true;
  last_ = p;
  return true;
}

bool PVMapSelection::DragTo(PVMapPoint p, int) {
  if (!dragging_ || p == last_) return false;
  bool changed = false;
  if (handleShape_) {
    handleShape_->MoveHandle(handle_, p);
    changed = true;
  } else {
    // MoveBy stands left of the || so that the remaining shapes still move once changed is true.
    for (PVMapShape* shape : selected_) changed = shape->MoveBy(p.x - last_.x, p.y - last_.y) || changed;
  }
  last_ = p;
  return changed;
}

void PVMapSelection::EndDrag(PVMapPoint p, int keys) {
  DragTo(p, keys);
  dragging_ = false;
  handleShape_ = nullptr;
}
