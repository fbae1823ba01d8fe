/*
 * Edits the document tree through ranges and keeps the other ranges of the same root on their
 * content. A range is a container node with two offsets, in which a child node takes one unit at
 * its anchor. Edits such as wrapping, moving or splitting first send a notice to the registered
 * spans while the tree has its old shape, then change the tree, and put the spans back if that
 * fails. A span can know its root without being registered there; notices do not reach it then, so
 * the edit has to place it itself.
 */
#include "model/document/pvspan.h"

#include "base/core/pvfailure.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvtextmarker.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace {

// Remembers where every live span of a root and the performer stood, and puts
// them back when the edit they were told about is refused. The performer is
// kept in place, so that an edit with no live span allocates nothing.
class SpanRollback {
public:
  // The performer is saved on its own because it may not be in the root's list. If it is, it is
  // saved twice with the same values, and restoring it twice changes nothing.
  SpanRollback(PVDocRoot* root, PVSpan& performer) : performer_(Of(&performer)) {
    if (root) root->ForEachSpan([this](PVSpan* s) { others_.push_back(Of(s)); });
  }
  void Restore() {
    performer_.Restore();
    for (const Saved& s : others_) s.Restore();
  }

private:
  struct Saved {
    PVSpan* span;
    PVNode* container;
    PVUInt32 start;
    PVUInt32 end;
    void Restore() const { span->Set(start, end, container); }
  };
  static Saved Of(PVSpan* s) { return {s, s->GetContainer(), s->GetStart(), s->GetEnd()}; }
  Saved performer_;
  std::vector<Saved> others_;
};

// Runs an edit; when it raises, the spans go back to where they stood.
template <class Edit>
void guarded(PVDocRoot* root, PVSpan& performer, Edit edit) {
  SpanRollback rollback(root, performer);
  try {
    edit();
  } catch (...) {
    rollback.Restore();
    throw;
  }
}

// Runs an edit whose notices alone move spans: where the root holds no live
// span there is none to tell or to put back, and the edit runs bare.
template <class Notice, class Edit>
void announcedEdit(PVDocRoot* root, PVSpan& performer, Notice notice, Edit edit) {
  if (!root || !root->GetFirstSpan()) return edit();
  // The notices run inside the guard, since they move spans before the edit can fail.
  guarded(root, performer, [&] {
    root->ForEachSpan(notice);
    edit();
  });
}

PVUInt32 lengthOf(const PVNode* node) { return node ? node->GetLength() : 0; }

}  // namespace

PVSpan::PVSpan(PVNode* container, PVUInt32 start, PVUInt32 end)
    : container_(container), start_(start), end_(end), root_(TopRoot(container)) {}

// The container is asked for through the virtual call, so a span that finds its node anew hands
// over the current one. The copy knows the source's root but is not entered in its list.
PVSpan::PVSpan(const PVSpan& source)
    : PVObject(source), container_(source.GetContainer()), start_(source.start_), end_(source.end_),
      activeEnd_(source.activeEnd_), flags_(source.flags_), root_(source.root_) {}

PVSpan::~PVSpan() = default;

PVSpan* PVSpan::Clone() const { return pvCheckAlloc(new (std::nothrow) PVSpan(*this)); }

// Gives null for nodes whose topmost node is not a document root, such as a detached subtree.
PVDocRoot* PVSpan::TopRoot(PVNode* node) const {
  if (!node) return nullptr;
  PVNode* top = node->FindTop();
  return top->GetKind() == kKindDocRoot ? static_cast<PVDocRoot*>(top) : nullptr;
}

bool PVSpan::IsRegistered() const { return root_ && root_->HasSpan(this); }

template <class Fn>
void PVSpan::Announce(Fn fn) {
  if (root_) root_->ForEachSpan(fn);
}

// ---- State ----

void PVSpan::StepWithin(PVUInt32 start, PVUInt32 end, PVNode* container) {
  // With a known root the fields are set directly and the climb to the top of the tree is saved.
  // The container must therefore belong to the same root.
  if (!root_) {
    Set(start, end, container);
    return;
  }
  if (container) container_ = container;
  start_ = start;
  end_ = end;
}

