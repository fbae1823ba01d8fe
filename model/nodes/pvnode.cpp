/*
 * Implements the node tree: links, walks, offset searches, visibility, comparison, copying and
 * deletion. A chain of children runs through next_ to null, while the first child's prev_ points
 * to the last child, so the end is one step away; code that links or unlinks children must keep
 * this. Children stand in anchor order and each takes up one place of its parent's content, which
 * the offset searches and visibility tests rely on. Walks climb by parent links instead of
 * recursing, so depth costs no stack.
 */
#include "model/nodes/pvnode.h"

#include "base/streams/pvstream.h"
#include "model/revisions/pvchangekeys.h"
#include "model/doctype/pvdoctype.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnodefilter.h"
#include "model/storage/pvnodecount.h"
#include "model/storage/pvnodepool.h"
#include "model/nodes/pvnodeobserver.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvnodeservices.h"
#include "model/storage/pvtextbuffer.h"
#include "model/storage/pvtextsharing.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <new>
#include <string_view>

// A large document is mostly nodes: the record stays at anchor, flags and
// four links of four bytes.
static_assert(sizeof(PVNode) == 24);

namespace {

struct StateName {
  std::u16string_view name;
  PVUInt32 bits;
};

constexpr StateName kStateNames[] = {
    {u"NewNode", kNodeNew},
    {u"ContentInserted", kNodeContentInserted},
    {u"ContentDeleted", kNodeContentDeleted},
    {u"AttributesChanged", kNodeAttributesChanged},
};

}  // namespace

// The match ignores case; 0 stands for a null or unknown name.
PVUInt32 pvNodeStateBitsOfName(const PVWChar* name) {
  if (!name) return 0;
  for (const StateName& entry : kStateNames)
    if (pvEqualNoCase(entry.name, name)) return entry.bits;
  return 0;
}

void* PVNode::operator new(std::size_t size) {
  void* node = pvAllocNode(size);
  if (!node) throw std::bad_alloc();
  return node;
}

// The clone functions use this form: a failed allocation gives a null pointer, which their callers
// pass through pvCheckAlloc.
void* PVNode::operator new(std::size_t size, const std::nothrow_t&) noexcept { return pvAllocNode(size); }

void PVNode::operator delete(void* node, std::size_t size) noexcept { pvFreeNode(node, size); }

PVNode::PVNode() = default;

// The links are not taken over, so a copy starts outside the tree of its source, but it keeps the
// source's anchor until someone places it.
PVNode::PVNode(const PVNode& other)
    : anchor_(other.anchor_), flags_(other.GetFlags() | kNodeNew | PVUInt32(kKindNode) << kKindShift) {}

PVNode::~PVNode() {
  // The parts of the node's own class are gone: from here on it answers as a
  // plain node, to its properties' destructors and the observer too.
  SetKind(kKindNode);
  // Children left in place are owned here. Leaves go first, one at a time,
  // with a cursor that never climbs back from the top, so deep or wide trees
  // need neither recursion nor repeated walks.
  PVNode* cursor = this;
  while (firstChild_) {
    while (cursor->firstChild_) cursor = cursor->firstChild_;
    PVNode* parent = cursor->parent_;
    // The cursor is a first child here, so its prev_ is the last child and must be handed to the
    // sibling that becomes first.
    parent->firstChild_ = cursor->next_;
    if (cursor->next_) cursor->next_->prev_ = cursor->prev_;  // the last child
    // Cut loose and without children, the node finds nothing to walk in its own destructor.
    cursor->parent_ = cursor->next_ = cursor->prev_ = nullptr;
    delete cursor;
    cursor = parent;
  }
  DeleteOwnedProperties();
  if ((flags_ & kNodeHasWrapper) && pvGetNodeObserver()) pvGetNodeObserver()->OnNodeDestroyed(this);
  if (gLastHitNode == this) gLastHitNode = nullptr;
  PVNodeLink::Forget(this);
}

