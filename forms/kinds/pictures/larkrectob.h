#pragma once

#include "forms/framework/databound/qfdataboundob.h"

#include <string>

// The frame: a rectangle with a flat, etched, sunken or raised border and
// an optional caption set into its top edge. A transparent frame is picked
// only near its edge.
class CRectOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60451;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropBorderColor = 27148;
  static constexpr PVUInt32 kPropHilite = 27156;
  static constexpr PVUInt32 kPropBorderStyle = 27203;
  static constexpr PVUInt32 kPropBorderWidth = 27211;
  static constexpr PVUInt32 kPropText = 27157;
  static constexpr PVUInt32 kPropAlignment = 27160;
  static constexpr std::size_t kMaxText = 80;
  static constexpr PVInt32 kFlat = 0;
  static constexpr PVInt32 kEtched = 1;
  static constexpr PVInt32 kSunken = 2;
  static constexpr PVInt32 kRaised = 3;
  static constexpr PVInt32 kLeft = 0;
  static constexpr PVInt32 kRight = 2;
  static constexpr PVInt32 kCentred = 6;
  // The least width of the band a transparent frame is picked in.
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
  void SetText(std::string_view text) override { m_strText = text; }
  void GetText(std::string& out) const override { out = m_strText; }
  bool HasText() const override { return true; }
  // The text-drawing alignment: 0 left, 2 right, 1 centred for every other value.
  PVUInt32 GetTextAlignment() const;
  // The border of the style inside border, which shrinks to the inner area; outer is the whole border rectangle.
  virtual void DrawBorder(ILarkDC& dc, LarkRect& border, const LarkRect& outer);

  PVInt32 m_clrBorder = -1;
  PVInt32 m_nBorderWidth = 2;
  PVInt32 m_clrHilite = -1;
  PVInt32 m_nBorderStyle = kEtched;
  std::string m_strText;
  PVInt32 m_nAlignment = kLeft;
  PVInt32 m_nHitMargin = 3;
  LarkRect m_rcText;  // where the caption was drawn last
  LarkRect m_rcClip;

protected:
  CRectOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  void SetMinimumSize();
  void DrawSunken(ILarkDC& dc, const LarkRect& outer, LarkColor light, LarkColor back);
  void DrawRaised(ILarkDC& dc, const LarkRect& outer, LarkColor light, LarkColor back);
};
