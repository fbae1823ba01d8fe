// The structural edits shared by every node class. One implementation serves
// plain nodes and text holders: the text side runs whenever the node (or the
// node whose content changes) holds text, so a child's anchor position always
// holds its placeholder 0. Text markers are taken out for the length of an
// edit (PVMarkerSet) and hung back by anchor.

#include "model/nodes/pvnode.h"

#include "model/editing/pveditfailure.h"
#include "model/revisions/pvmarkerset.h"
#include "model/storage/pvtextbuffer.h"

#include <utility>
#include <vector>

// ---- Checks ----

void PVNode::CheckRange(PVUInt32 a, PVUInt32 b) const {
  if (a > b || b > GetLength()) pvRefuseEdit(PVEditFailure::kBadOffset);
}

void PVNode::CheckNewChild(const PVNode* child) const {
  if (!child || child == this || child->parent_ || child->prev_ || child->next_)
    pvRefuseEdit(PVEditFailure::kBadChild);
  const PVInt32 kind = child->GetKind();  // asked once: a text marker or a document root is no child
  if (kind == kKindTextMarker || kind == kKindDocRoot ||
      (child->firstChild_ && HasAncestor(child)))  // a childless node cannot hold this one
    pvRefuseEdit(PVEditFailure::kBadChild);
}

namespace {

// Content can only move between nodes that both hold text or both hold none.
void checkSameStore(const PVNode* a, const PVNode* b) {
  if (a->HasText() != b->HasText()) pvRefuseEdit(PVEditFailure::kWrongKind);
}

// Offsets at which a node may take a new child: text holders within their
// text, plain nodes one past their last child.
void checkChildOffset(const PVNode* node, PVUInt32 k) {
  const PVUInt32 limit = node->GetLength() + (node->HasText() ? 0 : 1);
  if (k > limit) pvRefuseEdit(PVEditFailure::kBadOffset);
}

}  // namespace

// ---- Link helpers ----

void PVNode::ShiftSiblingsFrom(PVNode* first, PVInt64 delta) {
  for (PVNode* c = first; c; c = c->next_) c->anchor_ = PVUInt32(PVInt64(c->anchor_) + delta);
}

void PVNode::LinkChain(PVNode* before, PVNode* first, PVNode* last, PVNode* after) {
  PVNode* tail = after ? LastChild() : last;
  if (before) {
    before->next_ = first;
    first->prev_ = before;
  } else {
    firstChild_ = first;
  }
  last->next_ = after;
  if (after) after->prev_ = last;
  firstChild_->prev_ = tail;
}

void PVNode::JoinSiblings(PVNode* before, PVNode* after) {
  PVNode* tail = after ? LastChild() : before;
  if (before)
    before->next_ = after;
  else
    firstChild_ = after;
  if (after && before) after->prev_ = before;
  if (firstChild_) firstChild_->prev_ = tail;
}

void PVNode::LinkChildBetween(PVNode* child, PVUInt32 k, PVNode* before, PVNode* after) {
  child->parent_ = this;
  child->anchor_ = k;
  LinkChain(before, child, child, after);
  ShiftSiblingsFrom(after, 1);
  child->SetFlags(kNodeNew);
  SetFlags(kNodeContentInserted);
}

void PVNode::LinkChildAt(PVNode* child, PVUInt32 k) {
  PVNode* before = LastChildBefore(k);
  LinkChildBetween(child, k, before, before ? before->next_ : firstChild_);
}

// LinkChildBetween at the end, written out: the builder links every node
// this way, and the child's link is made once for the three places that
// name it.
void PVNode::LinkLastChild(PVNode* child, PVUInt32 k) {
  const Link link = child;
  child->parent_ = this;
  child->anchor_ = k;
  child->next_ = nullptr;
  if (PVNode* first = firstChild_) {
    child->prev_ = first->prev_;
    first->prev_->next_ = link;
    first->prev_ = link;
  } else {
    firstChild_ = link;
    child->prev_ = link;
  }
  child->SetFlags(kNodeNew);
  SetFlags(kNodeContentInserted);
}

void PVNode::UnlinkNodeOnly() {
  PVNode* parent = parent_;
  if (!parent) return;
  ShiftSiblingsFrom(next_, -1);
  parent->JoinSiblings(GetPrev(), next_);
  parent->SetFlags(kNodeContentDeleted);
  parent_ = next_ = prev_ = nullptr;
}

