/*
 * Keeps a node's named properties as a linked list whose head lies in a side table outside the
 * node, with the kPropertiesHeld flag telling whether there is an entry. The node owns what is in
 * the list; a detached property passes to the caller. One of these properties holds the text
 * marker chains, and the walks in the second half weave those chains into the ordinary child list
 * without storing them there.
 */
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "model/nodes/pvformatinfo.h"
#include "model/revisions/pvmarkerset.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/storage/pvnodesidetable.h"
#include "model/nodes/pvtextmarker.h"

#include <new>

// ---- Property records ----

void* PVNodeProperty::ExchangeData(void* data) {
  void* old = data_;
  data_ = data;
  return old;
}

PVNodeProperty* PVNodeProperty::Create(const PVWChar* name, void* data) {
  // The property gets the matching constant, not the caller's pointer, because it keeps the name
  // without copying it.
  for (const PVWChar* formatName : {kFormatInfoName, kBeforeFormatInfoName, kAfterFormatInfoName})
    if (pvWcsEqual(name, formatName))
      return new (std::nothrow) PVFormatInfoProperty(formatName, static_cast<PVFormatInfo*>(data));
  return nullptr;
}

PVFormatInfoProperty::PVFormatInfoProperty(const PVWChar* name, PVFormatInfo* info)
    : PVNodeProperty(info), name_(name) {}

PVFormatInfoProperty::~PVFormatInfoProperty() { delete GetInfo(); }

// Null text is stored as an empty string. The copy comes from pvWcsDup and is released with
// pvFree.
PVStringProperty::PVStringProperty(const PVWChar* name, const PVWChar* text)
    : PVNodeProperty(pvCheckAlloc(pvWcsDup(text ? text : u""))), name_(name) {}

PVStringProperty::~PVStringProperty() { pvFree(data_); }

PVDOMTextNodeProperty::~PVDOMTextNodeProperty() {
  for (PVTextMarker* first : {GetStartChain(), afterChain_}) {
    for (PVTextMarker* m = first; m;) {
      // The link is read before the marker that holds it is deleted.
      PVTextMarker* next = m->NextMarker();
      delete m;
      m = next;
    }
  }
}

// ---- Property list of a node ----

namespace {

// The first property of every node that has one, at a low load: layout asks
// for them often, and a grid puts one on every cell it lays out. Never
// destroyed: nodes of process-wide objects may outlive every static.
PVNodeSideTable& propertyHeads() {
  static auto* heads = new PVNodeSideTable(50);
  return *heads;
}

}  // namespace

// The flag is tested first, which spares nodes without properties the table lookup.
PVNodeProperty* PVNode::GetFirstProperty() const {
  return (flags_ & kPropertiesHeld) ? static_cast<PVNodeProperty*>(propertyHeads().Find(this)) : nullptr;
}

// The table entry and the flag change together; an empty list leaves neither behind.
void PVNode::SetFirstProperty(PVNodeProperty* first) {
  if (first) {
    propertyHeads().Set(this, first);
    flags_ |= kPropertiesHeld;
  } else if (flags_ & kPropertiesHeld) {
    propertyHeads().Erase(this);
    flags_ &= ~kPropertiesHeld;
  }
}

void PVNode::PrefetchPropertySlot() const { propertyHeads().Prefetch(this); }

PVNodeProperty* PVNode::FindProperty(const PVWChar* name) const {
  for (PVNodeProperty* p = GetFirstProperty(); p; p = p->next_)
    if (pvWcsEqual(p->GetName(), name)) return p;
  return nullptr;
}

// Null means either that there is no such property or that its data is null.
void* PVNode::GetPropertyData(const PVWChar* name) const {
  PVNodeProperty* p = FindProperty(name);
  return p ? p->GetData() : nullptr;
}

// Does not look for an equal name. A caller must have ruled one out, or the new property hides the
// older one from FindProperty.
void PVNode::PushProperty(PVNodeProperty* property) {
  property->next_ = GetFirstProperty();
  SetFirstProperty(property);
}

PVNodeProperty* PVNode::AddProperty(PVNodeProperty* property) {
  // Detaching first keeps each name single in the list. The replaced property, or null, now
  // belongs to the caller.
  PVNodeProperty* old = DetachProperty(property->GetName());
  PushProperty(property);
  return old;
}

PVNodeProperty* PVNode::DetachProperty(const PVWChar* name) {
  PVNodeProperty* before = nullptr;
  for (PVNodeProperty* p = GetFirstProperty(); p; before = p, p = p->next_) {
    if (!pvWcsEqual(p->GetName(), name)) continue;
    // Removing the head goes through SetFirstProperty, so taking out the last property also drops
    // the table entry and the flag.
    if (before)
      before->next_ = p->next_;
    else
      SetFirstProperty(p->next_);
    p->next_ = nullptr;
    return p;
  }
  return nullptr;
}

void PVNode::DeleteProperty(const PVWChar* name) { delete DetachProperty(name); }

