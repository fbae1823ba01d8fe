#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text measures of a printer's device context.
class PVTextMeasure {
public:
  virtual ~PVTextMeasure() = default;
  virtual int TextWidth(std::u16string_view text) const = 0;
  virtual int LineHeight() const = 0;
};

// Tabs become spaces up to the next column that is a multiple of eight.
std::u16string pvExpandTabs(std::u16string_view line);

// The lines of the text word-wrapped to the width: line feeds end lines,
// tabs are expanded, a word wider than the width is broken between
// characters, and a line feed at the very end adds no empty line.
std::vector<std::u16string> pvWrapText(std::u16string_view text, int width, const PVTextMeasure& measure);

// One printed page: where its text starts and how many characters it holds.
struct PVTextPage {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const PVTextPage&) const = default;
};

// Page by page, the longest prefix of the remaining text whose wrapped
// height stays within the height, and at least one character, until all the
// text is placed.
std::vector<PVTextPage> pvPaginateText(std::u16string_view text, int width, int height, const PVTextMeasure& measure);
