/*
 * Obtains a form's picture from the forms library, a disk file or the archive, and draws it. Load
 * turns a name into a path and takes over the kind and name only once the pixels are read;
 * Serialize stores both, and the kind decides on reading whether the bits follow or the file is
 * loaded again. For painting, SelectInto supplies a memory surface and LarkDrawPicture chooses
 * between copying, stretching, tiling and leaving a colour out.
 */
#include "forms/framework/bitmaps/larkextdib.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "platform/text/pvmsgformat.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvformspictures.h"
#include "script/slarchive.h"

#include <cctype>
#include <filesystem>

namespace {

constexpr std::string_view kPictureClassName = "CExtDib";

// The file of a "*" name in the forms library: a number (its low 16 bits) or a name.
std::string resourcePath(std::string_view name) {
  if (name.empty()) return {};
  if (!std::isdigit(static_cast<unsigned char>(name.front()))) return pvFormsPicturePath(name);
  unsigned number = 0;
  // Digits count up to the first other character. The mask keeps the product from overflowing
  // however long the name is, without touching the low 16 bits that are used: "*65676" names the
  // same picture as "*140".
  for (char c : name) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    number = (number * 10 + unsigned(c - '0')) & 0xFFFFFFu;
  }
  return pvFormsPicturePath(number & 0xFFFFu);
}

// The data folder's file of that name first, then the name itself.
std::string filePath(const std::string& name) {
  std::error_code error;
  // Joining with an absolute name yields that name alone, so full paths work here too.
  const std::filesystem::path inData = std::filesystem::path(LarkGetSettings()->m_strDataDir) / name;
  if (std::filesystem::is_regular_file(inData, error)) return inData.string();
  return std::filesystem::is_regular_file(name, error) ? name : std::string();
}

void reportCannotLoad(const std::string& name) {
  std::u16string text;
  const std::u16string shown = LarkToUtf16(name);
  const PVFormatArg args[] = {PVFormatArg(shown)};
  pvFormatInserts(text, LarkToUtf16(LarkString(CExtDib::kStrCannotLoad)), args);
  pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | pvmb::kIconWarning);
}

// Both sides of the tile must be positive, or the loops would not advance; LarkDrawPicture checks
// this. Tiles may start before the area and run past its end, and the clip cuts them off.
void blitTiles(ILarkDC& dc, ILarkDC& source, LarkSize tile, LarkPoint first, const LarkRect& area,
               LarkColor transparent) {
  dc.PushClip(area);
  for (PVInt32 y = first.y; y < area.bottom; y += tile.cy)
    for (PVInt32 x = first.x; x < area.right; x += tile.cx) {
      const LarkRect to{x, y, x + tile.cx, y + tile.cy};
      if (transparent == kLarkNoColor)
        dc.Blit(to, source, {0, 0});
      else
        dc.TransparentBlit(to, source, {0, 0, tile.cx, tile.cy}, transparent);
    }
  dc.PopClip();
}

}  // namespace

// With start 100, extent 50 and tile 40 the remainder of 150 is 30, so tiling begins at 70; the
// masked variant takes the remainder of 100 alone and begins at 80.
PVInt32 LarkOpaqueTileStart(PVInt32 start, PVInt32 extent, PVInt32 tile) {
  return tile > 0 ? start - (start + extent) % tile : start;
}

PVInt32 LarkMaskedTileStart(PVInt32 start, PVInt32 tile) { return tile > 0 ? start - start % tile : start; }

void LarkDrawPicture(ILarkDC& dc, ILarkDC& source, LarkPoint at, LarkSize sourceSize, LarkSize size,
                     LarkColor transparent, const LarkRect* tiles) {
  if (sourceSize.cx <= 0 || sourceSize.cy <= 0) return;
  const LarkRect to{at.x, at.y, at.x + size.cx, at.y + size.cy};
  const LarkRect whole{0, 0, sourceSize.cx, sourceSize.cy};
  if (transparent == kLarkNoColor || dc.IsPrinting()) {
    if (tiles) {
      const LarkPoint first{LarkOpaqueTileStart(tiles->left, size.cx, sourceSize.cx),
                            LarkOpaqueTileStart(tiles->top, size.cy, sourceSize.cy)};
      blitTiles(dc, source, sourceSize, first, *tiles, kLarkNoColor);
    } else if (!dc.IsPrinting() && size == sourceSize) {
      // The plain copy is for screens at equal size; a printer gets the stretching call even then.
      dc.Blit(to, source, {0, 0});
    } else {
      dc.StretchBlit(to, source, whole);
    }
    return;
  }
  if (tiles) {
    const LarkPoint first{LarkMaskedTileStart(tiles->left, sourceSize.cx), LarkMaskedTileStart(tiles->top, sourceSize.cy)};
    blitTiles(dc, source, sourceSize, first, *tiles, transparent);
    return;
  }
  dc.TransparentBlit(to, source, whole, transparent);
}

