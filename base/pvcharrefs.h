#pragma once

#include "base/pvtypes.h"

#include <string>

// Small character functions that the parser and the markup writer share:
// range classes that decide whether an output encoding carries a character,
// the C1 range through the Windows-1252 table, predefined entities, reference
// texts and the character-entity map.

// Range classes: 1 below 128, 2 for 160-255, 3 for 128-159, 4 from 256; 0 none.
inline constexpr PVInt32 kPVRangeNone = 0;
inline constexpr PVInt32 kPVRangeAscii = 1;
inline constexpr PVInt32 kPVRangeLatin1 = 2;
inline constexpr PVInt32 kPVRangeC1 = 3;
inline constexpr PVInt32 kPVRangeWide = 4;

// Keeps 1, 2 and 3, turns 4-7 into 4 and anything else into 0. Applied to an
// output encoding code (1-6) it gives the encoding's class.
PVInt32 normalizeCharRange(PVInt32 rangeClass);
// The range class of a code point: 0 for a negative value.
PVInt32 codePointRange(PVInt32 codePoint);
// Whether an output encoding code carries the code point.
bool pvEncodingCarries(PVInt32 encodingCode, PVInt32 codePoint);

bool isC1Char(PVInt32 code);
// The Windows-1252 value of a C1 code, 0 when unmapped; other codes unchanged.
PVInt32 c1ToUnicode(PVInt32 code);
// The same, but an unmapped C1 code stays itself.
PVInt32 mapC1ForOutput(PVInt32 code);
// The code point when below 0x10000, else 0.
PVInt32 toUcs2Char(PVInt32 codePoint);

// "&#x" with at least four upper-case hexadecimal digits and ";". The text
// lies in the process-wide reference buffer that the next call overwrites.
const PVWChar* hexCharRef(PVInt32 code);
// "&lt;", "&gt;" or "&amp;" for the SGML set, else null (same buffer).
const PVWChar* predefinedEntityRef(PVInt32 code);
// The code of a predefined name (SGML set when sgmlOnly, else the XML set
// that adds quot and apos); 0 when not there. Case-sensitive.
PVInt32 predefinedEntityCode(const PVWChar* name, bool sgmlOnly);
// ERO, name and REFC in the reference buffer.
const PVWChar* pvEntityRefText(const PVWChar* name);

// The character-entity map: entity names for characters, in file order.
// Until the installation's map is read it is empty.
// The code of a name in the map, 0 when it is not there.
PVInt32 lookupCharEntity(const PVWChar* name);
// The first name the map gives for a code, or null.
const PVWChar* charEntityNameFor(PVInt32 code);
// Appends an entry (codes 1-0xFFFF; others are refused with false).
bool pvAddCharEntity(PVInt32 code, const PVWChar* name);
void pvClearCharEntityMap();
