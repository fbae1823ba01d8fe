/*
 * Builds a document from HTML that may leave out, repeat or misspell markup, by answering the
 * parser's callbacks. The implied-start and implied-end methods tell the parser which elements to
 * open or close, while other callbacks merge repeated page tags, map names and turn server code
 * and tool comments into processing instructions. Several repairs push text back in front of the
 * input, so the parser reads it as if the page held it; members such as reopenPending_ and
 * serverBlock_ then let a later callback recognise that text. StartElement and EndElement keep
 * openTags_ in step with the open elements. InitParser has to run before each parse, since it
 * clears this state.
 */
#include "engine/html/pvhtmldocbuilder.h"

#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "base/core/pvformat.h"
#include "base/pvrc/pvrc.h"
#include "base/regexp/pvregexp.h"
#include "engine/host/pvenginealerts.h"
#include "engine/html/pvhtmlnames.h"
#include "engine/html/pvhtmlproblems.h"
#include "engine/html/pvprogramlist.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/writer/pvservercode.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvautomaton.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/instance/pvattrspec.h"
#include "parser/instance/pvparsercallbacks.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

// Marks a slot of ids_ not resolved yet. Failed look-ups are not stored, so a slot holds either
// this or an id of 0 or more.
constexpr ElementId kUnknownId = -3;

// Indexed by Name, so the order here must be that of the enumerators: Id looks up kNames[name],
// and DocumentEnd builds end tags from it.
constexpr std::array<const char16_t*, PVHtmlDocBuilder::kNameCount> kNames = {
    u"HTML", u"HEAD", u"TITLE", u"BODY", u"NOFRAMES", u"FRAMESET", u"NOSCRIPT", u"LI", u"UL", u"OL",
    u"P", u"BLOCKQUOTE", u"TABLE", u"CAPTION", u"TBODY", u"THEAD", u"TFOOT", u"TR", u"TD", u"TH",
    u"FORM", u"INPUT", u"TEXTAREA", u"SELECT", u"DD", u"DIV", u"CENTER", u"APPLET", u"OBJECT", u"XML"};

// The page's outer structure, which a page gives at most once.
constexpr std::array<PVHtmlDocBuilder::Name, 5> kOnceOnly = {
    PVHtmlDocBuilder::kHtml, PVHtmlDocBuilder::kHead, PVHtmlDocBuilder::kTitle, PVHtmlDocBuilder::kBody,
    PVHtmlDocBuilder::kNoframes};

constexpr PVInt32 kImportRefused = 204;
constexpr PVInt32 kImportDeclined = 0;
// Inline elements opened again after one end tag, at most: deeper ones stay
// closed, so that stray end tags cannot make the input grow without bound.
constexpr int kReopenDepth = 16;
constexpr PVInt32 kUnknownElementText = 42;

ImportFunctions& imp() { return gParserCallbacks.import; }

// The static lives inside the function, so it is constructed on first use, whichever of the setter
// and the parse comes first.
PVTagProblemAsker& tagProblemAsker() {
  static PVTagProblemAsker ask;
  return ask;
}