PVNode* PVNode::DoClone() const { return new (std::nothrow) PVNode(*this); }

// Writing also clears the node's change flags in memory, so that the stored flags do not carry
// them.
void PVNode::DoWrite(PVStream& stream) {
  ClearChangeFlags();
  stream.WriteValue(PVInt32(anchor_));
  stream.WriteValue(PVInt32(GetFlags()));
}

void PVNode::DoRead(PVStream& stream) {
  anchor_ = PVUInt32(stream.ReadInt32());
  SetFlagWord(PVUInt32(stream.ReadInt32()));
  ClearChangeFlags();
}

// Two 32-bit values, the anchor and the flags, as DoWrite puts them out.
PVUInt32 PVNode::DoWrittenSize() const { return 8; }

PVUInt32 PVNode::DoGetLength() const {
  const PVNode* last = LastChild();
  return last ? last->anchor_ : 0;
}

PVInt16 PVNode::DoGetElementId() const { return kPVNoElement; }

void PVNode::DoMarkChanged() { SetFlags(kNodeAttributesChanged); }

bool PVNode::DoHasFormatInfo() const {
  auto* info = static_cast<PVFormatInfo*>(GetPropertyData(kFormatInfoName));
  return info && info->IsSet();
}

int PVNode::DoAccept(PVNodeFilter& filter) { return filter.VisitNode(this); }

bool PVNode::DoAcceptsAttr(const PVQName&, PVDocType*) { return false; }

void PVNode::Show(bool explicitly) {
  SetFlags(explicitly ? kNodeExplicitVisibility | kNodeShownExplicit : kNodeShown);
}

// An explicit choice is kept in its own bits and leaves the ordinary shown bit alone, and IsShown
// asks the explicit one first. A node shown by default and hidden explicitly is hidden.
void PVNode::Hide(bool explicitly) {
  if (explicitly) {
    flags_ |= kNodeExplicitVisibility;
    flags_ &= ~kNodeShownExplicit;
  } else {
    flags_ &= ~kNodeShown;
  }
}

// Read-only and editable island exclude each other: setting either one here or in
// MakeEditableIsland clears the other.
void PVNode::SetReadOnly() {
  flags_ |= kNodeReadOnly;
  flags_ &= ~kNodeEditableIsland;
}

void PVNode::ClearReadOnly() { flags_ &= ~kNodeReadOnly; }

bool PVNode::IsShown() const {
  if (flags_ & kNodeExplicitVisibility) return (flags_ & kNodeShownExplicit) != 0;
  return (flags_ & kNodeShown) != 0;
}

// ---- Flags and change keys ----

void PVNode::NoteStateInChangeKeys(PVUInt32 state) {
  if (IsTextMarker()) return;
  for (const PVWChar* const* key = pvChangedNodeKeys(); *key; ++key) {
    auto* property = static_cast<PVChangeKeyProperty*>(FindProperty(*key));
    // The property is created at the first state noted under its key; later states reuse it.
    if (!property) {
      property = pvCheckAlloc(new (std::nothrow) PVChangeKeyProperty(*key));
      PushProperty(property);
    }
    property->SetBits(state);
  }
}

bool PVNode::IsInState(const PVWChar* stateName) const {
  const PVUInt32 bits = pvNodeStateBitsOfName(stateName);
  // An unknown name gives 0 and is answered false before an empty mask reaches HasFlags.
  return bits && HasFlags(bits);
}

void PVNode::ClearSubtreeChangeFlags() {
  ClearChangeFlags();
  for (PVNode* n = FirstChildWithMarkers(); n; n = n->NextInSubtreeWithMarkers(this))
    n->ClearChangeFlags();
}

void PVNode::ClearSubtreeChangeKey(const PVWChar* propertyName) {
  DeleteProperty(propertyName);
  for (PVNode* n = FirstChildWithMarkers(); n; n = n->NextInSubtreeWithMarkers(this)) n->DeleteProperty(propertyName);
}

