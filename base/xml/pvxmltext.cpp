/*
 * Measures and copies character data, raw or with space runs collapsed. The copies check no
 * bounds, so the buffer must hold what the length methods count from the same starting inSpace.
 */
#include "base/xml/pvxmltext.h"

#include "base/xml/pvxmlchars.h"

#include <algorithm>

// inSpace carries over from text to text: starting false, "a " and then " b" give "a " and "b".
std::u16string pvXmlNormalizeText(std::u16string_view text, bool& inSpace) {
  std::u16string normalized;
  normalized.reserve(text.size());
  for (PVWChar c : text) {
    if (!pvIsSpaceChar(c)) {
      normalized += c;
      inSpace = false;
    } else if (!inSpace) {
      normalized += u' ';
      inSpace = true;
    }
  }
  return normalized;
}

void PVXmlText::TextLength(std::size_t& count, bool& inSpace) const {
  count += pvXmlNormalizeText(value_.text, inSpace).size();
}

void PVXmlText::CopyRawText(PVWChar*& cursor) const {
  cursor = std::copy(value_.text.begin(), value_.text.end(), cursor);
}

void PVXmlText::CopyText(PVWChar*& cursor, bool& inSpace) const {
  const std::u16string normalized = pvXmlNormalizeText(value_.text, inSpace);
  cursor = std::copy(normalized.begin(), normalized.end(), cursor);
}
