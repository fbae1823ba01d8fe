#pragma once

#include <string>
#include <string_view>
#include <vector>

// The arithmetic that keeps a list's tab-stopped columns in step with its
// header: column widths in pixels, tab stops in the list's units (a base
// unit X of 6 pixels is 4 of them).
inline constexpr int kDynMinColumnWidth = 40;

// The room for text in a header column: its width - 10, + 5 for column 0; never below 0.
int GetHeaderColumnWidth(const std::vector<int>& widths, int column);
// The text cut so that it fits the width in the kit font, ending in "..."
// (or the first characters of "..." when fewer than 4 characters fit).
std::u16string FitTextToColumn(std::u16string_view text, int width);
// Every tab-separated field of the row cut to its column.
std::u16string FitRowToHeader(const std::vector<int>& widths, std::u16string_view row);
// A column narrower than 40 pixels becomes 40.
void EnforceMinColumnWidth(std::vector<int>& widths, int column);
// Column i gets (stop i - stop i-1) x 6 / 4 pixels.
std::vector<int> HeaderWidthsFromTabStops(const std::vector<int>& stops);
// Stop i = (the widths of columns 0..i) x 4 / 6 + 5.
std::vector<int> TabStopsFromHeader(const std::vector<int>& widths);
// The tab-separated parts of a text.
std::vector<std::u16string> SplitAtTabs(std::u16string_view text);