void PVSpan::Set(PVUInt32 start, PVUInt32 end, PVNode* container, bool normalize) {
  if (container) container_ = container;
  start_ = start;
  end_ = end;
  // A registered span keeps its root, because the root's list and this pointer have to agree. Only
  // SetRoot changes both together.
  if (!IsRegistered()) root_ = TopRoot(container_);
  if (normalize) Normalize();
}

void PVSpan::Assign(const PVSpan& other) {
  SetContainer(other.GetContainer());
  start_ = other.start_;
  end_ = other.end_;
  activeEnd_ = other.activeEnd_;
}

PVInt32 PVSpan::SetActiveEnd(PVInt32 activeEnd) {
  const PVInt32 old = activeEnd_;
  activeEnd_ = activeEnd ? 1 : 0;
  return old;
}

// The signed 64-bit delta lets offsets move down: 10 with -3 becomes 7. Callers must not shift
// below 0.
void PVSpan::Shift(PVInt64 delta) {
  start_ = PVUInt32(start_ + delta);
  end_ = PVUInt32(end_ + delta);
}

void PVSpan::SelectContents(PVNode* node, bool normalize) { Set(0, lengthOf(node), node, normalize); }

bool PVSpan::SelectWholeContent(PVNode* node) {
  if (!node) return false;
  Set(0, node->GetLength(), node);
  return true;
}

bool PVSpan::SelectFirstChildContents() { return container_ && SelectWholeContent(container_->GetFirstChild()); }
bool PVSpan::SelectNextSiblingContents() { return container_ && SelectWholeContent(container_->GetNext()); }
bool PVSpan::SelectNextInDocOrderContents() {
  return container_ && SelectWholeContent(container_->NextInDocOrder());
}
bool PVSpan::SelectLastChildContents() { return container_ && SelectWholeContent(container_->LastChild()); }

bool PVSpan::StepOutBefore(bool explicitly) {
  PVNode* node = container_;
  if (!node) return false;
  if (PVNode* parent = node->GetParent()) {
    node->Hide(explicitly);
    // The anchor is read after the node is hidden. Anchor 5 puts the caret at 4, while anchor 0
    // stays 0 instead of wrapping round.
    const PVUInt32 at = node->GetAnchor() ? node->GetAnchor() - 1 : 0;
    Set(at, at, parent);
    return true;
  }
  // A node without a parent is left only if it has neighbours on both sides; otherwise nothing is
  // hidden and the span stays.
  if (node->GetPrev() && node->GetNext()) {
    node->Hide(explicitly);
    Set(0, 0, node->GetNext());
    return true;
  }
  return false;
}

void PVSpan::SetContainer(PVNode* node) { container_ = node; }

void PVSpan::Collapse(bool toEnd) {
  if (toEnd)
    start_ = end_;
  else
    end_ = start_;
}

// Selects the container as one unit of its parent: with anchor 5 the span becomes 5 to 6 there. A
// node without a parent has no such unit, so its whole content is selected instead.
void PVSpan::SelectNode(bool normalize) {
  if (!container_) return;
  if (PVNode* parent = container_->GetParent()) {
    const PVUInt32 anchor = container_->GetAnchor();
    Set(anchor, anchor + 1, parent, normalize);
  } else {
    Set(0, container_->GetLength(), nullptr, normalize);
  }
}

void PVSpan::SelectAfterNode(bool normalize) {
  if (!container_ || !container_->GetParent()) return;
  const PVUInt32 after = container_->GetAnchor() + 1;
  Set(after, after, container_->GetParent(), normalize);
}