// ---- Walks and queries ----

PVUInt32 PVNode::ChildCount() const {
  PVUInt32 n = 0;
  for (const PVNode* c = firstChild_; c; c = c->next_) ++n;
  return n;
}

PVUInt32 PVNode::Depth() const {
  PVUInt32 n = 0;
  for (const PVNode* p = parent_; p; p = p->parent_) ++n;
  return n;
}

// Counts back through the siblings, so the cost grows with the index; avoid calling it for each
// child in a loop.
PVUInt32 PVNode::IndexInParent() const {
  PVUInt32 n = 0;
  for (const PVNode* p = GetPrev(); p; p = p->GetPrev()) ++n;
  return n;
}

// Null when there are n children or fewer.
PVNode* PVNode::ChildAt(PVUInt32 n) const {
  PVNode* c = firstChild_;
  while (c && n--) c = c->next_;
  return c;
}

PVNode* PVNode::LastChild() const { return firstChild_ ? firstChild_->prev_ : nullptr; }

PVNode* PVNode::LastDescendant() const {
  PVNode* last = LastChild();
  if (!last) return nullptr;
  while (PVNode* deeper = last->LastChild()) last = deeper;
  return last;
}

PVNode* PVNode::FindTop() const {
  const PVNode* n = this;
  while (n->parent_) n = n->parent_;
  return const_cast<PVNode*>(n);
}

bool PVNode::HasAncestor(const PVNode* node) const {
  for (const PVNode* p = parent_; p; p = p->parent_)
    if (p == node) return true;
  return false;
}

// Finds the child of this node that holds the descendant, or is it. Null if the descendant is this
// node itself or lies outside.
PVNode* PVNode::ChildTowards(const PVNode* descendant) const {
  for (const PVNode* n = descendant; n; n = n->parent_)
    if (n->parent_ == this) return const_cast<PVNode*>(n);
  return nullptr;
}

PVNode* PVNode::FirstElementChild() const {
  for (PVNode* c = firstChild_; c; c = c->next_)
    if (c->IsElement()) return c;
  return nullptr;
}

PVNode* PVNode::NextAfterSubtree() const {
  for (const PVNode* n = this; n; n = n->parent_)
    if (n->next_) return n->next_;
  return nullptr;
}

// The climb stops at the root before looking at its siblings, so the walk cannot leave the
// subtree; asked of the root itself it gives null.
PVNode* PVNode::NextAfterSubtreeWithin(const PVNode* root) const {
  for (const PVNode* n = this; n && n != root; n = n->parent_)
    if (n->next_) return n->next_;
  return nullptr;
}

PVNode* PVNode::PrevAfterSubtree() const {
  for (const PVNode* n = this; n; n = n->parent_)
    if (PVNode* prev = n->GetPrev()) return prev;
  return nullptr;
}

PVNode* PVNode::NextInDocOrder() const {
  if (PVNode* first = firstChild_) return first;
  return NextAfterSubtree();
}

PVNode* PVNode::NextInSubtree(const PVNode* root) const {
  if (PVNode* first = firstChild_) return first;
  return NextAfterSubtreeWithin(root);
}

// The node before is the deepest last node under the previous sibling, the sibling itself if it
// has no children, or else the parent.
PVNode* PVNode::PrevInDocOrder() const {
  if (PVNode* prev = GetPrev()) {
    PVNode* last = prev->LastDescendant();
    return last ? last : prev;
  }
  return parent_;
}

// The root is never returned: reaching it ends the walk with null.
PVNode* PVNode::PrevInSubtree(const PVNode* root) const {
  if (this == root) return nullptr;
  PVNode* p = PrevInDocOrder();
  return p == root ? nullptr : p;
}

