#pragma once

// The fixed-layout character and paragraph format records that callers of the
// text blocks exchange, and the logical font built from them. Their layout and
// flag values are shared with stored clipboard data, so sizes are checked below.

#include <cstdint>

using SRColorRef = std::uint32_t;

inline constexpr std::uint32_t CFM_BOLD = 0x00000001;
inline constexpr std::uint32_t CFM_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFM_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFM_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFM_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFM_LINK = 0x00000020;
inline constexpr std::uint32_t CFM_CHARSET = 0x08000000;
inline constexpr std::uint32_t CFM_OFFSET = 0x10000000;
inline constexpr std::uint32_t CFM_FACE = 0x20000000;
inline constexpr std::uint32_t CFM_COLOR = 0x40000000;
inline constexpr std::uint32_t CFM_SIZE = 0x80000000;

// A change of any of these alters the font, and so the measurements.
inline constexpr std::uint32_t CFM_FONT_METRICS =
    CFM_BOLD | CFM_ITALIC | CFM_FACE | CFM_SIZE | CFM_OFFSET | CFM_CHARSET;

inline constexpr std::uint32_t CFE_BOLD = 0x00000001;
inline constexpr std::uint32_t CFE_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFE_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFE_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFE_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFE_LINK = 0x00000020;
inline constexpr std::uint32_t CFE_AUTOCOLOR = 0x40000000;

inline constexpr std::uint32_t PFM_STARTINDENT = 0x00000001;
inline constexpr std::uint32_t PFM_RIGHTINDENT = 0x00000002;
inline constexpr std::uint32_t PFM_OFFSET = 0x00000004;
inline constexpr std::uint32_t PFM_ALIGNMENT = 0x00000008;
inline constexpr std::uint32_t PFM_TABSTOPS = 0x00000010;
inline constexpr std::uint32_t PFM_NUMBERING = 0x00000020;

inline constexpr std::uint16_t PFA_LEFT = 1;
inline constexpr std::uint16_t PFA_RIGHT = 2;
inline constexpr std::uint16_t PFA_CENTER = 3;

inline constexpr int SR_LF_FACESIZE = 32;
inline constexpr int SR_MAX_TAB_STOPS = 32;

struct CHARFORMATW {
  std::uint32_t cbSize;
  std::uint32_t dwMask;
  std::uint32_t dwEffects;
  std::int32_t yHeight;  // twips
  std::int32_t yOffset;  // twips
  SRColorRef crTextColor;
  std::uint8_t bCharSet;
  std::uint8_t bPitchAndFamily;
  char16_t szFaceName[SR_LF_FACESIZE];
};
static_assert(sizeof(CHARFORMATW) == 92);

struct PARAFORMAT {
  std::uint32_t cbSize;
  std::uint32_t dwMask;
  std::uint16_t wNumbering;
  std::uint16_t wReserved;
  std::int32_t dxStartIndent;
  std::int32_t dxRightIndent;
  std::int32_t dxOffset;
  std::uint16_t wAlignment;
  std::int16_t cTabCount;
  std::int32_t rgxTabs[SR_MAX_TAB_STOPS];
};
static_assert(sizeof(PARAFORMAT) == 156);

struct LOGFONTW {
  std::int32_t lfHeight;
  std::int32_t lfWidth;
  std::int32_t lfEscapement;
  std::int32_t lfOrientation;
  std::int32_t lfWeight;
  std::uint8_t lfItalic;
  std::uint8_t lfUnderline;
  std::uint8_t lfStrikeOut;
  std::uint8_t lfCharSet;
  std::uint8_t lfOutPrecision;
  std::uint8_t lfClipPrecision;
  std::uint8_t lfQuality;
  std::uint8_t lfPitchAndFamily;
  char16_t lfFaceName[SR_LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);

// A character format with every byte zero (padding and the face's tail
// included, since attributes are compared bytewise) and its size set.
CHARFORMATW SRMakeCharFormat();
