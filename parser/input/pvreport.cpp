// The parser's message reporter, notices and confirmations.
#include "parser/input/pvreport.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "parser/instance/pvattrspec.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvfirsterror.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/instance/pvxmlsyntax.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvprintf.h"
#include "platform/ui/pvmessageboxes.h"

#include <optional>
#include <string>
#include <utility>

PVInt32 gFirstErrorLine = 0;
PVInt32 gFirstErrorColumn = 0;

namespace {

bool gFirstErrorListed = false;

}  // namespace

namespace {

constexpr std::size_t kMessageLimit = 1024;
constexpr PVInt32 kTextTableLimit = 63160;

PVInt32 gMessagePosition = 0;
PVInt32 gAttributeValuePosition = 0;
PVInt32 gXmlnsPosition = 0;
PVInt32 gElementTextPosition = 0;
std::optional<SgmlPlace> gNextMessagePlace;

int gTrialDepth = 0;

bool isSilentCode(PVInt32 code) { return code == 0 || code == 201 || code == 203 || code == 204; }

// Errors are always reported; a notice or warning only when its receiver keeps it.
bool receiverKeeps(PVInt32 severity) {
  auto keeps = gParserCallbacks.keepsMessage;
  return severity >= kError || !keeps || keeps(severity);
}

// A notice reaches its receiver: nothing silences it and the receiver keeps it.
bool noticeKept() { return !gQuietMode && receiverKeeps(kNotice); }

std::u16string resourceText(PVInt32 id) { return pvLoadMessage(static_cast<PVUInt16>(id)); }

template <class... A>
std::u16string formatResource(PVInt32 id, const A&... args) {
  std::u16string out;
  return pvFormatMessageString(out, static_cast<PVUInt16>(id), args...);
}

void cut(std::u16string& text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
}

PVInt32 positionFor(PVInt32 code) {
  switch (code) {
    case 51:
    case 123:
      return gAttributeValuePosition;
    case 118:
    case 119:
      return gXmlnsPosition;
    case 124:
      return gElementTextPosition;
    default:
      return sgmlCurrentPosition();
  }
}

// A document's chapter files have lines of their own: a message inside one
// names the file with the line.
const PVWChar* chapterFileName() {
  const PVEntityDef* chapter = innermostExternalTextEntity();
  return chapter && chapter->fileName && *chapter->fileName ? chapter->fileName : nullptr;
}

std::u16string locationText(const SgmlPlace& place) {
  PVInt32 phase = parsePhase();
  if (phase == kPhaseExternalDtd)
    return formatResource(8000, place.line, innermostEntityName());
  if (const PVWChar* file = chapterFileName()) return formatResource(8000, place.line, file);
  std::u16string where = formatResource(8002, place.line, place.column);
  PVInt32 wrapper = phase >= 0 && phase <= 6 ? 8003 + phase : 8010;
  return formatResource(wrapper, where);
}

std::u16string messageText(PVInt32 code) {
  if (code >= 1 && code <= 129) return resourceText(8399 + code);
  if (code >= 190 && code <= 205) return resourceText(8360 + code);
  if (code == kSgmlValuesTooLong) return resourceText(63180);
  return formatResource(8011, code);
}

// The open entities, innermost first, when any besides DTD and schema entities are open.
std::u16string openEntitiesText() {
  std::u16string list;
  if (!documentEntitiesOpen()) return list;
  for (PVInt32 i = openEntityDepth() - 1; i >= 0; --i) {
    const PVEntityDef* e = openEntityAt(i);
    std::u16string kind = e->external ? resourceText(8018) : u"";
    list += formatResource(list.empty() ? 8016 : 8017, kind, e->name ? e->name : u"");
  }
  list += u".";
  cut(list, kMessageLimit);
  return list;
}

// In XML every well-formedness error is fatal where it is found, so what
// remains at severity 2 is a validity error.
bool validityErrorInChapter(PVInt32 severity) {
  return severity == kError && xmlSyntaxChecks() && innermostExternalTextEntity();
}

[[noreturn]] void endParse(PVInt32 code) {
  gLastFatalCode = code;
  closeAllInput();
  sgmlCleanupParser();
  Failure* failure = new SGMLParserError(code);
  pvSetFailure(failure);
  throw failure;
}

}  // namespace

namespace {

// insideEntityEnds: an error inside a general entity ends the parse.
bool reportMessage(PVInt32 code, const PVWChar* text, PVInt32 severity, bool insideEntityEnds) {
  if (severity > kNotice) gErrorSeen = true;
  if (severity >= kFatal) gLastFatalCode = code;
  // Where the document's text went wrong; a DTD's lines are another file's.
  const std::optional<SgmlPlace> given = std::exchange(gNextMessagePlace, std::nullopt);
  const SgmlPlace place = given ? *given : SgmlPlace{positionFor(code), sgmlCurrentLine(), sgmlCurrentColumn()};
  const bool listed = !isSilentCode(code) && !gQuietMode && receiverKeeps(severity);
  // The first error the messages list wins over one they do not show.
  if (severity >= kError && parsePhase() != kPhaseExternalDtd &&
      (gFirstErrorLine == 0 || (listed && !gFirstErrorListed))) {
    gFirstErrorLine = place.line;
    gFirstErrorColumn = place.column;
    gFirstErrorListed = listed;
  }
  gMessagePosition = place.position;
  if (listed) {
    std::u16string message = locationText(place) + messageText(code);
    cut(message, kMessageLimit);
    std::u16string entities;
    // A problem inside a general entity cannot be recovered from: the
    // entities are listed and the parse ends. An XML document's validity
    // errors leave its markup whole, so one inside a chapter file is
    // listed and the document opens as with the same error in its own text.
    if (parsePhase() != kPhaseExternalDtd && severity >= kError) {
      entities = openEntitiesText();
      if (!entities.empty() && insideEntityEnds && !validityErrorInChapter(severity)) severity = kFatal;
    }
    std::u16string inserted = text ? text : u"";
    cut(inserted, kMessageLimit);
    auto report = gParserCallbacks.import.reportMessage;
    bool goOn = !report || report(code, severity, gMessagePosition, 0, message.c_str(),
                                  text ? inserted.c_str() : nullptr,
                                  entities.empty() ? nullptr : entities.c_str());
    if (!goOn) endParse(code);
  }
  if (severity >= kFatal) endParse(code);
  return true;
}

}  // namespace

