#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "parser/input/pvparsertypes.h"

struct SgmlPlace;

// A stretch of an attribute value that the text of an SDATA entity gave:
// ESIS keeps it apart from the characters around it.
struct SdataSpan {
  PVUInt32 start = 0;
  PVUInt32 length = 0;
  std::u16string entity;  // the SDATA entity's name
};

// One entry per attribute definition of the element, in definition order.
// A plain record: the entries of a tag that gives nothing are copied whole
// from those of the element's last such tag.
struct AttrSpecEntry {
  AttrIndex attribute = -1;     // index of the definition
  PVUInt8 notSpecified = 1;     // 1 until the tag gives a value
  PVUInt8 emptyDefault = 0;     // the empty default of IMPLIED, CONREF or unavailable CURRENT
  PVUInt16 position = 0;        // 1-based place of the specification in the tag, 0 when not given
  const PVWChar* value = nullptr;  // null when there is none (REQUIRED not given)
  PVUInt32 offset = 0;          // of a given value in the list's text buffer
  PVUInt8 given = 0;            // the value comes from the tag
  PVUInt32 sdataCount = 0;      // SDATA text within a CDATA value: spans of the list's
  PVUInt32 sdataFirst = 0;      // sdata from this index, in order

  void Reset() { *this = AttrSpecEntry(); }
};

// The attribute specification list of one start tag. Values point into the
// list's text buffer or into the rule tables; the application copies what it
// keeps during appStartElement.
struct AttrSpecList {
  std::vector<AttrSpecEntry> entries;
  std::vector<PVWChar> text;  // given values, each null-terminated
  std::vector<SdataSpan> sdata;  // the entries' SDATA spans
  XmlAttrList* xmlAttributes = nullptr;
  std::deque<std::u16string> expandedDefaults;  // SGML defaults whose references were replaced
  // The element whose entries are not filled in yet: when all its attributes
  // default to nothing, a tag that gives none needs no entry at all. The
  // entries stay empty until completeAttrSpecList or the first value given.
  ElementId pendingElement = kNoElement;
};

// Result of a token check: code 61, the message and the offending position.
struct TokenCheckResult {
  PVInt32 code = 61;
  std::u16string message;
  PVInt32 position = 0;
};

// Tag flags of the start tag being read.
extern bool gNotationSpecified;
extern bool gStartTagChanged;
extern PVInt32 gSpecificationCount;

AttrSpecList* newAttrSpecList(PVInt32 capacity, const char* label);
AttrSpecList* growAttrSpecList(AttrSpecList* list, PVInt32 capacity, const char* label);
void freeAttrSpecList(AttrSpecList* list);
// The list reused for every start tag.
AttrSpecList* globalAttrSpecList();

// Null when the element has no attribute definitions.
AttrSpecList* initAttrSpecList(AttrSpecList* list, ElementId element, bool lastOnly);
void growForUndeclared(AttrSpecList* list, ElementId element);
// Fills in the entries a list left pending, for readers of every entry
// (defaults and implied ones too); values already given stay.
void completeAttrSpecList(AttrSpecList* list);
AttrSpecList* readAttrSpecList(ElementId element, AttrSpecList* list, bool defaultsOnly);
// Where the specification at `position` (AttrSpecEntry::position) of the
// start tag read last begins; null when the tag has no such specification.
const SgmlPlace* attrSpecificationPlace(PVUInt16 position);
// Whether the start tag's XML attribute list holds an attribute its element
// does not declare: the tree then keeps the list beside the tag's values.
bool startTagKeptUndeclared();
// readAttrSpecList, the values given checked in validating mode; with
// `tagClosed` for a tag already taken with its close, which gave no
// specification (nothing more is read).
AttrSpecList* readAttrSpecListAndCheck(ElementId element, AttrSpecList* list, bool defaultsOnly,
                                       bool tagClosed = false);
// Reads a value (the input is at its first character or quote) into value;
// with sdata, the stretches of a CDATA value that SDATA entities gave.
void readAttributeValue(std::u16string& value, const PVWChar* attributeName, PVInt32 declaredValue,
                        PVInt32 defaultKind, std::vector<SdataSpan>* sdata = nullptr);

// Token classes: 1 name, 2 number, 3 name token, 4 number token.
PVInt32 tokenClassOf(PVInt32 declaredValue);
const TokenCheckResult* checkAttributeTokens(const PVWChar* value, PVInt32 tokenClass, bool fold,
                                             bool report, const PVWChar* attributeName);
// The first token of the value that breaks its type's class, nothing
// reported. The value is split at separators; with `singleTokenTypesWhole`
// only a list type's is, and another type's value must be one token.
const TokenCheckResult* findBadToken(const PVWChar* value, PVInt32 declaredValue, PVInt32 positionBase,
                                     const PVWChar* attributeName, bool singleTokenTypesWhole);
// findBadToken, the failure reported (message 61) in validating mode.
const TokenCheckResult* checkTokenList(const PVWChar* value, PVInt32 declaredValue,
                                       PVInt32 positionBase, const PVWChar* attributeName);

const PVWChar* currentAttributeValue(ElementId element, AttrIndex attribute);
void setCurrentAttributeValue(ElementId element, AttrIndex attribute, const PVWChar* value);
void freeCurrentAndIdLists();
void checkIdValue(const PVWChar* value, PVInt32 declaredValue, ElementId element);
// Message 93 for every IDREF left without its ID.
void reportUndefinedIdrefs();

PVWChar pickQuoteChar(const PVWChar* value);
// The specified attributes in tag order, for messages; buffer of at least 1024.
void formatAttrSpecList(PVWChar* buffer, ElementId element, AttrSpecList* list);
// The SDATA spans of an entry's value, in order.
inline std::span<const SdataSpan> attrSpecSdata(const AttrSpecList& list, const AttrSpecEntry& entry) {
  return std::span<const SdataSpan>(list.sdata).subspan(entry.sdataFirst, entry.sdataCount);
}
// The value of an entry (the empty string when there is none).
inline const PVWChar* attrSpecValue(const AttrSpecEntry& entry) { return entry.value ? entry.value : u""; }