// Both searches walk from the end of the chain nearer the offset, so that
// building and typing at the end of a long content costs nothing per child.
PVNode* PVNode::LastChildBefore(PVUInt32 offset) const {
  PVNode* last = LastChild();
  if (!last || last->anchor_ < offset) return last;
  if (offset > last->anchor_ / 2) {
    for (PVNode* c = last;; c = c->prev_) {
      if (c->anchor_ < offset) return c;
      // Must be tested before stepping back, since the first child's prev_ leads round to the last
      // child and the loop would not end.
      if (c == firstChild_) return nullptr;
    }
  }
  PVNode* found = nullptr;
  for (PVNode* c = firstChild_; c && c->anchor_ < offset; c = c->next_) found = c;
  return found;
}

PVNode* PVNode::FirstChildAtOrAfter(PVUInt32 offset) const {
  PVNode* before = LastChildBefore(offset);
  return before ? before->next_ : firstChild_;
}

// The range takes in a but not b. With countOutside the children before and after are counted too,
// at the price of walking the whole chain.
PVNode::ChildRange PVNode::ChildrenInRange(PVUInt32 a, PVUInt32 b, bool countOutside) const {
  ChildRange range;
  PVNode* lastBefore = nullptr;
  PVNode* c = firstChild_;
  if (countOutside) {
    for (; c && c->anchor_ < a; c = c->next_) {
      lastBefore = c;
      ++range.before;
    }
  } else {
    lastBefore = LastChildBefore(a);
    c = lastBefore ? lastBefore->next_ : firstChild_;
  }
  for (; c && c->anchor_ < b; c = c->next_) {
    if (!range.first) range.first = c;
    range.last = c;
    ++range.count;
  }
  if (countOutside)
    for (PVNode* rest = c; rest; rest = rest->next_) ++range.after;
  if (!range.count) {
    // An empty range reports its neighbours instead, either of which may be null. With children at
    // 2, 5 and 9, the range 3 to 5 has count 0, first at 2 and last at 5, so test the count before
    // using them.
    range.first = lastBefore;
    range.last = c;
  }
  return range;
}

bool PVNode::IsReference() const {
  const PVInt32 kind = GetKind();
  return kind == kKindEntityRef || kind == kKindCharRef;
}

bool PVNode::HasTags() const {
  const PVInt32 kind = GetKind();
  // Relies on the numeric order of the kinds: one added between comment and marked section counts
  // as having tags.
  return (kind >= kKindComment && kind <= kKindMarkedSection) || kind == kKindTableInfoElement ||
         kind == kKindTableElement;
}

bool PVNode::HasNoMarkupChildren() const {
  for (const PVNode* c = firstChild_; c; c = c->next_)
    if (c->HasTags()) return false;
  return true;
}

bool PVNode::HasNoMarkupOrReferenceChildren() const {
  for (const PVNode* c = firstChild_; c; c = c->next_)
    if (c->HasTags() || c->IsReference()) return false;
  return true;
}

// Looks for a reference, a child with tags or text between the children. Plain children at 0 and 1
// in a length of 2 leave no room for text, while children at 0 and 3 do, since the second was
// expected at 1. The 64-bit count keeps the largest anchor plus 1 from wrapping.
bool PVNode::HasRealContent() const {
  PVInt64 expected = 0;  // where the next child would sit without text between
  for (const PVNode* c = firstChild_; c; c = c->next_) {
    if (c->IsReference() || c->HasTags() || PVInt64(c->anchor_) != expected) return true;
    expected = PVInt64(c->anchor_) + 1;
  }
  return HasText() && PVInt64(GetLength()) > expected;
}

// The nearest marked node decides, starting with this one, so an island inside a read-only region
// is editable and a read-only node inside the island is not.
bool PVNode::IsInReadOnlyRegion() const {
  for (const PVNode* n = this; n; n = n->parent_) {
    if (n->flags_ & kNodeReadOnly) return true;
    if (n->flags_ & kNodeEditableIsland) return false;
  }
  return false;
}