// Clamps the offsets, then climbs until the container can take text or has no parent. The end is
// clamped first, because the start is limited by it; a start behind the end is pulled back to it.
void PVSpan::Normalize() {
  while (container_) {
    const PVUInt32 length = container_->GetLength();
    end_ = std::min(end_, length);
    start_ = std::min(start_, end_);
    PVNode* parent = container_->GetParent();
    if (container_->CanTakeText() || !parent) return;
    const PVUInt32 anchor = container_->GetAnchor();
    // The range becomes a caret on the nearer side of the node, or covers the node when it spans
    // the middle. For length 10, 6 to 8 goes behind it, 1 to 3 before it, and 2 to 7 selects it.
    // An empty node gives a caret behind it. The 64-bit product cannot overflow.
    if (2 * PVUInt64(start_) >= length)
      start_ = end_ = anchor + 1;
    else if (2 * PVUInt64(end_) < length)
      start_ = end_ = anchor;
    else {
      start_ = anchor;
      end_ = anchor + 1;
    }
    container_ = parent;
  }
}

// ---- Queries ----

PVNode* PVSpan::ChildBeforeStart() const { return container_ ? container_->LastChildBefore(start_) : nullptr; }

PVNode* PVSpan::FirstChildInRange() const {
  PVNode* c = container_ ? container_->FirstChildAtOrAfter(start_) : nullptr;
  // A child is in the range when its anchor is at or after the start and before the end, so one
  // sitting exactly at the end is out.
  return c && c->GetAnchor() < end_ ? c : nullptr;
}

PVNode* PVSpan::LastChildInRange() const {
  PVNode* c = container_ ? container_->LastChildBefore(end_) : nullptr;
  return c && c->GetAnchor() >= start_ ? c : nullptr;
}

PVNode* PVSpan::FirstChildAtOrAfterEnd() const {
  return container_ ? container_->FirstChildAtOrAfter(end_) : nullptr;
}

// Gives the neighbour in document order. Behind the range that is the next child or, failing one,
// the node after the container's whole subtree.
PVNode* PVSpan::NodeNear(bool after) const {
  if (!container_) return nullptr;
  if (after) {
    if (PVNode* c = container_->FirstChildAtOrAfter(end_)) return c;
    return container_->NextAfterSubtree();
  }
  if (PVNode* c = container_->LastChildBefore(start_)) {
    // Going backwards, the nearest node is the deepest last one inside the preceding child; a
    // child without descendants is itself the answer.
    PVNode* deepest = c->LastDescendant();
    return deepest ? deepest : c;
  }
  return container_->PrevInDocOrder();
}

bool PVSpan::ContainsNode(const PVNode* node) const {
  // Looks at the child on the way down to the node, so a node at any depth counts when its branch
  // starts in the range.
  const PVNode* child = container_ ? container_->ChildTowards(node) : nullptr;
  return child && child->GetAnchor() >= start_ && child->GetAnchor() < end_;
}

bool PVSpan::Equals(const PVSpan& other) const {
  return container_ == other.container_ && start_ == other.start_ && end_ == other.end_;
}
bool PVSpan::SameStart(const PVSpan& other) const {
  return container_ == other.container_ && start_ == other.start_;
}
bool PVSpan::SameEnd(const PVSpan& other) const {
  return container_ == other.container_ && end_ == other.end_;
}

bool PVSpan::IsStartBefore(const PVSpan& other) const {
  return pvComparePoints(container_, start_, other.container_, other.start_) < 0;
}

// A span in another container is inside when that whole container lies in the other range. In the
// same container, a caret at 3 is inside 3 to 7 only if edges are allowed, while a range of 3 to 7
// is inside either way.
bool PVSpan::IsInside(const PVSpan& other, bool allowEdges) const {
  if (container_ != other.container_) return other.ContainsNode(container_);
  if (IsCollapsed() && !allowEdges) return other.start_ < start_ && start_ < other.end_;
  return other.start_ <= start_ && end_ <= other.end_;
}

bool PVSpan::Touches(const PVSpan& other) const {
  return container_ == other.container_ && (end_ == other.start_ || other.end_ == start_);
}

bool PVSpan::OverlapsInContainer(const PVSpan& other) const {
  // Sharing an edge is no overlap: 2 to 5 and 5 to 8 give 5 < 5. A caret never overlaps by this
  // test, so Overlaps also asks IsInside.
  return container_ == other.container_ && std::max(start_, other.start_) < std::min(end_, other.end_);
}

