/*
 * Carries out the edits of a document's tree and answers beforehand whether an edit is allowed. An
 * edit first checks its spans and refuses by throwing while the tree is still untouched; then it
 * opens an update bracket, notes the container in validity_ and only after that moves nodes.
 * Several edits trade content with a second document, which receives what leaves this one. The
 * questions place one shared validator at the span and translate its answer, and
 * FindInsertionPoint puts them to one place after another on the way up the tree.
 */
#include "model/document/pvdoctarget.h"

#include "base/core/pvmessages.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/editing/pvdocumentlevel.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnode.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr PVUInt16 kMsgSelectionHoldsMarkup = 4851;
constexpr PVUInt16 kMsgRootElementKept = 9798;

bool hasElementChild(const PVNode* node) {
  for (const PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
    if (c->IsElement()) return true;
  return false;
}

}  // namespace

// Looks at the direct children of the container only, not deeper, and leaves out the end: for a
// span from 2 to 5 a child at anchor 5 is not asked.
bool pvHasLockedNode(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  if (!container) return false;
  for (PVNode* c = container->FirstChildAtOrAfter(span.GetStart()); c && c->GetAnchor() < span.GetEnd();
       c = c->GetNext())
    if (c->HasFlags(PVDocTarget::kLockedNode)) return true;
  return false;
}

// ---- Ownership ----

// The operations hold spans in the document's tree: they go first.
PVDocTarget::~PVDocTarget() { DropHistory(); }

// The old document's operations go before it does.
void PVDocTarget::SetDocument(PVDocument* document) {
  if (document_ && document != document_.get()) ForgetHistory();
  document_.reset(document);
  // The tracker knows a root by its address, and a new document's root may come to lie where an
  // old one stood, so the verdict is dropped outright.
  validity_.Forget();
}

std::unique_ptr<PVDocument> PVDocTarget::ReleaseDocument() { return std::move(document_); }

PVRules* PVDocTarget::GetRules() const { return GetDocument() ? GetDocument()->GetRules() : nullptr; }

PVValidator& PVDocTarget::GetValidator() {
  PVDocType* doctype = GetDocument() ? GetDocument()->GetDocType() : nullptr;
  if (!validator_) validator_ = std::make_unique<PVValidator>(doctype);
  // The doctype is compared at each call, so a document or doctype replaced since the last
  // question is picked up. Code that needs the validator should therefore come through here.
  if (validator_->GetDocType() != doctype) validator_->SetDocType(doctype);
  return *validator_;
}

// ---- Checks ----

void PVDocTarget::RequireIn(const PVSpan& span, const PVDocument& document) {
  const PVNode* container = span.GetContainer();
  if (!container || container->GetDocRoot() != document.GetRoot()) pvRefuseEdit(PVEditFailure::kBadChild);
  // An empty span at the very end is in range: with length 4, 4 to 4 passes and 3 to 5 is refused.
  if (span.GetStart() > span.GetEnd() || span.GetEnd() > container->GetLength())
    pvRefuseEdit(PVEditFailure::kBadOffset);
}

PVNode* PVDocTarget::RequireEmptyNodeIn(const PVSpan& node, const PVDocument& other) {
  RequireIn(node, other);
  PVNode* x = node.GetContainer();
  // The node is about to be lifted out of its tree and filled with other content, so it needs a
  // parent to leave and must hold nothing of its own.
  if (!x->GetParent() || x->GetLength() != 0) pvRefuseEdit(PVEditFailure::kBadChild);
  return x;
}

PVNode* PVDocTarget::RequireJoinable(const PVSpan& node) {
  PVNode* x = node.GetContainer();
  PVNode* previous = x ? x->GetPrev() : nullptr;
  // Joining runs two contents together, which works only when both nodes hold text or both hold
  // child nodes.
  if (!previous || previous->HasText() != x->HasText()) pvRefuseEdit(PVEditFailure::kBadChild);
  return previous;
}