// Gives the fallback both before the configuration is initialised and when the variable yields
// null. The buffer pvGetConfigVar returns is owned here and freed after the copy.
std::u16string configured(const char16_t* name, const char16_t* fallback) {
  if (!rcIsInitialised()) return fallback;
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetConfigVar(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string(fallback);
}

// The names dropped on import: elements_to_discard and the built-in ones.
const std::vector<std::u16string>& discardedNames() {
  // Built on the first call and kept for the process, so later changes to the configuration are
  // not seen.
  static const std::vector<std::u16string> names = [] {
    std::vector<std::u16string> list = pvListItems(configured(u"elements_to_discard", u""));
    for (const char16_t* builtIn : {u"X-SAS-WINDOW", u"BODYTEXT", u"PVTBODY", u"COLDEFS", u"COLDEF", u"ROWS"}) {
      if (std::none_of(list.begin(), list.end(), [&](const std::u16string& n) { return pvEqualNoCase(n, builtIn); })) {
        list.emplace_back(builtIn);
      }
    }
    return list;
  }();
  return names;
}

using NamePairs = std::vector<std::pair<std::u16string, std::u16string>>;

// The (wrong, right) pairs of a name map, "WRONG/RIGHT;...".
NamePairs namePairs(const char16_t* variable, const char16_t* fallback) {
  // "WITH/WIDTH" gives the pair (WITH, WIDTH). An item without a slash is skipped; one that ends
  // in its slash gives an empty right name, which for an attribute means it is dropped.
  NamePairs pairs;
  for (const std::u16string& item : pvListItems(configured(variable, fallback))) {
    const std::size_t slash = item.find(u'/');
    if (slash != std::u16string::npos) pairs.emplace_back(item.substr(0, slash), item.substr(slash + 1));
  }
  return pairs;
}

// The name maps are read once per process.
const NamePairs& misspelledElements() {
  static const NamePairs pairs = namePairs(u"misspelled_elements", u"");
  return pairs;
}

// Consulted only for attributes not declared on the element, so VALUE is left alone where the DTD
// declares it and becomes CONTENT only elsewhere.
const NamePairs& misspelledAttributes() {
  static const NamePairs pairs =
      namePairs(u"misspelled_attributes", u"WDITH/WIDTH;WITH/WIDTH;HALIGN/ALIGN;VALUE/CONTENT");
  return pairs;
}

// An empty pattern matches nothing here; callers that give an empty pattern another meaning test
// for it first.
bool matches(const std::u16string& pattern, const PVWChar* text) {
  if (pattern.empty()) return false;
  PVRegExp expression(pattern.c_str());
  return expression.Search(text, nullptr, nullptr);
}

constexpr std::u16string_view kCommentOpen = u"<!--", kCommentClose = u"-->";
constexpr PVInt32 kUnfinishedSpecial = 199;
constexpr PVUInt16 kMsgUnfinishedSpecial = 4542;

// The declaration a page without one is read with.
constexpr char16_t kDefaultDoctype[] = u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">";
// How far the start of a page is looked at for its declaration.
constexpr std::size_t kDoctypeLookAhead = 4096;

bool isBlockSeparator(PVInt32 c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Compares without consuming input and without regard to case. A negative value from peekAhead,
// where no character is to be had, counts as a mismatch.
bool aheadIs(std::size_t at, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVInt32 c = peekAhead(at + i);
    if (c < 0 || pvToUpper(PVWChar(c)) != pvToUpper(text[i])) return false;
  }
  return true;
}

// Whether the input certainly holds no document type declaration before
// its first tag: only white space and comments come before something else.
bool certainlyUndeclared() {
  // Errs towards false: running out of input, an unclosed comment, any "<!" that is not a comment,
  // or reaching the look-ahead limit all give false. "<html>" or plain text gives true,
  // "<!DOCTYPE" gives false.
  std::size_t at = 0;
  while (at < kDoctypeLookAhead) {
    const PVInt32 c = peekAhead(at);
    if (c == 0xFEFF || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
      ++at;
    } else if (aheadIs(at, u"<!--")) {
      // The search starts behind the four opening characters, so their own dashes cannot count
      // towards the close.
      std::size_t end = at + 4;
      while (end < kDoctypeLookAhead && !aheadIs(end, u"-->")) {
        if (peekAhead(end) < 0) return false;
        ++end;
      }
      at = end + 3;
    } else {
      return c >= 0 && !aheadIs(at, u"<!");
    }
  }
  return false;
}

}  // namespace

// An empty function turns the question off: UndeclaredAttributes then takes the changes without
// asking.
void pvSetTagProblemAsker(PVTagProblemAsker ask) { tagProblemAsker() = std::move(ask); }

PVHtmlDocBuilder::PVHtmlDocBuilder(bool fragment) : PVDocTypeBuilder(false), fragment_(fragment) {
  ids_.fill(kUnknownId);
}

void PVHtmlDocBuilder::InitParser() {
  PVDocTypeBuilder::InitParser();
  // A fragment stands at the top level as pasted markup does.
  if (fragment_) gParseOptions.fragment = gParseOptions.fragmentGiven = gRelaxedRoot = true;
  serverBlock_.reset();
  nonSgmlComments_.clear();
  // The forms are numbered from 1, and the first number without a start pattern ends the list:
  // with 1, 2 and 4 configured, 4 is not read.
  for (int n = 1;; ++n) {
    const std::u16string number = pvFromUtf8(std::to_string(n));
    std::u16string start = configured((u"non_SGML_start_comment_" + number).c_str(), u"");
    if (start.empty()) break;
    nonSgmlComments_.push_back({std::move(start), configured((u"non_SGML_end_comment_" + number).c_str(), u""),
                                configured((u"non_SGML_tag_" + number).c_str(), u"")});
  }
  special_.reset();
  commentStartHeld_ = false;
  // Ids belong to the DTD of one parse; those cached for the last one could name other elements in
  // the next.
  ids_.fill(kUnknownId);
  seen_.fill(false);
  inlineIds_.clear();
  inlineIdsMade_ = false;
  paragraphForLeadingText_ = false;
  firstInputSeen_ = false;
  askAboutTags_ = true;
  endTagTaken_.fill(false);
  openTags_.clear();
  reopenPending_.clear();
  reopenedForEndTag_ = 0;
}

