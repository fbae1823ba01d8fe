#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <string>
#include <string_view>

// An RGB colour with red in the low byte.
using SrcEditColour = PVUInt32;

// The colours of the source view, as six hexadecimal digits RRGGBB each,
// with the configuration variables' defaults.
struct SrcEditColourTexts {
  std::u16string foreground = u"000000";       // source_color_foreground
  std::u16string background = u"FFFFFF";       // source_color_background
  std::u16string comment = u"800080";          // source_color_comment
  std::u16string quote = u"0000FF";            // source_color_quote
  std::u16string startTag = u"FF0000";         // source_color_start_tag
  std::u16string endTag = u"FF0000";           // source_color_end_tag
  std::u16string tableTag = u"8000FF";         // source_color_table_tag
  std::u16string mainTag = u"0000A0";          // source_color_main_tag
  std::u16string anchorTag = u"008000";        // source_color_anchor_tag
  std::u16string imageTag = u"808000";         // source_color_image_tag
  std::u16string otherTag = u"804000";         // source_color_other_tag
  std::u16string script = u"008000";           // source_color_script
  std::u16string scriptComment = u"FF9900";    // source_color_script_comment
  std::u16string scriptQuote = u"009900";      // source_color_script_quote
  std::u16string scriptKeyword = u"000099";    // source_color_script_keyword
  std::u16string otherMarkup = u"008080";      // source_color_other_markup
  std::u16string entityRef = u"808080";        // source_color_entity_ref
};

inline constexpr int kSrcEditColourCount = 19;
using SrcEditColourTable = std::array<SrcEditColour, kSrcEditColourCount>;

// "RRGGBB": pair i is red, green, blue in turn; the hexadecimal digits of a
// pair that are there count, a missing pair is 0.
SrcEditColour pvParseHexColour(std::u16string_view text);

// The program-wide table, built when the configuration is read and again
// when the view settings are applied.
const SrcEditColourTable& pvSourceColourTable();
void pvBuildSourceColourTable(const SrcEditColourTexts& texts);

// The entry of the table that paints a character of the attribute byte
// (what the colour sink wrote for it).
int pvColourIndexOfAttribute(PVUInt8 attribute);
