/*
 * Works out the facts about an edit position from which questions of validity are answered.
 * SetPosition drops everything cached, stores the container and range and records the ancestors
 * from the container upwards. The lists of element ids before, in and after the range, those
 * around the enclosing element, and the exceptions are then computed on demand, each guarded by a
 * done flag that Reset clears. Matchers made for an element type are run over these lists to tell
 * whether a sequence fits its content model. A new document type also drops the position, so
 * SetPosition has to come again before the next question.
 */
#include "model/doctype/pvvalidator.h"

#include "model/doctype/pvcompileddoctype.h"
#include "model/doctype/pvcontentmodelmatcher.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrulestables.h"
#include "model/document/pvspan.h"

#include <algorithm>

namespace {

// One setting for the whole process, shared by all validators.
bool gShowCheckOffDialog = false;

// The comparison relies on the order of the ContextId values: those below kCtxRCData (-6), from
// kCtxOtherSection (-7) to kCtxOther (-10), are looked through when the enclosing element is
// sought. Element ids, the root, comments, PIs, ignored, CDATA and RCDATA sections stop the
// search. A new pseudo id has to be placed on the right side of this limit.
bool isTransparent(PVInt16 id) { return id < PVValidator::kCtxRCData; }

bool isElementKind(PVInt32 kind) {
  return kind == kKindElement || kind == kKindAttrElement || kind == kKindTableInfoElement ||
         kind == kKindTableElement;
}

// The kind is tested before the static_cast, so callers get null for a missing or differently made
// document type and can go on without compiled tables.
const PVCompiledDocType* compiledOf(const PVDocType* doctype) {
  return doctype && doctype->GetKind() == PVDocType::kCompiled
             ? static_cast<const PVCompiledDocType*>(doctype) : nullptr;
}

// Adjoining character data counts as one item for the matcher: text, a character reference and a
// CDATA section in a row add a single kPVMatchCharData. An element id between two texts separates
// them.
void appendCharData(std::vector<PVInt16>& out) {
  if (out.empty() || out.back() != kPVMatchCharData) out.push_back(kPVMatchCharData);
}

}  // namespace

