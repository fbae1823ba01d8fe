// The edit questions of the validator: each looks at the position set last.
#include "model/doctype/pvvalidator.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvmodelmatcher.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>

namespace {

// Answers whether an edit at the current position would keep the document type's rules, without
// changing the tree. Most questions take the nearest entry of chain_ that counts as an element,
// gather its exceptions, and test the sequence of child types as it would stand after the edit.
// The sequences come from before_, selection_ and after_ inside the container, and from
// outerBefore_ and outerAfter_ around it, so the lists must be computed before they are read.
// Several questions end in Refuse, which can turn checking off and make the answer yes. CanMove
// sets the position itself and then uses the delete and paste questions.
constexpr PVUInt16 kMsgTurnOffChecking = 4840;
constexpr PVUInt16 kMsgTurnOffCaption = 4841;
constexpr PVUInt16 kMsgCannotDelete = 4842;
constexpr PVUInt16 kMsgCannotCut = 4843;
constexpr PVUInt16 kMsgCannotInsert = 4844;
constexpr PVUInt16 kMsgCannotPaste = 4845;
constexpr PVUInt16 kMsgCannotChange = 4846;
constexpr PVUInt16 kMsgCannotInsertAround = 4847;
constexpr PVUInt16 kMsgNoTextHere = 4849;
// Only picks the wording of a refusal in CanDeleteSelection; the rules are the same for each
// command.
constexpr PVInt32 kCutCommand = 57635;

// The two kinds whose content is judged by sequence; the others are settled by simpler tests.
bool isMixedOrElement(PVUInt8 kind) { return kind == kPVContentMixed || kind == kPVContentElement; }

bool onlyCharData(const PVNode* node) { return !node->GetFirstChild(); }

bool onlyDataAndReferences(const PVNode* node) {
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (child->GetKind() != kKindEntityRef && child->GetKind() != kKindCharRef) return false;
  return true;
}

}  // namespace

// A true result means that checking has just been turned off and the edit may go ahead, which is
// why callers write "fits or Refuse". The switch outlasts the question: checking_ stays off for
// those that follow. Without a window, or at a negative message level, the refusal simply stands.
bool PVValidator::Refuse(PVUInt16 message) {
  if (!ShowsCheckOffDialog() || !ownerWindow_ || messageLevel_ < 0) return false;
  std::u16string question;
  pvFormatMessageString(question, kMsgTurnOffChecking, pvLoadMessage(message));
  if (pvConfirmRefused(question.c_str(), pvLoadMessage(kMsgTurnOffCaption), nullptr)) return false;
  checking_ = kCheckingOff;
  return true;
}

// Judges only what a kind can hold at all. Mixed, element and ANY content give true here, and
// callers test their order separately where it matters.
bool PVValidator::ContentFitsKind(PVUInt8 kind, const PVNode* node) const {
  switch (kind) {
    case kPVContentCData: return onlyCharData(node);
    case kPVContentRCData: return onlyDataAndReferences(node);
    case kPVContentEmpty: return !node->HasRealContent();
    default: return true;
  }
}

// Stands in where no model can settle the place: only an exclusion forbids the type. The
// exceptions must have been collected for the context first.
bool PVValidator::IsAllowedEverywhere(PVInt16 id) const { return !IsExcluded(id); }

// Gives 0 for no and 1 for yes; 2 marks white space in element content, which may stand there
// without counting as text. Callers that only need yes or no test for nonzero.
PVInt32 PVValidator::CanInsertChar(PVWChar c) {
  if (!container_ || InsideEntityRef()) return 0;
  const Entry* first = FirstElementLike();
  if (!first || first->id < 0) return 1;
  switch (ContextKind(*first)) {
    case kPVContentElement: return pvIsXmlSpace(c) ? 2 : 0;
    case kPVContentCData: case kPVContentRCData: case kPVContentAny: return 1;
    case kPVContentEmpty: return 0;
    default: break;
  }
  // Comes after the content kinds on purpose: with checking off, EMPTY still takes no character
  // and element content still takes only white space.
  if (checking_ == kCheckingOff) return 1;
  CollectExceptions(first->node);
  std::unique_ptr<PVModelMatcher> matcher;
  const PVInt32 prepared = PrepareMatcher(matcher);
  if (prepared == -1) return 0;
  if (!matcher || prepared == 3) return 1;
  ComputeSiblingLists();
  // The text must fit here and also leave room for what follows it, so after_ is run behind it.
  return FollowsAfter(*matcher, kPVMatchCharData, after_) ? 1 : 0;
}

