#include "parser/instance/pvinstance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/core/pvmessages.h"
#include "parser/input/pvaheadwindow.h"
#include "parser/instance/pvattrspec.h"
#include "parser/dtd/pvautomaton.h"
#include "parser/instance/pvcdatacontent.h"
#include "parser/dtd/pvdtddecls.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvshortrefs.h"
#include "parser/dtd/pvstatemachine.h"
#include "parser/instance/pvxmlattrs.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/text/pvutf.h"

namespace {

constexpr std::size_t kDataBufferSize = 512;
// The most units one run of data takes from the input at a time.
constexpr std::size_t kDataRunSize = 256;

// The start tag just read was an XML empty-element tag of an EMPTY element.
bool gXmlEmptyElement = false;
// Nothing but the start tag has been read in the current element yet: a
// record end here is not data.
bool gAtRecordStart = false;
bool gDocumentTypeAsked = false;
// How the document's empty-element tags close, "<br />" or "<br/>": the
// first one whose text is at hand tells (an XHTML page keeps the space for
// the browsers that read it as HTML).
enum class EmptyTagClose { kUnseen, kSpaced, kPlain };
EmptyTagClose gEmptyTagClose = EmptyTagClose::kUnseen;

// What is kept of each open element's start: the depth of open entities
// there (in XML an element ends in the entity it started in) and, in a parse
// that knows namespaces, where the name its tag was written with ends in
// gOpenTagNames (an implied start writes none). An end tag that repeats the
// written name closes the open element without looking the name up again.
struct OpenTag {
  PVInt32 entityDepth = 0;
  std::size_t nameEnd = 0;
};
std::vector<OpenTag> gOpenTags;
std::u16string gOpenTagNames;
// The name of the start tag read last, until its element starts.
std::u16string gPendingStartName;

void pushOpenTag(std::u16string_view writtenName) {
  gOpenTagNames.append(writtenName);
  gOpenTags.push_back(OpenTag{openEntityDepth(), gOpenTagNames.size()});
}

void popOpenTag() {
  if (gOpenTags.empty()) return;
  gOpenTags.pop_back();
  gOpenTagNames.resize(gOpenTags.empty() ? 0 : gOpenTags.back().nameEnd);
}

// The name the open element's start tag was written with; empty where none
// was kept.
std::u16string_view openTagWrittenName() {
  if (gOpenTags.empty()) return {};
  const std::size_t begin = gOpenTags.size() > 1 ? gOpenTags[gOpenTags.size() - 2].nameEnd : 0;
  return std::u16string_view(gOpenTagNames).substr(begin, gOpenTags.back().nameEnd - begin);
}

// The markup that ended the last data run, as classifyNext found it there,
// and where the input stood: the content loop that reads it next takes it
// instead of classifying the same characters again, as long as the input
// has not moved.
struct MarkupAhead {
  PVInt32 markup = kMarkupData;  // kMarkupData: nothing kept
  const void* text = nullptr;
  PVInt32 position = 0, entityDepth = 0;
};
MarkupAhead gMarkupAhead;

// Element text capture for elements whose text the application checks.
std::u16string gElementText;
bool gCapturingText = false;
PVInt32 gElementTextPosition = 0;

ImportFunctions& imp() { return gParserCallbacks.import; }
ElementManagerFunctions& em() { return gParserCallbacks.element; }
bool validating() { return gParseOptions.validating; }
bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }

bool isHexDigit(PVInt32 c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool followMatches(PVInt32 follow, PVInt32 c) {
  switch (follow) {
    case kFollowAny: return true;
    case kFollowNameStartOrDigit: return startsName(c) || isSgmlDigit(c);
    case kFollowDeclarationStart: return c == u'-' || startsName(c) || c == u'>' || c == u'[';
    case kFollowNameStartOrTagc: return startsName(c) || (gShortTag && c == gDelims.tagc[0]);
    case kFollowTagc: return c == u'>';
    case kFollowNameStart: return startsName(c);
    case kFollowNetEnabled: return imp().innermostNetEnabled() != kNoElement;
    case kFollowHexDigit: return isHexDigit(c);
    default: return false;
  }
}

void deliverCharacters(const PVWChar* text, std::size_t count) {
  if (count == 0) return;
  if (gParserCallbacks.app.appCharacters) gParserCallbacks.app.appCharacters(text, static_cast<PVInt32>(count));
  if (gCapturingText) captureElementTextRun(text, static_cast<PVInt32>(count));
}

void deliverLf() {
  PVWChar lf = u'\n';
  deliverCharacters(&lf, 1);
}

// A record end that is no data is white space between markup, as the one
// after a start tag is: the tree keeps it there, so that the text written
// back reads as the same content.
void reportSeparatorLf() {
  PVWChar lf = u'\n';
  if (imp().separatorWhitespace) imp().separatorWhitespace(&lf, 1);
}

// A record end held back and then found to be no data: the last one before
// an end, or one before an implied start tag.
void dropHeldLf(bool& heldLf) {
  if (heldLf) reportSeparatorLf();
  heldLf = false;
}

// A data-like entity reference in content: kinds that deliver no markup.
bool isDataLikeEntity(PVInt32 kind) {
  return kind == kEntitySubdoc || kind == kEntityNdata || kind == kEntityExternalCdata ||
         kind == kEntityExternalSdata || kind == kEntityInternalCdata || kind == kEntityInternalSdata;
}

// The entity that the reference ahead names, as declared, looked at without
// reading the reference (a short reference taken with its delimiter names it).
PVDeclaredEntity entityAhead() {
  if (pendingEntity()) return {};
  if (nameShortRefTakenWithDelimiter()) return declaredEntity(gEntityName);
  startRollback();
  const bool foldEntity = gSGMLDec && gSGMLDec->namecaseEntity;
  const PVInt32 length = consumeChars(gDelims.ero) ? readName(gEntityName, foldEntity) : 0;
  rollback();
  return length > 0 ? declaredEntity(gEntityName) : PVDeclaredEntity{};
}

// A record end held before a reference is data when data or an element
// follows it in the entity: a data entity, or a text entity that neither is
// empty nor begins with an end tag. The entity that a short reference stands
// for is read as if written in its place, so its text decides as it is read.
bool dataFollowsInEntityAhead() {
  const PVDeclaredEntity entity = entityAhead();
  if (isDataLikeEntity(entity.kind)) return true;
  if (shortRefReferenceInProgress()) return false;
  if (entity.kind == kEntityExternalText) return true;
  return entity.kind == kEntityInternalText && !entity.text.empty() &&
         entity.text.substr(0, gDelims.etago.size()) != gDelims.etago;
}

// XML has no record ends: a line feed held back at the end of a data run is
// data where it stands, before the markup that follows it.
void deliverHeldXmlLf(bool& heldLf) {
  if (!heldLf || sgmlDocument()) return;
  deliverLf();
  heldLf = false;
}

void handleEntityReference(bool& heldLf) {
  // A record end that is data comes before the entity's content: it is
  // handed on before the application hears of the reference.
  deliverHeldXmlLf(heldLf);
  if (heldLf && dataFollowsInEntityAhead()) {
    deliverLf();
    heldLf = false;
  }
  PVEntityDef* entity = referenceGeneralEntity();
  if (!entity) return;
  if (isDataLikeEntity(entity->kind) && entity->length > 0 && !imp().textAllowedHere()) {
    setPendingEntity(entity);
    return;
  }
  if (!deliverDataEntity(entity) && entity->kind == kEntityInternalPi) {
    if (gParserCallbacks.app.appProcessingInstruction) {
      std::u16string text(static_cast<const PVWChar*>(entity->text ? entity->text : u""),
                          static_cast<std::size_t>(std::max(entity->length, 0)));
      gParserCallbacks.app.appProcessingInstruction(text.c_str());
    }
    entity->length = 0;
  }
  openEntity(entity);
}

void handleCharacterReference() {
  if (!imp().textAllowedHere()) return;
  PVInt32 value = readCharacterReference(nullptr);
  if (value == kNothingChar || !validating()) return;
  imp().doTextTrans();
  if (value > 0xFFFF) {
    if (gParserCallbacks.app.appSpecialCharacter) gParserCallbacks.app.appSpecialCharacter(static_cast<PVUInt32>(value));
    return;
  }
  PVWChar unit = static_cast<PVWChar>(value);
  deliverCharacters(&unit, 1);
}

void lookForDocumentType() {
  if (gDocumentTypeAsked || gDoctypeSeen || gRulesLoaded) return;
  gDocumentTypeAsked = true;
  if (imp().hasDocumentType && !imp().hasDocumentType()) askForDtd();
}

// The name of an element for messages.
const PVWChar* nameOf(ElementId element) { return element >= 0 ? em().elementName(element) : u""; }

ElementId emptyStartTagElement() {
  if (gOmitTag) {
    ElementId top = imp().topElement();
    return imp().elementStackEmpty() || top < 0 ? gDocumentElement : top;
  }
  ElementId current = imp().currentElement ? imp().currentElement() : kNoElement;
  return (current == kNoElement || current == static_cast<ElementId>(0xFFFF)) ? gDocumentElement : current;
}

// After the attributes: "/>", NET, or an unclosed tag (TAGC is taken by the caller).
// The tag just closed by "/>" as the capture holds it tells how the
// document writes such tags; a tag the capture does not hold whole (in an
// entity, or past its length) tells nothing.
void noteEmptyTagClose() {
  if (gEmptyTagClose != EmptyTagClose::kUnseen) return;
  const std::u16string_view tag = capturedToken();
  if (tag.size() < 4 || !tag.ends_with(u"/>") || tag[0] != u'<') return;
  gEmptyTagClose = isXmlWhite(tag[tag.size() - 3]) ? EmptyTagClose::kSpaced : EmptyTagClose::kPlain;
}

void readStartTagClose(ElementId element, bool* xmlEmptyElement) {
  if (consumeChars(u"/>")) {
    noteEmptyTagClose();
    if (em().contentType(element) == kContentEmpty) {
      *xmlEmptyElement = true;
    } else if (element == gCreatedElement) {
      em().setContentEmpty(element);
      *xmlEmptyElement = true;
    } else {
      // The content ends at once with the null end tag left in the input.
      unnextChar(gDelims.net[0]);
      gEmptyElementTag = true;
    }
  } else if (xmlSyntaxChecks()) {
    sgmlFatalError(64, sgmlFormatAux(170, gDelims.tagc.c_str()).c_str());
  } else if (consumeChars(gDelims.net)) {
    gEmptyElementTag = true;
  } else if (!(gShortTag && matchDelimiter(gDelims.stago, kFollowAny))) {
    if (xmlSyntaxChecks()) sgmlFatalError(64, sgmlFormatAux(170, gDelims.tagc.c_str()).c_str());
    sgmlReport(64, sgmlFormatAux(170, gDelims.tagc.c_str()).c_str(), kError);
  }
}

}  // namespace

bool emptyElementTagsSpaced() { return gEmptyTagClose == EmptyTagClose::kSpaced; }

bool deliverDataEntity(PVEntityDef* entity) {
  if (entity->kind == kEntitySubdoc) sgmlFatalError(202, pvLoadMessage(8041));
  if (!isDataLikeEntity(entity->kind)) return false;
  if (gParserCallbacks.app.appDataEntity) gParserCallbacks.app.appDataEntity(entity);
  entity->length = 0;
  return true;
}

void resetInstanceState() {
  gMarkupAhead = MarkupAhead{};
  gXmlEmptyElement = false;
  gAtRecordStart = false;
  gDocumentTypeAsked = false;
  gEmptyTagClose = EmptyTagClose::kUnseen;
  gElementText.clear();
  gCapturingText = false;
  gOpenTags.clear();
  gOpenTagNames.clear();
  gPendingStartName.clear();
  resetShortRefs();
}

// ---- Look-ahead ----

namespace {

// A delimiter is compared until its first difference, so no place past the
// end of input or of an entity is asked for. Its units before `from` are
// known to match already.
bool matchDelimiterAhead(PVAheadWindow& ahead, std::u16string_view delimiter, PVInt32 follow, std::size_t from = 0) {
  for (std::size_t i = from; i < delimiter.size(); ++i)
    if (ahead.At(i) != delimiter[i]) return false;
  return followMatches(follow, ahead.At(delimiter.size()));
}

}  // namespace

bool matchDelimiter(std::u16string_view delimiter, PVInt32 follow) {
  PVAheadWindow ahead;
  return matchDelimiterAhead(ahead, delimiter, follow);
}

PVInt32 consumeChars(std::u16string_view text) {
  // Most tries are told where the characters stand, and most fail at the
  // first one.
  if (text.empty()) return 0;
  if (const PVInt32 inPlace = takeAsciiText(text); inPlace >= 0)
    return inPlace ? static_cast<PVInt32>(text.size()) : 0;
  if (peekChar() != text[0]) return 0;
  std::size_t read = 0;
  for (PVWChar unit : text) {
    PVInt32 c = getChar();
    if (c != unit) {
      unnextChar(c);
      for (std::size_t i = read; i-- > 0;) unnextChar(text[i]);
      return 0;
    }
    ++read;
  }
  return static_cast<PVInt32>(read);
}

