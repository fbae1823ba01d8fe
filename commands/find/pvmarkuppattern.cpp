/*
 * Parses start-tag and entity snippets into a chain of items and follows that chain through a
 * document walk. A parser appends its item after the last check, so a failed parse leaves the
 * chain unchanged, and the order of the parse calls sets the nesting order. Reset then places the
 * chain at a node, and EnterNode and LeaveNode move cursor_ forward and back as the walk goes down
 * and up. ExpandAttributeGroups relies on the matchedNode this leaves in the innermost item.
 */
#include "commands/find/pvmarkuppattern.h"

#include "base/core/pvmessages.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

namespace {

enum : PVUInt16 {
  kMsgStartTagExpected = 4870,
  kMsgTextAfterEntity = 4871,
  kMsgTextAfterTag = 4872,
  kMsgUnknownEntity = 4873,
  kMsgUnknownElement = 4874,
  kMsgUnknownAttribute = 4875,
  kMsgBadValuePattern = 4876,
  kMsgEqualsExpected = 4878,
  kMsgQuoteExpected = 4879,
};

// Answers text.size() when nothing but blanks is left, so callers test the bound before they read
// a character.
std::size_t skipBlanks(std::u16string_view text, std::size_t at) {
  while (at < text.size() && pvIsXmlSpace(text[at])) ++at;
  return at;
}

bool isBlankText(std::u16string_view text) { return skipBlanks(text, 0) == text.size(); }

}  // namespace

// Clears the error of the previous parse, so the error text and position tell of the latest one.
void PVMarkupPattern::BeginParse() {
  errorText_ = nullptr;
  errorPosition_ = -1;
}

PVInt32 PVMarkupPattern::Fail(PVUInt16 message, std::size_t position) {
  return FailWith(pvLoadMessage(message), position);
}

// The fixed answer of -1 lets a parser record its error and leave in one statement.
PVInt32 PVMarkupPattern::FailWith(const PVWChar* text, std::size_t position) {
  errorText_ = text;
  errorPosition_ = PVInt32(position);
  return -1;
}

const PVWChar* PVMarkupPattern::GetFirstItemName() const {
  return items_.empty() ? nullptr : items_.front()->GetName().c_str();
}

// ---- Parsing ----

PVInt32 PVMarkupPattern::ParseEntitySnippet(const PVWChar* text, PVInt32& nextGroup) {
  BeginParse();
  nextGroup = 1;
  // This comes before any look at the text: without a document type even a malformed snippet
  // answers 0, not an error.
  if (!document_.GetDocType()) return 0;
  const std::u16string_view snippet = text ? text : u"";
  if (snippet.empty() || snippet[0] != u'&') return Fail(kMsgUnknownEntity, 0);
  const std::size_t semicolon = snippet.find(u';');
  // The semicolon may be missing: "&amp" and "&amp;" both give nameEnd 4 and the name "amp". In
  // "&amp;x" position 5 still lies inside the text, so the parse fails there.
  const std::size_t nameEnd = semicolon == std::u16string_view::npos ? snippet.size() : semicolon;
  if (nameEnd + 1 < snippet.size()) return Fail(kMsgTextAfterEntity, nameEnd + 1);
  std::u16string name(snippet.substr(1, nameEnd - 1));
  const PVEntityRefEntry entity = document_.GetEntityTable().GetEntityRef(name.c_str());
  auto item = std::make_unique<PVMarkupPatternItem>(document_, entity, std::move(name), caseSensitive_);
  if (!item->IsValid()) return Fail(kMsgUnknownEntity, 1);
  items_.push_back(std::move(item));
  return PVInt32(snippet.size());
}

// By the name the views show (the element's description when it has one),
// exactly; then the names of comments, instructions and the other pseudo
// elements.
PVInt16 PVMarkupPattern::LookUpElement(const std::u16string& name) const {
  // Needs a document type; the parsers have already returned 0 when there is none.
  PVDocType* doctype = document_.GetDocType();
  if (name.empty()) return kPVNoElement;
  for (PVInt16 e = doctype->FirstElementId(); doctype->IsValidElementId(e);
       e = doctype->NextElementId(e)) {
    const PVWChar* shown = pvShownElementName(*doctype, e);
    if (shown && name == shown) return e;
  }
  const PVInt16 pseudo = PVDocType::PseudoElementId(name.c_str());
  // PseudoElementId answers 0 for an unknown name, which becomes kPVNoElement here so that callers
  // have one value to test.
  return pseudo ? pseudo : kPVNoElement;
}