bool pvIsXmlSpace(PVWChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

bool pvIsInsideEntityRef(const PVNode* node) {
  for (; node; node = node->GetParent())
    if (node->GetKind() == kKindEntityRef) return true;
  return false;
}

void PVValidator::SetShowCheckOffDialog(bool on) { gShowCheckOffDialog = on; }
bool PVValidator::ShowsCheckOffDialog() { return gShowCheckOffDialog; }

PVValidator::PVValidator(PVDocType* doctype) : doctype_(doctype) {}

// The copy takes over the settings but not the position: container, chain and lists start empty,
// so it needs its own SetPosition.
PVValidator::PVValidator(const PVValidator& other)
    : doctype_(other.doctype_), checking_(other.checking_), messageLevel_(other.messageLevel_),
      ownerWindow_(other.ownerWindow_) {}

PVValidator::~PVValidator() = default;

void PVValidator::SetDocType(PVDocType* doctype) {
  doctype_ = doctype;
  Reset();
}

// Clears what depends on the position, but leaves refusal_ alone, which SetPosition clears itself.
// selectionState_ also keeps its old value and means nothing until AnalyseSelection has run again.
void PVValidator::Reset() {
  container_ = nullptr;
  start_ = end_ = 0;
  chain_.clear();
  before_.clear();
  selection_.clear();
  after_.clear();
  outerBefore_.clear();
  outerAfter_.clear();
  inclusions_.clear();
  exclusions_.clear();
  siblingsDone_ = outerDone_ = selectionDone_ = exceptionsDone_ = false;
}

void PVValidator::SetPosition(const PVSpan& span) {
  Reset();
  refusal_ = 0;
  container_ = span.GetContainer();
  // A span may run backwards; from 7 to 3 it becomes start_ 3 and end_ 7, as the list code expects
  // start_ <= end_.
  start_ = std::min(span.GetStart(), span.GetEnd());
  end_ = std::max(span.GetStart(), span.GetEnd());
  BuildAncestorChain();
}

PVInt32 PVValidator::ToggleChecking() {
  // Any state other than off, kCheckingDocument included, turns to off.
  checking_ = checking_ == kCheckingOff ? kCheckingOn : kCheckingOff;
  return checking_;
}

// ---- Context ----

PVInt16 PVValidator::ContextIdOf(const PVNode* node) {
  if (!node) return kCtxOther;
  const PVInt32 kind = node->GetKind();
  if (isElementKind(kind)) return node->GetElementId();
  switch (kind) {
    case kKindDocRoot: return kCtxRoot;
    case kKindComment: return kCtxComment;
    case kKindPI: return kCtxPI;
    case kKindEntityRef: return kCtxEntityRef;
    case kKindCharRef: return kCtxCharRef;
    case kKindMarkedSection:
      // The order decides where a section answers to more than one test: ignored wins over CDATA,
      // and CDATA over RCDATA.
      if (node->IsIgnoredSection()) return kCtxIgnored;
      if (node->IsCDataSection()) return kCtxCData;
      if (node->IsRCDataSection()) return kCtxRCData;
      return kCtxOtherSection;
    default: return kCtxOther;
  }
}

void PVValidator::BuildAncestorChain() {
  for (PVNode* node = container_; node; node = node->GetParent()) {
    PVUInt16 flags = kEntrySplit | kEntryJoin | kEntryUnwrap;
    // A table info element may not be split, joined or unwrapped; it can still be marked empty on
    // the next line.
    if (node->GetKind() == kKindTableInfoElement) flags = 0;
    if (isElementKind(node->GetKind()) && IsEmptyElement(node)) flags |= kEntryEmpty;
    chain_.push_back({ContextIdOf(node), flags, node});
  }
}

PVUInt8 PVValidator::ElementKind(PVInt16 id) const {
  // Without a document type or a real element id there is no declaration to hold to, so anything
  // is taken as allowed.
  if (!doctype_ || id < 0) return kPVContentAny;
  return doctype_->GetContentKind(id);
}

PVUInt8 PVValidator::ContextKind(const Entry& entry) const {
  switch (entry.id) {
    case kCtxOther: case kCtxCharRef: case kCtxEntityRef: return kPVContentEmpty;
    case kCtxOtherSection: case kCtxIgnored: case kCtxRoot: return kPVContentAny;
    case kCtxRCData: return kPVContentRCData;
    case kCtxCData: case kCtxPI: case kCtxComment: return kPVContentCData;
    default: break;
  }
  // The empty flag goes before the declared kind: an element whose content reference is given
  // counts as empty here even if its type is declared with content.
  if (entry.flags & kEntryEmpty) return kPVContentEmpty;
  return ElementKind(entry.id);
}

bool PVValidator::InsideEntityRef() const { return pvIsInsideEntityRef(container_); }

// The result points into chain_, so it holds only until the next SetPosition or SetDocType.
const PVValidator::Entry* PVValidator::FirstElementLike() const {
  for (const Entry& entry : chain_)
    if (!isTransparent(entry.id)) return &entry;
  return nullptr;
}

const PVValidator::Entry* PVValidator::SecondElementLike() const {
  const Entry* first = FirstElementLike();
  if (!first) return nullptr;
  // Entries lie next to each other in the vector, so the search simply goes on behind the first
  // one found.
  for (const Entry* entry = first + 1; entry < chain_.data() + chain_.size(); ++entry)
    if (!isTransparent(entry->id)) return entry;
  return nullptr;
}

bool PVValidator::IsEmptyElement(const PVNode* node) const {
  if (!node) return false;
  // This holds for the single node whatever its type declares, and without any document type.
  if (node->HasFlags(kNodeContentRefGiven)) return true;
  return doctype_ && node->GetElementId() >= 0 &&
         doctype_->GetContentKind(node->GetElementId()) == kPVContentEmpty;
}

// ---- Element-id lists ----

void PVValidator::CollectInto(const PVNode* container, PVUInt32 start, PVUInt32 end,
                              std::vector<PVInt16>& out) const {
  // Turns a range of content into matcher input. Each child takes up one position, its anchor, and
  // the positions between are text. Elements give their id, character-like children give character
  // data, and other sections and entity references are replaced by their own content. Comments,
  // PIs and ignored sections add nothing, so the text on both sides of a comment still makes one
  // item.
  if (!container || start >= end) return;
  const PVWChar* text = container->HasText() ? static_cast<const PVContentNode*>(container)->GetText() : nullptr;
  const PVUInt32 length = std::min(end, container->GetLength());
  // May be null, or the first child at or behind start; the loop then moves it along with i, so
  // the children are walked once.
  PVNode* child = container->FirstChildAtOrAfter(start);
  for (PVUInt32 i = start; i < length; ++i) {
    while (child && child->GetAnchor() < i) child = child->GetNext();
    if (child && child->GetAnchor() == i) {
      const PVInt16 id = ContextIdOf(child);
      if (id >= 0) {
        out.push_back(id);
      } else if (id == kCtxCData || id == kCtxRCData || id == kCtxCharRef) {
        appendCharData(out);
      } else if (id == kCtxOtherSection || id == kCtxEntityRef) {
        CollectInto(child, 0, child->GetLength(), out);
      }
      // The child's position is used up here and must not be read as text as well.
      child = child->GetNext();
      continue;
    }
    // White space alone adds no character data, so indentation between elements does not disturb
    // an element-only model.
    if (text && text[i] != 0 && !pvIsXmlSpace(text[i])) appendCharData(out);
  }
}

std::vector<PVInt16> PVValidator::CollectIds(const PVNode* container, PVUInt32 start, PVUInt32 end) const {
  std::vector<PVInt16> out;
  CollectInto(container, start, end, out);
  return out;
}

// The before and after lists cover the content of the first element-like
// ancestor: sections and references between it and the position stand in
// place, as the matcher sees them.
void PVValidator::ComputeSiblingLists() {
  if (siblingsDone_) return;
  siblingsDone_ = true;
  const Entry* first = FirstElementLike();
  const PVNode* top = first ? first->node : container_;
  std::vector<const PVNode*> path;
  // The nodes between the container and the element are gathered from the inside out and read in
  // reverse below. With the position inside a section of an element holding a, [x | y], b, the
  // path is that section; before_ becomes a, x and after_ becomes y, b.
  for (const PVNode* node = container_; node && node != top; node = node->GetParent()) path.push_back(node);
  before_.clear();
  after_.clear();
  const PVNode* level = top;
  std::vector<std::pair<const PVNode*, PVUInt32>> afterParts;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    CollectInto(level, 0, (*it)->GetAnchor(), before_);
    // The part behind a nested node is only noted, since after_ has to begin with the innermost
    // content. The + 1 steps over the node itself.
    afterParts.emplace_back(level, (*it)->GetAnchor() + 1);
    level = *it;
  }
  // Runs last for before_ and first for after_, which keeps both lists in document order. The
  // selected range belongs to neither.
  CollectInto(container_, 0, start_, before_);
  CollectInto(container_, end_, container_ ? container_->GetLength() : 0, after_);
  for (auto it = afterParts.rbegin(); it != afterParts.rend(); ++it)
    CollectInto(it->first, it->second, it->first->GetLength(), after_);
}