void pushBackChars(const PVInt32* text, PVInt32 count) {
  for (PVInt32 i = count - 1; i >= 0; --i) unnextChar(text[i]);
}

bool matchMdo() { return consumeChars(gDelims.mdo) != 0; }

void unreadMdo() {
  for (auto it = gDelims.mdo.rbegin(); it != gDelims.mdo.rend(); ++it) unnextChar(*it);
}

PVInt32 markupKeyword() {
  PVInt32 c = peekChar();
  if (c == u'-') {
    (void)getChar();
    PVInt32 second = getChar();
    if (second != u'-') {
      std::u16string shown(1, static_cast<PVWChar>(second < 0 ? u' ' : second));
      sgmlFatalError(5, sgmlFormatAux(84, shown.c_str()).c_str());
    }
    unnextChar(second);
    unnextChar(c);
    unreadMdo();
    return kKeywordComment;
  }
  if (c == u'>' || c == u'[') {
    unreadMdo();
    return c == u'>' ? kKeywordComment : kKeywordSection;
  }
  static const PVWChar* const kKeywords[] = {u"ENTITY", u"DOCTYPE", u"ELEMENT", u"ATTLIST", u"NOTATION", u"SHORTREF",
                                             u"USEMAP", u"LINKTYPE", u"LINK", u"SGML"};
  if (readKeyword(gSgmlKeyword) == 0) return kKeywordNone;
  std::u16string_view keyword = gSgmlKeyword;
  for (PVInt32 i = 0; i < 10; ++i)
    if (keyword == kKeywords[i]) return i;
  return kKeywordNone;
}

namespace {

// Whether "<" begins only the reference tag, declaration and processing
// instruction openers: then what it begins is told by the characters after
// it alone.
bool lessThanOpensOnlyReferenceTags() {
  static PVUInt32 madeFor = 0;
  static bool only = false;
  if (madeFor != sgmlDelimitersVersion()) {
    madeFor = sgmlDelimitersVersion();
    const auto other = [](std::u16string_view d) { return !d.empty() && d[0] != u'<'; };
    only = gDelims.stago == u"<" && gDelims.etago == u"</" && gDelims.mdo == u"<!" && gDelims.pio == u"<?" &&
           other(gDelims.cro) && other(gDelims.ero) && other(gDelims.msc) && other(gDelims.net);
  }
  return only;
}

// What "<" begins under the reference delimiters, with the result the tries
// in order below would give: a declaration, a processing instruction, an end
// tag, a start tag, else data.
PVInt32 classifyLessThan(PVAheadWindow& ahead, PVInt32 tagFollow) {
  const PVInt32 second = ahead.At(1);
  if (second == u'!' && followMatches(kFollowDeclarationStart, ahead.At(2))) return kMarkupDeclaration;
  if (second == u'?') return kMarkupPi;
  if (second == u'/' && followMatches(tagFollow, ahead.At(2))) return kMarkupEndTag;
  return followMatches(tagFollow, second) ? kMarkupStartTag : kMarkupData;
}

// The markup that the next character `c`, one that may begin markup, begins.
// Kept out of line: inlined, its frame would be set up for every
// classification, of plain data too.
[[gnu::noinline]] PVInt32 classifyMarkupAt(PVInt32 c) {
  // Most delimiters differ from the next characters in their first or
  // second one: skip those without the full look-ahead. (The second is
  // looked at only where a delimiter begins with the first, as the full
  // comparison would.)
  PVAheadWindow ahead;
  // SGML recognises a tag open only before a name (or, with SHORTTAG, an
  // empty tag's close): "</" at the end of an entity or before a space is
  // data. XML has no such data.
  const PVInt32 tagFollow = gOmitTag ? kFollowNameStartOrTagc : kFollowAny;
  if (c == u'<' && lessThanOpensOnlyReferenceTags()) return classifyLessThan(ahead, tagFollow);
  const auto next = [c, &ahead](std::u16string_view delimiter, PVInt32 follow) {
    if (!delimiter.empty() && delimiter[0] != c) return false;
    if (delimiter.size() >= 2 && ahead.At(1) != delimiter[1]) return false;
    // Most delimiters are one or two units, all compared by now.
    if (delimiter.size() <= 2) return followMatches(follow, ahead.At(delimiter.size()));
    return matchDelimiterAhead(ahead, delimiter, follow, 2);
  };
  if (next(gDelims.cro, kFollowNameStartOrDigit)) return kMarkupCharRef;
  if (next(gDelims.ero, kFollowNameStart)) return kMarkupEntityRef;
  // XML has no data "&": it always begins a reference.
  if (c == gDelims.ero[0] && !gOmitTag && gParseOptions.wellFormed) sgmlFatalError(126, nullptr);
  if (next(gDelims.mdo, kFollowDeclarationStart)) return kMarkupDeclaration;
  if (next(gDelims.pio, kFollowAny)) return kMarkupPi;
  if (next(gDelims.msc, kFollowTagc)) return kMarkupSectionEnd;
  if (next(gDelims.net, kFollowNetEnabled)) return kMarkupNullEndTag;
  if (next(gDelims.etago, tagFollow)) return kMarkupEndTag;
  if (next(gDelims.stago, tagFollow)) return kMarkupStartTag;
  return kMarkupData;
}

// The markup a pending tag or reference stands for, taken before the input
// is looked at; kMarkupData when nothing is pending.
PVInt32 pendingMarkup() {
  if (!validating() || gOmitTag) {
    if (gPendingEndTag != kNoElement || gImpliedEndRequest) return kMarkupEndTag;
    if (gPendingStart != kNoElement || gPendingImpliedStart != kNoElement) return kMarkupStartTag;
    if (pendingEntity()) return kMarkupEntityRef;
  } else if (gImpliedEndRequest) {
    return kMarkupEndTag;
  }
  return kMarkupData;
}

// What the input begins with, nothing being pending, the input polled and
// `c` its next character as peekChar gives it. `handedOnAtOnce`: a
// reference found is handed on before anything else reads the input, so a
// short reference's may be taken with its delimiter.
template <bool handedOnAtOnce>
PVInt32 classifyCharacter(PVInt32 c) {
  if (c == kEndOfInput) return kMarkupEndOfInput;
  if (c == kEntityEnd) return kMarkupEntityEnd;
  if (gShortRefMapsDeclared && expandShortRefAhead<handedOnAtOnce>(c)) return kMarkupEntityRef;
  if (c >= 256 || !mayBeginMarkup(c)) return kMarkupData;
  return classifyMarkupAt(c);
}

// What the input begins with, nothing being pending.
template <bool handedOnAtOnce = false>
PVInt32 classifyInput() {
  if (imp().pollInput)
    while (imp().pollInput() == 14) {
    }
  return classifyCharacter<handedOnAtOnce>(peekChar());
}

// classifyInput where the caller has just looked at the next character `c`:
// unless a poll comes first, it is the one to classify.
template <bool handedOnAtOnce>
PVInt32 classifyInputAt(PVInt32 c) {
  return imp().pollInput ? classifyInput<handedOnAtOnce>() : classifyCharacter<handedOnAtOnce>(c);
}

}  // namespace