bool PVSpan::Overlaps(const PVSpan& other) const {
  return OverlapsInContainer(other) || IsInside(other, true) || other.IsInside(*this, true);
}

// Looks at child nodes only, so a range without children gives true whatever text it holds.
bool PVSpan::HasOnlyReferences() const {
  for (PVNode* c = FirstChildInRange(); c && c->GetAnchor() < end_; c = c->GetNext())
    if (!c->IsReference()) return false;
  return true;
}

bool PVSpan::IsEditable() const { return container_ && !container_->IsInReadOnlyRegion(); }

// ---- Edits ----

void PVSpan::WrapIn(PVNode* node) {
  // Container and offsets are copied first, since the notices also move this span when it is
  // registered, and the edit needs the old values.
  PVNode* container = container_;
  const PVUInt32 s = start_, e = end_;
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnWrap(*this, node); }, [&] { node->WrapRange(container, s, e); });
  Set(0, e - s, node);
}

void PVSpan::CopyTo(PVNode* node) { node->CopyRangeFrom(container_, start_, end_); }

void PVSpan::MoveTo(PVNode* node) {
  PVNode* container = container_;
  const PVUInt32 s = start_, e = end_;
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnMove(*this, node); }, [&] { node->MoveRangeFrom(container, s, e); });
  // The span stays behind as a caret where the content was; it does not follow the content into
  // the node.
  Set(s, s, container);
}

void PVSpan::InsertNode(PVNode* node) {
  PVNode* container = container_;
  const PVUInt32 a = ActiveOffset();
  announcedEdit(root_, *this, [&](PVSpan* span) { span->OnInsert(*this, 1); }, [&] {
    // The container must not be null here. At its very end the node is appended, elsewhere it is
    // inserted; either way the span then covers its one unit.
    if (a == container->GetLength())
      container->AppendChild(node, a);
    else
      container->InsertChild(node, a);
  });
  Set(a, a + 1, container);
}

void PVSpan::InsertText(const PVWChar* text) {
  InsertUnits(text, PVUInt32(std::u16string_view(text ? text : u"").size()));
}

void PVSpan::InsertUnits(const PVWChar* units, PVUInt32 n) {
  // A container without text is left alone without an error. The check is also what allows the
  // cast to a content node below.
  if (!container_ || !container_->HasText()) return;
  auto* holder = static_cast<PVContentNode*>(container_);
  const PVUInt32 a = ActiveOffset();
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnInsert(*this, n); }, [&] { holder->InsertText(a, units, n); });
  Set(a, a + n, holder);
}

// True when an insertion of text has nobody to tell: the container holds text, the root has no
// registered span and no text marker is alive.
bool PVSpan::EditsQuietly() const {
  return container_ && container_->HasText() && (!root_ || !root_->GetFirstSpan()) && !PVTextMarker::LiveCount();
}

void PVSpan::InsertRoot(PVDocRoot* root) {
  // The length is read before the content leaves the root that is absorbed.
  const PVUInt32 n = root->GetLength();
  const PVUInt32 a = ActiveOffset();
  PVNode* container = container_;
  // The tree changes before the notice here, so if this throws, no span has moved and nothing
  // needs restoring.
  container->AbsorbContent(root, a);
  Announce([&](PVSpan* span) { span->OnInsert(*this, n); });
  // The absorbed root's spans come over after the notice, so the shift meant for spans already
  // here does not reach them.
  root->MoveSpansTo(*this);
  Set(a, a + n, container);
}

PVNode* PVSpan::JoinContainerWithPrevious() {
  PVNode* node = container_;
  PVNode* previous = node ? node->GetPrev() : nullptr;
  if (!previous) pvRefuseEdit(PVEditFailure::kBadChild);
  if (previous->HasText() != node->HasText()) return previous;  // the join does nothing
  const bool registered = IsRegistered();
  guarded(root_, *this, [&] {
    // Has to come before the join: the spans' new offsets depend on the length the previous node
    // has now.
    Announce([&](PVSpan* span) { span->OnJoin(*this, previous); });
    // An unregistered performer gets no notice and adjusts itself. It passes a copy, so that the
    // performer's values stay fixed while its own change.
    if (!registered) OnJoin(PVSpan(*this), previous);
    node->JoinWithPrevious();
  });
  return previous;
}

