#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A coloured stretch of a tag's text.
struct PVHighlightRun {
  std::size_t start = 0;
  std::size_t length = 0;
  std::uint32_t colour = 0;  // 0xRRGGBB
  bool operator==(const PVHighlightRun&) const = default;
};

inline constexpr std::uint32_t kAttributeNameColour = 0xFF0000;
inline constexpr std::uint32_t kAttributeValueColour = 0x0000FF;

// The colouring of a tag, in the order the runs are laid on (a later run
// paints over an earlier one): each attribute name from the blank before it
// (or the start of the text) through its "=" in red, then each quoted value
// with its quotation marks in blue. A quotation mark of the other kind
// inside a value does not end it; a value left open is not coloured.
std::vector<PVHighlightRun> pvHighlightTagText(std::u16string_view tag);

// The control ids of the HTML problem dialog: the numbers registered for
// their names as window messages, taken as 16 bits; registered on first use.
struct PVHtmlProblemIds {
  int faultyBox, correctedBox, yes, yesToAll, editSource;
};
const PVHtmlProblemIds& pvHtmlProblemIds();

// The answers of the HTML problem dialog.
enum PVHtmlProblemAnswer { kHtmlChangeTag = 0, kHtmlChangeAll = 1, kHtmlEditSource = 2, kHtmlStop = 3 };

// Asks the author about a faulty tag and its corrected form.
int pvAskHtmlProblem(std::u16string_view faulty, std::u16string_view corrected);