// Does for the second element-like ancestor what ComputeSiblingLists does for the first: the lists
// hold what stands around the first one, which is itself left out. With the position in the second
// of three chapters, outerBefore_ holds the first and outerAfter_ the third. Without a second
// ancestor both stay empty.
void PVValidator::ComputeOuterLists() {
  if (outerDone_) return;
  outerDone_ = true;
  outerBefore_.clear();
  outerAfter_.clear();
  const Entry* first = FirstElementLike();
  const Entry* second = SecondElementLike();
  if (!first || !second) return;
  std::vector<const PVNode*> path;
  for (const PVNode* node = first->node; node && node != second->node; node = node->GetParent())
    path.push_back(node);
  const PVNode* level = second->node;
  std::vector<std::pair<const PVNode*, PVUInt32>> afterParts;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    CollectInto(level, 0, (*it)->GetAnchor(), outerBefore_);
    afterParts.emplace_back(level, (*it)->GetAnchor() + 1);
    level = *it;
  }
  for (auto it = afterParts.rbegin(); it != afterParts.rend(); ++it)
    CollectInto(it->first, it->second, it->first->GetLength(), outerAfter_);
}

void PVValidator::AnalyseSelection() {
  if (selectionDone_) return;
  selectionDone_ = true;
  selection_ = CollectIds(container_, start_, end_);
  // A caret selects nothing, so the children need no look.
  if (start_ == end_) {
    selectionState_ = kSelEmpty;
    return;
  }
  selectionState_ = kSelText;
  PVNode* child = container_ ? container_->FirstChildAtOrAfter(start_) : nullptr;
  for (; child && child->GetAnchor() < end_; child = child->GetNext()) {
    const PVInt32 kind = child->GetKind();
    if (kind == kKindEntityRef || kind == kKindCharRef) {
      // A reference does not settle the answer, as a later node may still raise it: text with a
      // character reference ends as kSelReferences, but a reference followed by an element ends as
      // kSelNodes.
      selectionState_ = kSelReferences;
      continue;
    }
    selectionState_ = kSelNodes;
    return;
  }
}