ElementId PVHtmlDocBuilder::LookUp(const char16_t* name) {
  // A failed look-up ends up in UnknownElement, which would map the name or stop the import. The
  // flag makes it answer kNoElement instead, so a name can be tried without consequences.
  probing_ = true;
  const ElementId id = gParserCallbacks.element.findElement(nullptr, name, kNoElement, false);
  probing_ = false;
  return id;
}

ElementId PVHtmlDocBuilder::Id(Name name) {
  if (ids_[name] == kUnknownId) {
    const ElementId id = LookUp(kNames[name]);
    // The names are declared with the DTD: before it is read, ask again later.
    if (id < 0) return kNoElement;
    ids_[name] = id;
  }
  return ids_[name];
}

bool PVHtmlDocBuilder::IsOneOf(ElementId element, std::initializer_list<Name> names) {
  return std::any_of(names.begin(), names.end(), [&](Name name) { return Is(element, name); });
}

bool PVHtmlDocBuilder::IsOpen(Name name) {
  const ElementId id = Id(name);
  return id >= 0 && imp().findOpenElement(id) >= 0;
}

bool PVHtmlDocBuilder::IsInline(ElementId element) {
  // Filled on the first call and then fixed for the parse. Names not declared by that time stay
  // out, so the first call must come after the DTD has been read.
  if (!inlineIdsMade_) {
    for (std::u16string_view name : kHtmlInlineNames) {
      const ElementId id = LookUp(std::u16string(name).c_str());
      if (id >= 0) inlineIds_.push_back(id);
    }
    inlineIdsMade_ = true;
  }
  return element >= 0 && std::find(inlineIds_.begin(), inlineIds_.end(), element) != inlineIds_.end();
}

bool PVHtmlDocBuilder::IsBlockContainer(ElementId element) {
  return IsOneOf(element, {kBody, kLi, kTh, kTd, kForm, kDd, kDiv, kCenter, kBlockquote, kObject, kNoframes,
                           kNoscript});
}

// Before BODY: HTML, HEAD and TITLE in turn, then BODY (NOFRAMES inside a FRAMESET).
ElementId PVHtmlDocBuilder::ImpliedPageStructure(ElementId symbol, ElementId current) {
  // Text before any element starts a paragraph: a paragraph's start tag is
  // read ahead of it, which brings the page structure with it.
  if (symbol == kPcdataSymbol && !Seen(kHtml) && !paragraphForLeadingText_) {
    // The flag limits this to one push for each parse. The method still goes on to imply HTML for
    // the text, and the pushed tag is read afterwards.
    paragraphForLeadingText_ = true;
    pushLookahead(u"<P>", 3, sgmlCurrentLine());
  }
  // Each call implies one element, and StartElement marks it as seen before the parser asks again.
  // A page that starts with <TABLE> thus gets HTML, HEAD and TITLE on successive calls. When the
  // symbol is itself the next one due, nothing is implied.
  for (const Name name : {kHtml, kHead, kTitle}) {
    if (Seen(name)) continue;
    return Is(symbol, name) ? kNoElement : Id(name);
  }
  // In a FRAMESET the first call gives NOFRAMES; on the next one NOFRAMES is the innermost element
  // and BODY follows.
  if (Is(current, kFrameset) && !Seen(kNoframes)) return Id(kNoframes);
  // While HEAD or TITLE is still innermost nothing is implied. EndImpliableFor lets them end as
  // long as HEAD is open, which brings HTML back to the top and BODY with it.
  if (!Is(current, kHtml) && !Is(current, kNoframes)) return kNoElement;
  return Id(kBody);
}