PVInt32 classifyNext() {
  const PVInt32 pending = pendingMarkup();
  return pending != kMarkupData ? pending : classifyInput();
}

// ---- Start tags ----

namespace {

// Most start tags without attributes stand plain in the input as a name
// between the tag open and close ("<para>"): such a tag is taken in one
// step, its name left where readName leaves it, as readName leaves it. The
// name's length; 0, with nothing taken, where the tag is read the general
// way. The first tag, whose attributes are looked at ahead, and the tags of
// a parse that knows namespaces are read the general way.
PVInt32 takeNameOnlyStartTag() {
  // A validating parse checks the tag's values before its close is read,
  // and tells where it stands then.
  if (!gFirstTagDone || gNamespaceAware || validating() || gDelims.tagc.size() != 1) return 0;
  // The tag taken whole is captured as the tag read in parts would be.
  startTokenCapture(nullptr);
  return takeNameBetween(gDelims.stago, gDelims.tagc[0], gGenericId, foldGeneral());
}

// Whether the tag's close, or an empty-element tag's, comes next.
bool tagClosesNext() {
  const PVInt32 next = peekChar();
  return next == u'/' || (gDelims.tagc.size() == 1 && next == gDelims.tagc[0]);
}

}  // namespace

ElementId readStartTag(bool* xmlEmptyElement) {
  *xmlEmptyElement = false;
  PVInt32 length = takeNameOnlyStartTag();
  bool closed = length > 0;
  if (!closed) {
    if (consumeChars(gDelims.stago) == 0) sgmlFatalError(202, sgmlAuxText(32));
    startTokenCapture(gDelims.stago.c_str());
  }
  pushContext(kContextTag);
  gEmptyElementTag = false;
  gStartTagChanged = false;
  if (gXmlAttrList) xmlAttrListClear(gXmlAttrList);
  ElementId element = kNoElement;
  AttrSpecList* list = nullptr;
  if (!closed) length = readName(gGenericId, foldGeneral());
  if (length > 0) {
    // The name is used where readName put it, terminated: nothing else writes there.
    const std::u16string_view name(gGenericId, static_cast<std::size_t>(length));
    bool firstTag = !gFirstTagDone;
    // A tag whose name the close follows at once has no attributes to look
    // at ahead (the first tag still tells whether it names a schema).
    if (gXmlAttrList && (firstTag || (gNamespaceAware && !tagClosesNext()))) {
      pauseTokenCapture();
      startRollback();
      scanXmlAttributes(gXmlAttrList);
      rollback();
      resumeTokenCapture();
      if (firstTag) locateDocumentSchema(gGenericId, gXmlAttrList);
    }
    ElementId context = imp().topElement ? imp().topElement() : kNoElement;
    element = findElementQualified(gGenericId, context, true, gXmlAttrList);
    if (gNamespaceAware) gPendingStartName.assign(name);
    // A tag whose name names no element is told about, and read on, from
    // before its close.
    if (closed && element < 0) {
      unnextChar(gDelims.tagc[0]);
      closed = false;
    }
    if (firstTag && element >= 0 &&
        (!gDoctypeSeen || gNamespaceAware || (gDocumentElement < 0 && gDoctypeName && name == gDoctypeName)))
      gDocumentElement = element;
    if (element == kNoElement) sgmlFatalError(4, sgmlFormatAux(42, gGenericId).c_str());
    if (element == kRefusedElement) {
      // The application dropped the name: the tag goes, and the author is told.
      sgmlNoteRefusedStart((u"<" + std::u16string(gGenericId) + u">").c_str());
      popContext();
      pauseTokenCapture();
      gCreatedElement = kNoElement;
      return kRefusedElement;
    }
    // The attribute specifications end where, past the separators, no name
    // token begins: the separators are already read.
    list = readAttrSpecListAndCheck(element, globalAttrSpecList(), false, closed);
    if (list && (gNamespaceAware || startTagKeptUndeclared())) list->xmlAttributes = gXmlAttrList;
    if (!closed && !consumeChars(gDelims.tagc)) readStartTagClose(element, xmlEmptyElement);
  } else {
    if (!gShortTag) sgmlFatalError(64, pvLoadMessage(8040));
    if (!consumeChars(gDelims.tagc)) sgmlFatalError(64, sgmlFormatAux(170, gDelims.tagc.c_str()).c_str());
    element = emptyStartTagElement();
    if (element < 0) sgmlFatalError(64, pvLoadMessage(8040));
    if (em().hasRequiredAttribute(element)) sgmlFatalError(64, pvLoadMessage(8043));
    list = readAttrSpecList(element, globalAttrSpecList(), true);
  }
  popContext();
  pauseTokenCapture();
  gFirstTagDone = true;
  gCreatedElement = kNoElement;
  if (gStartTagChanged && imp().undeclaredAttributes) imp().undeclaredAttributes(element, list);
  // An element without attribute definitions keeps the list only for the
  // attributes its tag gave that the document type does not declare.
  if (!em().hasAttributeList(element) && !(list && list->xmlAttributes)) list = nullptr;
  if (imp().rejectElement && imp().rejectElement(element, list, element)) {
    sgmlNoteRefusedStart(nullptr);
    return kRefusedElement;
  }
  if (gStartTagChanged) sgmlNoteChangedStartTag(element, list);
  gPendingStart = element;
  gPendingStartAttrs = list;
  gPendingStartEmpty = gEmptyElementTag;
  gXmlEmptyElement = *xmlEmptyElement;
  return element;
}

