// The document editor's edit primitives: each checks its spans first, then
// keeps the revision marks right through the operation's memento, tells the
// displays before and after the change, and holds a view-update lock that is
// released exactly once however the primitive ends.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvfailure.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/editing/pvdocumentlevel.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/nodes/pvnode.h"

namespace {

// The node's anchor serves as its offset in the parent, so a node at anchor 3 gives the span 3 to
// 4 there: the node itself, where wholeContent covers only what lies inside it. The node must have
// a parent, so callers refuse a document root first.
PVSpan spanOverNode(PVNode* node) {
  const PVUInt32 anchor = node->GetAnchor();
  return PVSpan(node->GetParent(), anchor, anchor + 1);
}

PVSpan wholeContent(PVNode* node) { return PVSpan(node, 0, node->GetLength()); }

// A span of the document followed by the edits of a call, as the live spans
// of its root are.
class FollowedSpan {
public:
  // A span the root already follows is left alone. Registering it again, and removing it at the
  // end, would take it away from whoever registered it first.
  FollowedSpan(PVSpan& span, PVDocRoot* root) : span_(span), root_(root), added_(root && !root->HasSpan(&span)) {
    if (added_) span_.SetRoot(root_);
  }
  FollowedSpan(const FollowedSpan&) = delete;
  FollowedSpan& operator=(const FollowedSpan&) = delete;
  // The root is read from the span again, and the span is removed only if that root still lists
  // it, because the edits in between may have dropped it.
  ~FollowedSpan() {
    if (!added_) return;
    if (PVDocRoot* now = span_.GetRootNode(); now && now->HasSpan(&span_)) now->RemoveSpan(&span_);
  }

private:
  // Held by reference, so the span must outlive this object.
  PVSpan& span_;
  PVDocRoot* root_;
  bool added_;
};

}  // namespace

// ---- Characters and nodes ----

void PVDocEditor::InsertNodeAt(PVSpan& at, PVNode* node) {
  // Both checks come before the lock and the insertion, so a refusal leaves the tree as it was.
  RequireInDocument(at);
  RequireNodeFits(at, node);
  PVViewUpdateScope lock(*this);
  PVDocTarget::InsertNodeAt(at, node);
  NoticeContentChanged(PVSpan(node, 0, 0), nullptr, node);
  // The parent is read after the insertion, since only then does the node hang in this tree.
  NoticeChangeEnd(PVSpan(node->GetParent(), 0, 0), nullptr);
}

void PVDocEditor::InsertChar(PVWChar c, PVNode* container, PVUInt32 offset) {
  PVDocTarget::InsertChar(c, container, offset);
  // While a larger change is open, changeNesting_ is above zero and the displays get no notice for
  // the single character.
  if (mainDisplay_ && changeNesting_ == 0)
    ForEachDisplay([&](PVEditorDisplay& display) { display.CharInserted(container, offset, c); });
}

PVWChar PVDocEditor::DeleteCharAt(PVNode* container, PVUInt32 offset) {
  // The character is kept from the deletion itself, as both the displays and the caller need it
  // once it has left the container.
  const PVWChar c = PVDocTarget::DeleteCharAt(container, offset);
  if (mainDisplay_ && changeNesting_ == 0)
    ForEachDisplay([&](PVEditorDisplay& display) { display.CharDeleted(container, offset, c); });
  return c;
}

// ---- Exchanges ----

void PVDocEditor::CopySpanTo(PVSpan& place, PVSpan& fragment, PVDocument& other) {
  // An exchange, not a plain copy: what place held ends up in the other document, and MoveSpanTo
  // relies on this to cut. The other document also carries the memento, so running the exchange
  // again with the same document finds the marks recorded before.
  RequireInDocument(place);
  RequireIn(fragment, other);
  RequireContentFits(place, fragment);
  PVViewUpdateScope lock(*this);
  const PVUInt32 length = fragment.GetEnd() - fragment.GetStart();
  // The range the new content will take up, worked out before anything moves: a place from 5 to 9
  // and a fragment 3 long give 5 to 8.
  const PVSpan incoming(place.GetContainer(), place.GetStart(), place.GetStart() + length);
  PVOperationMemento& memento = PVOperationMemento::Of(other);
  PVMarkAdjuster adjuster(place.GetContainer(), &memento, TracksEdits());
  SaveNestedMarks(place, memento);
  // The caret's mark is saved before the adjuster reworks the marks and put back right after,
  // while the old content is still in place.
  SaveCaretMark(adjuster);
  adjuster.OnReplaced(incoming, place);
  RestoreCaretMark(adjuster);
  pvRemoveDocFormHostsOfSpan(*this, place);
  NoticeChangeStart(place, &memento);
  PVDocTarget::CopySpanTo(place, fragment, other);
  // The nested marks are replayed before the memento advances, so they are handled in the phase
  // this run started in.
  ReplayMarkMementos(memento);
  adjuster.ShiftAfterEdit();
  memento.Advance();
  NoticeContentChanged(place, &memento, nullptr);
  // Selected only once the content is in and announced, but before the change is closed for the
  // displays.
  SelectSpan(place);
  NoticeChangeEnd(place, &memento);
}