ElementId PVHtmlDocBuilder::ImpliedInsideBody(ElementId symbol, ElementId current) {
  // A list item outside any list gets a UL where one is allowed. With a list open nothing is
  // implied, since EndImpliableFor lets the elements in between end until the list is reached.
  if (Is(symbol, kLi)) {
    const ElementId list = Id(kUl);
    const bool inList = IsOpen(kUl) || IsOpen(kOl);
    return !inList && list >= 0 && imp().isElementAllowed(list) ? list : kNoElement;
  }
  // Text counts as inline: it gets a list item or a paragraph the same way.
  if (symbol == kPcdataSymbol || IsInline(symbol)) {
    // Text directly in a UL gets an LI and text directly in a TD gets a P. Inside a P, which is
    // not a block container, nothing is added.
    if (IsOneOf(current, {kUl, kOl})) return Id(kLi);
    return IsBlockContainer(current) ? Id(kP) : kNoElement;
  }
  if (IsOneOf(symbol, {kInput, kTextarea, kSelect})) {
    return IsBlockContainer(current) ? Id(kForm) : PVDocTypeBuilder::ImpliedStartFor(symbol);
  }
  // Inside a table the table's own model places its parts (a row body
  // first where the document type asks for one).
  if (Is(symbol, kTr) && IsOneOf(current, {kTable, kTr, kTh})) return PVDocTypeBuilder::ImpliedStartFor(symbol);
  // A cell directly in a TABLE follows the content model first, which may ask for a row body, and
  // gets a TR only when the model offers nothing.
  if (IsOneOf(symbol, {kTd, kTh})) {
    if (Is(current, kTable)) {
      const ElementId byModel = PVDocTypeBuilder::ImpliedStartFor(symbol);
      return byModel != kNoElement ? byModel : Id(kTr);
    }
    if (Is(current, kTh)) return kNoElement;
  }
  if (IsOneOf(symbol, {kTr, kTd, kTh})) {
    // TD counts as a block container, so without the exclusion a following <TD> or <TR> would open
    // a new table inside the cell. TH needs none here, because the lines above have already
    // returned for it.
    return !Is(current, kTd) && IsBlockContainer(current) ? Id(kTable) : kNoElement;
  }
  return PVDocTypeBuilder::ImpliedStartFor(symbol);
}

ElementId PVHtmlDocBuilder::ImpliedStartFor(ElementId symbol) {
  const ElementId current = innermostOpenElement();
  // BODY counts as seen once it has started, whether written or implied. Fragments skip the page
  // structure altogether, so pasted markup gets no HTML or HEAD around it.
  if (!fragment_ && !Seen(kBody)) return ImpliedPageStructure(symbol, current);
  return ImpliedInsideBody(symbol, current);
}

bool PVHtmlDocBuilder::EndImpliableFor(ElementId symbol) {
  const ElementId current = innermostOpenElement();
  // A fragment's top level is no element: nothing there can end.
  if (current < 0) return false;
  // The order of these tests matters. A list item or an open HEAD lets anything end, even the
  // elements protected by the next line; the document type's own rules are asked only after those
  // exceptions.
  if (Is(symbol, kLi) || IsOpen(kHead)) return true;
  if (IsOneOf(current, {kBody, kNoframes, kForm})) return false;
  if (Is(current, kCaption)) return IsOneOf(symbol, {kTd, kTh, kTable, kTr});
  if (PVDocTypeBuilder::EndImpliableFor(symbol)) return true;
  return IsInline(symbol) || IsOpen(kP) || IsOpen(kBlockquote) || IsOpen(kForm);
}

ElementId PVHtmlDocBuilder::ImpliedStartFromTransitions(ElementId symbol) {
  // In a CAPTION nothing is guessed from the content model, and an APPLET, OBJECT or XML the model
  // proposes is turned down.
  if (Is(innermostOpenElement(), kCaption)) return kNoElement;
  const ElementId implied = PVDocTypeBuilder::ImpliedStartFromTransitions(symbol);
  return IsOneOf(implied, {kApplet, kObject, kXml}) ? kNoElement : implied;
}

// Returning true refuses the element. Since implied elements count as seen, a late <BODY
// BGCOLOR="red"> does not open a second body: its attributes are set on the body that earlier
// content already implied.
bool PVHtmlDocBuilder::RejectElement(ElementId element, AttrSpecList* attributes, ElementId) {
  for (const Name name : kOnceOnly) {
    if (!Is(element, name) || !Seen(name)) continue;
    if (attributes) MergeIntoExisting(name, *attributes);
    return true;
  }
  return false;
}