bool PVValidator::TextAllowed() {
  const Entry* first = FirstElementLike();
  if (!first) return false;
  const PVUInt8 kind = ContextKind(*first);
  return kind == kPVContentMixed || kind == kPVContentElement || kind == kPVContentAny;
}

PVInt32 PVValidator::CheckTextContext() {
  if (chain_.empty()) return 0;
  const Entry* first = FirstElementLike();
  if (!first) return 0;
  switch (ContextKind(*first)) {
    case kPVContentMixed:
    case kPVContentElement:
      // The front entry is the container itself, while first may lie further out. In a CDATA
      // section inside a mixed element the kind found is mixed, yet the answer is 0.
      return chain_.front().id == kCtxCData ? 0 : 1;
    case kPVContentRCData:
    case kPVContentAny:
      return 1;
    default:
      return 0;
  }
}

bool PVValidator::CanInsertElement(PVInt16 id) {
  if (!container_ || InsideEntityRef()) return false;
  const Entry* first = FirstElementLike();
  if (!first) return false;
  // Of the contexts that are not elements, only the root and an ignored section can take an
  // element.
  if (first->id < 0 && first->id != kCtxRoot && first->id != kCtxIgnored) return false;
  const PVUInt8 kind = ContextKind(*first);
  if (kind == kPVContentCData || kind == kPVContentRCData || kind == kPVContentEmpty) return false;
  if (checking_ == kCheckingOff) return true;
  CollectExceptions(first->node);
  // ANY has no order to test, so only an exclusion can refuse the type.
  if (kind == kPVContentAny) return IsAllowedEverywhere(id) || Refuse(kMsgCannotInsert);
  std::unique_ptr<PVModelMatcher> matcher;
  const PVInt32 prepared = PrepareMatcher(matcher);
  if (prepared == -1) return false;
  if (!matcher || prepared == 3) return IsAllowedEverywhere(id) || Refuse(kMsgCannotInsert);
  ComputeSiblingLists();
  bool found = false;
  // The search ends at the first offer of the type that the following content accepts. An offer
  // that fails does not end it, as the same type may be offered again from another part of the
  // model.
  matcher->Enumerate([&](PVInt16 offered, bool, bool) {
    if (offered != id || offered == kPVMatchCharData) return true;
    found = FollowsAfter(*matcher, id, after_);
    return !found;
  }, nullptr, true);
  return found || Refuse(kMsgCannotInsert);
}

bool PVValidator::CanInsertAround(PVInt16 id) {
  // With nothing selected this becomes a plain insertion, and a negative id, which asks whether
  // any type would do, is answered yes without a test.
  if (start_ == end_) return id < 0 ? true : CanInsertElement(id);
  if (!container_ || InsideEntityRef()) return false;
  const Entry* first = FirstElementLike();
  if (!first || (first->id < 0 && first->id != kCtxRoot)) return false;
  if (checking_ == kCheckingOff) return true;
  // The lambda below reads selection_, before_, after_ and the exceptions, so these three calls
  // must come before its first use.
  AnalyseSelection();
  ComputeSiblingLists();
  CollectExceptions(first->node);
  auto fits = [&](PVInt16 candidate) {
    if (!doctype_->IsValidElementId(candidate) || IsExcluded(candidate)) return false;
    const PVUInt8 kind = ElementKind(candidate);
    if (kind == kPVContentEmpty && !selection_.empty()) return false;
    // Character data kinds may wrap text but no elements; a selected element shows as an id of 0
    // or more.
    if ((kind == kPVContentCData || kind == kPVContentRCData) &&
        std::any_of(selection_.begin(), selection_.end(), [](PVInt16 s) { return s >= 0; }))
      return false;
    // The new element takes the place of the selection. With children 1, 2, 3, 4, the middle two
    // selected and candidate 9, the parent is tested with 1, 9, 4 and type 9 with 2, 3.
    std::vector<PVInt16> inParent = before_;
    inParent.push_back(candidate);
    inParent.insert(inParent.end(), after_.begin(), after_.end());
    return (first->id < 0 || TakesSequence(first->id, inParent, false)) &&
           TakesSequence(candidate, selection_, false);
  };
  // Only a question about one given type may ask the user. The search over all types below stays
  // silent.
  if (id >= 0) return fits(id) || Refuse(kMsgCannotInsertAround);
  for (PVInt16 c = doctype_->FirstElementId(); doctype_->IsValidElementId(c); c = doctype_->NextElementId(c))
    if (fits(c)) return true;
  return false;
}