void PVDocTarget::RequireInDocument(const PVSpan& span) const {
  if (!GetDocument()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireIn(span, *GetDocument());
}

namespace {

// Where an insertion at the span goes: its active end, replacing nothing.
PVSpan insertionPlace(const PVSpan& at) {
  const PVUInt32 a = at.ActiveOffset();
  return PVSpan(at.GetContainer(), a, a);
}

}  // namespace

// The fit checks use the document without asking whether there is one, so RequireInDocument has to
// come before them.
void PVDocTarget::RequireNodeFits(const PVSpan& at, const PVNode* node) const {
  pvRequireNodeFitsDocumentLevel(*GetDocument(), insertionPlace(at), node);
}

void PVDocTarget::RequireWrapFits(const PVSpan& span, const PVNode* wrapper) const {
  pvRequireNodeFitsDocumentLevel(*GetDocument(), span, wrapper);
}

void PVDocTarget::RequireContentFits(const PVSpan& place, const PVSpan& content) const {
  pvRequireFitsDocumentLevel(*GetDocument(), place, content.GetContainer(), content.GetStart(), content.GetEnd());
}

// Unlike a paste, a move takes its content out of this same document, so the source span goes
// along to the check as well.
void PVDocTarget::RequireMoveFits(const PVSpan& source, const PVSpan& target) const {
  pvRequireFitsDocumentLevel(*GetDocument(), target, source.GetContainer(), source.GetStart(), source.GetEnd(),
                             &source);
}

void PVDocTarget::RequireExchangeFits(const PVSpan& span, const PVSpan& other) const {
  const PVNode* mine = span.GetContainer();
  const PVUInt32 anchor = mine->GetAnchor();
  // A child takes up one offset in its parent, so anchor to anchor + 1 covers exactly the node to
  // be replaced. The parent must exist, which ExchangeContainers has checked by then.
  pvRequireNodeFitsDocumentLevel(*GetDocument(), PVSpan(mine->GetParent(), anchor, anchor + 1), other.GetContainer());
}

void PVDocTarget::RequireSplitFits(const PVSpan& at) const {
  // Split, the root element would leave two elements beside each other.
  const PVNode* container = at.GetContainer();
  // The parent is used without a test: SplitWithNode has already refused a container that has
  // none.
  if (container->IsElement() && container->GetParent()->GetKind() == kKindDocRoot)
    pvRefuseEdit(PVEditFailure::kOutsideRootElement);
}

void PVDocTarget::RequireUnwrapFits(const PVSpan& node) const {
  const PVNode* x = node.GetContainer();
  const PVUInt32 anchor = x->GetAnchor();
  // The node's whole content is judged as the replacement for the node itself, since unwrapping
  // leaves just that in its place.
  pvRequireFitsDocumentLevel(*GetDocument(), PVSpan(x->GetParent(), anchor, anchor + 1), x, 0, x->GetLength());
}

namespace {

// Puts a node taken out of the other document back where it stood, when the
// step that was to receive it refuses.
template <class Step>
void withNodeRestoredOnFailure(PVNode* x, Step step) {
  // Parent and anchor have to be read first, because the node has neither once it is out. It is
  // empty, as RequireEmptyNodeIn made sure, so unwrapping it removes the node and leaves nothing
  // behind.
  PVNode* parent = x->GetParent();
  const PVUInt32 anchor = x->GetAnchor();
  PVSpan(x, 0, 0).UnwrapContainer();
  try {
    step();
  } catch (...) {
    PVSpan(parent, anchor, anchor).InsertNode(x);
    throw;
  }
}

}  // namespace

// ---- Edit primitives ----

void PVDocTarget::MarkNotValidated() {
  if (GetDocument()) GetDocument()->SetValidated(false);
}

void PVDocTarget::InsertNodeAt(PVSpan& at, PVNode* node) {
  RequireInDocument(at);
  RequireNodeFits(at, node);
  PVUpdateBracket bracket(this);
  // The place is noted ahead of the step, while the anchors still describe the tree that was
  // checked; a step that fails halfway is then covered too.
  validity_.NoteChange(at.GetContainer());
  GetDocument()->InsertNodeAt(at, node);
}

void PVDocTarget::InsertChar(PVWChar c, PVNode* container, PVUInt32 offset) {
  PVSpan at(container, offset, offset);
  RequireInDocument(at);
  pvRequireCharFitsDocumentLevel(container, c);
  PVUpdateBracket bracket(this);
  // The document inserts zero-terminated text, so the single character gets a terminator.
  const PVWChar text[2] = {c, 0};
  validity_.NoteChange(container);
  GetDocument()->InsertTextAt(at, text);
  MarkNotValidated();
}

PVWChar PVDocTarget::DeleteCharAt(PVNode* container, PVUInt32 offset) {
  PVSpan at(container, offset, offset + 1);
  RequireInDocument(at);
  PVUpdateBracket bracket(this);
  // The character must be read before it is deleted. In a container without text the span covers a
  // child node instead, and the answer is 0.
  const PVWChar c = container->HasText() ? static_cast<PVContentNode*>(container)->GetText()[offset] : 0;
  validity_.NoteChange(container);
  at.DeleteContents();
  MarkNotValidated();
  return c;
}

void PVDocTarget::ExchangeAttributes(PVElement* element, PVElement* other) {
  if (!element || !other || element == other) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireInDocument(PVSpan(element, 0, 0));
  PVUpdateBracket bracket(this);
  validity_.NoteChange(element);
  element->TakeAttrsFrom(other);
  // The flag is traded between the two elements along with the attributes; the first element's
  // value is saved here because the next lines overwrite it.
  const bool given = element->HasFlags(kNodeContentRefGiven);
  if (other->HasFlags(kNodeContentRefGiven)) element->SetFlags(kNodeContentRefGiven);
  else element->ClearFlags(kNodeContentRefGiven);
  if (given) other->SetFlags(kNodeContentRefGiven);
  else other->ClearFlags(kNodeContentRefGiven);
  MarkNotValidated();
}

void PVDocTarget::DeleteSpan(PVSpan& span) {
  RequireInDocument(span);
  PVUpdateBracket bracket(this);
  validity_.NoteChange(span.GetContainer());
  span.DeleteContents();
  MarkNotValidated();
}

void PVDocTarget::CopySpanTo(PVSpan& place, PVSpan& fragment, PVDocument& other) {
  RequireInDocument(place);
  RequireIn(fragment, other);
  RequireContentFits(place, fragment);
  PVUpdateBracket bracket(this);
  validity_.NoteChange(place.GetContainer());
  // Despite the name this is an exchange. Both contents are taken out into holding roots before
  // either goes in, so neither insertion meets the content it replaces: with B at the place and X
  // in the fragment, the tree ends with X and the fragment with B.
  PVDocRoot held;
  PVDocRoot incoming;
  fragment.MoveTo(&incoming);
  place.MoveTo(&held);
  place.InsertRoot(&incoming);
  fragment.InsertRoot(&held);
  MarkNotValidated();
}

std::vector<PVUInt16> PVDocTarget::PasteDocument(PVSpan& at, const PVDocument& source) {
  RequireInDocument(at);
  pvRequireFitsDocumentLevel(*GetDocument(), insertionPlace(at), source.GetRoot(), 0, source.GetRoot()->GetLength());
  PVUpdateBracket bracket(this);
  PVDocRoot copy;
  for (const PVNode* c = source.GetRoot()->GetFirstChild(); c; c = c->GetNext()) {
    // Each clone goes behind the last one, at the current length, which keeps the order; the
    // source document itself is only read.
    PVSpan end(&copy, copy.GetLength(), copy.GetLength());
    end.InsertNode(c->CloneDeep());
  }
  // References keep the ids of their entities here, declaring those this
  // document does not know yet.
  std::vector<PVUInt16> declared;
  PVEntityTable& entities = GetDocument()->GetEntityTable();
  for (PVNode* n = copy.GetFirstChild(); n; n = n->NextInSubtree(&copy)) {
    if (n->GetKind() != kKindEntityRef) continue;
    auto* reference = static_cast<PVEntityRefNode*>(n);
    bool added = false;
    const PVUInt16 id = entities.ImportEntity(source.GetEntityTable(), reference->GetEntityId(), &added);
    if (id == 0xFFFF) continue;
    reference->SetEntityId(id);
    // An entity this document already knew stays out of the answer, which so names just the ids
    // that this paste declared.
    if (added) declared.push_back(id);
  }
  // This happens while the pasted nodes still stand alone under copy; once inserted, they could
  // not be told from the rest of the tree.
  GetDocument()->UseEntitiesIn(&copy);
  validity_.NoteChange(at.GetContainer());
  at.InsertRoot(&copy);
  MarkNotValidated();
  return declared;
}

void PVDocTarget::ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument& otherDocument) {
  RequireInDocument(span);
  RequireIn(other, otherDocument);
  if (!span.GetContainer()->GetParent() || !other.GetContainer()->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireExchangeFits(span, other);
  PVUpdateBracket bracket(this);
  // The parent is noted rather than the node, since it is the parent's child that changes and the
  // node itself leaves the tree.
  validity_.NoteChange(span.GetContainer()->GetParent());
  PVNode* theirs = other.GetContainer();
  PVNode* mine = span.SwapContainer(theirs);
  // The swap trades the nodes but leaves each content where it stood: the
  // contents trade places too, so each node keeps its own.
  PVDocRoot held;
  // Take mine as A holding 1 and theirs as B holding 2. After the swap B stands here with 1 and A
  // over there with 2; 1 is set aside, 2 moves into B, and 1 goes into A. Without the holding root
  // the two contents would mix.
  PVSpan inTree(theirs, 0, theirs->GetLength());
  inTree.MoveTo(&held);
  PVSpan outside(mine, 0, mine->GetLength());
  outside.MoveTo(theirs);
  PVSpan back(mine, 0, 0);
  back.InsertRoot(&held);
  // The caller's span follows the node that left, so that it can be found in the other document.
  other.Set(0, 0, mine);
  MarkNotValidated();
}

void PVDocTarget::MoveSpanTo(PVSpan& source, PVSpan& target, std::unique_ptr<PVObject>*) {
  RequireInDocument(source);
  RequireInDocument(target);
  // An empty source passes the span checks but has nothing to move: no bracket opens and the
  // validated flag stays as it was.
  if (source.IsCollapsed()) return;
  RequireMoveFits(source, target);
  PVUpdateBracket bracket(this);
  validity_.NoteChange(source.GetContainer());
  // Both ends change, and the tracker merges the two into their nearest common container: {1, 3}
  // and {1, 4, 0} become {1}.
  validity_.NoteChange(target.GetContainer());
  source.MoveToSpan(target);
  MarkNotValidated();
}

void PVDocTarget::SplitWithNode(PVSpan& at, PVSpan& node, PVDocument& other) {
  RequireInDocument(at);
  PVNode* x = RequireEmptyNodeIn(node, other);
  if (!at.GetContainer()->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireSplitFits(at);
  PVUpdateBracket bracket(this);
  // A split puts a second node beside the container, which changes the parent's children and not
  // just the container's content.
  validity_.NoteChange(at.GetContainer()->GetParent());
  withNodeRestoredOnFailure(x, [&] { at.SplitContainer(x); });
  MarkNotValidated();
}

void PVDocTarget::MoveNodeJoining(PVSpan& node, PVSpan& target, PVDocument& other) {
  RequireInDocument(node);
  RequireIn(target, other);
  PVNode* x = node.GetContainer();
  RequireJoinable(node);
  PVUpdateBracket bracket(this);
  validity_.NoteChange(x->GetParent());
  // The join has to come first: it hands the node's content to the sibling before it and frees the
  // node, which can then go into the other document. The parent was noted because it loses a
  // child.
  node.JoinContainerWithPrevious();
  target.InsertNode(x);
  target.Set(0, 0, x);
  MarkNotValidated();
}

void PVDocTarget::RewrapNode(PVSpan& span, PVSpan& wrapper, PVDocument& other) {
  RequireInDocument(span);
  PVNode* x = RequireEmptyNodeIn(wrapper, other);
  RequireWrapFits(span, x);
  PVUpdateBracket bracket(this);
  validity_.NoteChange(span.GetContainer());
  withNodeRestoredOnFailure(x, [&] { span.WrapIn(x); });
  MarkNotValidated();
}

PVSpan PVDocTarget::UnwrapNodeTo(PVSpan& node, PVSpan& target, PVDocument& other) {
  RequireInDocument(node);
  RequireIn(target, other);
  PVNode* x = node.GetContainer();
  PVNode* parent = x->GetParent();
  if (!parent) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireUnwrapFits(node);
  // Place and length are read while the node is still whole, since unwrapping takes both away.
  // They give the span its content then fills: a node at 3 with length 2 leaves 3 to 5.
  const PVUInt32 anchor = x->GetAnchor();
  const PVUInt32 length = x->GetLength();
  PVUpdateBracket bracket(this);
  validity_.NoteChange(parent);
  node.UnwrapContainer();
  target.InsertNode(x);
  MarkNotValidated();
  return PVSpan(parent, anchor, anchor + length);
}

void PVDocTarget::WrapRangeInNode(PVSpan& span, PVNode* node) {
  RequireInDocument(span);
  if (!node || node->GetParent() || node->GetLength() != 0) pvRefuseEdit(PVEditFailure::kBadChild);
  // RewrapNode takes its wrapper out of a document, but this node belongs to none, so a temporary
  // one holds it. On success the node has moved into the tree before the holder goes.
  std::unique_ptr<PVDocument> holder = PVDocument::PVDocumentCopy(*GetDocument());
  PVSpan top(holder->GetRoot(), 0, 0);
  holder->InsertNodeAt(top, node);
  PVSpan wrapper(node, 0, 0);
  try {
    RewrapNode(span, wrapper, *holder);
  } catch (...) {
    if (node->GetParent()) node->Unlink();  // the caller keeps the node it gave
    throw;
  }
}

PVInt32 PVDocTarget::ToggleChecking() {
  if (!GetRules()) return 0;
  return GetValidator().ToggleChecking();
}

// ---- Questions ----

template <class Question>
PVInt32 PVDocTarget::CheckWithValidator(const PVSpan& span, bool messages, Question question) {
  // A document without rules allows everything here; the questions that must refuse in that case
  // test for rules before they call.
  if (!GetRules()) return kAllowed;
  PVValidator& validator = GetValidator();
  // A question may itself switch checking off. Comparing the state before and after is how that is
  // noticed and told apart from a plain yes.
  const bool checkingBefore = validator.GetChecking() != PVValidator::kCheckingOff;
  // Without messages the level drops for the question and comes back also
  // when the question fails.
  struct LevelGuard {
    PVValidator& v;
    bool lowered;
    ~LevelGuard() {
      if (lowered) v.SetMessageLevel(v.GetMessageLevel() + 1);
    }
  } guard{validator, !messages};
  // The level moves by one step and back instead of being set, so a level lowered further out
  // survives. From 0 it drops to -1, which keeps back a box that asks for at least 0.
  if (!messages) validator.SetMessageLevel(validator.GetMessageLevel() - 1);
  validator.SetPosition(span);
  if (!question(validator)) return kRefused;
  if (checkingBefore && validator.GetChecking() == PVValidator::kCheckingOff) {
    // The toggle flips the current state, so checking must be on again for it to end up off.
    validator.SetChecking(PVValidator::kCheckingOn);
    ToggleChecking();  // switched off the regular way, so that views follow
    return kAllowedCheckingOff;
  }
  return kAllowed;
}

PVInt32 PVDocTarget::IsEditableHere(const PVSpan& span) {
  if (!GetRules()) return 0;
  const PVNode* container = span.GetContainer();
  // Applies at the document level only: without a doctype, a document that already has an element
  // there takes nothing more beside it. Inside elements the answer does not depend on this.
  if (container && container->GetKind() == kKindDocRoot && !GetDocument()->IsDoctypePresent() &&
      hasElementChild(container))
    return 0;
  return kAllowed;
}

PVInt32 PVDocTarget::MayInsertElement(const PVSpan& span, PVInt16 id, bool messages) {
  if (IsEditableHere(span) != kAllowed) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertElement(id); });
}

