#pragma once

#include "base/core/pvtypes.h"

// Small types shared by every phase of the parser.

// Element type id: 0 and up a declared element; the negative values below.
using ElementId = PVInt16;
inline constexpr ElementId kNoElement = -1;       // none; the pseudo root
inline constexpr ElementId kPcdataSymbol = -2;    // #PCDATA in content models
inline constexpr ElementId kRefusedElement = -9;  // refused by the application

// Index into the global attribute-definition list; -1 none.
using AttrIndex = PVInt16;
// An attribute no definition names that the element type takes as it is
// (a schema's attribute wildcard).
inline constexpr AttrIndex kAttrTakenAsGiven = -3;

// Entity kinds (a 32-bit code used throughout the parser).
enum EntityKind : PVInt32 {
  kEntityExternalText = 1,
  kEntitySubdoc = 2,
  kEntityDoctype = 3,
  kEntityNdata = 4,
  kEntityExternalCdata = 5,
  kEntityExternalSdata = 6,
  kEntityInternalText = 7,
  kEntityInternalCdata = 8,
  kEntityInternalSdata = 9,
  kEntityInternalPi = 10,
  kEntitySchema = 15,
};
inline bool entityKindIsExternal(PVInt32 kind) { return (kind >= 1 && kind <= 6) || kind == 15; }
// NDATA, CDATA and SDATA entities of a file: data the parser never reads.
inline bool entityKindIsExternalData(PVInt32 kind) { return kind >= kEntityNdata && kind <= kEntityExternalSdata; }

// Content kinds of elements.
enum ContentKind : PVInt32 {
  kContentMixed = 0,
  kContentElement = 1,
  kContentCdata = 2,
  kContentRcdata = 3,
  kContentAny = 4,
  kContentEmpty = 5,
  kContentAndGroup = 7,
};

// Message severities.
enum Severity : PVInt32 { kNotice = 0, kWarning = 1, kError = 2, kFatal = 3 };

// Special values returned by the character reader.
inline constexpr PVInt32 kEndOfInput = -1;
inline constexpr PVInt32 kEntityEnd = -2;
// "No character" of the reference readers: no character has this value
// (U+007F is a character a reference may name).
inline constexpr PVInt32 kNothingChar = -3;

struct AttrSpecList;         // attribute specification list (pvattrspec.h)
struct XmlAttrList;          // XML attribute list of a start tag (pvxmlattrs.h)
struct PVEntityDef;          // open-entity record (pventities.h)
struct MarkedSectionStatus;  // status record of a marked section (pvprolog.h)