void PVNode::ExchangeLinks(PVNode* other) {
  // Exchanges the places of two nodes through a stand-in, which also covers
  // adjacent siblings.
  PVNode standIn;
  auto takePlace = [](PVNode* newcomer, PVNode* old) {
    PVNode* parent = old->parent_;
    PVNode* prev = old->prev_;  // the last child when old is the first
    PVNode* next = old->next_;
    const bool first = parent && parent->firstChild_ == old;
    newcomer->parent_ = parent;
    newcomer->next_ = next;
    newcomer->anchor_ = old->anchor_;
    if (first) {
      parent->firstChild_ = newcomer;
      newcomer->prev_ = prev == old ? newcomer : prev;
    } else {
      newcomer->prev_ = prev;
      if (prev) prev->next_ = newcomer;
    }
    if (next)
      next->prev_ = newcomer;
    else if (parent && !first)
      parent->firstChild_->prev_ = newcomer;
    old->parent_ = old->prev_ = old->next_ = nullptr;
  };
  takePlace(&standIn, this);
  takePlace(this, other);
  takePlace(other, &standIn);
  std::swap(firstChild_, other->firstChild_);
  for (PVNode* c = firstChild_; c; c = c->next_) c->parent_ = this;
  for (PVNode* c = other->firstChild_; c; c = c->next_) c->parent_ = other;
}

void PVNode::ReplaceWithNodeOnly(PVNode* replacement) {
  ExchangeLinks(replacement);
  // The replacement keeps its own wrapper and property bits; everything else is ours.
  const PVUInt32 own = replacement->flags_ & kIdentityBits;
  replacement->flags_ = (flags_ & ~kIdentityBits) | own;
  replacement->SetFlags(kNodeNew);
  anchor_ = 0;
}

// ---- Structural operations ----

void PVNode::DoInsertChild(PVNode* child, PVUInt32 k) {
  CheckNewChild(child);
  checkChildOffset(this, k);
  PVMarkerSet markers(this);
  markers.SplitAt(k);
  markers.ShiftFrom(k, 1);
  if (PVTextBuffer* text = TextBuffer()) text->InsertPlaceholder(k);
  LinkChildAt(child, k);
}

void PVNode::AppendChild(PVNode* child, PVUInt32 k) { PVNode::DoInsertChild(child, k); }

void PVNode::InsertAfter(PVNode* sibling, PVUInt32 delta) {
  if (!parent_) pvRefuseEdit(PVEditFailure::kBadChild);
  const PVInt64 k = PVInt64(anchor_) + delta + 1;
  if (next_ && k > PVInt64(next_->anchor_)) pvRefuseEdit(PVEditFailure::kBadOffset);
  parent_->CheckNewChild(sibling);
  checkChildOffset(parent_, PVUInt32(k));
  parent_->PVNode::DoInsertChild(sibling, PVUInt32(k));
}

void PVNode::InsertBefore(PVNode* sibling, PVUInt32 delta) {
  if (!parent_) pvRefuseEdit(PVEditFailure::kBadChild);
  if (delta > anchor_ || (GetPrev() && anchor_ - delta <= GetPrev()->anchor_))
    pvRefuseEdit(PVEditFailure::kBadOffset);
  parent_->PVNode::DoInsertChild(sibling, anchor_ - delta);
}

void PVNode::DoCopyRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b) {
  if (!source || source == this) pvRefuseEdit(PVEditFailure::kBadChild);
  source->CheckRange(a, b);
  checkSameStore(this, source);
  if (firstChild_) pvRefuseEdit(PVEditFailure::kBadChild);
  std::vector<PVNode*> copies;
  try {
    for (PVNode* c = source->FirstChildAtOrAfter(a); c && c->anchor_ < b; c = c->next_)
      copies.push_back(c->CloneDeep());
    if (PVTextBuffer* text = TextBuffer())
      text->Insert(0, source->TextBuffer()->GetText() + a, b - a);
  } catch (...) {
    for (PVNode* copy : copies) copy->DeleteSubtree();
    throw;
  }
  PVMarkerSet markers(this);
  markers.InsertText(0, b - a);
  PVNode* prev = nullptr;
  for (PVNode* copy : copies) {
    copy->anchor_ -= a;
    copy->parent_ = this;
    copy->prev_ = prev;
    if (prev)
      prev->next_ = copy;
    else
      firstChild_ = copy;
    prev = copy;
  }
  if (firstChild_) firstChild_->prev_ = prev;
  SetFlags(kNodeContentInserted);
}