void PVHtmlDocBuilder::MergeIntoExisting(Name name, const AttrSpecList& attributes) {
  SyncTree();
  PVDocument* document = GetDocument();
  PVDocType* doctype = DocType();
  if (!document || !doctype) return;
  // Nodes are compared by the document type's id for the name, not by the parser's id that Id
  // returns.
  const PVInt16 id = doctype->ElementIdByName(kNames[name]);
  PVNode* root = document->GetRoot();
  PVNode* existing = root->GetFirstChild();
  while (existing && !(existing->IsElement() && existing->GetElementId() == id)) existing = existing->NextInSubtree(root);
  if (!existing) return;
  for (const AttrSpecEntry& entry : attributes.entries) {
    // Copies only what the tag itself gave: entries not given, without a value or without a
    // declared attribute are passed over.
    if (!entry.given || !entry.value || entry.attribute < 0) continue;
    const PVWChar* attribute = gParserCallbacks.element.attributeName(entry.attribute);
    if (attribute) static_cast<PVElement*>(existing)->SetAttr(PVQName(u"", attribute), doctype, entry.value);
  }
}

bool PVHtmlDocBuilder::HandleEndTag(ElementId element) {
  // Directly inside a table or a row group no cell or row is open, so such an end tag is stray and
  // swallowed. Anywhere else false leaves it to the normal handling.
  if (IsOneOf(element, {kTd, kTh, kTr})) {
    return IsOneOf(innermostOpenElement(), {kTable, kTbody, kThead, kTfoot});
  }
  for (const Name name : {kHtml, kBody, kNoframes}) {
    if (!Is(element, name)) continue;
    // The tag is noted but the element stays open, so content after </BODY> still lands in the
    // body. The parser later closes it as if the end tag were omitted, and DocumentEnd uses this
    // note to remove the resulting message.
    endTagTaken_[name] = true;
    return true;
  }
  // An end tag of an element that is not open at all (a paragraph a table
  // already ended) closes nothing: it is dropped with a warning.
  if (element >= 0 && imp().findOpenElement(element) < 0) {
    sgmlNoteRefusedEnd(gParserCallbacks.element.elementName(element));
    return true;
  }
  return false;
}

ElementId PVHtmlDocBuilder::UnknownElement(const PVWChar* name) {
  // While the DTD is read its own look-ups go as they always do.
  if (probing_) return kNoElement;
  if (!DocType() || !name) return PVDocTypeBuilder::UnknownElement(name);
  for (const auto& [wrong, right] : misspelledElements()) {
    if (!pvEqualNoCase(wrong, name)) continue;
    // LookUp sets probing_, so a right name that is itself undeclared does not come back here for
    // mapping. The loop then goes on to the next pair.
    const ElementId id = LookUp(right.c_str());
    if (id >= 0) {
      markupChanged_ = true;
      return id;
    }
  }
  markupChanged_ = true;
  const auto& discarded = discardedNames();
  // Names on the discard list return kNoElement without an error; any other unknown name is
  // reported as a fatal import error.
  if (std::none_of(discarded.begin(), discarded.end(), [&](const std::u16string& n) { return pvEqualNoCase(n, name); })) {
    sgmlFatalError(kImportRefused, sgmlFormatAux(kUnknownElementText, name).c_str());
  }
  return kNoElement;
}

AttrIndex PVHtmlDocBuilder::FindUndeclaredAttribute(const PVWChar* name, ElementId element) {
  // Mapping applies only to tags of the page itself, not to names met in other phases such as the
  // DTD, and not to the look-up made below.
  if (mappingAttribute_ || !name || parsePhase() != kPhaseInstance) {
    return PVDocTypeBuilder::FindUndeclaredAttribute(name, element);
  }
  for (const auto& [wrong, right] : misspelledAttributes()) {
    if (!pvEqualNoCase(wrong, name)) continue;
    markupChanged_ = true;
    if (right.empty()) return kAttrDroppedSilently;
    // The right name's own look-up must not map again.
    mappingAttribute_ = true;
    const AttrIndex id = gParserCallbacks.element.findAttribute(nullptr, right.c_str(), element, nullptr);
    mappingAttribute_ = false;
    if (id >= 0) return id;
  }
  return PVDocTypeBuilder::FindUndeclaredAttribute(name, element);
}

void PVHtmlDocBuilder::StartElement(ElementId element, AttrSpecList* attributes, bool implied) {
  for (int name = 0; name < kNameCount; ++name) {
    if (Is(element, Name(name))) seen_[name] = true;
  }
  bool reopened = false;
  // Tags pushed back by ReopenAfterEndTag arrive here as written ones. The front entry must match
  // the next written start tag; a different tag means the expected sequence is broken, and the
  // rest is forgotten. Implied starts in between do not disturb it.
  if (!implied && !reopenPending_.empty()) {
    reopened = reopenPending_.front() == element;
    if (reopened) {
      reopenPending_.erase(reopenPending_.begin());
    } else {
      reopenPending_.clear();
    }
  }
  // The tag text is kept only for inline elements, the only ones opened again, and has to be built
  // now, while the attribute list is at hand.
  openTags_.push_back({element, IsInline(element) ? StartTagText(element, attributes) : std::u16string(), reopened});
  PVDocTypeBuilder::StartElement(element, attributes, implied);
}