bool PVValidator::CanDeleteSelection(PVInt32 commandId) {
  const Entry* first = FirstElementLike();
  if (!first || first->id < 0 || checking_ == kCheckingOff) return true;
  AnalyseSelection();
  // Only a selection that holds nodes can disturb the order of the content, so other selections
  // may go.
  if (selectionState_ != kSelNodes) return true;
  const PVUInt8 kind = ContextKind(*first);
  if (!isMixedOrElement(kind)) return kind != kPVContentEmpty;
  CollectExceptions(first->node);
  std::unique_ptr<PVModelMatcher> matcher;
  const PVInt32 prepared = PrepareMatcher(matcher);
  if (prepared == -1) return false;
  if (!matcher || prepared == 3) return true;
  ComputeSiblingLists();
  // Content that is complete must stay complete; content that is not yet
  // complete may lose what does not belong to a required part.
  const bool wasComplete = PVModelMatcher::Fits(CreateMatcher(first->id)->AdvanceList(WholeContent()));
  // The matcher stands where the selection begins, so running after_ skips the selected part. If
  // the model wants 1 then 2 and both are there, deleting 2 leaves 1, which can be continued but
  // is not complete, and is refused. Had the model also wanted a missing 3, the same deletion
  // would pass.
  const PVInt32 result = matcher->TestList(after_);
  const bool allowed = result != kPVMatchFailed && (!wasComplete || PVModelMatcher::Fits(result));
  return allowed || Refuse(commandId == kCutCommand ? kMsgCannotCut : kMsgCannotDelete);
}

bool PVValidator::CanChangeElementTo(PVInt16 id) {
  // Holds only when the container itself is the element to change, not a section or reference
  // inside it.
  if (chain_.empty() || FirstElementLike() != &chain_.front()) return false;
  const Entry& self = chain_.front();
  if (self.id < 0 || self.id == id) return false;
  const Entry* parent = SecondElementLike();
  ComputeOuterLists();
  std::vector<PVInt16> content = CollectIds(container_, 0, container_->GetLength());
  auto fits = [&](PVInt16 candidate) {
    if (candidate == self.id || !doctype_->IsValidElementId(candidate)) return false;
    if (id >= 0 && candidate != id) return false;
    // Tested before the mode, so even with checking off an element with child nodes cannot become
    // a CDATA type.
    if (!ContentFitsKind(ElementKind(candidate), container_)) return false;
    if (checking_ == kCheckingOff) return true;
    std::vector<PVInt16> inParent = outerBefore_;
    inParent.push_back(candidate);
    inParent.insert(inParent.end(), outerAfter_.begin(), outerAfter_.end());
    if (parent && parent->id >= 0 && isMixedOrElement(ElementKind(parent->id)) &&
        !TakesSequence(parent->id, inParent, false))
      return false;
    // An empty element has nothing that could be out of place, so the new type is accepted even if
    // its model requires content.
    if (content.empty()) return true;
    // The candidate's exceptions hold for its content only. They are taken back afterwards, or in
    // the loop below each candidate would be judged with those of the types tried before it.
    const std::vector<PVInt16> savedIn = inclusions_, savedEx = exclusions_;
    AddExceptionsOf(candidate);
    const bool ok = TakesSequence(candidate, content, false);
    inclusions_ = savedIn;
    exclusions_ = savedEx;
    return ok;
  };
  // Gathered from the parent, because the exceptions of the present type go away with the change.
  // It has to happen before fits is first called.
  CollectExceptions(parent ? parent->node : nullptr);
  if (id >= 0) return fits(id) || Refuse(kMsgCannotChange);
  for (PVInt16 c = doctype_->FirstElementId(); doctype_->IsValidElementId(c); c = doctype_->NextElementId(c))
    if (fits(c)) return true;
  return false;
}

