#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

class PVDocType;

// Line breaks of pasted text in the tree's own form: CR LF, CR and LF each
// become one line feed.
std::u16string pvNormalizeLineEnds(std::u16string_view text);

// Text shaped as a grid (rows ended by line breaks, cells apart by tabs) as
// table markup of the document type's own model, HTML or CALS, with the
// document type's element and attribute names; none when the text is not a
// grid of at least two rows and two columns, or the document type has no
// tables. A leading byte-order mark is kept in front.
std::optional<std::u16string> pvTabTextToTable(PVDocType& docType, std::u16string_view text);

// The text with every double quote written "&quot;", when it holds both
// kinds of quote; none when it needs no change.
std::optional<std::u16string> pvEscapeQuotes(std::u16string_view text);