void PVSpan::MoveToSpan(PVSpan& other) {
  PVDocRoot scratch;
  PVDocRoot* otherRoot = other.root_;
  // The cut can move the target position when both spans share a container. With 2 to 5 moved to a
  // caret at 8, the caret must become 5, so an unregistered target joins the list for the time of
  // the cut.
  const bool registerOther = other.container_ == container_ && !other.IsRegistered() && otherRoot;
  if (registerOther) otherRoot->AddSpan(&other);
  try {
    MoveTo(&scratch);
  } catch (...) {
    if (registerOther) otherRoot->RemoveSpan(&other);
    throw;
  }
  if (registerOther) otherRoot->RemoveSpan(&other);
  PVDocRoot* myRoot = root_;
  // The insertion can in turn shift this span, now a caret: at 2, with three units inserted at 0,
  // it must become 5. It is registered for that step only.
  const bool registerSelf = !IsRegistered() && myRoot;
  if (registerSelf) myRoot->AddSpan(this);
  try {
    other.InsertRoot(&scratch);
  } catch (...) {
    if (registerSelf) myRoot->RemoveSpan(this);
    throw;
  }
  // Takes the span off the list that holds it now. The root pointer is read again in case the
  // insertion changed it.
  if (registerSelf && myRoot->HasSpan(this)) myRoot->RemoveSpan(this);
  else if (registerSelf && root_ && root_->HasSpan(this)) root_->RemoveSpan(this);
}

void PVSpan::UnwrapContainer() {
  PVNode* node = container_;
  // Without a parent there is nowhere for the content to go, so the edit is refused before a span
  // moves.
  if (!node || !node->GetParent()) pvRefuseEdit(PVEditFailure::kBadChild);
  const bool registered = IsRegistered();
  guarded(root_, *this, [&] {
    Announce([&](PVSpan* span) { span->OnUnwrap(*this, node); });
    if (!registered) OnUnwrap(PVSpan(*this), node);
    node->Unwrap();
  });
}

void PVSpan::DeleteContents() {
  PVDocRoot scratch;
  PVNode* container = container_;
  PVDocRoot* root = root_;
  const PVUInt32 s = start_;
  MoveTo(&scratch);
  // Tracking spans followed the content into the scratch root; they belong to
  // their owners, so they come back as carets where the content was instead of
  // going down with the scratch root.
  while (PVSpan* moved = scratch.GetFirstSpan()) {
    // Taking the span off the scratch list is what brings the loop to the next one. SetRoot below
    // registers it with the old root again, if there was one.
    scratch.RemoveSpan(moved);
    moved->root_ = nullptr;
    moved->Set(s, s, container);
    if (root) moved->SetRoot(root);
  }
}

void PVSpan::SplitContainer(PVNode* newNode) {
  PVNode* node = container_;
  if (!node) pvRefuseEdit(PVEditFailure::kBadChild);
  const PVUInt32 k = ActiveOffset();
  const bool registered = IsRegistered();
  guarded(root_, *this, [&] {
    // The notice needs the old tree, in which the new node has no placeholder yet. The content
    // from the active offset on goes to the new node.
    Announce([&](PVSpan* span) { span->OnSplit(*this, newNode); });
    if (!registered) OnSplit(PVSpan(*this), newNode);
    node->SplitAt(k, newNode);
  });
}

PVNode* PVSpan::ReplaceContainer(PVNode* node) {
  PVNode* old = container_;
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnReplaceContainer(*this, node); }, [&] { old->ReplaceWith(node); });
  // Offsets stay as they are and only the container changes. It is set here too because an
  // unregistered performer gets no notice.
  container_ = node;
  return old;
}

PVNode* PVSpan::SwapContainer(PVNode* node) {
  PVNode* old = container_;
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnReplaceContainer(*this, node); }, [&] { old->SwapNodeData(node); });
  container_ = node;
  return old;
}

