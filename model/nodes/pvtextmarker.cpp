/*
 * Threads text markers between real nodes and takes them out again. A DOM text property holds the
 * head of each chain, on the parent for a chain before the first child and on the preceding real
 * node otherwise, while the last marker points on to the real sibling. No link of a real node is
 * written here; attaching and removing chains touches only markers and these properties. The
 * destructor leaves the links alone, so a marker has to be unlinked or detached before it is
 * deleted.
 */
#include "model/nodes/pvtextmarker.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "model/nodes/pvnodeobserver.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/storage/pvtextbuffer.h"

#include <algorithm>
#include <new>

PVUInt64 PVTextMarker::liveCount_ = 0;

namespace {

PVDOMTextNodeProperty* domPropertyOf(PVNode* node) {
  PVDOMTextNodeProperty* property = node->FindDOMTextNodeProperty();
  if (!property) {
    property = pvCheckAlloc(new (std::nothrow) PVDOMTextNodeProperty);
    node->PushProperty(property);
  }
  return property;
}

// Call this last: the property may be deleted here, and the caller's pointer to it is then stale.
// A null property is accepted.
void dropIfEmpty(PVNode* holder, PVDOMTextNodeProperty* property) {
  if (property && property->IsEmpty()) holder->DeleteProperty(kDOMTextNodeName);
}

}  // namespace

PVTextMarker::PVTextMarker(PVUInt32 anchor, PVTextObject* object) : object_(object) {
  SetKind(kKindTextMarker);
  SetAnchor(anchor);
  ++liveCount_;
}

PVTextMarker::PVTextMarker(const PVTextMarker& other) : PVNode(other), object_(nullptr) {
  SetKind(kKindTextMarker);
  ++liveCount_;
}

PVTextMarker::~PVTextMarker() {
  // ReleaseObject clears object_ beforehand, so an object that is letting go is not called back
  // from here.
  if (object_) object_->SetNode(nullptr);
  --liveCount_;
}

PVTextMarker* PVTextMarker::DoClone() const { return new (std::nothrow) PVTextMarker(*this); }

// Frees the marker itself, so no member may be touched after DeleteSubtree; ReleaseObject and
// Prune return at once for that reason.
void PVTextMarker::DoDeleteSubtree() {
  UnlinkFromChain();
  delete this;
}

PVTextMarker* PVTextMarker::NextMarker() const {
  PVNode* n = GetNext();
  return n && n->IsTextMarker() ? static_cast<PVTextMarker*>(n) : nullptr;
}

PVTextMarker* PVTextMarker::PrevMarker() const {
  PVNode* n = GetPrev();
  return n && n->IsTextMarker() ? static_cast<PVTextMarker*>(n) : nullptr;
}

PVTextMarker* PVTextMarker::LastOfChain() {
  PVTextMarker* m = this;
  while (PVTextMarker* next = m->NextMarker()) m = next;
  return m;
}

PVNode* PVTextMarker::RealAfter() const {
  const PVTextMarker* m = this;
  while (PVTextMarker* next = m->NextMarker()) m = next;
  return m->GetNext();
}

// The run ends at the anchor of the next node, marker or real sibling, or at the parent's length
// when nothing follows. With the anchor at 4 and the next node at 9 the length is 5; an end at or
// before the anchor gives 0 instead of a wrapped unsigned value.
PVUInt32 PVTextMarker::GetTextLength() const {
  PVInt64 end = GetParent() ? GetParent()->GetLength() : 0;
  if (GetNext()) end = GetNext()->GetAnchor();
  return end > PVInt64(GetAnchor()) ? PVUInt32(end - GetAnchor()) : 0;
}

PVWChar* PVTextMarker::GetText() const {
  const PVNode* parent = GetParent();
  if (!parent || !parent->HasText()) return nullptr;
  const PVTextBuffer& text = *parent->TextBuffer();
  PVUInt32 end = text.GetLength();
  if (PVTextMarker* next = NextMarker()) end = std::min(end, next->GetAnchor());
  // An anchor beyond the text is pulled back to its end, which yields an empty string.
  PVUInt32 start = std::min(GetAnchor(), text.GetLength());
  PVUInt32 stop = start;
  while (stop < end && text.At(stop) != 0) ++stop;  // a child's placeholder ends the run
  auto* copy = static_cast<PVWChar*>(pvCheckAlloc(pvMalloc(2 * (stop - start + 1))));
  std::copy(text.GetText() + start, text.GetText() + stop, copy);
  copy[stop - start] = 0;
  return copy;
}

