#pragma once

#include "parser/input/pvparsertypes.h"

#include <cstddef>
#include <string>

// The parser's one reporter: a message has a code, a severity (pvparsertypes.h),
// a location and a text; it goes to the reportMessage callback, and a fatal
// one ends the parse with SGMLParserError.

// The code of the tree builder's own message past the parser's: a start tag
// whose attribute values an element cannot hold.
inline constexpr PVInt32 kSgmlValuesTooLong = 206;

// True to go on. Never returns for severity 3.
bool sgmlReport(PVInt32 code, const PVWChar* text, PVInt32 severity);
inline bool sgmlMessage(PVInt32 code, const PVWChar* text, PVInt32 severity) {
  return sgmlReport(code, text, severity);
}
// Severity 2 for a problem the parser has stepped around: the parse goes on
// even inside a general entity (where other errors end it).
bool sgmlReportRecovered(PVInt32 code, const PVWChar* text);
[[noreturn]] void sgmlFatalError(PVInt32 code, const PVWChar* text);
// Fatal message 198 for a table of the document type that holds no more
// entries than its index type counts: the table's name and its limit.
[[noreturn]] void sgmlTableLimit(const PVWChar* table, std::size_t limit);

// While a declaration from outside the document is tried, a fatal error
// throws this (reporting nothing) instead of ending the parse, so that the
// caller can restore the parser and try the next declaration.
struct SgmlTrialRejected {
  PVInt32 code;
};
class SgmlTrialScope {
public:
  SgmlTrialScope();
  ~SgmlTrialScope();
  SgmlTrialScope(const SgmlTrialScope&) = delete;
  SgmlTrialScope& operator=(const SgmlTrialScope&) = delete;
};
// Severity 2; the text, a new line, and auxiliary text 153 naming the name.
bool sgmlReportWithName(PVInt32 code, const PVWChar* text, const PVWChar* name);

void sgmlNoteImpliedStart(ElementId element);
void sgmlNoteImpliedEnd(ElementId element);
void sgmlNoteRefusedEnd(const PVWChar* name);
void sgmlNoteRefusedStart(const PVWChar* text);
void sgmlNoteChangedStartTag(ElementId element, AttrSpecList* attributes);

// True to go on; a refusal ends the parse silently (code 204).
bool sgmlConfirm(PVInt32 textId, const PVWChar* text);
PVInt32 sgmlGetMessagePosition();

// Where the next message is located when it differs from the current position
// (attribute value start for 51/123, xmlns attribute for 118/119, element text for 124).
void sgmlSetAttributeValuePosition(PVInt32 position);
void sgmlSetXmlnsPosition(PVInt32 position);
void sgmlSetElementTextPosition(PVInt32 position);

// A place in the input as messages name it.
struct SgmlPlace {
  PVInt32 position = 0;
  PVInt32 line = 0;
  PVInt32 column = 0;
};
SgmlPlace sgmlCurrentPlace();
// The place the next message names instead of the current one (a problem
// of an element's content found at its end is told at its start tag);
// taken by that message. Null takes a place back that no message took.
void sgmlSetNextMessagePlace(const SgmlPlace* place);

// Resource text 8100 + n.
const PVWChar* sgmlAuxText(PVInt32 n);
// An auxiliary text with its inserts (%1, %2, %3) filled.
std::u16string sgmlFormatAux(PVInt32 n, const PVWChar* a = nullptr, const PVWChar* b = nullptr,
                             const PVWChar* c = nullptr);
// Resets the message state (error-seen flag, last fatal code, positions).
void sgmlResetMessages();