void PVNode::DoMoveRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b) {
  if (!source || source == this) pvRefuseEdit(PVEditFailure::kBadChild);
  source->CheckRange(a, b);
  checkSameStore(this, source);
  if (PVNode* towards = source->ChildTowards(this); towards && towards->anchor_ >= a && towards->anchor_ < b)
    pvRefuseEdit(PVEditFailure::kBadChild);  // this node lies inside the range it would take
  const PVUInt32 width = b - a;
  if (PVTextBuffer* text = TextBuffer()) text->Insert(0, source->TextBuffer()->GetText() + a, width);

  PVMarkerSet from(source);
  PVMarkerSet to(this);
  from.SplitAt(a);
  from.SplitAt(b);
  to.ShiftFrom(0, width);
  to.TakeRange(from, a, b, -PVInt64(a));
  from.ShiftFrom(b, -PVInt64(width));

  const ChildRange range = source->ChildrenInRange(a, b, false);
  PVNode* after = range.count ? range.last->next_ : nullptr;
  if (range.count) {
    PVNode* first = range.first;
    PVNode* last = range.last;
    source->JoinSiblings(first->GetPrev(), after);
    ShiftSiblingsFrom(firstChild_, width);
    for (PVNode* c = first;; c = c->next_) {
      c->anchor_ -= a;
      c->parent_ = this;
      c->SetFlags(kNodeNew);
      if (c == last) break;
    }
    LinkChain(nullptr, first, last, firstChild_);
  } else {
    ShiftSiblingsFrom(firstChild_, width);
    after = source->FirstChildAtOrAfter(b);
  }
  ShiftSiblingsFrom(after, -PVInt64(width));
  if (PVTextBuffer* text = source->TextBuffer()) text->DeleteRange(a, b);
  source->SetFlags(kNodeContentDeleted);
  SetFlags(kNodeContentInserted);
}

void PVNode::DoWrapRange(PVNode* source, PVUInt32 a, PVUInt32 b) {
  if (!source) pvRefuseEdit(PVEditFailure::kBadChild);
  source->CheckRange(a, b);
  source->CheckNewChild(this);
  checkSameStore(this, source);
  MoveRangeFrom(source, a, b);
  source->PVNode::DoInsertChild(this, a);
}

void PVNode::DoAbsorbContent(PVNode* source, PVUInt32 k) {
  if (!source || source == this || HasAncestor(source)) pvRefuseEdit(PVEditFailure::kBadChild);
  checkChildOffset(this, k);
  checkSameStore(this, source);
  const PVUInt32 width = source->GetLength();
  if (PVTextBuffer* text = TextBuffer()) text->Insert(k, source->TextBuffer()->GetText(), width);

  PVMarkerSet mine(this);
  PVMarkerSet theirs(source);
  mine.SplitAt(k);
  mine.ShiftFrom(k, width);
  mine.TakeAll(theirs, k);

  PVNode* before = LastChildBefore(k);
  PVNode* later = before ? before->next_ : firstChild_;
  ShiftSiblingsFrom(later, width);
  PVNode* first = source->firstChild_;
  if (first) {
    PVNode* last = first;
    for (PVNode* c = first; c; c = c->next_) {
      c->anchor_ += k;
      c->parent_ = this;
      c->SetFlags(kNodeNew);
      last = c;
    }
    LinkChain(before, first, last, later);
    source->firstChild_ = nullptr;
  }
  if (PVTextBuffer* text = source->TextBuffer()) text->Assign(u"", 0);
  SetFlags(kNodeContentInserted);
  source->SetFlags(kNodeContentDeleted);
}

void PVNode::DoJoinWithPrevious() {
  PVNode* previous = GetPrev();
  if (!previous) pvRefuseEdit(PVEditFailure::kBadChild);
  if (HasText() != previous->HasText()) return;  // nothing to join into
  PVNode::DoUnlink();
  previous->PVNode::DoAbsorbContent(this, previous->GetLength());
}

void PVNode::DoUnwrap() {
  PVNode* parent = parent_;
  if (!parent) pvRefuseEdit(PVEditFailure::kBadChild);
  checkSameStore(this, parent);
  const PVUInt32 k = anchor_;
  PVNode::DoUnlink();
  parent->PVNode::DoAbsorbContent(this, k);
}

