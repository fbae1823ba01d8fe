#pragma once

#include "forms/framework/objects/larkdrawob.h"

#include <vector>

// The drawn objects that have two ends instead of an area (lines and the
// kinds built on them): arrowheads at the ends, a colour taken from the
// anchor a line is linked to, and the linking of the ends to other
// objects' anchors while the designer drags an end, with its inverted
// feedback band and link markers.
class C1DOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropArrowhead = 27179;
  static constexpr PVUInt32 kPropArrowheadHeight = 27340;
  // The side of a link marker in device pixels, and the thickness of its frame.
  static constexpr PVInt32 kMarkerSize = 16;
  static constexpr PVInt32 kMarkerFrame = 3;
  // The wing angle of an arrowhead from the shaft, in radians.
  static constexpr double kWingAngle = 2.618;

  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void ApplyDefaults() override;
  // Grown by the arrowheads' reach.
  LarkRect GetInvalidRect(const ILarkDC* dc) const override;
  bool GetFont(LarkLogFont& /*out*/) const override { return false; }
  // The linked anchor's colour while ForeColor is the default.
  bool GetForeColor(PVInt32& out) const override;

  // One arrowhead with its tip at the tip point, its shaft from the from point;
  // height -1 is a fifth of the distance between them.
  virtual void DrawArrowhead(ILarkDC& dc, LarkPoint from, LarkPoint tip, PVInt32 height);

  // A designer drag of an end, in this order: BeginLinkTracking, then for every
  // move AdjustSizingRect and DrawTrackFeedback (erasing, then drawing), then EndLinkTracking.
  virtual void BeginLinkTracking();
  // Snaps the dragged ends onto anchors of the link targets; false when one snapped.
  virtual bool AdjustSizingRect(int handle, LarkRect& rect);
  // The band along the line in the tracker's rectangle, inverted, and the link markers;
  // false for objects that are not line-like (the tracker draws its rectangle).
  virtual bool DrawTrackFeedback(const LarkRect& rect, ILarkDC& dc, bool erase);
  virtual void DrawLinkMarkers(ILarkDC& dc, bool erase);
  virtual void EndLinkTracking(ILarkDC* dc);
  // Marks the tracker's handles that lie on a linked end (bit handle + 8 of its style).
  virtual void MarkLinkedHandles();
  // The line's ends inside a tracker rectangle.
  virtual void SetTrackPoints(const LarkRect& rect);
  // The tracker calls the rectangle flipped: it runs the other diagonal.
  virtual bool IsTrackFlipped(const LarkRect& rect) const;
  // A line-like object: its ends are those of a connection.
  virtual bool IsLineLike() { return GetConnection() != nullptr; }
  // Point drags snap to the view's grid unless this answers true.
  virtual bool IgnoresGrid() const { return false; }

  PVInt32 m_nArrowhead = 0;  // bit 0: at (X2, Y2), bit 1: at (X1, Y1)
  PVInt32 m_nArrowheadHeight = 8;
  PVInt32 m_clrLink = -1;
  bool m_bStartLinkHit = false;
  bool m_bEndLinkHit = false;
  LarkPoint m_ptTrackStart;
  LarkPoint m_ptTrackEnd;
  LarkRect m_rcStartMarker;
  LarkRect m_rcEndMarker;
  int m_nTrackHandle = -1;
  std::vector<CLarkOb*> m_linkTargets;  // not owned; empty outside a drag
  std::vector<LarkRect> m_trackBand;    // the inverted band, in device pixels

protected:
  // The rectangle runs from one end to the other: the tracker and the connection hand it over inverted.
  C1DOb() { m_bKeepInverted = true; }
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  LarkRect MarkerAt(LarkPoint point) const;
  void InvertMarker(ILarkDC& dc, const LarkRect& marker) const;
};

// The rectangles (a run of pixels a row) that cover the band of the width
// along the segment, each row's run from the segment's leftmost to its
// rightmost pixel in that row, widened by half the width.
std::vector<LarkRect> LarkSegmentBand(LarkPoint a, LarkPoint b, PVInt32 width);