bool PVValidator::CanUnwrap() {
  if (chain_.empty()) return false;
  const Entry& self = chain_.front();
  if (self.id == kCtxRoot || !(self.flags & kEntryUnwrap)) return false;
  if (checking_ == kCheckingOff) return true;
  if (chain_.size() > 1 && chain_[1].id == kCtxOtherSection) return true;
  const Entry* parent = SecondElementLike();
  if (!parent || parent->id < 0 || ElementKind(parent->id) == kPVContentAny) return true;
  ComputeOuterLists();
  // The children move up into the place of their element. If the parent holds 1, 2, 3 and the 2
  // being unwrapped holds 4, 5, the parent is tested with 1, 4, 5, 3.
  std::vector<PVInt16> merged = outerBefore_;
  const std::vector<PVInt16> own = CollectIds(container_, 0, container_->GetLength());
  merged.insert(merged.end(), own.begin(), own.end());
  merged.insert(merged.end(), outerAfter_.begin(), outerAfter_.end());
  CollectExceptions(parent->node);
  AddExceptionsOf(self.id);
  return TakesSequence(parent->id, merged, false);
}

bool PVValidator::CanSplitInto(PVInt16 id) {
  if (chain_.empty()) return false;
  const Entry& self = chain_.front();
  if (self.id == kCtxRoot || self.id < 0 || !(self.flags & kEntrySplit)) return false;
  // A negative id means that the second half keeps the type of the first.
  if (id < 0) id = self.id;
  const PVUInt8 kind = ElementKind(id);
  ComputeSiblingLists();
  AnalyseSelection();
  // Everything from the start of the position goes to the second half; before_ stays with the
  // first. Each half is tested against its own type.
  std::vector<PVInt16> rest = CollectIds(container_, start_, container_->GetLength());
  if (checking_ == kCheckingOff) {
    if (kind == kPVContentCData) return std::none_of(rest.begin(), rest.end(), [](PVInt16 s) { return s >= 0; });
    if (kind == kPVContentRCData) return std::none_of(rest.begin(), rest.end(), [](PVInt16 s) { return s >= 0; });
    if (kind == kPVContentEmpty) return rest.empty();
    return true;
  }
  const Entry* parent = SecondElementLike();
  if (!parent || parent->id < 0) return false;
  CollectExceptions(self.node);
  if (isMixedOrElement(ElementKind(self.id)) &&
      !TakesSequence(self.id, std::span<const PVInt16>(before_), false))
    return false;
  if (!TakesSequence(id, rest, false)) return false;
  const PVUInt8 parentKind = ElementKind(parent->id);
  if (!isMixedOrElement(parentKind) && parentKind != kPVContentEmpty) return true;
  ComputeOuterLists();
  // The parent gets one child more. Splitting the 2 in 1, 2, 3 with a second half of type 5 is
  // tested as 1, 2, 5, 3.
  std::vector<PVInt16> inParent = outerBefore_;
  inParent.push_back(self.id);
  inParent.push_back(id);
  inParent.insert(inParent.end(), outerAfter_.begin(), outerAfter_.end());
  return TakesSequence(parent->id, inParent, false);
}