PVInt32 PVDocTarget::MayTypeText(const PVSpan& span, bool messages) {
  if (IsEditableHere(span) != kAllowed) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CheckTextContext() != 0; });
}

PVInt32 PVDocTarget::MayInsertText(const PVSpan& span, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.TextAllowed(); });
}

PVInt32 PVDocTarget::MaySplitInto(const PVSpan& span, PVInt16 id, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanSplitInto(id); });
}

PVInt32 PVDocTarget::MayInsertAround(const PVSpan& span, PVInt16 id, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertAround(id); });
}

PVInt32 PVDocTarget::MayReplaceWithText(const PVSpan& span, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) {
    if (!v.TextAllowed()) return false;
    if (!span.FirstChildInRange()) return true;
    // The box follows the validator's level and not the messages argument, so it also stays away
    // when the level was already low before this question.
    if (v.GetMessageLevel() >= 0) pvErrorBox(pvLoadMessage(kMsgSelectionHoldsMarkup));
    return false;
  });
}

PVInt32 PVDocTarget::MayInsertChar(const PVSpan& span, bool messages, PVWChar c) {
  // Typing a character stays allowed without rules, where MayInsertText refuses.
  if (!GetRules()) return kAllowed;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertChar(c) != 0; });
}

PVInt32 PVDocTarget::MayDeleteSelection(const PVSpan& span, PVInt32 commandId, bool messages) {
  // Locked nodes and the root element come before the validator, since CheckWithValidator would
  // allow the deletion in a document without rules.
  if (pvHasLockedNode(span)) return kRefused;
  if (pvTakesRootElement(span)) {
    if (messages) pvErrorBox(pvLoadMessage(kMsgRootElementKept));
    return kRefused;
  }
  const PVInt32 answer =
      CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanDeleteSelection(commandId); });
  // The refusal itself shows no box: the status line tells the author why.
  if (answer == kRefused && messages && GetValidator().GetRefusalMessage())
    pvUserInterface().ShowStatusText(pvLoadMessage(GetValidator().GetRefusalMessage()));
  return answer;
}

