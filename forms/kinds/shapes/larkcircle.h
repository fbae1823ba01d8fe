#pragma once

#include "forms/framework/larkanchor.h"
#include "forms/framework/objects/larkdrawob.h"

// The ellipse kind: an ellipse or circle inscribed in the object's
// rectangle, outlined in its pen and filled with its brush, with a shadow,
// connector anchors and rotation. A circle is never kept turned.
class CCircleOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60471;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropAnchors = 27441;
  // Top, right, bottom, left and centre.
  static constexpr PVUInt32 kDefaultAnchors = 0x1F0;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // Inside only within the ellipse while not turned.
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  LarkRect RecalcBounds() override;
  CLarkAnchorRef* GetAnchorSet() override { return &m_anchors; }
  // The 129-point outline of the ellipse of the rotation frame.
  void MakeRectPoints() override;
  // Not for an ungrouped circle.
  bool CanRotate() const override;
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, true; }
  bool GetShadowStyle(PVInt32& out) const override { return out = m_nShadowStyle, IsNotRotated(); }

  // No back colour and no hatch: the outline alone.
  bool IsClear() const { return m_clrBack == -1 && m_nHatchStyle == kLarkHatchNone; }

  CLarkAnchorRef m_anchors{this};

protected:
  CCircleOb() = default;

private:
  bool HasSquareFrame() const;
  void SetMinimumSize();
  void DrawShadow(ILarkDC& dc, const LarkRect& rect);
};

// Where a shadow of the style falls from the object: 1 up-left, 3 down-left, 4 up-right, any other down-right.
LarkPoint LarkShadowOffset(PVInt32 style);
// The pen of a drawn shape: none for width 0; width 1 draws one pixel below 100 per cent.
LarkPen LarkShapePen(const ILarkDC& dc, PVInt32 style, PVInt32 width, LarkColor color);