bool PVValidator::CanJoinWithPrevious(bool sameTypeOnly) {
  if (chain_.empty() || !container_) return false;
  const Entry& self = chain_.front();
  if (!(self.flags & kEntryJoin) || self.id == kCtxRoot) return false;
  PVNode* previous = container_->GetPrev();
  PVNode* parentNode = container_->GetParent();
  if (!previous || !parentNode) return false;
  // The two must be neighbours: any content found between the slot after the previous node and the
  // container's own slot prevents the join.
  if (!CollectIds(parentNode, previous->GetAnchor() + 1, container_->GetAnchor()).empty()) return false;
  const PVInt16 prevId = ContextIdOf(previous);
  const bool bothElements = self.id >= 0 && prevId >= 0;
  if (!bothElements && previous->GetKind() != container_->GetKind()) return false;
  if (!bothElements && prevId != self.id) return false;  // sections of another status
  if (sameTypeOnly && prevId != self.id) return false;
  // Sections have no model to test, so once kind and status agree the join is possible.
  if (checking_ == kCheckingOff || !bothElements) return true;
  // The previous element survives, so its type must take its own content followed by that of the
  // container.
  std::vector<PVInt16> joined = CollectIds(previous, 0, previous->GetLength());
  const std::vector<PVInt16> own = CollectIds(container_, 0, container_->GetLength());
  joined.insert(joined.end(), own.begin(), own.end());
  CollectExceptions(previous);
  if (!TakesSequence(prevId, joined, false)) return false;
  const Entry* parent = SecondElementLike();
  if (!parent || parent->id < 0) return true;
  ComputeOuterLists();
  // outerBefore_ ends with the previous element. For a parent with 1, 2, 2, 3, joining the second
  // 2 to the first starts from 1, 2, drops the last entry, puts the surviving 2 back and tests 1,
  // 2, 3.
  std::vector<PVInt16> inParent = outerBefore_;
  if (!inParent.empty()) inParent.pop_back();  // the previous element takes both places
  inParent.push_back(prevId);
  inParent.insert(inParent.end(), outerAfter_.begin(), outerAfter_.end());
  return TakesSequence(parent->id, inParent, false);
}

bool PVValidator::CanPasteContent(const PVSpan* range) {
  if (!container_ || InsideEntityRef()) return false;
  const Entry* first = FirstElementLike();
  if (!first || first->id == kCtxRoot || first->id == kCtxIgnored) return true;
  const bool hasNodes = range && range->GetContainer() && range->FirstChildInRange();
  if (hasNodes) {
    const std::vector<PVInt16> pasted = CollectIds(range->GetContainer(), range->GetStart(), range->GetEnd());
    const PVUInt8 kind = ContextKind(*first);
    const bool onlyRefs = std::none_of(pasted.begin(), pasted.end(), [](PVInt16 s) { return s >= 0; });
    if (kind == kPVContentCData || kind == kPVContentEmpty || (first->id < 0 && !onlyRefs) ||
        (kind == kPVContentRCData && !onlyRefs))
      return Refuse(kMsgNoTextHere);
    // Character data among the nodes (text, a CDATA section, a character
    // reference) goes only where typed text may go.
    if (kind == kPVContentElement && std::find(pasted.begin(), pasted.end(), kPVMatchCharData) != pasted.end()) {
      // A plain message without the offer to turn checking off, since text in element content is
      // refused in that mode too.
      if (messageLevel_ >= 0) pvErrorBox(pvLoadMessage(kMsgNoTextHere));
      return false;
    }
    if (checking_ == kCheckingOff || first->id < 0 || kind == kPVContentRCData) return true;
    CollectExceptions(first->node);
    std::unique_ptr<PVModelMatcher> matcher;
    const PVInt32 prepared = PrepareMatcher(matcher);
    if (prepared == -1) return false;
    if (!matcher || prepared == 3) return true;
    ComputeSiblingLists();
    // Pasted content must fit and let the rest follow. With 1 before the position, 4 pasted and 3
    // behind, the matcher goes on from 1 with 4, 3. Only a failure refuses; content that is still
    // incomplete may be pasted.
    std::vector<PVInt16> rest = pasted;
    rest.insert(rest.end(), after_.begin(), after_.end());
    return matcher->TestList(rest) != kPVMatchFailed || Refuse(kMsgCannotPaste);
  }
  bool allSpace = true;
  if (range && range->GetContainer() && range->GetContainer()->HasText()) {
    const PVWChar* text = static_cast<const PVContentNode*>(range->GetContainer())->GetText();
    for (PVUInt32 i = range->GetStart(); i < range->GetEnd(); ++i)
      if (!pvIsXmlSpace(text[i])) allSpace = false;
  } else {
    allSpace = false;
  }
  // One character can speak for the whole text because CanInsertChar only tells white space from
  // the rest. Two spaces are tried as a space, and a space followed by "a" as x.
  const PVWChar probe = allSpace ? u' ' : u'x';
  if (CanInsertChar(probe)) return true;
  // Asks again without the model to learn the cause. If the text would then fit, turning checking
  // off helps and is offered; otherwise the content kind forbids it and only a message is shown.
  // The mode is put back before Refuse, since doing it later would undo the user's choice.
  const PVInt32 saved = checking_;
  checking_ = kCheckingOff;
  const bool withoutRules = CanInsertChar(probe) != 0;
  checking_ = saved;
  if (withoutRules) return Refuse(kMsgCannotPaste);
  if (messageLevel_ >= 0) pvErrorBox(pvLoadMessage(kMsgNoTextHere));
  return false;
}