PVInt32 PVDocTarget::MayPasteNode(const PVSpan& span, PVNode* node, bool messages) {
  if (pvHasLockedNode(span) || IsEditableHere(span) != kAllowed) return kRefused;
  // The node serves as a carrier: the question is about its whole content, not about the node. A
  // null node gives an empty range.
  PVSpan content(node, 0, node ? node->GetLength() : 0);
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanPasteContent(&content); });
}

PVInt32 PVDocTarget::MayMove(const PVSpan& source, const PVSpan& target, bool messages) {
  if (pvHasLockedNode(source) || IsEditableHere(target) != kAllowed) return kRefused;
  // The validator is placed at the target, where the content would arrive; the source is checked
  // here only for locked nodes.
  return CheckWithValidator(target, messages, [&](PVValidator& v) { return v.CanMove(source, target); });
}

PVInt32 PVDocTarget::MayUnwrap(const PVSpan& span, bool messages) {
  if (span.GetContainer() && span.GetContainer()->HasFlags(kLockedNode)) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CanUnwrap(); });
}

PVInt32 PVDocTarget::MayJoinWithPrevious(const PVSpan& span, bool messages) {
  if ((span.GetContainer() && span.GetContainer()->HasFlags(kLockedNode)) || !GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CanJoinWithPrevious(false); });
}

