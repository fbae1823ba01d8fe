#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Character classes of the light XML reader. They cover Latin-1 and the
// Windows-1252 letters in 80-9F; every character above U+00FF counts as a
// letter and as graphic, and as nothing else.

bool pvIsSpaceChar(PVWChar c);    // TAB, LF, CR, space, no-break space
bool pvIsGraphicChar(PVWChar c);
bool pvIsUpperChar(PVWChar c);
bool pvIsLowerChar(PVWChar c);
bool pvIsDigitChar(PVWChar c);
bool pvIsHexLetterChar(PVWChar c);  // A-F, a-f
// The letter class; a "<" followed by one begins a start tag.
bool pvIsNameChar(PVWChar c);

// The case folding of the reader's comparisons: a-z to A-Z, E0-FE (but F7)
// to C0-DE, 9C to 8C and FF to 9F.
PVWChar pvFoldChar(PVWChar c);
bool pvXmlEqualNoCase(std::u16string_view a, std::u16string_view b);
// The first place where the pattern occurs in the terminated text, ignoring
// case; null when it does not occur or either is null. An empty pattern
// matches at the start.
const PVWChar* pvTextFindNoCase(const PVWChar* text, const PVWChar* pattern);
