#pragma once

#include <string_view>

#include "parser/input/pvparsertypes.h"

// The document instance: what comes next, start and end tags with their
// short forms, character data with the record-end rules, references in
// content, and each element from its start through its content to its end.

enum MarkupClass : PVInt32 {
  kMarkupEndOfInput = -1,
  kMarkupStartTag = 1,
  kMarkupEndTag = 2,
  kMarkupData = 3,
  kMarkupPi = 5,
  kMarkupDeclaration = 6,
  kMarkupNullEndTag = 7,
  kMarkupEntityRef = 10,
  kMarkupSectionEnd = 11,
  kMarkupCharRef = 12,
  kMarkupEntityEnd = 13,
};

enum FollowClass : PVInt32 {
  kFollowAny = 0,
  kFollowNameStartOrDigit = 1,
  kFollowDeclarationStart = 2,
  kFollowNameStartOrTagc = 3,
  kFollowTagc = 4,
  kFollowNameStart = 5,
  kFollowNetEnabled = 6,
  kFollowHexDigit = 7,
};

// Markup declaration keywords after MDO.
enum MarkupKeyword : PVInt32 {
  kKeywordNone = -1,
  kKeywordEntity = 0,
  kKeywordDoctype = 1,
  kKeywordElement = 2,
  kKeywordAttlist = 3,
  kKeywordNotation = 4,
  kKeywordShortref = 5,
  kKeywordUsemap = 6,
  kKeywordLinktype = 7,
  kKeywordLink = 8,
  kKeywordSgml = 9,
  kKeywordComment = 10,
  kKeywordSection = 11,
};

PVInt32 classifyNext();
bool matchDelimiter(std::u16string_view delimiter, PVInt32 follow);
// Characters consumed when the input continues with the whole text, else 0
// with everything pushed back.
PVInt32 consumeChars(std::u16string_view text);
void pushBackChars(const PVInt32* text, PVInt32 count);
PVInt32 markupKeyword();
bool matchMdo();
void unreadMdo();

ElementId readStartTag(bool* xmlEmptyElement);
// Whether the document read puts white space before the "/>" of its
// empty-element tags, as its first such tag does; false when it has none.
bool emptyElementTagsSpaced();
bool readEndTag(PVInt32 markupClass, bool implied);
// A reference in content to a data entity (external NDATA, CDATA or SDATA,
// internal CDATA or SDATA) is handed to the application, and the entity is
// then opened with nothing to read; a SUBDOC reference ends the parse. True
// when the entity was of such a kind.
bool deliverDataEntity(PVEntityDef* entity);
// `startTagAhead`: the caller has just classified the markup ahead as a start tag.
ElementId nextStartElement(bool* explicitStart, bool startTagAhead = false);
bool startNextElement(ElementId element, bool explicitStart);
void parseElement(ElementId element, bool explicitStart);
void endCurrentElement(bool implied);
void parseFragmentTop();
// Reads content up to its end, the elements nested in it included.
void parseMixedContent();
// True when an LF is held back at the end of the run.
bool readData(bool heldLf);
void captureElementText(PVInt32 codePoint);
void captureElementTextRun(const PVWChar* text, PVInt32 count);
// Clears the instance reader's own per-parse state.
void resetInstanceState();
