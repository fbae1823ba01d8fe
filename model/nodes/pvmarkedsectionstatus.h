#pragma once

#include "base/core/pvtypes.h"

#include <string>

// The document's 16-bit marked-section status word (low five bits used):
// TEMP 1, INCLUDE 2, CDATA 4, RCDATA 8, IGNORE 16. Where one keyword must
// be chosen the precedence is IGNORE, CDATA, RCDATA, INCLUDE.
namespace PVMarkedSectionStatus {

inline constexpr PVUInt16 kTemp = 1;
inline constexpr PVUInt16 kInclude = 2;
inline constexpr PVUInt16 kCData = 4;
inline constexpr PVUInt16 kRCData = 8;
inline constexpr PVUInt16 kIgnore = 16;

inline void AddFlags(PVUInt16& word, PVUInt16 bits) { word = PVUInt16(word | bits); }
inline void ClearFlags(PVUInt16& word, PVUInt16 bits) { word = PVUInt16(word & ~bits); }
// The status a parameter entity's replacement text stands for; always has
// INCLUDE set; 0 for a null text.
PVUInt16 Parse(const PVWChar* text);
// Whether a replacement text is a status keyword list: one or more of
// IGNORE, INCLUDE, CDATA, RCDATA and TEMP in any case, between white space.
bool IsKeywordList(const PVWChar* text);
// The keyword text of a status entity's literal.
std::u16string LiteralText(PVUInt16 word);

}  // namespace PVMarkedSectionStatus
