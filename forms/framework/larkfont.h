#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <string>
#include <string_view>

class CSLArchiveReader;
class CSLArchiveWriter;

// The font description of a form object, field for field a Windows LOGFONT.
struct LarkLogFont {
  PVInt32 lfHeight = 0;
  PVInt32 lfWidth = 0;
  PVInt32 lfEscapement = 0;
  PVInt32 lfOrientation = 0;
  PVInt32 lfWeight = 0;
  PVUInt8 lfItalic = 0;
  PVUInt8 lfUnderline = 0;
  PVUInt8 lfStrikeOut = 0;
  PVUInt8 lfCharSet = 0;
  PVUInt8 lfOutPrecision = 0;
  PVUInt8 lfClipPrecision = 0;
  PVUInt8 lfQuality = 0;
  PVUInt8 lfPitchAndFamily = 0;
  std::string lfFaceName;  // whole; a LOGFONT block holds its first 31 bytes
  bool operator==(const LarkLogFont&) const = default;
};

// A form object's font and its text form, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s":
// the fields in order, then the face name.
class CLarkFont {
public:
  // The face name's room in a LOGFONT block, without its terminator.
  static constexpr std::size_t kMaxFaceName = 31;
  static constexpr std::size_t kLogFontBytes = 60;

  // Tag (version 0), height, weight, italic, underline, pitch and family, face
  // name, character set and the three precisions; the rest reads back as 0.
  void Serialize(CSLArchiveWriter& archive) const;
  // A short or damaged record throws the archive's failure; the font is then unchanged.
  void Serialize(CSLArchiveReader& archive);
  void Reset() { m_logFont = {}; }
  // No font is set: the height is 0.
  bool IsEmpty() const { return m_logFont.lfHeight == 0; }
  std::string ToText() const;
  // False, and the font unchanged, when the text is not of that form. The
  // face name is all after the last comma.
  bool FromText(std::string_view text);
  // The font of the toolkit string's text form.
  bool LoadFromResource(PVUInt32 stringId);
  // Height, weight, italic, character set, the precisions, quality and
  // pitch and family equal, the face names equal but for case; width,
  // escapement, orientation, underline and strike-out are not compared.
  bool IsEqual(const CLarkFont& other) const;
  bool IsDifferent(const CLarkFont& other) const { return !IsEqual(other); }
  // The 60-byte Windows LOGFONT, little-endian, the face name cut to 31 bytes and terminated.
  std::array<PVUInt8, kLogFontBytes> ToLogFontBlock() const;
  bool operator==(const CLarkFont&) const = default;

  LarkLogFont m_logFont;
};