void PVNode::DoDeleteRange(PVUInt32 a, PVUInt32 b) {
  CheckRange(a, b);
  if (a == b) return;
  PVMarkerSet markers(this);
  markers.DeleteRange(a, b);
  const ChildRange range = ChildrenInRange(a, b, false);
  PVNode* after = range.count ? static_cast<PVNode*>(range.last->next_) : range.last;
  if (range.count) {
    // The chain leaves the list before it is deleted: the first child may
    // be among the dropped and holds the link to the last.
    JoinSiblings(range.first->GetPrev(), after);
    range.last->next_ = nullptr;
    for (PVNode* c = range.first; c;) {
      PVNode* next = c->next_;
      c->DeleteSubtree();
      c = next;
    }
  }
  ShiftSiblingsFrom(after, -PVInt64(b - a));
  if (PVTextBuffer* text = TextBuffer()) text->DeleteRange(a, b);
  SetFlags(kNodeContentDeleted);
}

void PVNode::DoReplaceRange(PVUInt32 a, PVUInt32 b, PVNode* child) {
  CheckRange(a, b);
  CheckNewChild(child);
  PVNode::DoDeleteRange(a, b);
  PVNode::DoInsertChild(child, a);
}

void PVNode::DoSplitAt(PVUInt32 k, PVNode* second) {
  CheckOffset(k);
  if (!parent_) pvRefuseEdit(PVEditFailure::kBadChild);
  parent_->CheckNewChild(second);
  checkSameStore(this, second);
  second->MoveRangeFrom(this, k, GetLength());
  parent_->PVNode::DoInsertChild(second, anchor_ + 1);
}

void PVNode::DoReplaceWith(PVNode* replacement) {
  if (!replacement || replacement == this || replacement->parent_ || replacement->prev_ ||
      replacement->next_ || HasAncestor(replacement))
    pvRefuseEdit(PVEditFailure::kBadChild);
  checkSameStore(this, replacement);
  PVMarkerSet inParent(parent_);
  PVMarkerSet mine(this);
  PVMarkerSet theirs(replacement);
  mine.SetNode(replacement);
  theirs.SetNode(this);
  if (PVTextBuffer* text = TextBuffer()) text->Swap(*replacement->TextBuffer());
  ReplaceWithNodeOnly(replacement);
}

void PVNode::ReplaceWithKeepText(PVNode* replacement) {
  if (!replacement || replacement == this || replacement->parent_ || replacement->prev_ ||
      replacement->next_ || replacement->firstChild_ || HasAncestor(replacement))
    pvRefuseEdit(PVEditFailure::kBadChild);
  checkSameStore(this, replacement);
  if (HasText() && replacement->GetLength() != GetLength()) pvRefuseEdit(PVEditFailure::kWrongKind);
  PVMarkerSet inParent(parent_);
  PVMarkerSet mine(this);
  mine.SetNode(replacement);
  ReplaceWithNodeOnly(replacement);
}

void PVNode::SwapNodeData(PVNode* other) {
  if (!other || other == this || HasAncestor(other) || other->HasAncestor(this))
    pvRefuseEdit(PVEditFailure::kBadChild);
  checkSameStore(this, other);
  PVNode* otherParent = other->parent_;
  PVMarkerSet inParent(parent_);
  PVMarkerSet inOtherParent(otherParent != parent_ ? otherParent : nullptr);
  PVMarkerSet mine(this);
  PVMarkerSet theirs(other);
  mine.SetNode(other);
  theirs.SetNode(this);
  if (PVTextBuffer* text = TextBuffer()) text->Swap(*other->TextBuffer());
  ExchangeLinks(other);
  const PVUInt32 myBits = flags_ & kIdentityBits;
  const PVUInt32 theirBits = other->flags_ & kIdentityBits;
  std::swap(flags_, other->flags_);
  flags_ = (flags_ & ~kIdentityBits) | myBits;
  other->flags_ = (other->flags_ & ~kIdentityBits) | theirBits;
}

void PVNode::DoUnlink() {
  PVNode* parent = parent_;
  if (!parent) return;
  PVMarkerSet markers(parent);
  markers.ShiftFrom(anchor_, -1, false);
  if (PVTextBuffer* text = parent->TextBuffer()) text->DeleteRange(anchor_, anchor_ + 1);
  UnlinkNodeOnly();
}