bool PVValidator::CanMove(const PVSpan& source, const PVSpan& target) {
  if (pvIsInsideEntityRef(source.GetContainer()) || pvIsInsideEntityRef(target.GetContainer())) return false;
  if (source.Equals(target)) return true;
  if (source.IsCollapsed() || source.Overlaps(target) || source.Contains(target, true) ||
      target.Contains(source, true))
    return false;
  // The position is moved to the source and then to the target and is not put back, so a caller
  // that needs its old position must set it again.
  SetPosition(source);
  if (!CanDeleteSelection(0)) return false;
  SetPosition(target);
  if (source.GetContainer() != target.GetContainer()) return CanPasteContent(&source);
  if (checking_ == kCheckingOff) return true;
  // Same container: the content in the order it has after the move.
  PVNode* node = source.GetContainer();
  std::vector<PVInt16> moved = CollectIds(node, source.GetStart(), source.GetEnd());
  std::vector<PVInt16> order;
  // Offsets count in the content as it is before the move, which is why each branch leaves out the
  // source range itself. With children 1, 2, 3, 4 in slots 0 to 3, moving slot 1 to offset 3 adds
  // 1, then 3, then the moved 2, then 4.
  const PVUInt32 at = target.GetStart();
  auto add = [&](PVUInt32 a, PVUInt32 b) {
    const std::vector<PVInt16> part = CollectIds(node, a, b);
    order.insert(order.end(), part.begin(), part.end());
  };
  if (at < source.GetStart()) {
    add(0, at);
    order.insert(order.end(), moved.begin(), moved.end());
    add(at, source.GetStart());
    add(source.GetEnd(), node->GetLength());
  } else {
    add(0, source.GetStart());
    add(source.GetEnd(), at);
    order.insert(order.end(), moved.begin(), moved.end());
    add(at, node->GetLength());
  }
  CollectExceptions(node);
  return TakesSequence(ContextIdOf(node), order, false);
}

// A null node means the container of the position. Content without a valid type to judge it by
// passes, and a failure is only returned, with no question to the user.
bool PVValidator::CheckContentOf(PVNode* node) {
  PVNode* target = node ? node : container_;
  if (!target) return true;
  const PVInt16 id = ContextIdOf(target);
  if (id < 0) return true;
  const PVUInt8 kind = ElementKind(id);
  if (!isMixedOrElement(kind)) return ContentFitsKind(kind, target);
  // The target need not be the node that the exceptions were last gathered for, so they are
  // collected afresh.
  exceptionsDone_ = false;
  CollectExceptions(target);
  return TakesSequence(id, CollectIds(target, 0, target->GetLength()), true);
}
