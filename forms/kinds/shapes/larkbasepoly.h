#pragma once

#include "forms/kinds/shapes/larkonedimob.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class CLarkUndoStep;

// The one-dimensional object whose shape is a list of points (m_points,
// relative to the rotation centre): an open polyline, or a closed polygon
// while the last point equals the first. It draws the outline with its
// shadow and arrowheads, hit-tests along the segments or inside the
// polygon, edits its points in the designer, stretches them with its
// rectangle and lets scripts read and set single points. No tool makes it;
// the polyline and the connectors derive from it.
class CBasePolyOb : public C1DOb {
public:
  static const LarkFormClass kClass;
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropBackColor = 27154;
  // The undo description of point edits and of opening or closing.
  static constexpr PVUInt32 kUndoEditPoints = 26684;
  // A hit tolerance of 5 device pixels, in logical units at the view's zoom.
  static constexpr PVInt32 kToleranceBase = 500;
  static constexpr PVInt32 kHandleHalf = 2;
  // HitPointHandle: a handle the object does not let move.
  static constexpr int kFixedHandle = -2;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // No background colour while the outline is open.
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  // The tracker draws its rectangle.
  bool DrawTrackFeedback(const LarkRect&, ILarkDC&, bool) override { return false; }
  void DrawObject(ILarkDC& dc) override;
  // In point-editing mode the point handles of the selected object, else the tracker.
  void DrawTracker(ILarkDC& dc) override;
  // The point list is the shape: nothing to make from the rectangle.
  void MakeRectPoints() override {}
  void UpdatePoints() override {}
  bool OnSetPointCursor(LarkPoint point) override { return SetPointCursor(point); }
  bool IsPolyShape() const override { return true; }
  bool IsClosed() const override;
  bool ToggleClosedAt(LarkPoint point) override;
  bool EditPointsAt(LarkPoint device) override;
  // No back colour and no fill pattern: the outline alone.
  bool IsTransparent() const override { return m_clrBack == -1 && m_nHatchStyle == kLarkHatchNone; }
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, true; }
  bool GetShadowStyle(PVInt32& out) const override { return out = m_nShadowStyle, true; }

  // The cursor of point editing at the logical point; false for the default one.
  virtual bool SetPointCursor(LarkPoint point);
  // Refines a hit inside the rectangle: code when the point is on the shape, else -1.
  virtual int HitTestShape(LarkPoint point, int code);
  // Absolute positions (rotated while turned); (0, 0) outside the list.
  virtual LarkPoint GetPointPos(std::size_t index) const;
  // Ignored while turned and outside the list; the rectangle stays as it is.
  virtual void SetPointPos(std::size_t index, LarkPoint point);
  virtual void DrawShadow(ILarkDC& dc);
  // At point 0 (bit 0) and at the last point (bit 1), only while open.
  virtual void DrawArrowheads(ILarkDC& dc);
  virtual LarkRect GetPointHandleRect(std::size_t index) const;
  virtual bool PointsCoincide(LarkPoint a, LarkPoint b) const;
  virtual bool CanDeletePoint() const;
  virtual bool DeletePoint(std::size_t index);
  virtual void DrawPointHandles(ILarkDC& dc);
  // The rotated absolute point; the base keeps no rotated points: (0, 0).
  virtual LarkPoint GetRotatedPoint(std::size_t /*index*/) const { return {}; }
  // The first and last points may be dragged (connectors answer false).
  virtual bool CanResize() const { return true; }

  std::size_t GetPointCount() const { return m_points.size(); }
  std::span<const LarkPoint> RelativePoints() const { return m_points; }
  void PointsToAbsolute();
  void PointsToRelative();
  // The rectangle becomes the points' bounding box (absolute: make them so
  // first), and the points relative to its centre.
  void RecalcRectFromPoints(bool absolute);
  // Stretches the points to the rectangle's size when not turned.
  void ScalePointsToRect();
  // The index of the handle at the logical point, kFixedHandle for the ends
  // of an object that CanResize refuses, -1 for none.
  int HitPointHandle(LarkPoint point) const;
  // The first segment within the point-editing tolerance, -1 for none.
  int HitSegment(LarkPoint point) const;
  void MergeCoincidentPoints(bool inserted, std::size_t index);

protected:
  CBasePolyOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The hit tolerances in logical units: point editing's (0 above 500 per
  // cent) and the general test's (at least 1).
  PVInt32 EditTolerance() const;
  PVInt32 HitTolerance() const { return std::max<PVInt32>(1, EditTolerance()); }
  LarkPoint RotationCenter() const;
  // The outline of absolute points in the object's pen and brush.
  void DrawOutline(ILarkDC& dc, std::vector<LarkPoint> points);
  // The view's undo list takes the step (null: nothing recorded).
  void RecordUndo(std::unique_ptr<CLarkUndoStep> step);
  std::unique_ptr<CLarkUndoStep> PrepareUndo();
  bool IsCtrlDown() const;
};
