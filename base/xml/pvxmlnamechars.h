#pragma once

#include "base/core/pvtypes.h"

// Character classes of XML names (XML 1.0, fifth edition), for code points:
// U+10000-U+EFFFF start names; UTF-16 code units of surrogates belong to no
// class, so callers that pass code units see only the BMP part.
bool isXmlNameStart(PVInt32 codePoint);
bool isXmlNameChar(PVInt32 codePoint);
bool isXmlLetter(PVInt32 codePoint);
// A Char of XML: not a control character other than tab and line ends, a
// lone surrogate, U+FFFE, U+FFFF, a negative value or one above U+10FFFF.
bool isXmlCharacter(PVInt32 codePoint);
