#pragma once

#include "base/core/pvtypes.h"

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
// "&#" with the decimal code and ";": the form every SGML declaration reads
// (same buffer).
const PVWChar* decimalCharRef(PVInt32 code);
// "&lt;", "&gt;" or "&amp;" for the SGML set, else null (same buffer).
const PVWChar* predefinedEntityRef(PVInt32 code);
// The code of a predefined name (SGML set when sgmlOnly, else the XML set
// that adds quot and apos); 0 when not there. Case-sensitive.
PVInt32 predefinedEntityCode(const PVWChar* name, bool sgmlOnly);
// ERO, name and REFC in the reference buffer.
const PVWChar* pvEntityRefText(const PVWChar* name);

// The character-entity map: entity names for characters, in file order.
// The first look-up reads the installation's map (base/pvcharentmap.h).
// The code of a name in the map, 0 when it is not there.
PVInt32 lookupCharEntity(const PVWChar* name);
// The first name the map gives for a code, or null.
const PVWChar* charEntityNameFor(PVInt32 code);
// Appends an entry (codes 1-0xFFFF; others are refused with false).
bool pvAddCharEntity(PVInt32 code, const PVWChar* name);
// Empties the table (it stays set: look-ups find nothing and read no file).
void pvClearCharEntityMap();
// Unsets the table: the next look-up reads the map's file again.
void pvResetCharEntityMap();

// A source of bytes for the UTF-8 decoder: the next byte, negative at the end.
class PVByteReader {
public:
  virtual ~PVByteReader() = default;
  virtual PVInt32 NextByte() = 0;
};
using PVNextByteFunction = PVInt32 (*)(void* context);

// The next character of UTF-8 bytes (continuation bytes are taken on trust;
// four-byte forms give code points above 0xFFFF), -1 at the end, also when
// the end cuts a character short.
PVInt32 pvDecodeUtf8Char(PVByteReader& reader);
// The same over a function; -1 for a null function.
PVInt32 pvDecodeUtf8CharFrom(PVNextByteFunction nextByte, void* context);

// Output encoding codes 1-6 and the four-way choice of encodings: 0 for the
// single-byte codes 1-3, 1 UTF-8 (4), 2 UTF-16LE (5), 3 UTF-16BE (6); -1
// for other codes.
PVInt32 encodingChoiceOf(PVInt32 encodingCode);
// 2 (ISO-8859-1) for choice 0, 4, 5 and 6 for choices 1-3, 0 otherwise.
PVInt32 encodingOfChoice(PVInt32 choice);
