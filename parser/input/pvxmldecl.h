#pragma once

#include "parser/input/pvparsertypes.h"

#include <string_view>

// Encoding detection from a byte-order mark or the XML declaration.

void detectEncoding(bool report);
// Code of an encoding name (matched case-insensitively as a prefix): 1 ASCII,
// 2 Latin-1, 4 UTF-8, 5 UTF-16LE/UTF-16, 6 UTF-16BE, 0 unknown.
PVInt32 encodingCode(const PVWChar* name);
// The code of the encoding an XML declaration's text names in its encoding
// pseudo-attribute; 0 when it names none or an unknown one.
PVInt32 declaredEncodingCode(std::u16string_view declaration);
// Whether an XML declaration is waiting for its processing instruction.
bool xmlDeclarationPending();
void resetXmlDeclaration();