PVNode* PVSpan::ReplaceContainerKeepText(PVNode* node) {
  PVNode* old = container_;
  announcedEdit(
      root_, *this, [&](PVSpan* span) { span->OnReplaceContainer(*this, node); }, [&] { old->ReplaceWithKeepText(node); });
  container_ = node;
  return old;
}

// ---- Adjustments ----

void PVSpan::OnInsert(const PVSpan& performer, PVUInt32 n) {
  if (container_ != performer.container_) return;
  const PVUInt32 a = performer.ActiveOffset();
  // Content inserted at the end, or at a caret, stays outside the span. Inserting 3 units at 5
  // turns 2 to 8 into 2 to 11 and 5 to 8 into 8 to 11, while 2 to 5 stays.
  if (a >= end_) return;
  end_ += n;
  if (start_ >= a) start_ += n;
}

void PVSpan::OnDelete(PVUInt32 a, PVUInt32 n) {
  if (a >= end_) return;
  // Offsets inside the removed part fall to its start. Deleting 3 units at 4 turns 2 to 5 into 2
  // to 4, 5 to 9 into 4 to 6, and 8 to 9 into 5 to 6.
  if (start_ < a + n) {
    if (start_ > a) start_ = a;
    if (end_ < a + n) {
      end_ = a;
      return;
    }
    end_ -= n;
    return;
  }
  start_ -= n;
  end_ -= n;
}

void PVSpan::OnWrap(const PVSpan& performer, PVNode* node) {
  if (container_ != performer.container_) return;
  const PVUInt32 c = performer.start_, d = performer.end_;
  // The wrapped range becomes a single unit, so what follows moves by one less its length.
  // Wrapping 2 to 6 gives -3, and 8 to 9 becomes 5 to 6.
  const PVInt64 shrink = PVInt64(1) - PVInt64(d - c);
  const PVUInt32 s = start_, e = end_;
  if (c >= e) return;
  if (s >= d) {
    Shift(shrink);
  } else if (c <= s && e <= d) {
    // A span within the range goes along into the node, where offsets count from the start of the
    // range: 3 to 5 becomes 1 to 3.
    Set(s - c, e - c, node);
  } else if (c <= s && s < d && d < e) {
    // A span cannot lie half in the node, so it follows its active end. Wrapping 2 to 6, a span of
    // 4 to 9 becomes 2 to 6 in the container if its end is active, else 2 to 4 in the node.
    if (activeEnd_)
      SetRange(c, PVUInt32(e + shrink));
    else
      Set(s - c, d - c, node);
  } else if (s < c && c < e && e < d) {
    // The mirrored case: 1 to 4 becomes 0 to 2 in the node if its end is active, else 1 to 2 in
    // the container.
    if (activeEnd_)
      Set(0, e - c, node);
    else
      SetRange(s, c);
  } else {  // s < c and e >= d
    end_ = PVUInt32(e + shrink);
  }
}

void PVSpan::OnMove(const PVSpan& performer, PVNode* node) {
  const PVUInt32 c = performer.start_, d = performer.end_;
  // A caret on an edge of the moved range does not count as inside, so it stays in the old
  // container even when it tracks.
  if (IsInside(performer, false)) {
    if (IsTracking()) {
      const bool sameContainer = container_ == performer.container_;
      if (node->GetKind() == kKindDocRoot) SetRoot(static_cast<PVDocRoot*>(node));
      // Only offsets in the moved container itself need rebasing: with 4 to 9 moved, 5 to 7
      // becomes 1 to 3. A deeper container travels with its content and its offsets stay right.
      if (sameContainer) {
        container_ = node;
        start_ -= c;
        end_ -= c;
      }
    } else {
      // A span that does not track stays in the document as a caret at the place the content left.
      Set(c, c, performer.container_);
    }
    return;
  }
  if (container_ != performer.container_) return;
  if (OverlapsInContainer(performer))
    OnDelete(c, d - c);
  else if (start_ >= d)
    Shift(-PVInt64(d - c));
}