ElementId nextStartElement(bool* explicitStart, bool startTagAhead) {
  *explicitStart = false;
  if (gPendingImpliedStart != kNoElement) {
    ElementId implied = gPendingImpliedStart;
    gPendingImpliedStart = kNoElement;
    return implied;
  }
  ElementId element = gPendingStart;
  if (element == kNoElement) {
    PVInt32 markup = startTagAhead ? kMarkupStartTag : classifyNext();
    if (markup == kMarkupStartTag) {
      bool xmlEmpty = false;
      element = readStartTag(&xmlEmpty);
    } else if (markup == kMarkupEndTag) {
      readEndTag(markup, false);
      ElementId named = gPendingEndTag;
      gPendingEndTag = kNoElement;
      sgmlFatalError(3, named >= 0 ? sgmlFormatAux(89, nameOf(named)).c_str() : nullptr);
    } else if (markup == kMarkupData || markup == kMarkupPi || markup == kMarkupDeclaration ||
               markup == kMarkupEntityRef || markup == kMarkupCharRef) {
      imp().textAllowedHere();
      if (gPendingImpliedStart == kNoElement) sgmlFatalError(64, sgmlFormatAux(170, gDelims.tagc.c_str()).c_str());
      ElementId implied = gPendingImpliedStart;
      gPendingImpliedStart = kNoElement;
      return implied;
    } else {
      sgmlFatalError(202, sgmlAuxText(32));
    }
  }
  if (element == kRefusedElement) return element;
  *explicitStart = true;
  gExplicitStart = true;  // the inference below asks about the tag being processed
  // An element that the DTD does not declare implies no tags around it.
  if (isUndeclaredElementTaken(element)) return element;
  if (imp().isElementAllowed(element)) return element;
  ElementId implied = imp().impliedStartFor(element);
  if (implied != kNoElement) {
    *explicitStart = false;
    return implied;
  }
  if (imp().endImpliableFor(element)) {
    gImpliedEndRequest = true;
    *explicitStart = false;
    return kNoElement;
  }
  if (validating()) return element;
  implied = imp().impliedStartFromTransitions(element);
  if (implied != kNoElement) {
    *explicitStart = false;
    return implied;
  }
  return element;
}

bool startNextElement(ElementId element, bool explicitStart) {
  if (element < 0) return false;
  AttrSpecList* list = nullptr;
  bool emptyTag = false;
  bool implied = !explicitStart;
  gConrefSpecified = false;
  if (implied) {
    static AttrSpecList* impliedList = nullptr;
    if (!impliedList) impliedList = newAttrSpecList(4, "implied start tag attributes");
    list = readAttrSpecList(element, impliedList, true);
    gXmlEmptyElement = false;
  } else {
    list = gPendingStartAttrs;
    emptyTag = gPendingStartEmpty || gXmlEmptyElement;
    gPendingStart = kNoElement;
    gPendingStartAttrs = nullptr;
    gPendingStartEmpty = false;
  }
  gExplicitStart = explicitStart;
  pushOpenTag(explicitStart && gNamespaceAware ? std::u16string_view(gPendingStartName) : std::u16string_view());
  imp().startElement(element, list, emptyTag, implied);
  if (gShortRefMapsDeclared)
    shortRefElementStarted(element, [](ElementId e) { return std::u16string_view(nameOf(e)); });
  gAtRecordStart = true;
  if (em().wantsElementText && em().wantsElementText(element)) {
    gElementText.clear();
    gCapturingText = true;
    gElementTextPosition = sgmlCurrentPosition();
  }
  return true;
}

namespace {

// Begins the content of the element just started: content read at once (CDATA,
// RCDATA, EMPTY) is read here; true when the content loop reads it, with
// the content context pushed either way.
bool beginElementContent(bool xmlEmptyElement) {
  pushContext(kContextContent);
  switch (gContentKind) {
    case kContentCdata: readCdataContent(); break;
    case kContentRcdata: readRcdataContent(); break;
    case kContentEmpty:
      // In SGML an element declared EMPTY has no end tag: it ends right after
      // its start tag. XML wants the end tag at once (or "/>").
      if (!xmlEmptyElement && !sgmlDocument()) {
        PVInt32 markup = classifyNext();
        if ((markup == kMarkupEndTag || markup == kMarkupNullEndTag) && readEndTag(markup, false)) break;
        // XML: content in an element declared EMPTY is a validity error; it is read as mixed content.
        reportValidityConflict(67, sgmlAuxText(198));
        return true;
      }
      gImpliedEndRequest = true;
      break;
    case kContentMixed:
    case kContentElement:
    case kContentAny: return true;
    default: sgmlFatalError(202, sgmlAuxText(34));
  }
  return false;
}

// Ends the element whose content has been read.
void finishElement() {
  popContext();
  endCurrentElement(false);
}

// Starts the element; true when its content is left to the content loop,
// false when the element is already done (or did not start).
bool enterElement(ElementId element, bool explicitStart) {
  bool xmlEmpty = explicitStart && gXmlEmptyElement;
  gXmlEmptyElement = false;
  if (!startNextElement(element, explicitStart)) return false;
  if (beginElementContent(xmlEmpty)) return true;
  finishElement();
  return false;
}

}  // namespace

void parseElement(ElementId element, bool explicitStart) {
  if (!enterElement(element, explicitStart)) return;
  parseMixedContent();
  finishElement();
}

void endCurrentElement(bool implied) {
  popOpenTag();
  if (gShortRefMapsDeclared) shortRefElementEnded();
  // The text is the ending element's, checked once it has ended.
  const ElementId ending = gCapturingText && imp().topElement ? imp().topElement() : kNoElement;
  if (implied || gImpliedEndRequest) {
    gImpliedEndRequest = false;
    imp().endElement(kNoElement, true);
  } else {
    if (gPendingEndTag == kNoElement) readEndTag(classifyNext(), false);
    ElementId element = gPendingEndTag;
    gPendingEndTag = kNoElement;
    imp().endElement(element, element == kNoElement);
  }
  if (!gCapturingText) return;
  gCapturingText = false;
  if (!em().validateElementText) return;
  PVWChar message[256] = {0};
  if (em().validateElementText(ending, nameOf(ending), gElementText.c_str(), message, 256)) {
    sgmlSetElementTextPosition(gElementTextPosition);
    sgmlReport(124, message, kError);
  }
}

void parseFragmentTop() {
  imp().startElement(kNoElement, nullptr, false, false);
  parseMixedContent();
  imp().endElement(kNoElement, true);
}

// ---- End tags ----

