#pragma once

#include "forms/kinds/larktextob.h"

// The bound text: it shows its column's value of the current row, aligned
// horizontally and vertically; turned, on one line about its centre.
class QFText : public CTextOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropHorzLabel = 62006;
  static constexpr PVUInt32 kPropVertAlign = 62007;
  static constexpr PVInt32 kTop = 0;
  static constexpr PVInt32 kMiddle = 6;
  static constexpr PVInt32 kBottom = 8;

  // The base record, then a version-1 tag and the vertical alignment.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb* sender) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  bool IsTopAligned() const override { return m_nVertAlign == kTop; }
  bool CanRotate() const override { return true; }
  // The rotated outline: each unrotated point turned about the centre.
  void UpdateRotatedPoints() override;

  PVInt32 m_nVertAlign = kMiddle;

protected:
  // A bound text starts empty, left-aligned and without an outline.
  QFText() {
    m_bDataBindable = true;
    m_strText.clear();
    m_nAlignment = kLeft;
    m_nPenWidth = 0;
  }
  // Turned by the object's angle on one line about the area's centre, or
  // aligned both ways inside it.
  void DrawTextAt(ILarkDC& dc, const LarkRect& area) override;
  // The document's value is shown as it is: its ampersands mark nothing.
  PVUInt32 GetDrawFlags() const override { return CTextOb::GetDrawFlags() | kLarkTextNoPrefix; }

private:
  void DrawRotatedText(ILarkDC& dc, const LarkRect& area, LarkLogFont font);
};

// Where one measured text of `text` size goes inside the area: moved right by
// the free width (right) or half of it (centre), down by the free height
// (bottom, 8) or half of it (middle, 6).
LarkRect QFAlignText(const LarkRect& area, LarkSize text, PVInt32 horizontal, PVInt32 vertical);
