// The designer's point editing of the point-shaped objects: a press on a
// point drags it (or with Ctrl deletes it), a press on a segment drags a
// new point into it, and the open/close command.
#include "forms/framework/larkundostep.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/shapes/larkbasepoly.h"
#include "forms/kinds/shapes/larkpolypoints.h"

bool CBasePolyOb::EditPointsAt(LarkPoint device) {
  if (!m_pView || IsRotated() || m_points.empty()) return false;
  ILarkView& view = *m_pView;
  std::unique_ptr<CLarkUndoStep> snapshot = PrepareUndo();
  const LarkPoint press = LarkWindowToLogical(view, device);
  const std::size_t count = m_points.size();
  const bool closed = IsClosed();
  const int handle = HitPointHandle(press);
  const int segment = handle == -1 ? HitSegment(press) : -1;
  if (handle == kFixedHandle || (handle == -1 && segment == -1)) return false;

  const bool inserting = segment >= 0;
  const std::size_t at = std::size_t(inserting ? segment : handle);
  LarkVertexDrag drag;
  if (inserting) {
    drag.point = press;
    drag.previous = GetPointPos(at);
    drag.next = GetPointPos((at + 1) % count);
  } else {
    if (IsCtrlDown() && CanDeletePoint()) {
      DeletePoint(at);
      RecalcRectFromPoints(true);
      Update(true, 0);
      RecordUndo(std::move(snapshot));
      return true;
    }
    drag.point = GetPointPos(at);
    drag.previous = GetPointPos(at > 0 ? at - 1 : count - 1 - (closed ? 1 : 0));
    drag.next = GetPointPos((at + 1) % count);
    // The ends of an open outline have a neighbour on one side only.
    drag.hasPrevious = closed || at > 0;
    drag.hasNext = closed || at + 1 < count;
  }
  drag.point = LarkLogicalToWindow(view, drag.point);
  drag.previous = LarkLogicalToWindow(view, drag.previous);
  drag.next = LarkLogicalToWindow(view, drag.next);
  if (!IgnoresGrid()) drag.grid = {view.GetDesignSettings().gridWidth, view.GetDesignSettings().gridHeight};
  const LarkPoint final = LarkWindowToLogical(view, view.TrackVertex(drag));

  // Measured from the press: a click on a handle beside its point places the point there.
  bool changed = final != press;
  if (changed && inserting) {
    changed = LarkPolyInsertPoint(m_points, at, {final.x - RotationCenter().x, final.y - RotationCenter().y});
  } else if (changed) {
    SetPointPos(at, final);
    if (at == 0 && closed) SetPointPos(count - 1, final);
  }
  if (!changed) return false;
  MergeCoincidentPoints(inserting, at);
  RecalcRectFromPoints(true);
  Update(true, 0);
  RecordUndo(std::move(snapshot));
  return true;
}

bool CBasePolyOb::ToggleClosedAt(LarkPoint point) {
  if (IsRotated() || m_points.size() < 2) return false;
  RecordUndo(PrepareUndo());
  if (IsClosed()) {
    const int handle = HitPointHandle(point);
    PointsToAbsolute();
    LarkPolyOpen(m_points, handle > 0 ? std::size_t(handle) : 0, GetGeometry()->m_rect);
  } else {
    PointsToAbsolute();
    m_points.push_back(m_points.front());
  }
  RecalcRectFromPoints(false);
  Update(true, 0);
  return true;
}