namespace {

// The element an end tag names (`name` is followed by a terminating 0).
// Most end tags name the open element: its name is compared before the
// names are looked up.
// The element whose content holds the open element (none at the top).
ElementId openElementParent() {
  for (std::size_t n = theStateStack.size(); n-- > 1;)
    if (theStateStack[n].elementId >= 0) return theStateStack[n - 1].elementId;
  return kNoElement;
}

ElementId endTagElement(std::u16string_view name) {
  if (!gNamespaceAware && !imp().elementStackEmpty()) {
    const ElementId open = imp().topElement();
    if (open >= 0 && name == nameOf(open)) return open;
  }
  // Under a schema a name means the declaration in scope where the start
  // tag stood: in the content of the open element's parent.
  // The prefixes are the open elements' (the list holds the last start tag's).
  if (gNamespaceAware) return findElementQualified(name.data(), openElementParent(), true, nullptr);
  return findElementQualified(name.data(), kNoElement, true, gXmlAttrList);
}

// Nearly every end tag names the open element and closes right after its
// name: where the tag open, the name and the close all stand in place as
// plain ASCII, they are taken in one step and the name is left where
// readName leaves it. False when the tag is to be read the general way; then
// nothing was taken.
bool takeOpenElementEndTag(ElementId& element) {
  if (gDelims.tagc.size() != 1 || imp().elementStackEmpty()) return false;
  const ElementId open = imp().topElement();
  if (open < 0) return false;
  const std::u16string_view name = gNamespaceAware ? openTagWrittenName() : std::u16string_view(nameOf(open));
  const std::u16string_view etago = gDelims.etago;
  PVWChar tag[64];
  if (name.empty() || etago.size() + name.size() >= std::size(tag) ||
      name.size() > static_cast<std::size_t>(gQuantity.namelen))
    return false;
  PVWChar* const nameAt = std::copy(etago.begin(), etago.end(), tag);
  PVWChar* const close = std::copy(name.begin(), name.end(), nameAt);
  *close = gDelims.tagc[0];
  const std::u16string_view whole(tag, static_cast<std::size_t>(close + 1 - tag));
  const PVInt32 taken = foldGeneral() ? takeAsciiTextFoldingName(whole, etago.size(), etago.size() + name.size(),
                                                                 asciiNameStartChars(), asciiNameChars())
                                      : takeAsciiText(whole);
  if (taken <= 0) return false;
  *std::copy(name.begin(), name.end(), gGenericId) = 0;
  element = open;
  return true;
}

// Whether an XML end tag stands in another entity than its start tag.
bool endTagOutsideStartEntity() {
  return xmlSyntaxChecks() && !gOpenTags.empty() && gOpenTags.back().entityDepth != openEntityDepth();
}

// An empty end tag ends the open element.
bool endEmptyEndTag() {
  if (!gShortTag) sgmlFatalError(65, sgmlAuxText(37));
  if (imp().elementStackEmpty()) sgmlFatalError(3, sgmlAuxText(176));
  gPendingEndTag = imp().topElement();
  return true;
}

}  // namespace

bool readEndTag(PVInt32 markupClass, bool implied) {
  if (implied || gImpliedEndRequest || gPendingEndTag != kNoElement) return true;
  pushContext(kContextTag);
  struct ContextGuard {
    ~ContextGuard() { popContext(); }
  } guard;
  PVInt32 c = peekChar();
  if (c == kEndOfInput) {
    // XML implies no end tag: the input may not end inside an element.
    if (xmlSyntaxChecks()) sgmlFatalError(199, sgmlAuxText(39));
    if (!validating()) {
      gPendingEndTag = kNoElement;
      gImpliedEndRequest = true;
      return true;
    }
    if (imp().closeAndMemberIfDone() && imp().closeAndGroupIfDone() && imp().endImpliableFor(kNoElement)) {
      gImpliedEndRequest = true;
      return true;
    }
    sgmlFatalError(199, sgmlAuxText(39));
  }
  if (markupClass == kMarkupNullEndTag && consumeChars(gDelims.net)) {
    gPendingEndTag = imp().innermostNetEnabled();
    return true;
  }
  // An empty end tag's close is looked for where no name begins, unless the
  // syntax in force lets it begin a name: then it comes first.
  const PVWChar tagc = gDelims.tagc.empty() ? 0 : gDelims.tagc[0];
  const bool closeMayBeginName = tagc != u'>' && tagc != 0 && isXmlNameStart(tagc);
  // The name is used where it was read to, terminated: nothing else writes there.
  const PVWChar* const name = gGenericId;
  ElementId element = kNoElement;
  // The whole tag is taken at once only where nothing is to be told between
  // its open and its name.
  if (closeMayBeginName || endTagOutsideStartEntity() || !takeOpenElementEndTag(element)) {
    if (!consumeChars(gDelims.etago)) sgmlFatalError(65, sgmlFormatAux(170, gDelims.etago.c_str()).c_str());
    if (endTagOutsideStartEntity()) sgmlFatalError(78, sgmlAuxText(210));
    if (closeMayBeginName && consumeChars(gDelims.tagc)) return endEmptyEndTag();
    PVInt32 length = readName(gGenericId, foldGeneral());
    if (length == 0 && !closeMayBeginName && consumeChars(gDelims.tagc)) return endEmptyEndTag();
    if (length == 0) sgmlFatalError(65, sgmlAuxText(36));
    element = endTagElement(std::u16string_view(name, static_cast<std::size_t>(length)));
    skipWhitespace();
    bool closed = consumeChars(gDelims.tagc) != 0;
    if (!closed && !(gShortTag && matchDelimiter(gDelims.stago, kFollowAny))) {
      if (xmlSyntaxChecks()) sgmlFatalError(65, sgmlAuxText(35));
      sgmlReport(65, sgmlAuxText(35), kError);
      // Skip the rest of the malformed tag so that reading goes on after it.
      for (PVInt32 next = peekChar(); next >= 0 && next != u'<'; next = peekChar()) {
        (void)getChar();
        if (next == u'>') break;
      }
    }
  }
  if (element < 0) {
    if (validating()) {
      sgmlReport(4, sgmlFormatAux(42, name).c_str(), kError);
      return false;
    }
    sgmlNoteRefusedEnd(name);
    return false;
  }
  // An SGML end tag that closes no open element (such as one after an
  // element declared EMPTY) is an error; the tag is dropped and reading goes on.
  if (validating() && sgmlDocument() && imp().findOpenElement(element) < 0) {
    sgmlReport(3, sgmlFormatAux(89, name).c_str(), kError);
    return false;
  }
  // An end tag the builder takes is dropped without a report; reading goes on.
  if (!validating() && imp().handleEndTag && imp().handleEndTag(element)) return false;
  gPendingEndTag = element;
  return true;
}