void PVSpan::OnJoin(const PVSpan& performer, PVNode* previous) {
  PVNode* joined = performer.container_;
  if (!joined) return;
  if (container_ == joined) {
    // The joined content lands behind what the previous node holds. If that is 5 long, 1 to 3
    // becomes 6 to 8; spans in the previous node need no change.
    const PVUInt32 shift = previous->GetLength();
    Set(start_ + shift, end_ + shift, previous);
    return;
  }
  // The joined node's placeholder leaves its parent.
  if (container_ == joined->GetParent()) {
    const PVUInt32 anchor = joined->GetAnchor();
    if (start_ > anchor) --start_;
    if (end_ > anchor) --end_;
  }
}

// The content takes the place of the node's one unit in the parent. With anchor 4 and length 3, 1
// to 2 in the node becomes 5 to 6 in the parent, and offset 5 in the parent becomes 7. An empty
// node makes later offsets drop by one.
void PVSpan::OnUnwrap(const PVSpan&, PVNode* node) {
  PVNode* parent = node->GetParent();
  const PVUInt32 anchor = node->GetAnchor();
  if (container_ == node) {
    Set(start_ + anchor, end_ + anchor, parent);
  } else if (container_ == parent) {
    const PVInt64 grow = PVInt64(node->GetLength()) - 1;
    if (start_ > anchor) start_ = PVUInt32(start_ + grow);
    if (end_ > anchor) end_ = PVUInt32(end_ + grow);
  }
}

void PVSpan::OnSplit(const PVSpan& performer, PVNode* newNode) {
  PVNode* split = performer.container_;
  if (!split) return;
  // The new node's placeholder enters the parent just after the split node.
  if (container_ && container_ == split->GetParent()) {
    const PVUInt32 at = split->GetAnchor() + 1;
    if (start_ >= at) ++start_;
    if (end_ >= at) ++end_;
    return;
  }
  if (container_ != split) return;
  const PVUInt32 k = performer.ActiveOffset();
  // A span across the split keeps one side, with its active end pulled to the split. For a split
  // at 4, 2 to 6 becomes 2 to 4 if the end is active, else 4 to 6, which the last step turns into
  // 0 to 2 in the new node.
  if (start_ < k && k < end_) {
    if (activeEnd_)
      end_ = k;
    else
      start_ = k;
  }
  if (start_ >= k) Set(start_ - k, end_ - k, newNode);
}

void PVSpan::OnDeleteBefore(const PVSpan& performer, PVUInt32 n, SavedList& saved) {
  if (container_ != performer.container_) return;
  const PVUInt32 k = performer.ActiveOffset();
  // No more can go than lies before the offset. With offset 6 and 2 units, 4 to 6 is removed: 5 to
  // 5 becomes 4 to 4, 3 to 8 becomes 3 to 6, and 6 to 9 becomes 4 to 7.
  const PVUInt32 m = std::min(k, n);
  const PVUInt32 s = start_, e = end_;
  if (s < k && e < k) {
    if (start_ > k - m) start_ = k - m;
    if (end_ > k - m) end_ = k - m;
    // A span wholly ahead of the removed part did not move and needs no entry in the list.
    if (start_ == s && end_ == e) return;
  } else if (s < k) {
    if (start_ > k - m) start_ = k - m;
    end_ -= m;
  } else {
    start_ -= m;
    end_ -= m;
  }
  saved.push_back({this, s, e});
}

void PVSpan::RestorePositions(const SavedList& saved) {
  // The list is shared by many spans, so each picks its own entries. Offsets suffice, as
  // OnDeleteBefore leaves the container alone.
  for (const SavedPosition& p : saved)
    if (p.span == this) SetRange(p.start, p.end);
}

void PVSpan::OnReplaceContainer(const PVSpan& performer, PVNode* node) {
  if (container_ == performer.container_) container_ = node;
}

void PVSpan::SetRoot(PVDocRoot* root) {
  // Leaves the old list before the pointer changes, so a span is not left behind in a root it no
  // longer names. A null root just takes it off.
  if (root_ && root_->HasSpan(this)) root_->RemoveSpan(this);
  root_ = root;
  if (root_) root_->AddSpan(this);
}