PVInt32 PVMarkupPattern::ParseElementSnippet(const PVWChar* text, bool allowTrailing,
                                             PVInt32& nextGroup) {
  BeginParse();
  nextGroup = 1;
  if (!document_.GetDocType()) return 0;
  const std::u16string_view snippet = text ? text : u"";
  if (snippet.empty() || snippet[0] != u'<') return Fail(kMsgStartTagExpected, 0);
  // Blanks after "<" are allowed: in "< para>" the name starts at 2, which is also where an
  // unknown name is reported.
  const std::size_t nameStart = skipBlanks(snippet, 1);
  std::size_t at = nameStart;
  while (at < snippet.size() && !pvIsXmlSpace(snippet[at]) && snippet[at] != u'>') ++at;
  std::u16string name(snippet.substr(nameStart, at - nameStart));
  const PVInt16 id = LookUpElement(name);
  if (id == kPVNoElement) return Fail(kMsgUnknownElement, nameStart);
  auto item = std::make_unique<PVMarkupPatternItem>(document_, id, std::move(name), caseSensitive_);
  if (id >= 0) {
    const PVInt32 end = ParseAttributes(snippet, at, *item, nextGroup);
    if (end < 0) return end;
    at = std::size_t(end);
  }
  // A pseudo element takes no attributes: its snippet may end with the name.
  if (at < snippet.size() && snippet[at] == u'>') ++at;
  // The closing ">" is optional. For "<para>abc" the index is now 6: with trailing text allowed
  // that is the answer, otherwise the error position.
  if (!allowTrailing && at < snippet.size()) return Fail(kMsgTextAfterTag, at);
  if (!item->IsValid()) return Fail(kMsgUnknownElement, nameStart);
  items_.push_back(std::move(item));
  return PVInt32(at);
}

PVInt32 PVMarkupPattern::ParseLeadingSnippet(const PVWChar* text, bool tagOnly,
                                             bool allowTrailing, PVInt32& nextGroup) {
  BeginParse();
  nextGroup = 1;
  if (!document_.GetDocType()) return 0;
  const std::u16string_view snippet = text ? text : u"";
  // A snippet has to start at the first character. With a blank before it, "<para>" counts as
  // plain text and answers 0, or fails at 1 when tagOnly is set.
  if (!snippet.empty() && snippet[0] == u'&') {
    return tagOnly ? Fail(kMsgStartTagExpected, 0) : ParseEntitySnippet(text, nextGroup);
  }
  if (!snippet.empty() && snippet[0] == u'<') return ParseElementSnippet(text, allowTrailing, nextGroup);
  // Blank text passes even with tagOnly and answers 0, which lets a caller tell an empty
  // constraint from a wrong one.
  if (tagOnly && !isBlankText(snippet)) return Fail(kMsgStartTagExpected, skipBlanks(snippet, 0));
  return 0;
}

PVInt16 PVMarkupPattern::LookUpAttribute(PVMarkupPatternItem& item, const std::u16string& name) const {
  PVDocType* doctype = document_.GetDocType();
  const PVInt16 elementId = item.GetElementId();
  PVInt16 attr = doctype->AttributeIdByName(name.c_str(), elementId, caseSensitive_);
  if (attr >= 0) return attr;
  const PVWChar* uri = doctype->GetElementNamespace(elementId);
  // An element type with a namespace gets no second chance among types of the same name.
  if (uri && *uri) return attr;
  // Element types of the same qualified name (in different contexts) may
  // declare different attributes: the first that declares it is taken.
  PVQName own;
  doctype->ElementQName(own, elementId);
  const std::u16string ownName = doctype->QNameText(own);
  for (PVInt16 e = doctype->FirstElementId(); doctype->IsValidElementId(e);
       e = doctype->NextElementId(e)) {
    if (e == elementId) continue;
    PVQName other;
    doctype->ElementQName(other, e);
    if (doctype->QNameText(other) != ownName) continue;
    attr = doctype->AttributeIdByName(name.c_str(), e, caseSensitive_);
    if (attr >= 0) {
      // The attribute id was found for type e, so the item moves to that type; the snippet's later
      // attributes are looked up from there.
      item.SetElementId(e);
      return attr;
    }
  }
  return -1;
}