void* PVNode::SetPropertyData(const PVWChar* name, void* data) {
  // An existing property stays in the list and only swaps its data, even for null; the old data
  // goes back to the caller.
  if (PVNodeProperty* p = FindProperty(name)) return p->ExchangeData(data);
  if (data) {
    PVNodeProperty* created = PVNodeProperty::Create(name, data);
    if (created) PushProperty(created);
  }
  return nullptr;
}

PVDOMTextNodeProperty* PVNode::FindDOMTextNodeProperty() const {
  return static_cast<PVDOMTextNodeProperty*>(FindProperty(kDOMTextNodeName));
}

void PVNode::DeleteOwnedProperties() {
  while (PVNodeProperty* p = GetFirstProperty()) {
    // Unlinked before it is deleted, so the list never leads to a destroyed property.
    SetFirstProperty(p->next_);
    delete p;
  }
}

// ---- Walks that see markers ----

namespace {

PVTextMarker* startChainOf(const PVNode* node) {
  PVDOMTextNodeProperty* p = node->FindDOMTextNodeProperty();
  return p ? p->GetStartChain() : nullptr;
}

PVTextMarker* afterChainOf(const PVNode* node) {
  PVDOMTextNodeProperty* p = node->FindDOMTextNodeProperty();
  return p ? p->GetAfterChain() : nullptr;
}

PVTextMarker* lastOf(PVTextMarker* m) {
  while (m && m->NextMarker()) m = m->NextMarker();
  return m;
}

}  // namespace

PVNode* PVNode::FirstChildWithMarkers() const {
  if (IsTextMarker()) return nullptr;
  if (PVTextMarker* m = startChainOf(this)) return m;
  return firstChild_;
}

// The chain after a node comes before its next sibling. With children A and B and a marker m after
// A, the order is A, m, B.
PVNode* PVNode::NextSiblingWithMarkers() const {
  if (IsTextMarker()) return next_;
  if (PVTextMarker* m = afterChainOf(this)) return m;
  return next_;
}

PVNode* PVNode::PrevSiblingWithMarkers() const {
  if (IsTextMarker()) return prev_;
  PVNode* prev = GetPrev();
  // Before a child stands the chain that follows its previous sibling or, for a first child, the
  // parent's start chain. The last marker of that chain is the nearest.
  PVTextMarker* chain = prev ? afterChainOf(prev) : (parent_ ? startChainOf(parent_) : nullptr);
  if (chain) return lastOf(chain);
  return prev;
}

PVNode* PVNode::NextInDocOrderWithMarkers() const {
  if (PVNode* c = FirstChildWithMarkers()) return c;
  for (const PVNode* n = this; n; n = n->parent_)
    if (PVNode* s = n->NextSiblingWithMarkers()) return s;
  return nullptr;
}

// The climb stops at the root before asking for its siblings, so the walk stays inside the
// subtree.
PVNode* PVNode::NextInSubtreeWithMarkers(const PVNode* root) const {
  if (PVNode* c = FirstChildWithMarkers()) return c;
  for (const PVNode* n = this; n && n != root; n = n->parent_)
    if (PVNode* s = n->NextSiblingWithMarkers()) return s;
  return nullptr;
}

// The bound is strict and the loop stops at the first anchor that reaches it, which relies on
// ascending anchors. With anchors 2, 5, 5 and offset 5 it returns the child at 2, while
// FirstChildAtOrAfterWithMarkers returns the first one at 5.
PVNode* PVNode::LastChildBeforeWithMarkers(PVUInt32 offset) const {
  PVNode* found = nullptr;
  for (PVNode* c = FirstChildWithMarkers(); c && c->anchor_ < offset; c = c->NextSiblingWithMarkers())
    found = c;
  return found;
}

PVNode* PVNode::FirstChildAtOrAfterWithMarkers(PVUInt32 offset) const {
  PVNode* c = FirstChildWithMarkers();
  while (c && c->anchor_ < offset) c = c->NextSiblingWithMarkers();
  return c;
}

// Moves what follows this node among its siblings, markers included, but not the node itself. The
// sum is made in 64 bits so that a negative delta works on the unsigned anchor: 10 and -3 give 7.
void PVNode::ShiftFollowing(PVInt32 delta) {
  for (PVNode* n = NextSiblingWithMarkers(); n; n = n->NextSiblingWithMarkers())
    n->anchor_ = PVUInt32(PVInt64(n->anchor_) + delta);
}

PVTextMarker* PVNode::InsertTextMarkerAfter(PVUInt32 offset) {
  PVNode* parent = parent_;
  // A top node has no parent content that could hold a marker.
  if (!parent) return nullptr;
  auto* marker = pvCheckAlloc(new (std::nothrow) PVTextMarker(offset));
  PVMarkerSet markers(parent);
  markers.InsertAfter(this, marker);
  return marker;
}

void PVNode::ReleaseMarkers() {
  // With no live marker anywhere the pass over the children is skipped.
  if (!PVTextMarker::LiveCount()) return;
  if (PVTextMarker* m = startChainOf(this)) m->Prune();
  // Covers this node's start chain and both chains of each child, but goes no deeper.
  for (PVNode* c = firstChild_; c; c = c->next_) {
    if (PVTextMarker* m = startChainOf(c)) m->Prune();
    if (PVTextMarker* m = afterChainOf(c)) m->Prune();
  }
}