std::vector<PVUInt16> PVDocEditor::ReplaceWithDocument(PVSpan& place, const PVDocument& fragment,
                                                       PVDocument& scratch) {
  RequireInDocument(place);
  // The fragment is const and only read, so the check takes in all its root's content, from 0 to
  // its length.
  pvRequireFitsDocumentLevel(*GetDocument(), place, fragment.GetRoot(), 0, fragment.GetRoot()->GetLength());
  PVViewUpdateScope lock(*this);
  const PVUInt32 length = fragment.GetRoot()->GetLength();
  const PVSpan incoming(place.GetContainer(), place.GetStart(), place.GetStart() + length);
  PVOperationMemento& memento = PVOperationMemento::Of(scratch);
  PVMarkAdjuster adjuster(place.GetContainer(), &memento, TracksEdits());
  SaveCaretMark(adjuster);
  adjuster.OnReplaced(incoming, place);
  RestoreCaretMark(adjuster);
  memento.Advance();
  pvRemoveDocFormHostsOfSpan(*this, place);
  NoticeChangeStart(place, &memento);
  PVSpan scratchContent = wholeContent(scratch.GetRoot());
  // The old content goes out first, in exchange for what the scratch root holds. With an empty
  // scratch root this leaves place empty for PasteDocument to fill from the fragment, and the
  // scratch document keeps the old content.
  PVDocTarget::CopySpanTo(place, scratchContent, scratch);
  std::vector<PVUInt16> declared = PasteDocument(place, fragment);
  adjuster.ShiftAfterEdit();
  NoticeContentChanged(place, &memento, nullptr);
  SelectSpan(place);
  NoticeChangeEnd(place, &memento);
  return declared;
}

