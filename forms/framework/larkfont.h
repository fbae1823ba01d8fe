#pragma once

#include "base/core/pvtypes.h"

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
  std::string lfFaceName;  // at most 31 bytes
  bool operator==(const LarkLogFont&) const = default;
};

// A form object's font and its text form, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s":
// the fields in order, then the face name.
class CLarkFont {
public:
  static constexpr std::size_t kMaxFaceName = 31;

  // Tag (version 0), height, weight, italic, underline, pitch and family, face
  // name, character set and the three precisions; the rest reads back as 0.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  void Reset() { m_logFont = {}; }
  std::string ToText() const;
  // False, and the font unchanged, when the text is not of that form.
  bool FromText(std::string_view text);
  bool operator==(const CLarkFont&) const = default;

  LarkLogFont m_logFont;
};