void PVHtmlDocBuilder::EndElement(ElementId element, bool endTagOmitted) {
  // An end tag's own element has been reached, so the count of elements reopened on its behalf
  // starts afresh.
  if (!endTagOmitted) reopenedForEndTag_ = 0;
  if (!openTags_.empty()) {
    if (endTagOmitted) {
      // A pending start tag takes precedence as the cause of the implied end; a pending end tag is
      // looked at only without one.
      const ElementId forcingStart = gPendingStart;
      const ElementId closingEnd = forcingStart == kNoElement ? gPendingEndTag : kNoElement;
      if (closingEnd >= 0 && IsInline(closingEnd) && IsInline(element)) ReopenAfterEndTag(openTags_.size() - 1);
      // A TABLE or FORM closed by another element's tag is reported rather than repaired, with
      // wording that depends on which of the two it is and on whether a start or an end tag forced
      // it.
      const bool table = Is(element, kTable);
      if (table || Is(element, kForm)) {
        if (forcingStart >= 0) ReportProblem(forcingStart, false, table);
        if (closingEnd >= 0) ReportProblem(closingEnd, true, table);
      }
    }
    openTags_.pop_back();
  }
  PVDocTypeBuilder::EndElement(element, endTagOmitted);
}

// Elements close from the inside out, and each goes in front of the one before. For
// <B><I><U>x</B>, first <U> and then <I> is pushed, so the input reads <I><U> and reopenPending_
// holds I, U in the same order.
void PVHtmlDocBuilder::ReopenAfterEndTag(std::size_t openIndex) {
  const OpenTag& open = openTags_[openIndex];
  // An element that was itself opened again is not reopened a second time.
  if (open.reopened || reopenedForEndTag_ >= kReopenDepth) return;
  ++reopenedForEndTag_;
  // Read next, ahead of the start tags of inner elements pushed back before.
  reopenPending_.insert(reopenPending_.begin(), open.element);
  pushLookahead(open.tag.c_str(), open.tag.size(), sgmlCurrentLine());
}

void PVHtmlDocBuilder::ReportProblem(ElementId element, bool endTag, bool inTable) {
  if (fragment_) return;
  const PVWChar* name = gParserCallbacks.element.elementName(element);
  const std::u16string_view tag = name ? name : u"";
  const std::vector<std::u16string> lines = inTable ? pvTableProblemLines(tag, endTag) : pvFormProblemLines(tag, endTag);
  // Holds bare pointers into lines, which must outlive the call to pvErrorBoxLines; the null entry
  // ends the list.
  std::vector<const PVWChar*> text;
  for (const std::u16string& line : lines) text.push_back(line.c_str());
  text.push_back(nullptr);
  pvErrorBoxLines(text.data());
  sgmlFatalError(kImportDeclined, nullptr);
}

std::u16string PVHtmlDocBuilder::StartTagText(ElementId element, const AttrSpecList* attributes) const {
  const PVWChar* name = gParserCallbacks.element.elementName(element);
  std::u16string tag = gDelims.stago + (name ? name : u"");
  std::vector<const AttrSpecEntry*> given;
  if (attributes) {
    for (const AttrSpecEntry& entry : attributes->entries) {
      if (entry.given && entry.value && entry.attribute >= 0) given.push_back(&entry);
    }
  }
  // Puts the attributes back in the order the tag wrote them, whatever the order of the entries.
  std::sort(given.begin(), given.end(), [](const AttrSpecEntry* a, const AttrSpecEntry* b) { return a->position < b->position; });
  for (const AttrSpecEntry* entry : given) {
    const PVWChar* attribute = gParserCallbacks.element.attributeName(entry->attribute);
    if (!attribute) continue;
    tag += u' ';
    tag += attribute;
    tag += u"=\"";
    // The value as the tag wrote it (its references unread); a quotation
    // mark, which the other kind of quotes allowed, is a reference.
    for (const PVWChar* c = entry->value; *c; ++c) {
      if (*c == u'"') {
        tag += u"&#34;";
      } else {
        tag += *c;
      }
    }
    tag += u'"';
  }
  return tag + gDelims.tagc;
}

