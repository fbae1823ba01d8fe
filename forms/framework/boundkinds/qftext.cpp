/*
 * Holds the bound text's archive record, properties, alignment and rotated outline. A row change
 * replaces m_strText and tells the view, and the drawing code then places the text with
 * QFAlignText or turns it. The alignment numbers are shared by the property choices, the archive
 * and the drawing, so they must stay the same in all three.
 */
#include "forms/framework/boundkinds/qftext.h"

#include "forms/framework/boundkinds/qfedit.h"
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cmath>

const LarkFormClass QFText::kClass = {"QFText", 0, &CTextOb::kClass, &QFText::CreateObject};

CLarkVBPSOb* QFText::CreateObject() { return new QFText; }

// The text size is first cut to the area, so the free space is never negative for an area of
// normal size and the text stays inside it. For example, a text 40 wide in an area 100 wide has 60
// free: it moves by 0 for left (0), 60 for right (2) and 30 for any other value.
LarkRect QFAlignText(const LarkRect& area, LarkSize text, PVInt32 horizontal, PVInt32 vertical) {
  const PVInt32 width = std::min(text.cx, area.Width());
  const PVInt32 height = std::min(text.cy, area.Height());
  LarkRect rect{area.left, area.top, area.left + width, area.top + height};
  const PVInt32 freeWidth = area.Width() - width;
  const PVInt32 freeHeight = area.Height() - height;
  if (horizontal == 2) rect.Offset(freeWidth, 0);
  else if (horizontal != 0) rect.Offset(freeWidth / 2, 0);
  if (vertical == QFText::kBottom) rect.Offset(0, freeHeight);
  else if (vertical == QFText::kMiddle) rect.Offset(0, freeHeight / 2);
  return rect;
}

void QFText::Serialize(CSLArchiveWriter& archive) {
  CTextOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 1).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nVertAlign));
}

void QFText::Serialize(CSLArchiveReader& archive) {
  CTextOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, 1);
  tag.ReadTag();
  // Only a version-1 record carries the alignment. For another version nothing more is read and
  // the member keeps its value, which is kMiddle in a new object.
  if (tag.GetVersion() == 1) m_nVertAlign = PVInt32(archive.ReadUInt32());
}

void QFText::CopyFrom(const CLarkBaseOb& base) {
  CTextOb::CopyFrom(base);
  // The source may be of another kind, which has no vertical alignment to copy.
  if (const auto* other = dynamic_cast<const QFText*>(&base)) m_nVertAlign = other->m_nVertAlign;
}

void QFText::OnCurrentRowChanged(QFDataSourceOb& source, QFDataBoundOb*) {
  m_strText = QFShownValue(source, *this);
  if (m_pView) m_pView->ObjectChanged(*this);
}

// The combos write straight into the alignment members, so the second argument of each AddChoice
// must be a value that the drawing code knows.
std::unique_ptr<CPropOb> QFText::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (id == kPropHorzAlign) {
    auto item = std::make_unique<CPropCombo>(id, &m_nHorzAlign);
    item->m_strLabel = LarkString(kPropHorzLabel);
    item->m_bApplyAtOnce = true;
    item->AddChoice(27161, 0);
    item->AddChoice(27162, 6);
    item->AddChoice(27163, 2);
    return item;
  }
  if (id == kPropVertAlign) {
    auto item = std::make_unique<CPropCombo>(id, &m_nVertAlign);
    item->m_bApplyAtOnce = true;
    item->AddChoice(62008, kTop);
    item->AddChoice(62009, kMiddle);
    item->AddChoice(62010, kBottom);
    return item;
  }
  return CTextOb::CreatePropItem(id, fillChoices);
}

void QFText::BuildPropList(CPropList& list, bool fill) {
  CTextOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropHorzAlign, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropVertAlign, fill));
}

void QFText::UpdateRotatedPoints() {
  CTextOb::UpdateRotatedPoints();
  if (!m_pGeometry || !IsRotated()) return;
  // The target is sized first, because LarkRotatePoints gets a bare pointer and a count. The
  // points in m_points stay unrotated, so each update starts from them and rounding does not build
  // up.
  m_rotPoints.resize(m_points.size());
  const LarkPoint center = m_pGeometry->GetRotationCenter();
  LarkRotatePoints(m_points.data(), m_rotPoints.data(), int(m_points.size()), m_pGeometry->m_dAngle, center.x, center.y);
}