void PVNode::MakeEditableIsland() {
  flags_ |= kNodeEditableIsland;
  if (flags_ & kNodeReadOnly) ClearReadOnly();
}

PVNode* PVNode::NextVisibleSibling() const {
  PVNode* n = next_;
  while (n && n->IsHidden()) n = n->next_;
  return n;
}

PVNode* PVNode::FirstVisibleChild() const {
  PVNode* n = firstChild_;
  while (n && n->IsHidden()) n = n->next_;
  return n;
}

PVNode* PVNode::FirstVisibleChildAtOrAfter(PVUInt32 offset) const {
  PVNode* n = FirstChildAtOrAfter(offset);
  while (n && n->IsHidden()) n = n->next_;
  return n;
}

// Hidden children fill one place each, so content reaching past their number must be text. With
// hidden children at 0 and 1 and a length of 5, offset 3 gives true (3 > 2) and offset 2 gives
// false.
bool PVNode::HasVisibleContentBefore(PVUInt32 offset) const {
  PVUInt32 children = 0;
  for (const PVNode* c = firstChild_; c && c->anchor_ < offset; c = c->next_) {
    if (c->IsShown()) return true;
    ++children;
  }
  return HasText() && std::min(offset, GetLength()) > children;
}

// Steps over hidden children that follow each other directly from the offset. Hidden ones at 4 and
// 5 in a length of 6 move offset 4 to 6, and nothing visible is left.
bool PVNode::HasVisibleContentAfter(PVUInt32 offset) const {
  const PVNode* c = FirstChildAtOrAfter(offset);
  while (c && c->anchor_ == offset && c->IsHidden()) {
    ++offset;
    c = c->next_;
  }
  return offset < GetLength();
}

// Looks in the node, then in each ancestor before the place of the child just left, up to and
// including this node.
bool PVNode::HasVisibleContentBeforeWithin(const PVNode* node, PVUInt32 offset) const {
  for (const PVNode* n = node; n; n = n->parent_) {
    if (n->HasVisibleContentBefore(offset)) return true;
    if (n == this) break;
    offset = n->anchor_;
  }
  return false;
}

bool PVNode::HasVisibleContentAfterWithin(const PVNode* node, PVUInt32 offset) const {
  for (const PVNode* n = node; n; n = n->parent_) {
    if (n->HasVisibleContentAfter(offset)) return true;
    if (n == this) break;
    // The child's own place was covered by the step before, so the search goes on just past it.
    offset = n->anchor_ + 1;
  }
  return false;
}

// Stops at the first refusal and returns false. The next node is found from the current one after
// its visit, so a filter must not delete the node it is visiting.
bool PVNode::AcceptSubtree(PVNodeFilter& filter, bool includeSelf) {
  if (includeSelf && !Accept(filter)) return false;
  for (PVNode* n = firstChild_; n; n = n->NextInSubtree(this))
    if (!n->Accept(filter)) return false;
  return true;
}

bool PVNode::AcceptAncestors(PVNodeFilter& filter, bool includeSelf) {
  if (includeSelf && !Accept(filter)) return false;
  for (PVNode* p = parent_; p; p = p->parent_)
    if (!p->Accept(filter)) return false;
  return true;
}

PVNode* PVNode::NextTableElementInSubtree(const PVNode* root) const {
  for (PVNode* n = NextInSubtree(root); n; n = n->NextInSubtree(root))
    if (n->GetKind() == kKindTableElement) return n;
  return nullptr;
}

// Passes over this node's own descendants first, then searches the rest of the root's subtree in
// document order.
PVNode* PVNode::NextTableElementAfter(const PVNode* root) const {
  for (PVNode* n = NextAfterSubtreeWithin(root); n; n = n->NextInSubtree(root))
    if (n->GetKind() == kKindTableElement) return n;
  return nullptr;
}