// ---- Content ----

namespace {

// What ended a data run is kept only where it came from the delimiters
// themselves or a short reference put back in their place: a pending tag or
// reference is asked for again.
void keepMarkupAhead(PVInt32 markup) {
  switch (markup) {
    case kMarkupEntityRef:
    case kMarkupStartTag:
    case kMarkupEndTag:
    case kMarkupNullEndTag:
    case kMarkupCharRef:
    case kMarkupDeclaration:
    case kMarkupPi:
    case kMarkupSectionEnd:
      gMarkupAhead = {markup, unreadText(), sgmlCurrentPosition(), openEntityDepth()};
      break;
    default: gMarkupAhead = MarkupAhead{};
  }
}

PVInt32 takeMarkupAhead() {
  if (gMarkupAhead.markup == kMarkupData) return kMarkupData;
  const MarkupAhead kept = gMarkupAhead;
  gMarkupAhead = MarkupAhead{};
  const bool unmoved = kept.text == unreadText() && kept.position == sgmlCurrentPosition() &&
                       kept.entityDepth == openEntityDepth();
  return unmoved ? kept.markup : kMarkupData;
}

// White space between the elements of element content is no data; a short
// reference among it still counts.
void skipElementContentWhitespace() {
  if (!shortRefMapInForce()) {
    skipWhitespace();
    return;
  }
  for (PVInt32 c = peekChar(); c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; c = peekChar()) {
    if (expandShortRefAhead(c)) return;
    (void)getChar();
  }
}

}  // namespace

namespace {

// What the content loop keeps for each element whose content it reads.
struct ContentFrame {
  bool heldLf = false;
  PVInt32 lastPosition = -1;
  int stalled = 0;
};

}  // namespace

void parseMixedContent() {
  // The elements nested in this content are read by this same loop, each
  // with its frame on this stack rather than on the call stack, so that a
  // document nested however deep cannot exhaust the call stack.
  std::vector<ContentFrame> outer;
  ContentFrame frame;
  for (;;) {
    bool& heldLf = frame.heldLf;
    bool contentEnds = false;
    const bool tagsPending = gPendingStart != kNoElement || gPendingImpliedStart != kNoElement ||
                             gPendingEndTag != kNoElement || gImpliedEndRequest;
    // Only pending tags are taken without reading; a loop of them that never
    // reads would be a fault in the model tables, not in the input.
    bool fromPending = tagsPending || pendingEntity();
    PVInt32 position = sgmlCurrentPosition();
    frame.stalled = fromPending && position == frame.lastPosition ? frame.stalled + 1 : 0;
    frame.lastPosition = position;
    if (frame.stalled > 10000) sgmlFatalError(202, sgmlAuxText(32));
    // White space after an end tag still pending belongs to the content the
    // end tag returns to: it is read after the end has been handled (and
    // before a pending start tag, in the content it starts).
    const bool inElementContent = gContentKind == kContentElement && !tagsPending;
    if (inElementContent) skipElementContentWhitespace();
    PVInt32 markup = takeMarkupAhead();
    // With nothing pending at the top and no white space skipped (which may
    // find a short reference), nothing is pending now: the input is asked.
    if (markup == kMarkupData) markup = fromPending || inElementContent ? classifyNext() : classifyInput();
    switch (markup) {
      case kMarkupStartTag: {
        bool explicitStart = false;
        ElementId element = nextStartElement(&explicitStart, true);
        if (element == kNoElement) {
          contentEnds = true;
          break;
        }
        if (element == kRefusedElement) {
          gPendingStart = kNoElement;
          gPendingStartAttrs = nullptr;
          break;
        }
        if (heldLf && explicitStart) {
          deliverLf();
          heldLf = false;
        }
        dropHeldLf(heldLf);
        gAtRecordStart = false;
        if (enterElement(element, explicitStart)) {
          outer.push_back(frame);
          frame = ContentFrame{};
          continue;
        }
        gAtRecordStart = false;
        break;
      }
      case kMarkupEndTag:
      case kMarkupNullEndTag:
        contentEnds = readEndTag(markup, false);
        break;
      case kMarkupData:
        lookForDocumentType();
        if (validating() && gAtRecordStart && peekChar() == u'\n') {
          (void)getChar();
          PVWChar lf = u'\n';
          if (imp().separatorWhitespace) imp().separatorWhitespace(&lf, 1);
          gAtRecordStart = false;
          break;
        }
        gAtRecordStart = false;
        if (imp().textAllowedHere()) heldLf = readData(heldLf);
        break;
      case kMarkupPi:
        gAtRecordStart = false;
        deliverHeldXmlLf(heldLf);
        readProcessingInstruction();
        break;
      case kMarkupDeclaration: {
        deliverHeldXmlLf(heldLf);
        // SGML: a record holding only a comment declaration adds no record
        // end to the data.
        const bool ownRecord = sgmlDocument() && (heldLf || gAtRecordStart);
        gAtRecordStart = gAtRecordStart && ownRecord;
        if (readCommentDeclaration()) {
          if (ownRecord && peekChar() == u'\n') {
            (void)getChar();
            if (gContentKind == kContentElement) reportSeparatorLf();
          }
          break;
        }
        gAtRecordStart = false;
        if (readMarkedSectionStart(true) >= 0) break;
        if (readUsemapInInstance()) break;
        sgmlFatalError(5, sgmlAuxText(33));
      }
      case kMarkupSectionEnd:
        readMarkedSectionEnd();
        break;
      case kMarkupEntityRef:
        gAtRecordStart = false;
        handleEntityReference(heldLf);
        break;
      case kMarkupCharRef:
        gAtRecordStart = false;
        if (heldLf) deliverLf();
        heldLf = false;
        handleCharacterReference();
        break;
      case kMarkupEntityEnd:
        (void)getChar();
        if (imp().entityEnd) imp().entityEnd();
        break;
      case kMarkupEndOfInput: contentEnds = true; break;
      default: sgmlFatalError(202, sgmlAuxText(32));
    }
    if (!contentEnds) continue;
    dropHeldLf(heldLf);
    if (outer.empty()) return;
    // The content of a nested element ended: end it and go on in its parent's.
    finishElement();
    gAtRecordStart = false;
    frame = outer.back();
    outer.pop_back();
  }
}

