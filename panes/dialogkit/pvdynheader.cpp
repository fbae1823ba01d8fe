/*
 * Cuts tab-separated rows to the columns of a header and converts between column widths and tab
 * stops. FitRowToHeader splits a row, fits each field to the room its column leaves, and joins the
 * fields with tabs again. The functions keep no state; the caller owns the widths.
 */
#include "panes/dialogkit/pvdynheader.h"

#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>

namespace {
constexpr std::u16string_view kEllipsis = u"...";
}

// A width of 100 leaves 95 in column 0 and 90 elsewhere; a column outside the header has no room.
int GetHeaderColumnWidth(const std::vector<int>& widths, int column) {
  if (column < 0 || column >= static_cast<int>(widths.size())) return 0;
  return std::max(0, widths[column] - 10 + (column == 0 ? 5 : 0));
}

// When 7 characters fit, the first 4 and "..." are returned; when 2 fit, just "..".
std::u16string FitTextToColumn(std::u16string_view text, int width) {
  if (MeasureDynTextWidth(text) <= width) return std::u16string(text);
  std::size_t fitting = 0;
  while (fitting < text.size() && MeasureDynTextWidth(text.substr(0, fitting + 1)) <= width) ++fitting;
  if (fitting < 4) return std::u16string(kEllipsis.substr(0, fitting));
  return std::u16string(text.substr(0, fitting - 3)) + std::u16string(kEllipsis);
}

// Empty fields are kept: "a", two tabs and "b" give three parts, and an empty text gives one empty
// part.
std::vector<std::u16string> SplitAtTabs(std::u16string_view text) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = text.find(u'\t', start);
    parts.emplace_back(text.substr(start, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - start));
    if (tab == std::u16string_view::npos) return parts;
    start = tab + 1;
  }
}

std::u16string FitRowToHeader(const std::vector<int>& widths, std::u16string_view row) {
  std::u16string fitted;
  const std::vector<std::u16string> fields = SplitAtTabs(row);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) fitted += u'\t';
    const int column = static_cast<int>(i);
    // Fields beyond the last column stay whole; the width 0 reported for them would cut them to
    // nothing.
    fitted += column < static_cast<int>(widths.size()) ? FitTextToColumn(fields[i], GetHeaderColumnWidth(widths, column))
                                                        : fields[i];
  }
  return fitted;
}

void EnforceMinColumnWidth(std::vector<int>& widths, int column) {
  if (column >= 0 && column < static_cast<int>(widths.size()))
    widths[column] = std::max(widths[column], kDynMinColumnWidth);
}

// Stops 40 and 100 give widths 60 and 90; multiplying first keeps the integer division from losing
// more than a fraction of a pixel.
std::vector<int> HeaderWidthsFromTabStops(const std::vector<int>& stops) {
  std::vector<int> widths;
  int previous = 0;
  for (const int stop : stops) {
    widths.push_back((stop - previous) * 6 / 4);
    previous = stop;
  }
  return widths;
}

// Converts the running sum and not each width, so rounding does not add up: widths 60 and 90 give
// stops 45 and 105.
std::vector<int> TabStopsFromHeader(const std::vector<int>& widths) {
  std::vector<int> stops;
  int sum = 0;
  for (const int width : widths) {
    sum += width;
    stops.push_back(sum * 4 / 6 + 5);
  }
  return stops;
}
