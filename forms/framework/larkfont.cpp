#include "forms/framework/larkfont.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "script/slarchive.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstdio>

namespace {

template <class T>
bool parseField(std::string_view& text, T& out) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + comma, value);
  if (error != std::errc{} || end != text.data() + comma) return false;
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
  out = T(value);
  text.remove_prefix(comma + 1);
  return true;
}

}  // namespace

std::string CLarkFont::ToText() const {
  const LarkLogFont& f = m_logFont;
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,", f.lfHeight, f.lfWidth,
                f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
  return numbers + f.lfFaceName;
}

bool CLarkFont::FromText(std::string_view text) {
  LarkLogFont f;
  const bool parsed = parseField(text, f.lfHeight) && parseField(text, f.lfWidth) &&
                      parseField(text, f.lfEscapement) && parseField(text, f.lfOrientation) &&
                      parseField(text, f.lfWeight) && parseField(text, f.lfItalic) &&
                      parseField(text, f.lfUnderline) && parseField(text, f.lfStrikeOut) &&
                      parseField(text, f.lfCharSet) && parseField(text, f.lfOutPrecision) &&
                      parseField(text, f.lfClipPrecision) && parseField(text, f.lfQuality) &&
                      parseField(text, f.lfPitchAndFamily);
  if (!parsed) return false;
  f.lfFaceName = std::string(text.substr(text.rfind(',') + 1));
  m_logFont = f;
  return true;
}

bool CLarkFont::LoadFromResource(PVUInt32 stringId) {
  std::string text;
  return LarkLoadString(stringId, text) && FromText(text);
}

bool CLarkFont::IsEqual(const CLarkFont& other) const {
  const LarkLogFont& a = m_logFont;
  const LarkLogFont& b = other.m_logFont;
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision &&
         a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
         a.lfPitchAndFamily == b.lfPitchAndFamily && LarkEqualNoCase(a.lfFaceName, b.lfFaceName);
}

std::array<PVUInt8, CLarkFont::kLogFontBytes> CLarkFont::ToLogFontBlock() const {
  const LarkLogFont& f = m_logFont;
  std::array<PVUInt8, kLogFontBytes> block{};
  std::size_t at = 0;
  for (PVInt32 value : {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight})
    for (int byte = 0; byte < 4; ++byte) block[at++] = PVUInt8(PVUInt32(value) >> (8 * byte));
  for (PVUInt8 value : {f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision,
                        f.lfQuality, f.lfPitchAndFamily})
    block[at++] = value;
  const std::size_t face = std::min(f.lfFaceName.size(), kMaxFaceName);
  std::copy_n(f.lfFaceName.begin(), face, block.begin() + at);  // the rest stays 0: the terminator
  return block;
}

void CLarkFont::Serialize(CSLArchiveWriter& archive) const {
  const LarkLogFont& f = m_logFont;
  CLarkSectionTag(archive, "CLarkFont", 0).WriteTag();
  archive.WriteUInt32(PVUInt32(f.lfHeight));
  archive.WriteUInt32(PVUInt32(f.lfWeight));
  for (PVUInt8 byte : {f.lfItalic, f.lfUnderline, f.lfPitchAndFamily}) archive.WriteUInt8(byte);
  archive.WriteString8(f.lfFaceName);
  for (PVUInt8 byte : {f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality}) archive.WriteUInt8(byte);
}

void CLarkFont::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, "CLarkFont", 0);
  const bool tagged = tag.ReadTag();
  LarkLogFont f;
  f.lfHeight = PVInt32(archive.ReadUInt32());
  f.lfWeight = PVInt32(archive.ReadUInt32());
  for (PVUInt8* byte : {&f.lfItalic, &f.lfUnderline, &f.lfPitchAndFamily}) *byte = archive.ReadUInt8();
  f.lfFaceName = archive.ReadString8();
  if (tagged || CLarkArchiveMarker(archive).ReadMatch())
    for (PVUInt8* byte : {&f.lfCharSet, &f.lfOutPrecision, &f.lfClipPrecision, &f.lfQuality}) *byte = archive.ReadUInt8();
  m_logFont = std::move(f);
}