bool PVTextMarker::ReleaseObject() {
  object_ = nullptr;
  if (PrevMarker() || NextMarker() || GetTextLength() == 0) return false;
  DeleteSubtree();
  return true;
}

bool PVTextMarker::Prune() {
  if (PVTextMarker* next = NextMarker()) {
    // The rest is cut off first, so that this marker's next link already names the real sibling
    // when the others are freed.
    next->DetachChain();
    for (PVTextMarker* m = next; m;) {
      PVTextMarker* following = m->NextMarker();
      delete m;
      m = following;
    }
  }
  if (object_ || GetTextLength() == 0) return false;
  DeleteSubtree();
  return true;
}

void PVTextMarker::UnlinkFromChain() {
  PVNode* parent = GetParent();
  if (!parent) return;
  PVNode* prev = GetPrev();
  PVNode* next = GetNext();
  // The property knows only the head of the chain, so removing the first marker hands that place
  // to the following one, or to null when it stood alone. Later markers are reached through their
  // predecessor.
  if (IsFirstOfChain()) {
    PVNode* holder = prev ? prev : parent;
    PVDOMTextNodeProperty* property = holder->FindDOMTextNodeProperty();
    PVTextMarker* following = NextMarker();
    if (property) {
      if (prev)
        property->SetAfterChain(following);
      else
        property->SetStartChain(following);
    }
    if (following) following->prev_ = prev;
    dropIfEmpty(holder, property);
  } else {
    prev->next_ = next;
    if (next && next->IsTextMarker()) next->prev_ = prev;
  }
  parent_ = prev_ = next_ = nullptr;
}

void PVTextMarker::DetachChain() {
  PVNode* parent = GetParent();
  if (!parent) return;
  // Read before any link changes: when only the tail of a chain is detached, the marker left in
  // front is joined to this node.
  PVNode* realAfter = RealAfter();
  if (IsFirstOfChain()) {
    PVNode* holder = GetPrev() ? GetPrev() : parent;
    PVDOMTextNodeProperty* property = holder->FindDOMTextNodeProperty();
    if (property) {
      if (GetPrev())
        property->SetAfterChain(nullptr);
      else
        property->SetStartChain(nullptr);
    }
    dropIfEmpty(holder, property);
  } else {
    GetPrev()->next_ = realAfter;
  }
  prev_ = nullptr;
  for (PVTextMarker* m = this; m; m = m->NextMarker()) m->parent_ = nullptr;
  LastOfChain()->next_ = nullptr;
}

// Replaces whatever start chain the property held; AppendChainAtStart comes here only when there
// is none.
void PVTextMarker::AttachChainAtStart(PVNode* node) {
  domPropertyOf(node)->SetStartChain(this);
  prev_ = nullptr;
  for (PVTextMarker* m = this; m; m = m->NextMarker()) m->parent_ = node;
  LastOfChain()->next_ = node->GetFirstChild();
}

void PVTextMarker::AttachChainAfter(PVNode* node) {
  domPropertyOf(node)->SetAfterChain(this);
  prev_ = node;
  for (PVTextMarker* m = this; m; m = m->NextMarker()) m->parent_ = node->GetParent();
  LastOfChain()->next_ = node->GetNext();
}

void PVTextMarker::AppendChainAtStart(PVNode* parent) {
  PVDOMTextNodeProperty* property = parent->FindDOMTextNodeProperty();
  PVTextMarker* existing = property ? property->GetStartChain() : nullptr;
  if (!existing) {
    AttachChainAtStart(parent);
    return;
  }
  PVTextMarker* last = existing->LastOfChain();
  // Saved before the old tail is relinked. Appending C to the chain A, B in front of node X gives
  // A, B, C, X.
  PVNode* after = last->GetNext();
  last->next_ = this;
  prev_ = last;
  for (PVTextMarker* m = this; m; m = m->NextMarker()) m->parent_ = parent;
  LastOfChain()->next_ = after;
}

void PVTextMarker::AppendChainAfter(PVNode* node) {
  PVDOMTextNodeProperty* property = node->FindDOMTextNodeProperty();
  PVTextMarker* existing = property ? property->GetAfterChain() : nullptr;
  if (!existing) {
    AttachChainAfter(node);
    return;
  }
  PVTextMarker* last = existing->LastOfChain();
  PVNode* after = last->GetNext();
  last->next_ = this;
  prev_ = last;
  for (PVTextMarker* m = this; m; m = m->NextMarker()) m->parent_ = node->GetParent();
  LastOfChain()->next_ = after;
}