// ---- Comparison ----

PVInt64 pvComparePoints(const PVNode* a, PVUInt32 aOffset, const PVNode* b, PVUInt32 bOffset) {
  // A negative result puts point a before point b, 0 means the same point and a positive result
  // puts it after.
  if (a == b) return PVInt64(aOffset) - PVInt64(bOffset);
  const bool xIsA = a->Depth() > b->Depth();
  const PVNode* x = xIsA ? a : b;
  PVUInt32 xOffset = xIsA ? aOffset : bOffset;
  const PVNode* y = xIsA ? b : a;
  PVUInt32 yOffset = xIsA ? bOffset : aOffset;
  // Lifts the deeper point to the other's depth, with each step turning it into the place of the
  // child just left. Both then climb together until they meet.
  for (PVUInt32 yDepth = y->Depth(), xDepth = x->Depth(); xDepth > yDepth; --xDepth) {
    xOffset = x->GetAnchor();
    x = x->GetParent();
  }
  while (x != y && x->GetParent() && y->GetParent()) {
    xOffset = x->GetAnchor();
    x = x->GetParent();
    yOffset = y->GetAnchor();
    y = y->GetParent();
  }
  PVInt64 xAgainstY;
  if (x != y)  // different trees: a fixed, antisymmetric order
    xAgainstY = x < y ? -1 : 1;
  else
    xAgainstY = xOffset < yOffset ? -1 : 1;
  return xIsA ? xAgainstY : -xAgainstY;
}

// ---- Copy and deletion ----

PVNode* PVNode::DoCloneDeep() const {
  PVNode* copy = pvCheckAlloc(Clone());
  CopyDescendantsInto(copy);
  return copy;
}

// Walks source and copy in step, s and d always being matching nodes. The climb ends at this node,
// so its own siblings are not copied.
void PVNode::CopyDescendantsInto(PVNode* copy) const {
  try {
    const PVNode* s = this;
    PVNode* d = copy;
    for (;;) {
      if (s->firstChild_) {
        PVNode* c = pvCheckAlloc(s->firstChild_->Clone());
        c->parent_ = d;
        // An only child is its own last child, so its prev_ points to itself until a sibling is
        // added.
        c->prev_ = c;
        d->firstChild_ = c;
        s = s->firstChild_;
        d = c;
        continue;
      }
      while (s != this && !s->next_) {
        s = s->parent_;
        d = d->parent_;
      }
      if (s == this) break;
      PVNode* c = pvCheckAlloc(s->next_->Clone());
      c->parent_ = d->parent_;
      c->prev_ = d;
      d->next_ = c;
      // The new sibling is now the last child, which the first child's prev_ has to show.
      d->parent_->firstChild_->prev_ = c;
      s = s->next_;
      d = c;
    }
  } catch (...) {
    // On failure the whole copy is deleted, including the node passed in, so the caller must not
    // touch or free it afterwards.
    copy->DeleteSubtree();
    throw;
  }
}

void PVNode::DoDeleteSubtree() {
  // The parent is marked while the link to it still exists; the next line clears it.
  if (parent_) parent_->SetFlags(kNodeContentDeleted);
  parent_ = next_ = prev_ = nullptr;
  delete this;  // the destructor deletes the descendants bottom-up
}

void PVNode::FitTextToContent(PVTextSharing& sharing) {
  if (PVTextBuffer* text = TextBuffer()) sharing.ShareOrFit(*text);
}

void PVNode::FitTextToContent() {
  if (PVTextBuffer* text = TextBuffer()) text->FitToContent();
}

// Null while the node is in a tree whose top is not a document root, such as a fresh copy.
PVDocRoot* PVNode::GetDocRoot() const {
  PVNode* top = FindTop();
  return top->GetKind() == kKindDocRoot ? reinterpret_cast<PVDocRoot*>(top) : nullptr;
}