void CExtDib::Serialize(CSLArchiveWriter& archive) const {
  // The order and widths of the fields must match the reading method below.
  CLarkSectionTag(archive, kPictureClassName, 0).WriteTag();
  archive.WriteUInt16(PVUInt16(m_nKind));
  archive.WriteString8(m_strFileName);
  archive.WriteUInt8(0);
  archive.WriteUInt32(PVUInt32(m_clrTransparent));
  if (m_nKind == kPasted || m_nKind == kCopied) CDib::Serialize(archive);
}

void CExtDib::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kPictureClassName, 0);
  const bool tagged = tag.ReadTag();
  m_nKind = archive.ReadUInt16();
  m_strFileName = archive.ReadString8();
  archive.ReadUInt8();
  // Data without a tag holds no transparent colour, and reading one would consume the bytes of
  // what follows.
  if (tagged) m_clrTransparent = LarkColor(archive.ReadUInt32());
  // Kind and name are already set here and a failed Load does not change them, so a link whose
  // file is absent survives the next save. No message appears while a form is being read.
  if (m_nKind == kPasted || m_nKind == kCopied)
    CDib::Serialize(archive);
  else if (m_nKind == kLinked)
    Load(m_strFileName, kLinked, false);
}

bool CExtDib::Load(const std::string& name, int kind, bool report) {
  const bool resource = !name.empty() && name.front() == '*';
  const std::string path = resource ? resourcePath(std::string_view(name).substr(1)) : filePath(name);
  if (path.empty()) {
    FreeImage();
    return false;
  }
  LarkColor found = kLarkNoColor;
  if (!ReadFile(path, found)) {
    if (report && !resource) reportCannotLoad(name);
    return false;
  }
  // A colour that is not a standard one is ignored, and the earlier transparent colour stays.
  if (found != kLarkNoColor && LarkIsStandardColor(found)) m_clrTransparent = found;
  m_nKind = kind;
  m_strFileName = name;
  return true;
}

// The other picture must be a different object, since this one's image is freed before anything is
// copied.
void CExtDib::CopyFrom(const CExtDib& other) {
  FreeImage();
  m_nKind = other.m_nKind;
  m_strFileName = other.m_strFileName;
  m_clrTransparent = other.m_clrTransparent;
  if (other.m_nKind != kNoPicture) CDib::operator=(other);
  CopyHooksFrom(other);
}

bool CExtDib::operator==(const CExtDib& other) const {
  if (m_nKind != other.m_nKind || m_strFileName != other.m_strFileName || m_clrTransparent != other.m_clrTransparent)
    return false;
  // Without a picture the image bytes do not count. The hooks are not compared in either case.
  return m_nKind == kNoPicture || GetFileImage() == other.GetFileImage();
}

std::unique_ptr<ILarkDC> CExtDib::SelectInto(ILarkDC& dc, LarkSize& size) const {
  if (std::unique_ptr<ILarkDC> memory = CDib::SelectInto(dc, size)) return memory;
  CDib placeholder;
  LarkColor unused = kLarkNoColor;
  if (!placeholder.ReadFile(pvFormsPicturePath(unsigned(kPlaceholderPicture)), unused)) return nullptr;
  return placeholder.SelectInto(dc, size);
}

void CExtDib::DrawTiled(ILarkDC& dc, ILarkDC& source, LarkPoint at, LarkSize size, const LarkRect& tiles) const {
  // The drawn size serves as the source size too, so each tile has that size.
  LarkDrawPicture(dc, source, at, size, size, m_clrTransparent, &tiles);
}
