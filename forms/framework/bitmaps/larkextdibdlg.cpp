#include "forms/framework/bitmaps/larkextdibdlg.h"

#include "forms/framework/larkstrings.h"

std::string CExtDibDlgLogic::GetFileNameText() const {
  switch (m_picture.m_nKind) {
    case CExtDib::kNoPicture: return LarkString(kLarkStrNone);
    case CExtDib::kPasted: return LarkString(kStrPasted);
    default: return m_picture.m_strFileName;
  }
}

bool CExtDibDlgLogic::LoadFile(const std::string& name) {
  if (name.empty()) {
    Clear();
    return false;
  }
  CExtDib loaded;
  const bool read = loaded.Load(name, CExtDib::kLinked, true);
  if (read) loaded.m_nKind = m_bLink ? CExtDib::kLinked : CExtDib::kCopied;
  m_picture.CopyFrom(loaded);
  if (!read) m_picture.FreeImage();
  return read;
}

void CExtDibDlgLogic::Clear() {
  m_picture.CopyFrom(CExtDib());
  m_bLink = false;
}

void CExtDibDlgLogic::SetLink(bool link) {
  m_bLink = link;
  if (m_picture.m_nKind == CExtDib::kCopied || m_picture.m_nKind == CExtDib::kLinked)
    m_picture.m_nKind = link ? CExtDib::kLinked : CExtDib::kCopied;
}

LarkRect LarkPreviewRect(const LarkRect& area, LarkSize picture) {
  if (picture.cx <= 0 || picture.cy <= 0 || area.Width() <= 0 || area.Height() <= 0) return {};
  LarkSize size = picture;
  if (size.cx > area.Width() || size.cy > area.Height()) {
    // The side that overflows more is fitted.
    if (std::int64_t(size.cx) * area.Height() >= std::int64_t(size.cy) * area.Width()) {
      size = {area.Width(), PVInt32(std::int64_t(picture.cy) * area.Width() / picture.cx)};
    } else {
      size = {PVInt32(std::int64_t(picture.cx) * area.Height() / picture.cy), area.Height()};
    }
  }
  const PVInt32 left = area.left + (area.Width() - size.cx) / 2;
  const PVInt32 top = area.top + (area.Height() - size.cy) / 2;
  return {left, top, left + size.cx, top + size.cy};
}
