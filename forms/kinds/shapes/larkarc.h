#pragma once

#include "forms/framework/objects/larkdrawob.h"

// The arc kind: a piece of an ellipse from a start angle counter-clockwise
// to an end angle, drawn open, closed by its chord when filled, or as a
// wedge through the centre. The arc keeps its own ellipse (centre and
// radii); its rectangle is made of the quarters of the ellipse the arc
// enters, and resizing the rectangle moves, scales or refits the ellipse.
// Angles are degrees from the x axis with y down: +90 is below the centre.
class CArcOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60478;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropWedge = 27051;
  static constexpr PVUInt32 kPropStartAngle = 27052;
  static constexpr PVUInt32 kPropEndAngle = 27053;
  static constexpr PVUInt32 kPropBackColor = 27154;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // Both angles into (-180, 180], then the base update.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // A filled arc inside only within its outline; a transparent one anywhere in its rectangle.
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  LarkRect RecalcBounds() override;
  // The arc's outline (a wedge closed through the centre), relative to the rotation frame's centre.
  void MakeRectPoints() override;
  bool CanRotate() const override { return true; }

  bool IsClear() const { return m_clrBack == -1 && m_nHatchStyle == kLarkHatchNone; }
  // Old files' quarters and the default: 0 the upper right, 1 upper left, 2 lower right, 3 lower left
  // quarter of an ellipse centred on a corner of the rotation frame.
  void ApplyQuarter(int code);
  // The rectangle of the quarters of the ellipse the arc enters (and the centre for a wedge).
  LarkRect ArcRect();
  // The ellipse's rectangle.
  LarkRect EllipseRect() const;

  PVInt32 m_nWedge = 0;
  double m_dStartAngle = 0;
  double m_dEndAngle = -90;
  PVInt32 m_nPrevWedge = 0;
  double m_dPrevStart = 0;
  double m_dPrevEnd = -90;
  bool m_bInitialised = false;
  LarkRect m_rcArc;
  PVInt32 m_nRx = 0;
  PVInt32 m_nRy = 0;
  LarkPoint m_ptCentre;

protected:
  // The tracker may hand it a rectangle with right < left or bottom < top: it mirrors the arc.
  CArcOb() { m_bKeepInverted = true; }
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // The outline relative to the ellipse's centre.
  std::vector<LarkPoint> Outline() const;
  void MirrorHorizontally();
  void MirrorVertically();
  void Scale(double sx, double sy, const LarkRect& to);
  void Refit(const LarkRect& to);
  void TakeRect(const LarkRect& rect);
};