bool PVHtmlDocBuilder::UndeclaredEntityReference(const PVWChar* name, bool closed) {
  // The reference stays in the page as text, in the form it was written: "&foo;" when closed,
  // "&foo" when not. True tells the caller it has been dealt with.
  std::u16string text = gDelims.ero + name;
  if (closed) text += gDelims.refc;
  AddCharacters(text.c_str());
  return true;
}

void PVHtmlDocBuilder::UndeclaredAttributes(ElementId element, AttrSpecList* attributes) {
  PVDocTypeBuilder::UndeclaredAttributes(element, attributes);
  markupChanged_ = true;
  if (!askAboutTags_ || !tagProblemAsker()) return;
  PVWChar formatted[1024] = {0};
  if (attributes) formatAttrSpecList(formatted, element, attributes);
  const PVWChar* name = gParserCallbacks.element.elementName(element);
  std::u16string read = gDelims.stago + (name ? name : u"");
  if (*formatted) read += std::u16string(u" ") + formatted;
  read += gDelims.tagc;
  const PVWChar* written = capturedToken();
  // The asker answers with these values, 0 to 3 in this order. Anything else is treated like
  // kTakeChange, which accepts this tag and asks again at the next.
  enum Answer { kTakeChange, kTakeAll, kEditSource, kStop };
  switch (tagProblemAsker()(written ? written : u"", read)) {
    // Silences the question for the rest of this parse; InitParser turns it on again.
    case kTakeAll: askAboutTags_ = false; break;
    case kEditSource: sgmlFatalError(kImportRefused, nullptr);
    case kStop: sgmlFatalError(kImportDeclined, nullptr);
    default: break;
  }
}

void PVHtmlDocBuilder::CommentStart() {
  // The text tells whether the comment is one of a tool's forms.
  if (special_ || parsePhase() != kPhaseInstance || nonSgmlComments_.empty()) {
    if (!special_) PVDocTypeBuilder::CommentStart();
    return;
  }
  commentStartHeld_ = true;
}

void PVHtmlDocBuilder::CommentText(const PVWChar* text) {
  const std::u16string_view content = text ? text : u"";
  if (special_) {
    const NonSgmlComment& form = nonSgmlComments_[special_->triple];
    special_->text += kCommentOpen;
    special_->text += content;
    // A later comment ends the special when it matches the form's end pattern; a form without one
    // ends at any comment.
    special_->ended = form.end.empty() || matches(form.end, text ? text : u"");
    return;
  }
  if (commentStartHeld_) {
    commentStartHeld_ = false;
    const auto& forms = nonSgmlComments_;
    // The forms are tried in their configured order and the first match wins. A form without an
    // end pattern is complete with this single comment.
    for (std::size_t n = 0; n < forms.size(); ++n) {
      if (!matches(forms[n].start, text ? text : u"")) continue;
      special_ = OpenSpecial{n, std::u16string(kCommentOpen) + std::u16string(content), forms[n].end.empty()};
      return;
    }
    // It turned out to be an ordinary comment, so the base class gets the held start before the
    // text.
    PVDocTypeBuilder::CommentStart();
  }
  PVDocTypeBuilder::CommentText(text);
}

void PVHtmlDocBuilder::CommentEnd() {
  if (!special_) {
    // A start still held here means that no text arrived to decide on it, so the base class must
    // get the start before the end.
    if (commentStartHeld_) PVDocTypeBuilder::CommentStart();
    commentStartHeld_ = false;
    PVDocTypeBuilder::CommentEnd();
    return;
  }
  special_->text += kCommentClose;
  if (!special_->ended) {
    // Copies up to the next "<!--" and leaves that to the parser, whose callbacks lead back to
    // CommentText. With matching patterns, <!--A-->x<!--B--> thus becomes one instruction that
    // holds all of it, the x included.
    CopyInputIntoSpecial();
    return;
  }
  const std::u16string instruction = nonSgmlComments_[special_->triple].target + u" " + special_->text;
  special_.reset();
  // Calls the base class directly: this class's own override would put a waiting server block in
  // place of the text.
  PVDocTypeBuilder::ProcessingInstruction(instruction.c_str());
}