namespace {

// Whether classifyNext has something to say before the next character
// whatever it is: a pending tag or reference. (The input is polled at the
// next markup, as it is after a run of plain data.)
// Where tags are never omitted, a one-character tag open begins a tag
// whatever follows it (classifyNext finds no data there): the data ends
// before it without classifying the markup that the content loop
// classifies next anyway.
bool tagOpenEndsData(PVInt32 c) { return !gOmitTag && gDelims.stago.size() == 1 && c == gDelims.stago[0]; }

bool pendingBeforeNext() { return pendingMarkup() != kMarkupData; }

// The data read met a reference (a short reference's too) with nothing
// pending: it is handed on here as the content loop would hand it on, and
// the data read goes on where the content loop would come straight back to
// read data, having classified what follows and asked whether text may
// stand there as it would. False where the content loop takes over: the
// reference opened an entity, something is pending, a record end is still
// held, or markup follows (kept ahead for it) or the end of an entity or
// of the input. `heldLf`: the record end held before the reference.
bool dataGoesOnAfterReference(bool& heldLf) {
  const PVInt32 depth = openEntityDepth();
  for (;;) {
    handleEntityReference(heldLf);
    if (heldLf || openEntityDepth() != depth || pendingBeforeNext() || gContentKind == kContentElement) return false;
    const PVInt32 next = peekChar();
    if (next < 0) return false;
    const PVInt32 markup = classifyInputAt<true>(next);
    if (markup == kMarkupData) {
      lookForDocumentType();
      return imp().textAllowedHere();
    }
    if (markup != kMarkupEntityRef) {
      keepMarkupAhead(markup);
      return false;
    }
  }
}

}  // namespace

namespace {

// The characters of a data run gathered before they are handed on: at most
// kDataBufferSize, on the stack.
class DataBuffer {
public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const PVWChar* data() const { return units_; }
  PVWChar back() const { return units_[size_ - 1]; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void push_back(PVWChar unit) { units_[size_++] = unit; }
  // A run is read to the end of the units, then counted in.
  PVWChar* end() { return units_ + size_; }
  void took(std::size_t count) { size_ += count; }

private:
  PVWChar units_[kDataBufferSize];
  std::size_t size_ = 0;
};

}  // namespace

bool readData(bool heldLf) {
  DataBuffer buffer;
  bool transitionDone = false;
  auto afterCharacter = [&]() {
    if (!transitionDone) transitionDone = imp().doTextTrans();
  };
  auto flush = [&](bool endOfRun) {
    bool hold = validating() && !buffer.empty() && buffer.back() == u'\n';
    if (hold) buffer.pop_back();
    deliverCharacters(buffer.data(), buffer.size());
    buffer.clear();
    if (hold && !endOfRun) buffer.push_back(u'\n');
    return hold;
  };
  if (heldLf) {
    while (peekChar() == 127) (void)getChar();
    afterCharacter();
    buffer.push_back(u'\n');
  }
  // With a short-reference map in force every character may begin a delimiter.
  bool shortRefs = shortRefMapInForce();
  for (;;) {
    // Under a short-reference map a run stops before anything a delimiter
    // may begin with (a line feed too when one begins at the record start),
    // and is taken only where nothing is pending and no delimiter may begin
    // here, as a character at a time would find it. The text transition,
    // made after the run as after one without a map, changes neither the
    // map in force nor what is pending. A run goes straight into the buffer.
    const std::size_t room = std::min(kDataRunSize, kDataBufferSize - buffer.size());
    std::size_t taken = 0;
    bool blocked = false;  // the next character is one no run takes: look at it at once
    // The next character and whether a delimiter may begin there, where a
    // run under a map asked before taking nothing: asked once, not again.
    bool askedBeforeRun = false, delimiterMayBegin = false;
    PVInt32 next = kEndOfInput;
    // Under a map what is pending is asked once here: neither a run nor
    // the text transition changes it.
    const PVInt32 pendingBeforeRun = shortRefs ? pendingMarkup() : kMarkupData;
    if (!shortRefs) {
      taken = readDataRun(buffer.end(), room, nullptr, &blocked);
    } else if (pendingBeforeRun == kMarkupData) {
      if (shortRefDataStopsSuffice()) {
        taken = readDataRun(buffer.end(), room, shortRefDataStops(), &blocked);
      } else {
        next = peekChar();
        delimiterMayBegin = shortRefMayBeginAt(next);
        askedBeforeRun = true;
        if (!delimiterMayBegin) taken = readDataRun(buffer.end(), room, shortRefDataStops());
      }
    }
    if (taken > 0) {
      buffer.took(taken);
      afterCharacter();
      if (!blocked) continue;
      askedBeforeRun = false;
    }
    PVInt32 c = askedBeforeRun ? next : peekChar();
    if (c < 0) break;
    // Under a short-reference map only a character that may begin markup or
    // a delimiter (or a pending tag) needs the whole classification.
    const bool ask = (c < 256 && mayBeginMarkup(c)) ||
                     (shortRefs && (pendingBeforeRun != kMarkupData ||
                                    (askedBeforeRun ? delimiterMayBegin : shortRefMayBeginAt(c))));
    if (ask && !shortRefs && tagOpenEndsData(c)) break;
    if (ask) {
      const PVInt32 pendingOne = shortRefs ? pendingBeforeRun : pendingMarkup();
      const bool pending = pendingOne != kMarkupData;
      const PVInt32 markup = pending ? pendingOne : classifyInputAt<true>(c);
      if (markup == kMarkupEntityRef && !pending && gContentKind != kContentElement) {
        bool held = flush(true);
        if (dataGoesOnAfterReference(held)) continue;
        return held;
      }
      if (markup != kMarkupData) {
        if (!pending) keepMarkupAhead(markup);
        break;
      }
    }
    c = getChar();
    if (xmlSyntaxChecks()) checkXmlChar(c);
    if (c > 0xFFFF) {
      flush(false);
      if (!buffer.empty()) {
        deliverCharacters(buffer.data(), buffer.size());
        buffer.clear();
      }
      if (gParserCallbacks.app.appSpecialCharacter) gParserCallbacks.app.appSpecialCharacter(static_cast<PVUInt32>(c));
      if (gCapturingText) captureElementText(c);
      afterCharacter();
      continue;
    }
    if (c == 127 && validating()) continue;
    if (buffer.size() >= kDataBufferSize) flush(false);
    buffer.push_back(static_cast<PVWChar>(c));
    afterCharacter();
  }
  return flush(true);
}

void captureElementText(PVInt32 codePoint) {
  pvAppendUtf16(gElementText, static_cast<char32_t>(codePoint));
}

void captureElementTextRun(const PVWChar* text, PVInt32 count) {
  if (text && count > 0) gElementText.append(text, static_cast<std::size_t>(count));
}