// Joins the lists as they stand, so ComputeSiblingLists and AnalyseSelection have to run first.
// Character data is not merged across the seams: a selection inside one run of text can give three
// such items in a row.
std::vector<PVInt16> PVValidator::WholeContent() const {
  std::vector<PVInt16> all = before_;
  all.insert(all.end(), selection_.begin(), selection_.end());
  all.insert(all.end(), after_.begin(), after_.end());
  return all;
}

// ---- Exceptions ----

void PVValidator::AddExceptionsOf(PVInt16 id) {
  const PVCompiledDocType* compiled = compiledOf(doctype_);
  if (!compiled || !compiled->IsValidElementId(id)) return;
  const PVRulesTables& tables = compiled->Tables();
  // A table holds many lists one behind the other, each ended by a negative value, and a negative
  // index means no list. In 5, 7, -1, 9, -1 the index 0 gives 5 and 7, and 3 gives 9. Ids already
  // gathered from another ancestor are skipped.
  auto addList = [](const std::vector<PVInt16>& table, PVInt16 at, std::vector<PVInt16>& into) {
    if (at < 0) return;
    for (std::size_t i = std::size_t(at); i < table.size() && table[i] >= 0; ++i)
      if (std::find(into.begin(), into.end(), table[i]) == into.end()) into.push_back(table[i]);
  };
  addList(tables.inclusions, compiled->GetInclusionListIndex(id), inclusions_);
  addList(tables.exclusions, compiled->GetExclusionListIndex(id), exclusions_);
}

bool PVValidator::HasExceptions() const {
  const PVCompiledDocType* compiled = compiledOf(doctype_);
  return compiled && (!compiled->Tables().inclusions.empty() || !compiled->Tables().exclusions.empty());
}

void PVValidator::CollectExceptions(const PVNode* node) {
  // The first node asked about decides the lists; a call with another node changes nothing until
  // the flag is cleared, as Reset does.
  if (exceptionsDone_) return;
  exceptionsDone_ = true;
  inclusions_.clear();
  exclusions_.clear();
  // Exceptions reach down through all levels, so the lists of the node and of its ancestors are
  // united.
  for (; node; node = node->GetParent())
    if (isElementKind(node->GetKind())) AddExceptionsOf(node->GetElementId());
}

