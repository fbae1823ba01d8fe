#pragma once

#include "base/pvtypes.h"

// Character classes of XML names (XML 1.0, fifth edition, BMP part), for code
// points; values outside the BMP belong to no class.
bool isXmlNameStart(PVInt32 codePoint);
bool isXmlNameChar(PVInt32 codePoint);
bool isXmlLetter(PVInt32 codePoint);
// Not a control character other than tab and line ends, a lone surrogate, U+FFFE or U+FFFF.
bool isXmlCharacter(PVInt32 codePoint);