// The page's text up to the next comment belongs to the open special.
void PVHtmlDocBuilder::CopyInputIntoSpecial() {
  for (;;) {
    if (aheadIs(0, kCommentOpen)) return;
    const PVInt32 c = getChar();
    // The input ended before a comment matched the end pattern; the message names both patterns of
    // the form.
    if (c < 0) {
      const NonSgmlComment& form = nonSgmlComments_[special_->triple];
      std::u16string text;
      pvFormatMessageString(text, kMsgUnfinishedSpecial, form.start.c_str(), form.end.c_str());
      sgmlFatalError(kUnfinishedSpecial, text.c_str());
    }
    pvAppendUtf16(special_->text, char32_t(c));
  }
}

void PVHtmlDocBuilder::DocumentEnd() {
  PVDocTypeBuilder::DocumentEnd();
  PVDocument* document = GetDocument();
  PVValidationErrors* messages = document ? document->GetValidationErrors() : nullptr;
  if (!messages) return;
  constexpr PVInt32 kEndImplied = 107, kProblemsReported = 105;
  const auto namesEnd = [&](PVInt32 at, Name name) {
    const PVValidationError* message = at >= 0 ? messages->Item(at) : nullptr;
    const std::u16string tag = std::u16string(u"</") + kNames[name] + u">";
    return message && message->code == kEndImplied && message->message.find(tag) != std::u16string::npos;
  };
  // Reads the messages from the back: an optional closing summary, then the implied end of HTML,
  // then that of BODY or NOFRAMES. If either is not in its place, nothing is removed.
  PVInt32 html = messages->Count() - 1;
  if (html >= 0 && messages->Item(html)->code == kProblemsReported) --html;
  if (!namesEnd(html, kHtml)) return;
  const PVInt32 body = html - 1;
  const Name bodyName = namesEnd(body, kBody) ? kBody : kNoframes;
  if (!namesEnd(body, bodyName)) return;
  // HTML goes first because it has the higher index; removing the body's message before it would
  // shift it down by one.
  if (endTagTaken_[kHtml]) messages->Remove(html);
  if (endTagTaken_[bodyName]) messages->Remove(body);
}

void PVHtmlDocBuilder::ReadStreamChunk() {
  // The base class reads first, so that there is input to examine. Only the first chunk is looked
  // at, and a declaration pushed then stands ahead of the whole page.
  PVDocTypeBuilder::ReadStreamChunk();
  if (firstInputSeen_) return;
  firstInputSeen_ = true;
  if (!fragment_ && certainlyUndeclared()) {
    const std::u16string_view declaration(kDefaultDoctype);
    pushLookahead(declaration.data(), declaration.size(), sgmlCurrentLine());
  }
}

PVInt32 PVHtmlDocBuilder::PollInput() {
  // A block already taken waits for its placeholder instruction; taking another now would
  // overwrite it.
  if (serverBlock_) return 0;
  // Real pages write the PHP start in any case ("<?php", "<?PHP").
  const bool php = aheadIs(0, u"<?php") && isBlockSeparator(peekAhead(5));
  if (!php && !(peekChar() == u'<' && peekAhead(1) == u'%')) return 0;
  const std::u16string_view close = php ? u"?>" : u"%>";
  std::u16string block;
  for (PVInt32 c = getChar(); c >= 0; c = getChar()) {
    pvAppendUtf16(block, char32_t(c));
    // The length test keeps the opening's own characters from closing the block: "<%>" ends in
    // "%>", but its percent sign belongs to the "<%". At the end of the input the block is kept as
    // far as it was read.
    if (block.size() > 3 && block.ends_with(close)) break;
  }
  serverBlock_ = ServerBlock{php ? kPhpCodeTarget : kServerCodeTarget, std::move(block)};
  // An empty instruction stands where the block was: its node takes the
  // block. It closes with "?>", which the reader of the SGML form takes
  // first: one closed with ">" alone would run on to the next "?>" of the
  // page (the next PHP block's end) and swallow what lies between.
  unnextText(gDelims.pio + u"?>");
  return 0;
}

void PVHtmlDocBuilder::ProcessingInstruction(const PVWChar* text) {
  // While a block waits, the instruction that arrives is its placeholder, so the given text is
  // ignored. For <% x %> the node gets the target, a space and the whole block with its
  // delimiters; the reset lets PollInput take the next one.
  if (!serverBlock_) return PVDocTypeBuilder::ProcessingInstruction(text);
  const std::u16string instruction = std::u16string(serverBlock_->target) + u" " + serverBlock_->text;
  serverBlock_.reset();
  PVDocTypeBuilder::ProcessingInstruction(instruction.c_str());
}