void PVDocEditor::ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument& otherDocument) {
  RequireInDocument(span);
  RequireIn(other, otherDocument);
  PVNode* node = span.GetContainer();
  // The container itself changes places, so it needs a parent to be taken out of; a root is
  // refused.
  if (!node->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireExchangeFits(span, other);
  PVViewUpdateScope lock(*this);
  // Taken before the exchange and expressed in the parent, so it still names the right position
  // when another node stands there afterwards.
  const PVSpan place = spanOverNode(node);
  PVOperationMemento& memento = PVOperationMemento::Of(otherDocument);
  PVMarkAdjuster adjuster(node, &memento, TracksEdits());
  adjuster.BeforeExchange(otherDocument);
  memento.Advance();
  pvRemoveDocFormHostsOfSpan(*this, place);
  NoticeChangeStart(place, &memento);
  PVDocTarget::ExchangeContainers(span, other, otherDocument);
  NoticeContentChanged(place, &memento, nullptr);
  NoticeChangeEnd(place, &memento);
}

void PVDocEditor::ExchangeContainer(PVNode* inTree, PVNode* waiting, PVDocument& scratch) {
  // Puts the waiting node around the content of the one in the tree in two exchanges: first the
  // content goes over into the waiting node, then the two nodes change places. The collapsed spans
  // only serve to name the containers.
  PVSpan inTreeSpan(inTree, 0, 0);
  PVSpan waitingSpan(waiting, 0, 0);
  // Refused before the content moves: a refusal between the steps would
  // leave the content in the scratch document.
  RequireExchangeFits(inTreeSpan, waitingSpan);
  PVSpan content = wholeContent(inTree);
  PVSpan empty = wholeContent(waiting);
  CopySpanTo(content, empty, scratch);
  ExchangeContainers(inTreeSpan, waitingSpan, scratch);
}

void PVDocEditor::ExchangeNodeContent(PVNode* node, PVDocument& document) {
  // Works without a memento: no revision marks are adjusted, and the displays are given null in
  // its place.
  if (!node || !node->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  PVSpan content = wholeContent(node);
  RequireInDocument(content);
  const PVSpan place = spanOverNode(node);
  pvRemoveDocFormHostsOfSpan(*this, content);
  NoticeChangeStart(place, nullptr);
  PVSpan other = wholeContent(document.GetRoot());
  PVDocTarget::CopySpanTo(content, other, document);
  NoticeContentChanged(place, nullptr, nullptr);
  NoticeChangeEnd(place, nullptr);
}

void PVDocEditor::ExchangeAttributes(PVElement* element, PVElement* other) {
  if (!element || !element->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireInDocument(PVSpan(element, 0, 0));
  PVViewUpdateScope lock(*this);
  const PVSpan place = spanOverNode(element);
  NoticeChangeStart(place, nullptr);
  PVDocTarget::ExchangeAttributes(element, other);
  NoticeContentChanged(place, nullptr, element);
  NoticeChangeEnd(place, nullptr);
  // No content moves here, so the selection is brought up to date rather than set to a new span.
  ResyncSelection();
}

// ---- Moving content ----

void PVDocEditor::MoveSpanTo(PVSpan& source, PVSpan& target, std::unique_ptr<PVObject>* slot) {
  // A move is two runs of CopySpanTo through a carrier document: source is exchanged with the
  // carrier's empty start, then target with all that the carrier's root holds by then.
  RequireInDocument(source);
  RequireInDocument(target);
  if (!source.IsCollapsed()) RequireMoveFits(source, target);
  PVMementoPair* pair = nullptr;
  if (slot) {
    // An empty slot gets a new pair, which the caller keeps for later runs. A slot that holds
    // another kind of object is refused. Without a slot the exchanges run with no mementos kept.
    if (!*slot) *slot = std::make_unique<PVMementoPair>();
    pair = dynamic_cast<PVMementoPair*>(slot->get());
    if (!pair) pvThrowFailure(&gDefaultFailure);
  }
  PVDocument* document = GetDocument();
  std::unique_ptr<PVDocument> carrier = PVDocument::PVDocumentCopy(*document);
  // The mementos go back to the pair however the exchanges end.
  struct Keep {
    PVDocument& carrier;
    std::unique_ptr<PVOperationMemento>* attached = nullptr;
    void Attach(std::unique_ptr<PVOperationMemento>& memento) {
      // The carrier's root owns the memento while it is attached. TakeBack clears attached, so the
      // destructor does nothing after a normal run; after an exception it returns the memento, and
      // it runs before the carrier is destroyed, because keep is declared later.
      carrier.GetRoot()->PushProperty(memento.release());
      attached = &memento;
    }
    void TakeBack() {
      if (attached) *attached = PVOperationMemento::Take(carrier);
      attached = nullptr;
    }
    ~Keep() { TakeBack(); }
  } keep{*carrier};
  // A move run backwards first takes content from the place the forward move filled last, so the
  // two mementos change places.
  const bool undoing = pair && (pair->First()->GetPhase() == PVMarkChangeSet::kUndone ||
                                pair->First()->GetPhase() == PVMarkChangeSet::kUndoneAgain);
  std::unique_ptr<PVOperationMemento>* firstUsed = pair ? (undoing ? &pair->Second() : &pair->First()) : nullptr;
  std::unique_ptr<PVOperationMemento>* secondUsed = pair ? (undoing ? &pair->First() : &pair->Second()) : nullptr;
  {
    if (firstUsed) keep.Attach(*firstUsed);
    // Taking out the source can shift the target. With the source at 2 to 5 and the target at 8 in
    // one container, the target must stand at 5 for the second exchange.
    FollowedSpan follow(target, document->GetRoot());
    PVSpan empty(carrier->GetRoot(), 0, 0);
    CopySpanTo(source, empty, *carrier);
    // CopySpanTo gets its memento through the carrier, so the first one has to be off before the
    // second is attached.
    keep.TakeBack();
  }
  {
    if (secondUsed) keep.Attach(*secondUsed);
    // The source is followed in turn, so that it still marks the place the content left once the
    // target is filled.
    FollowedSpan follow(source, document->GetRoot());
    PVSpan moved = wholeContent(carrier->GetRoot());
    CopySpanTo(target, moved, *carrier);
    keep.TakeBack();
  }
  SelectSpan(target);
}

// ---- Splits, joins, wraps ----

void PVDocEditor::SplitWithNode(PVSpan& at, PVSpan& node, PVDocument& other) {
  RequireInDocument(at);
  RequireEmptyNodeIn(node, other);
  PVNode* container = at.GetContainer();
  // The second half becomes a sibling of the container, which a root cannot have.
  if (!container->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireSplitFits(at);
  PVViewUpdateScope lock(*this);
  PVOperationMemento& memento = PVOperationMemento::Of(other);
  PVMarkAdjuster adjuster(container, &memento, TracksEdits());
  // Read now because the split gets the span by reference, while AfterSplit needs the offset at
  // which the container was cut.
  const PVUInt32 splitAt = at.GetStart();
  SaveCaretMark(adjuster);
  adjuster.BeforeSplit();
  RestoreCaretMark(adjuster);
  NoticeChangeStart(spanOverNode(container), nullptr);
  PVDocTarget::SplitWithNode(at, node, other);
  adjuster.AfterSplit(splitAt);
  memento.Advance();
  const PVUInt32 anchor = container->GetAnchor();
  // Two neighbouring nodes now stand where one did: a container at anchor 4 gives 4 to 6.
  const PVSpan both(container->GetParent(), anchor, anchor + 2);
  NoticeContentChanged(both, &memento, nullptr);
  NoticeChangeEnd(both, &memento);
  SelectSpan(at);
}

void PVDocEditor::MoveNodeJoining(PVSpan& node, PVSpan& target, PVDocument& other) {
  RequireInDocument(node);
  RequireIn(target, other);
  PVNode* joined = node.GetContainer();
  // The check also yields the node before it, which stays in the tree and takes in the content.
  PVNode* previous = RequireJoinable(node);
  PVViewUpdateScope lock(*this);
  PVOperationMemento& memento = PVOperationMemento::Of(other);
  PVMarkAdjuster adjuster(joined, &memento, TracksEdits());
  SaveCaretMark(adjuster);
  adjuster.BeforeJoin();
  RestoreCaretMark(adjuster);
  memento.Advance();
  PVNode* parent = previous->GetParent();
  // Taken from the node that stays. With anchor 4 the change starts over 4 to 6, both nodes, and
  // ends over 4 to 5, the one that is left.
  const PVUInt32 anchor = previous->GetAnchor();
  NoticeChangeStart(PVSpan(parent, anchor, anchor + 2), &memento);
  PVDocTarget::MoveNodeJoining(node, target, other);
  const PVSpan kept(parent, anchor, anchor + 1);
  NoticeContentChanged(kept, &memento, nullptr);
  SelectSpan(wholeContent(previous));
  NoticeChangeEnd(kept, &memento);
}

void PVDocEditor::RewrapNode(PVSpan& span, PVSpan& wrapper, PVDocument& other) {
  RequireInDocument(span);
  RequireWrapFits(span, RequireEmptyNodeIn(wrapper, other));
  PVViewUpdateScope lock(*this);
  NoticeChangeStart(wholeContent(span.GetContainer()), nullptr);
  PVDocTarget::RewrapNode(span, wrapper, other);
  // Unlike the other primitives, this one adjusts the marks after the change, so the container is
  // read from the span again once the wrap is done.
  PVNode* node = span.GetContainer();
  PVOperationMemento& memento = PVOperationMemento::Of(other);
  PVMarkAdjuster adjuster(node, &memento, TracksEdits());
  SaveCaretMark(adjuster);
  adjuster.AfterWrap();
  RestoreCaretMark(adjuster);
  memento.Advance();
  const PVSpan around = wholeContent(node->GetParent());
  NoticeContentChanged(around, &memento, nullptr);
  NoticeChangeEnd(around, &memento);
  SelectSpan(span);
}

PVSpan PVDocEditor::UnwrapNodeTo(PVSpan& node, PVSpan& target, PVDocument& other) {
  RequireInDocument(node);
  RequireIn(target, other);
  PVNode* unwrapped = node.GetContainer();
  // Fetched while the node still stands in the tree; the notice before the change needs it, and a
  // node without a parent has nowhere to leave its content.
  PVNode* parent = unwrapped->GetParent();
  if (!parent) pvRefuseEdit(PVEditFailure::kBadChild);
  RequireUnwrapFits(node);
  PVViewUpdateScope lock(*this);
  PVOperationMemento& memento = PVOperationMemento::Of(other);
  PVMarkAdjuster adjuster(unwrapped, &memento, TracksEdits());
  adjuster.BeforeUnwrap();
  memento.Advance();
  NoticeChangeStart(wholeContent(parent), &memento);
  // The base reports where the content landed. That span, not the caller's node, is announced,
  // selected and returned.
  PVSpan place = PVDocTarget::UnwrapNodeTo(node, target, other);
  NoticeContentChanged(wholeContent(place.GetContainer()), &memento, nullptr);
  NoticeChangeEnd(place, &memento);
  SelectSpan(place);
  return place;
}