bool sgmlReport(PVInt32 code, const PVWChar* text, PVInt32 severity) { return reportMessage(code, text, severity, true); }

bool sgmlReportRecovered(PVInt32 code, const PVWChar* text) { return reportMessage(code, text, kError, false); }

SgmlTrialScope::SgmlTrialScope() { ++gTrialDepth; }
SgmlTrialScope::~SgmlTrialScope() { --gTrialDepth; }

void sgmlFatalError(PVInt32 code, const PVWChar* text) {
  if (gTrialDepth > 0) throw SgmlTrialRejected{code};
  sgmlReport(code, text, kFatal);
  endParse(code);
}

void sgmlTableLimit(const PVWChar* table, std::size_t limit) {
  sgmlFatalError(198, formatResource(kTextTableLimit, table, static_cast<PVInt32>(limit)).c_str());
}

bool sgmlReportWithName(PVInt32 code, const PVWChar* text, const PVWChar* name) {
  std::u16string full = text ? text : u"";
  if (name) full += u"\n" + sgmlFormatAux(153, name);
  return sgmlReport(code, full.c_str(), kError);
}

namespace {

std::u16string elementNameOf(ElementId element) {
  auto nameOf = gParserCallbacks.element.elementName;
  std::u16string name = nameOf && element >= 0 ? nameOf(element) : u"";
  cut(name, 127);
  return name;
}

}  // namespace

// Documents that omit tags imply one at almost every element: the tag's
// text is made only when the notice will be kept.
void sgmlNoteImpliedStart(ElementId element) {
  if (!noticeKept()) return;
  sgmlReport(106, (u"<" + elementNameOf(element) + u">").c_str(), kNotice);
}

void sgmlNoteImpliedEnd(ElementId element) {
  if (!noticeKept()) return;
  sgmlReport(107, (u"</" + elementNameOf(element) + u">").c_str(), kNotice);
}

void sgmlNoteRefusedEnd(const PVWChar* name) {
  std::u16string n = name ? name : u"";
  cut(n, 127);
  sgmlReport(108, (u"</" + n + u">").c_str(), kWarning);
}

void sgmlNoteRefusedStart(const PVWChar* text) {
  sgmlReport(109, text ? text : capturedToken(), kWarning);
}

void sgmlNoteChangedStartTag(ElementId element, AttrSpecList* attributes) {
  if (gParseOptions.validating) return;
  PVWChar formatted[1024] = {0};
  if (attributes) formatAttrSpecList(formatted, element, attributes);
  auto part = [](std::u16string text) {
    cut(text, 255);
    return text;
  };
  std::u16string attrs = part(formatted);
  std::u16string text = u"from \"" + part(capturedToken()) + u"\" to \"" + part(gDelims.stago) +
                        part(elementNameOf(element)) + (attrs.empty() ? u"" : u" ") + attrs +
                        part(gDelims.tagc) + u"\"";
  sgmlReport(110, text.c_str(), kWarning);
}

bool sgmlConfirm(PVInt32 textId, const PVWChar* text) {
  if (gQuietMode) return true;
  std::u16string question = textId == 8032 || textId == 8033 ? formatResource(textId, gQuantity.taglvl)
                                                             : resourceText(textId);
  std::u16string full = gParseOptions.validating ? formatResource(8014, question)
                                                 : formatResource(8013, question, sgmlCurrentLine());
  if (text) full += u"\n" + std::u16string(text);
  if (pvConfirmRefused(full.c_str(), u"Continue", nullptr)) endParse(204);
  return true;
}

PVInt32 sgmlGetMessagePosition() { return gMessagePosition; }
void sgmlSetAttributeValuePosition(PVInt32 position) { gAttributeValuePosition = position; }
void sgmlSetXmlnsPosition(PVInt32 position) { gXmlnsPosition = position; }
void sgmlSetElementTextPosition(PVInt32 position) { gElementTextPosition = position; }

SgmlPlace sgmlCurrentPlace() { return {sgmlCurrentPosition(), sgmlCurrentLine(), sgmlCurrentColumn()}; }
void sgmlSetNextMessagePlace(const SgmlPlace* place) {
  if (place)
    gNextMessagePlace = *place;
  else
    gNextMessagePlace.reset();
}

const PVWChar* sgmlAuxText(PVInt32 n) { return pvLoadMessage(static_cast<PVUInt16>(8100 + n)); }

std::u16string sgmlFormatAux(PVInt32 n, const PVWChar* a, const PVWChar* b, const PVWChar* c) {
  return formatResource(8100 + n, a ? a : u"", b ? b : u"", c ? c : u"");
}

void sgmlResetMessages() {
  gErrorSeen = false;
  gLastFatalCode = 0;
  gFirstErrorLine = 0;
  gFirstErrorColumn = 0;
  gFirstErrorListed = false;
  gMessagePosition = gAttributeValuePosition = gXmlnsPosition = gElementTextPosition = 0;
  gNextMessagePlace.reset();
}
