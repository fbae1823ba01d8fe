#pragma once

#include "forms/framework/larkanchor.h"
#include "forms/framework/objects/larkdrawob.h"

// The border kind: a rectangle drawn with a frame style (plain, etched,
// sunken or raised), a highlight colour, a drop shadow and a fill. It has
// no window; the view draws it and hit-tests it by its rectangle, a
// transparent one only near its edge. Connectors attach to its anchors, at
// the middles of its sides unless the designer adds others.
class CBorderOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60473;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropHilite = 27156;
  static constexpr PVUInt32 kPropBorderStyle = 27203;
  static constexpr PVUInt32 kPropAnchors = 27441;  // made on request only, not listed
  static constexpr PVInt32 kPlain = 0;
  static constexpr PVInt32 kEtched = 1;
  static constexpr PVInt32 kSunken = 2;
  static constexpr PVInt32 kRaised = 4;
  // Texts only: no frame, fill, shadow or outline.
  static constexpr PVInt32 kNoFrame = 0x8000;
  // The least width of the band a transparent border is picked in.
  static constexpr PVInt32 kHitBand = 10;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  LarkRect RecalcBounds() override;
  bool CanRotate() const override { return true; }
  CLarkAnchorRef* GetAnchorSet() override { return &m_anchors; }
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, true; }
  bool GetShadowStyle(PVInt32& out) const override { return out = m_nShadowStyle, IsNotRotated(); }

  // Transparent: no back colour and no hatch.
  bool IsClear() const { return m_clrBack == -1 && m_nHatchStyle == kLarkHatchNone; }
  // The frame of the style inside rect, which shrinks to the inner area; outer is the whole rectangle.
  virtual void DrawFrame(ILarkDC& dc, LarkRect& rect, const LarkRect& outer);
  virtual void DrawShadow(ILarkDC& dc, const LarkRect& outer);

  PVInt32 m_clrHilite = -1;
  PVInt32 m_nBorderStyle = kPlain;
  PVInt32 m_nHitMargin = 2;
  CLarkAnchorRef m_anchors{this};  // where connectors attach

protected:
  CBorderOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The least width and height: twice the pen width and one.
  void SetMinimumSize();
};