PVInt32 PVDocTarget::MayChangeElementTo(PVNode* node, PVInt16 id, bool messages) {
  if (!GetRules() || !node || node->HasFlags(kLockedNode)) return kRefused;
  PVSpan at(node, 0, 0);
  return CheckWithValidator(at, messages, [&](PVValidator& v) { return v.CanChangeElementTo(id); });
}

PVInt32 PVDocTarget::MayChangeContainerTo(const PVSpan& span, PVInt16 id, bool messages) {
  return MayChangeElementTo(span.GetContainer(), id, messages);
}

// ---- Insertion points ----

PVInt32 PVDocTarget::FindInsertionPoint(PVSpan& span, PVInt16 id, PVNode* node) {
  PVNode* container = span.GetContainer();
  PVUInt32 start = span.GetStart(), end = span.GetEnd();
  if (container && container->GetKind() == kKindPI && container->GetParent()) {
    // Nothing is inserted inside a processing instruction, so the search starts right behind it:
    // for one at anchor 4 that is offset 5 of its parent.
    start = end = container->GetAnchor() + 1;
    container = container->GetParent();
  }
  // The caller's span is written only when a place is accepted, so an answer of 0 leaves it as it
  // was. When a node is given, it decides and the id is not looked at.
  auto accepted = [&](PVNode* c, PVUInt32 a, PVUInt32 b) {
    PVSpan place(c, a, b);
    const PVInt32 answer = node ? MayPasteNode(place, node, false) : MayInsertElement(place, id, false);
    if (answer == kRefused) return false;
    span.Set(a, b, c);
    return true;
  };
  if (accepted(container, start, end)) return 1;
  // A range stands for content to be replaced and cannot move elsewhere; only a bare insertion
  // point may climb.
  if (start != end) return 0;
  while (container && container->GetParent()) {
    PVUInt32 at;
    // The point leaves a container only over its edge, so no content is skipped. For a child at
    // anchor 3, offset 0 leads to 3 in the parent and its full length to 4; an empty child counts
    // as being at its start.
    if (start == 0) at = container->GetAnchor();
    else if (start == container->GetLength()) at = container->GetAnchor() + 1;
    else return 0;
    PVNode* parent = container->GetParent();
    // Without a doctype the climb ends below the document level, even where IsEditableHere would
    // still allow the place.
    if (parent->GetKind() == kKindDocRoot && !GetDocument()->IsDoctypePresent()) return 0;
    container = parent;
    start = at;
    if (accepted(container, start, start)) return 1;
  }
  return 0;
}
