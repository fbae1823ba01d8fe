#pragma once

#include "forms/kinds/larkborder.h"

#include <string>

// The text kind: a border that also shows a word-wrapped text in the
// object's font, aligned left, centred or right; turned with the object,
// on one line.
class CTextOb : public CBorderOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60448;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropText = 27157;
  static constexpr PVUInt32 kPropHorzAlign = 27160;
  static constexpr PVUInt32 kPropOrientation = 27164;
  static constexpr PVUInt32 kPropBackColor = 27154;
  static constexpr PVInt32 kLeft = 0;
  static constexpr PVInt32 kCentre = 6;
  static constexpr PVInt32 kRight = 2;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // A text that needs more lines than its height grows down to take them; it never shrinks.
  void Update(bool recalc, int hint) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // Anywhere inside, transparent or not.
  int HitTest(LarkPoint point) override { return CLarkOb::HitTest(point); }
  // The border, then the text inside it; the inner area and the text block
  // are remembered (m_rcFeedback1, m_rcFeedback2).
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  void GetText(std::string& out) const override { out += m_strText; }
  void SetText(std::string_view text) override { m_strText = text; }
  bool HasText() const override { return true; }
  PVUInt32 GetEditStyle() const override;
  bool AllowsLineBreaks() const override { return true; }
  bool CanRotate() const override { return m_strText.find('\n') == std::string::npos && m_bScalableFont; }
  void StoreXmlValue() override { m_strXmlValue = m_strText; }
  void LoadXmlValue(bool noShow) override;
  // Whether the text block starts at the top of the inner area; else it is centred.
  virtual bool IsTopAligned() const { return false; }
  // The drawing alignment: 0 left, 2 right, every other value centred.
  PVUInt32 GetTextAlignment() const;

  PVInt32 GetOrientation() const { return m_font.m_logFont.lfEscapement; }
  void SetOrientation(PVInt32 tenths);

  std::string m_strText = "?";
  PVInt32 m_nAlignment = kCentre;
  bool m_bScalableFont = true;  // every fontconfig face scales

protected:
  CTextOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The text drawn inside the area. Below 100 per cent it is laid out at
  // full size in a bitmap that is shrunk onto the area, so it breaks its
  // lines as at full size.
  void DrawTextIn(ILarkDC& dc, const LarkRect& area);
  // The full-size bitmap of the text on the key colour shrunk onto the area,
  // keeping the text's strokes and leaving the key out (a surface that
  // cannot read its pixels stretches it as it can).
  void ShrinkOnto(ILarkDC& dc, const LarkRect& area, ILarkDC& bitmap, LarkColor key);
  // The text drawn in the area on the surface, whatever the zoom.
  virtual void DrawTextAt(ILarkDC& dc, const LarkRect& area);
  // How far a turned text may reach out of its area: half its length and a line.
  PVInt32 GetTurnedReach() const;
  // The inner area at full size: the rectangle less the pen and one unit.
  LarkRect GetFullSizeArea() const;
  // The flags the text is laid out with: an ampersand of a text marks the
  // character to underline, "&&" stands for one.
  virtual PVUInt32 GetDrawFlags() const { return kLarkTextWordBreak | GetTextAlignment(); }
};
