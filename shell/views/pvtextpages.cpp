/*
 * Breaks text into lines and pages for printing. pvPaginateText finds each page's length by
 * wrapping trial prefixes with pvWrapText, which expands a line's tabs and then cuts the line
 * piece by piece by measured width. A page is an offset and length in the original text, not a set
 * of wrapped lines, so printing it takes another wrap with the same width and measure.
 */
#include "shell/views/pvtextpages.h"

namespace {

constexpr std::size_t kTabColumns = 8;

// The end of the line's first piece that fits the width from `start`:
// after the last space that still fits, else as many characters as fit
// (at least one).
std::size_t fittingEnd(const std::u16string& line, std::size_t start, int width, const PVTextMeasure& measure) {
  std::size_t lastFit = start;
  std::size_t lastSpace = std::u16string::npos;
  for (std::size_t end = start + 1; end <= line.size(); ++end) {
    if (measure.TextWidth(std::u16string_view(line).substr(start, end - start)) > width) break;
    lastFit = end;
    // The space lies just past the measured piece. With room for four equal characters, "ab cd"
    // breaks at 2: "ab", then "cd" once wrapLine has skipped the space.
    if (end < line.size() && line[end] == u' ') lastSpace = end;
  }
  if (lastFit == line.size()) return lastFit;
  if (lastSpace != std::u16string::npos) return lastSpace;
  // Moves on by one character even when it is too wide; otherwise wrapLine would loop forever.
  return lastFit > start ? lastFit : start + 1;
}

void wrapLine(const std::u16string& line, int width, const PVTextMeasure& measure, std::vector<std::u16string>& out) {
  if (line.empty()) {
    // An empty line still yields one output line, so it keeps its height on the page.
    out.emplace_back();
    return;
  }
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = fittingEnd(line, start, width, measure);
    out.push_back(line.substr(start, end - start));
    start = end;
    while (start < line.size() && line[start] == u' ') ++start;  // the break's spaces
  }
}

int wrappedHeight(std::u16string_view text, int width, const PVTextMeasure& measure) {
  return static_cast<int>(pvWrapText(text, width, measure).size()) * measure.LineHeight();
}

}  // namespace

std::u16string pvExpandTabs(std::u16string_view line) {
  std::u16string out;
  for (const char16_t c : line) {
    if (c != u'\t') {
      out.push_back(c);
      continue;
    }
    // Adds at least one space: a tab after "ab" adds six, and one already at column 8 goes on to
    // 16.
    do out.push_back(u' ');
    while (out.size() % kTabColumns != 0);
  }
  return out;
}

std::vector<std::u16string> pvWrapText(std::u16string_view text, int width, const PVTextMeasure& measure) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    wrapLine(pvExpandTabs(text.substr(start, end - start)), width, measure, lines);
    start = end + 1;
  }
  return lines;
}

std::vector<PVTextPage> pvPaginateText(std::u16string_view text, int width, int height, const PVTextMeasure& measure) {
  std::vector<PVTextPage> pages;
  for (std::size_t start = 0; start < text.size();) {
    const std::u16string_view rest = text.substr(start);
    // The wrapped height grows with the prefix: search the longest that fits.
    std::size_t fits = 1, tooLong = rest.size() + 1;
    // `fits` starts at 1 without being measured, so a page takes a character even when one line is
    // higher than the page, and the outer loop always advances. `tooLong` starts one past the rest
    // and is never measured itself.
    while (tooLong - fits > 1) {
      const std::size_t middle = fits + (tooLong - fits) / 2;
      if (wrappedHeight(rest.substr(0, middle), width, measure) <= height) fits = middle;
      else tooLong = middle;
    }
    pages.push_back({start, fits});
    start += fits;
  }
  return pages;
}
