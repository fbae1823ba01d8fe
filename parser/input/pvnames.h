#pragma once

#include "parser/input/pvparsertypes.h"

#include <cstddef>
#include <string_view>

// Names, literals, separators and references: the small readers every phase
// of the parser is built from.

// ---- Names and tokens ----------------------------------------------------------
// isXmlNameChar, with ASCII answered from a table of its own.
bool continuesName(PVInt32 c);
// isXmlNameStart, with ASCII answered from a table of its own.
bool startsName(PVInt32 c);
// Those tables: the ASCII characters that continue a name, and that begin one.
struct PVAsciiSet;
const PVAsciiSet& asciiNameChars();
const PVAsciiSet& asciiNameStartChars();
// Whether `text` is a name: a name start, then name characters (no length limit).
bool isNameText(std::u16string_view text);
// Each reads into a buffer of at least NAMELEN + 1 characters (limit + 1 for
// readNameToken) and returns the length; 0 consumes nothing.
PVInt32 readName(PVWChar* buffer, bool fold);
PVInt32 readNumber(PVWChar* buffer);
PVInt32 readNameToken(PVWChar* buffer, bool fold, PVInt32 limit);
PVInt32 readNameTokenNamelen(PVWChar* buffer, bool fold);
// Takes `open`, a name and `close` where they stand plain in the input, the
// name left in the buffer as readName leaves it; its length, 0 with nothing
// taken where they are to be read the general way.
PVInt32 takeNameBetween(std::u16string_view open, PVWChar close, PVWChar* buffer, bool fold);
PVInt32 readKeyword(PVWChar* buffer);  // always folded to upper case
bool lastKeywordWasFolded();           // the last keyword read had lower-case letters
void expectKeyword(const PVWChar* keyword, PVInt32 errorCode);
PVInt32 readUntil(PVWChar* buffer, PVInt32 limit, PVInt32 endChar);
bool isMinimumDataChar(PVInt32 c);
void checkLiteralLength(PVInt32 length, const PVWChar* what);
// Position of c in the first count characters, or -1.
PVInt32 findChar(const PVWChar* text, PVInt32 count, PVWChar c);

// ---- Separators ----------------------------------------------------------------
enum SeparatorStep : PVInt32 {
  kStepNone = 0,
  kStepWhitespace = 1,
  kStepParameterEntity = 2,
  kStepEntityEnd = 3,
  kStepComment = 4,
  kStepCommentDeclaration = 5,
  kStepProcessingInstruction = 6,
  kStepMarkedSection = 7,
  kStepMarkedSectionEnd = 8,
};
bool isSeparatorChar(PVInt32 c);
bool skipWhitespace();
PVInt32 psStep();
PVInt32 psOrCommentStep();
PVInt32 skipSeparators();
void requireSeparator();
PVInt32 skipParameterSeparators(bool allowEnd);
PVInt32 dsStep();
PVInt32 skipDeclarationSeparators();

// ---- Literals ------------------------------------------------------------------
// LIT or LITA when the input continues with it (nothing consumed), else 0.
PVInt32 literalDelimiterNext();
PVInt32 readMinimumLiteral(PVWChar* buffer);
// A new pvMalloc block with the literal's text; the caller frees it.
// With attributeDefault, the literal is an XML attribute default: "%" is data,
// "<" is refused and the general entities it names are checked.
PVWChar* getParameterLiteral(PVInt32 ignored, bool expand, bool attributeDefault = false);

// ---- References ----------------------------------------------------------------
PVInt32 requireRefc();
// Reads "&name;" and gives the entity to use, or null. The application is
// told of the reference (mapEntity) unless the reference is only checked.
PVEntityDef* referenceGeneralEntity(bool tellApplication = true);
// Message 21 for a reference to a general entity declared nowhere, at
// severity 2: the validating parse goes on.
void reportUndeclaredEntity(const PVWChar* name);
// Where a short reference taken with its delimiter is in progress, its
// entity's name is put where reading the reference would put it (folded
// alike); false, and nothing put, where none is.
bool nameShortRefTakenWithDelimiter();
// Whether reading back a reference to `entity` (isNameText: `entityIsName`)
// finds the entity's name, shorter than NAMELEN, alone between an ERO and a
// REFC of one character each, so that it can be taken without reading it.
bool referenceReadsAsBareName(std::u16string_view entity, bool entityIsName);
PVInt32 referenceParameterEntity(PVWChar* buffer);
PVInt32 readCharacterReference(PVWChar* buffer);
PVInt32 referenceValue(const PVWChar* text);
// The reference text ("x" and hexadecimal digits, or decimal digits) names a value above U+10FFFF.
bool referenceOverflows(const PVWChar* text);

// Text of the reference last read by readCharacterReference ("x41", "65").
const PVWChar* lastCharacterReferenceText();