PVSpan* PVSpan::CloneInto(PVDocRoot* root) {
  PVSpan* copy = Clone();
  // The clone carries the source's root pointer without being registered; clearing it leaves
  // SetRoot only the entry into the new list.
  copy->root_ = nullptr;
  copy->SetRoot(root);
  return copy;
}

// ---- Extending to a position ----

void PVSpan::ExtendInContainer(PVUInt32 t) {
  // Moves the active end to t and keeps the other fixed. When t passes the fixed end, the two swap
  // roles: 4 to 8 with an active end and t = 2 becomes 2 to 4 with the start active.
  if (activeEnd_) {
    if (t > end_ || (t >= start_ && t < end_))
      end_ = t;
    else if (t < start_) {
      end_ = start_;
      start_ = t;
      activeEnd_ = 0;
    }
  } else {
    if (t < start_ || (t > start_ && t <= end_))
      start_ = t;
    else if (t > end_) {
      start_ = end_;
      end_ = t;
      activeEnd_ = 1;
    }
  }
  Normalize();
}

void PVSpan::ExtendTo(PVNode* target, PVUInt32 offset, bool include) {
  if (!container_ || !target) return;
  // Each round brings the container nearer to the target, by stepping into a child or out to the
  // parent, until both are the same node or a common ancestor settles it.
  for (int guard = 0; container_ != target && guard < 10000; ++guard) {
    PVNode* k = container_;
    if (PVNode* x = k->ChildTowards(target)) {  // the target lies inside
      const PVUInt32 anchor = x->GetAnchor();
      // If the span holds nothing besides this child, or is a caret next to it, it can step down
      // into the child. With anchor 3, 3 to 4 takes its whole content, a caret at 3 goes to its
      // start and a caret at 4 to its end.
      const bool overX = start_ == anchor && end_ == anchor + 1;
      const bool caretAtX = IsCollapsed() && (start_ == anchor || start_ == anchor + 1);
      if ((overX || caretAtX) && x->CanTakeText()) {
        if (overX)
          Set(0, x->GetLength(), x);
        else if (start_ == anchor)
          Set(0, 0, x);
        else
          Set(x->GetLength(), x->GetLength(), x);
        continue;
      }
      ExtendInContainer(anchor + ((activeEnd_ && anchor >= start_) ? 1 : 0));
      return;
    }
    if (k->HasAncestor(target)) {  // the container lies inside the target
      PVNode* parent = k->GetParent();
      if (!parent->CanTakeText()) return;
      SelectNode();
      // One level below the target, the active end turns towards the wanted offset. With the child
      // at 3 and offset 7, the span 3 to 4 has its end active and grows to 3 to 7.
      if (parent == target) activeEnd_ = k->GetAnchor() < offset ? 1 : 0;
      include = true;
      continue;
    }
    // Neither contains the other: meet at the common ancestor.
    PVNode* mine = k;
    PVNode* theirs = target;
    while (mine->Depth() > theirs->Depth()) mine = mine->GetParent();
    while (theirs->Depth() > mine->Depth()) theirs = theirs->GetParent();
    // Both nodes are now at the same depth and climb together until they are siblings.
    while (mine->GetParent() != theirs->GetParent()) {
      mine = mine->GetParent();
      theirs = theirs->GetParent();
      if (!mine || !theirs) return;  // different trees
    }
    PVNode* common = mine->GetParent();
    // Two topmost nodes share a null parent and leave the loop above without a common ancestor, so
    // the span stays as it is.
    if (!common || !common->CanTakeText()) return;
    const bool after = theirs->GetAnchor() > mine->GetAnchor();
    Set(mine->GetAnchor(), mine->GetAnchor() + 1, common);
    activeEnd_ = after ? 1 : 0;
    // With include the target's branch is covered, without it the span stops at the near side.
    // From a unit at 2 towards one at 5 this gives 2 to 6 or 2 to 5; towards one at 0 it gives 0
    // to 3 or 1 to 3.
    ExtendInContainer(theirs->GetAnchor() + (after != !include ? 1 : 0));
    return;
  }
  ExtendInContainer(offset);
}
