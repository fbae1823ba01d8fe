/*
 * Edits the dialog's picture in place through a reference. Loading, pasting and clearing prepare a
 * separate picture from Fresh and then copy it over the edited one, which is how the hooks are
 * carried along. The link and conversion choices are kept apart from the picture, so they also
 * apply to the next one loaded or pasted.
 */
#include "forms/framework/bitmaps/larkextdibdlg.h"

#include "forms/framework/larkstrings.h"

std::string CExtDibDlgLogic::GetFileNameText() const {
  switch (m_picture.m_nKind) {
    case CExtDib::kNoPicture: return LarkString(kLarkStrNone);
    case CExtDib::kPasted: return LarkString(kStrPasted);
    default: return m_picture.m_strFileName;
  }
}

CExtDib CExtDibDlgLogic::Fresh() const {
  CExtDib fresh;
  fresh.CopyHooksFrom(m_picture);
  return fresh;
}

bool CExtDibDlgLogic::CanConvert() const {
  return m_picture.m_nKind == CExtDib::kPasted && m_picture.GetBitCount() <= 4 && !m_picture.HasCompressionHook();
}

bool CExtDibDlgLogic::LoadFile(const std::string& name) {
  if (name.empty()) {
    Clear();
    return false;
  }
  CExtDib loaded = Fresh();
  const bool read = loaded.Load(name, CExtDib::kLinked, true);
  if (read) loaded.m_nKind = m_bLink ? CExtDib::kLinked : CExtDib::kCopied;
  // After a failed load the new picture still has no kind or name, so this copy clears those of
  // the edited one.
  m_picture.CopyFrom(loaded);
  if (!read) m_picture.FreeImage();
  return read;
}

bool CExtDibDlgLogic::Paste(const CDib& bitmap) {
  const LarkPixels pixels = bitmap.GetPixels();
  if (pixels.Empty()) return false;
  CExtDib pasted = Fresh();
  // A picture with a compression hook is not run-length encoded as well. CreateFromPixels ignores
  // the request for anything but 4 and 8 bits.
  const bool compress = m_bConvert && !pasted.HasCompressionHook();
  if (!pasted.CreateFromPixels(pixels, bitmap.GetBitCount(), compress)) return false;
  pasted.m_nKind = CExtDib::kPasted;
  m_picture.CopyFrom(pasted);
  return true;
}

void CExtDibDlgLogic::Clear() {
  m_picture.CopyFrom(Fresh());
  m_bConvert = m_picture.HasCompressionHook();
  m_bLink = false;
}

void CExtDibDlgLogic::SetLink(bool link) {
  // Remembered even when there is no loaded picture, for LoadFile to use later.
  m_bLink = link;
  if (m_picture.m_nKind == CExtDib::kCopied || m_picture.m_nKind == CExtDib::kLinked)
    m_picture.m_nKind = link ? CExtDib::kLinked : CExtDib::kCopied;
}

void CExtDibDlgLogic::SetConvert(bool convert) {
  m_bConvert = convert;
  if (m_picture.m_nKind != CExtDib::kPasted) return;
  const CDib pixels = m_picture;
  // Pasting again also resets the transparent colour, until Accept sets one.
  Paste(pixels);
}

LarkRect LarkPreviewRect(const LarkRect& area, LarkSize picture) {
  if (picture.cx <= 0 || picture.cy <= 0 || area.Width() <= 0 || area.Height() <= 0) return {};
  LarkSize size = picture;
  if (size.cx > area.Width() || size.cy > area.Height()) {
    // The side that overflows more is fitted.
    if (std::int64_t(size.cx) * area.Height() >= std::int64_t(size.cy) * area.Width()) {
      // A 200 x 100 picture in a 100 x 80 area compares 16000 with 10000, so the width is fitted:
      // 100 x 50, placed 15 below the top.
      size = {area.Width(), PVInt32(std::int64_t(picture.cy) * area.Width() / picture.cx)};
    } else {
      size = {PVInt32(std::int64_t(picture.cx) * area.Height() / picture.cy), area.Height()};
    }
  }
  const PVInt32 left = area.left + (area.Width() - size.cx) / 2;
  const PVInt32 top = area.top + (area.Height() - size.cy) / 2;
  return {left, top, left + size.cx, top + size.cy};
}