bool PVValidator::IsIncluded(PVInt16 id) const {
  return std::find(inclusions_.begin(), inclusions_.end(), id) != inclusions_.end();
}

bool PVValidator::IsExcluded(PVInt16 id) const {
  return std::find(exclusions_.begin(), exclusions_.end(), id) != exclusions_.end();
}

// ---- Matchers ----

// The document type makes the matcher; compiled rules whose document type
// does not make one yet get the automaton matcher directly.
std::unique_ptr<PVModelMatcher> PVValidator::CreateMatcher(PVInt16 id) const {
  if (!doctype_) return nullptr;
  // The unique_ptr takes over the matcher made. The cast is needed because this method is const
  // while the document type takes a plain validator pointer.
  std::unique_ptr<PVModelMatcher> made(doctype_->CreateContentMatcher(id, const_cast<PVValidator*>(this)));
  if (made) return made;
  const PVCompiledDocType* compiled = compiledOf(doctype_);
  if (!compiled) return nullptr;
  return std::make_unique<PVContentModelMatcher>(compiled, this, id);
}

// Brings a matcher for the enclosing element up to the position. The result alone does not tell
// whether there is one: with 3 the matcher may be null (no element or no matcher) or set, and with
// -1 it has been dropped.
PVInt32 PVValidator::PrepareMatcher(std::unique_ptr<PVModelMatcher>& matcher) {
  matcher.reset();
  const Entry* first = FirstElementLike();
  if (!first || first->id < 0) return 3;
  matcher = CreateMatcher(first->id);
  if (!matcher) return 3;
  const PVUInt8 kind = ContextKind(*first);
  // These kinds have no sequence of children to follow, so the matcher is handed back in its
  // starting state.
  if (kind == kPVContentCData || kind == kPVContentRCData || kind == kPVContentEmpty) {
    matcher->Reset();
    return 3;
  }
  ComputeSiblingLists();
  if (!before_.empty()) {
    const PVInt32 result = matcher->AdvanceList(before_);
    if (result == kPVMatchFailed) {
      matcher.reset();
      return -1;
    }
    // A model that takes anything puts no limit on the position, so it counts as no check rather
    // than as accepting.
    return result == kPVMatchAnything ? 3 : result;
  }
  // With nothing before the position no advance has been made, so the matcher is asked directly
  // about its starting state.
  if (matcher->IsSpecial()) return 3;
  return matcher->IsAccepting() ? 1 : 0;
}

// Whether the matcher, having taken id, can go on over the after list.
bool PVValidator::FollowsAfter(const PVModelMatcher& matcher, PVInt16 id,
                               std::span<const PVInt16> after) const {
  // The trial runs on a clone, so the caller's matcher stays at the position and can be tried with
  // one id after another.
  std::unique_ptr<PVModelMatcher> trial(matcher.Clone(false));
  if (trial->Advance(id) == kPVMatchFailed) return false;
  return trial->TestList(after) != kPVMatchFailed;
}

// Whether a new matcher of the parent type takes the sequence (and, with
// mustEnd, may end after it).
bool PVValidator::TakesSequence(PVInt16 parent, std::span<const PVInt16> ids, bool mustEnd) const {
  const PVUInt8 kind = ElementKind(parent);
  // No model can refuse here: a parent that is not an element, or one that allows anything, takes
  // every sequence. The same goes below where no matcher can be made.
  if (parent < 0 || kind == kPVContentAny) return true;
  std::unique_ptr<PVModelMatcher> matcher = CreateMatcher(parent);
  if (!matcher) return true;
  // Only mixed and element content have a sequence to match; the other kinds take just an empty
  // one.
  if (kind != kPVContentMixed && kind != kPVContentElement) return ids.empty();
  const PVInt32 result = matcher->AdvanceList(ids);
  // Without mustEnd a sequence that is only the beginning of valid content is enough. For a model
  // of a followed by b, the list a passes then, but not with mustEnd.
  return mustEnd ? PVModelMatcher::Fits(result) : result != kPVMatchFailed;
}
