#include "forms/framework/controlkinds/larktextob.h"

#include "forms/framework/larksectiontag.h"
#include "script/slarchive.h"

const LarkFormClass CTextOb::kClass = {"CTextOb", 0, &CLarkDrawOb::kClass, &CTextOb::CreateObject};

CLarkVBPSOb* CTextOb::CreateObject() { return new CTextOb; }

void CTextOb::Serialize(CSLArchiveWriter& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nBorderWidth));
  archive.WriteUInt32(PVUInt32(m_nHorzAlign));
}

void CTextOb::Serialize(CSLArchiveReader& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  m_strText = archive.ReadString8();
  m_nBorderWidth = PVInt32(archive.ReadUInt32());
  m_nHorzAlign = PVInt32(archive.ReadUInt32());
}

void CTextOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CTextOb*>(&base)) {
    m_strText = other->m_strText;
    m_nBorderWidth = other->m_nBorderWidth;
    m_nHorzAlign = other->m_nHorzAlign;
  }
}

void CTextOb::DrawFrameAndBackground(ILarkDC& dc) {
  const LarkRect rect = GetDrawRect(&dc);
  if (!IsTransparent()) dc.FillRect(rect, m_clrBack);
  LarkRect frame = rect;
  for (PVInt32 i = 0; i < m_nBorderWidth; ++i, frame.Inflate(-1, -1))
    dc.FrameRect(frame, m_clrFore == -1 ? dc.GetSysColor(LarkSysColor::WindowText) : m_clrFore);
}

void CTextOb::DrawObject(ILarkDC& dc) {
  DrawFrameAndBackground(dc);
  LarkRect area = GetDrawRect(&dc);
  area.Inflate(-(m_nBorderWidth + 1), -(m_nBorderWidth + 1));
  m_rcText = area;
  DrawTextIn(dc, area);
}

void CTextOb::DrawTextIn(ILarkDC& dc, const LarkRect& area) {
  LarkRect rect = area;
  const PVUInt32 align = m_nHorzAlign == 0 ? 0 : m_nHorzAlign == 2 ? kLarkTextRight : kLarkTextCenter;
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(m_clrFore == -1 ? dc.GetSysColor(LarkSysColor::WindowText) : m_clrFore);
  dc.SetBackground(false, kLarkNoColor);
  dc.DrawText(rect, m_strText, kLarkTextWordBreak | align);
}