PVInt32 PVMarkupPattern::ParseAttributes(std::u16string_view text, std::size_t at,
                                         PVMarkupPatternItem& item, PVInt32& nextGroup) {
  for (;;) {
    at = skipBlanks(text, at);
    // Answers the index of ">" itself and leaves skipping it to the caller: "<para role='x'>" ends
    // here at 14, and the whole snippet at 15.
    if (at >= text.size() || text[at] == u'>') return PVInt32(at);
    const std::size_t nameStart = at;
    while (at < text.size() && text[at] != u'=' && text[at] != u'>' && !pvIsXmlSpace(text[at])) ++at;
    const std::u16string name(text.substr(nameStart, at - nameStart));
    const PVInt16 attr = LookUpAttribute(item, name);
    if (attr < 0) return Fail(kMsgUnknownAttribute, nameStart);
    at = skipBlanks(text, at);
    if (at >= text.size() || text[at] != u'=') return Fail(kMsgEqualsExpected, at);
    at = skipBlanks(text, at + 1);
    if (at >= text.size() || (text[at] != u'"' && text[at] != u'\'')) return Fail(kMsgQuoteExpected, at);
    const std::size_t valueStart = at + 1;
    // The value ends at the same quote character that opened it, so the other quote or a ">" may
    // stand inside.
    const std::size_t close = text.find(text[at], valueStart);
    if (close == std::u16string_view::npos) return Fail(kMsgQuoteExpected, text.size());
    const std::u16string value(text.substr(valueStart, close - valueStart));
    const PVInt32 next = item.AddAttrConstraint(attr, value, patterns_, nextGroup);
    // Zero means the value was refused. The pattern's own error text is preferred to the general
    // message, and either is reported at the start of the value.
    if (next == 0) {
      const PVAttrConstraint* failed = item.GetLastFailedConstraint();
      const PVWChar* own = failed ? failed->value.GetErrorText() : nullptr;
      return own ? FailWith(own, valueStart) : Fail(kMsgBadValuePattern, valueStart);
    }
    // Carries the numbering on, so the next attribute's groups follow this one's.
    nextGroup = next;
    at = close + 1;
  }
}

// ---- Chain matching ----

void PVMarkupPattern::Reset(const PVNode& node) {
  for (auto& item : items_) item->matchedNode = nullptr;
  cursor_ = 0;
  std::vector<const PVNode*> path;
  for (const PVNode* n = &node; n; n = n->GetParent()) path.push_back(n);
  // Ancestors go in from the root down because the chain waits for its outermost item first. With
  // chapter and para in the chain, offering para first would miss it.
  for (auto it = path.rbegin(); it != path.rend(); ++it) EnterNode(**it);
}

bool PVMarkupPattern::EnterNode(const PVNode& node) {
  // An empty chain is satisfied but answers false. Once the chain is complete, a matching node
  // further in does not replace matchedNode: for a para inside a para the outer one stays.
  if (IsSatisfied()) return !items_.empty() && GetHead()->Matches(node);
  PVMarkupPatternItem& awaited = *items_[cursor_];
  if (!awaited.Matches(node)) return false;
  awaited.matchedNode = &node;
  // One node fills one item at most, so two para items need two nested para elements.
  ++cursor_;
  return IsSatisfied();
}

void PVMarkupPattern::LeaveNode(const PVNode& node) {
  if (cursor_ == 0) return;
  // The cursor names the awaited item, so the last one matched is just before it. Leaving any
  // other node keeps its matchedNode and the cursor; nodes must therefore be left in the reverse
  // order of entry.
  PVMarkupPatternItem& item = *items_[cursor_ - 1];
  if (item.matchedNode == &node) item.matchedNode = nullptr;
  if (!item.matchedNode) --cursor_;
}

std::u16string PVMarkupPattern::ExpandAttributeGroups(const std::u16string& templateText) const {
  const PVMarkupPatternItem* head = GetHead();
  if (!head || head->GetConstraints().empty()) return templateText;
  // The captures are taken afresh from the matched element and must be in place before Expand
  // reads them.
  if (!head->matchedNode || !head->CaptureAttributes(*head->matchedNode)) return templateText;
  std::u16string result = templateText;
  for (const auto& constraint : head->GetConstraints()) {
    const PVWChar* expanded = constraint->value.Expand(result.c_str(), false);
    // Expand may hand back the pointer it was given. That one is the buffer of result and must not
    // be freed; a new string is copied first, then freed.
    if (expanded != result.c_str()) {
      result = expanded;
      pvFree(const_cast<PVWChar*>(expanded));
    }
  }
  return result;
}
