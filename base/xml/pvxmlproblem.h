#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>

// Something the tolerant light XML reader mended or kept while reading a
// text that is not well formed: a message number with its insert, and where
// (line and column from 1, counted in UTF-16 units).
struct PVXmlProblem {
  PVUInt16 message = 0;
  std::u16string insert;  // %1 of the message: a name or the reference as written
  std::size_t offset = 0;
  PVUInt32 line = 0;
  PVUInt32 column = 0;
};

// Message numbers of the problems.
inline constexpr PVUInt16 kXmlProblemPosition = 9740;   // "Line %1, column %2: %3"
inline constexpr PVUInt16 kXmlNoEndTag = 9741;          // an element has no end tag
inline constexpr PVUInt16 kXmlStrayEndTag = 9742;       // an end tag matches no open element
inline constexpr PVUInt16 kXmlUnclosedMarkup = 9743;    // a comment or declaration runs to the end
inline constexpr PVUInt16 kXmlUnclosedStartTag = 9744;  // a start tag runs to the end
inline constexpr PVUInt16 kXmlUnclosedValue = 9745;     // a quoted value runs to the end
inline constexpr PVUInt16 kXmlUnknownReference = 9746;  // a reference the reader does not know
inline constexpr PVUInt16 kXmlTooDeep = 9747;           // elements nest too deeply to be read

// The problem as a sentence for the user: position and message.
std::u16string pvFormatXmlProblem(const PVXmlProblem& problem);
