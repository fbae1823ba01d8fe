#include "base/pvfailure.h"
#include "base/pvheap.h"
#include "base/pvwcs.h"
#include "model/pvformatinfo.h"
#include "model/pvmarkerset.h"
#include "model/pvnode.h"
#include "model/pvnodeproperty.h"
#include "model/pvtextmarker.h"

#include <cstdint>
#include <memory>
#include <new>

#include <sys/mman.h>

// ---- Property records ----

void* PVNodeProperty::ExchangeData(void* data) {
  void* old = data_;
  data_ = data;
  return old;
}

PVNodeProperty* PVNodeProperty::Create(const PVWChar* name, void* data) {
  for (const PVWChar* formatName : {kFormatInfoName, kBeforeFormatInfoName, kAfterFormatInfoName})
    if (pvWcsEqual(name, formatName))
      return new (std::nothrow) PVFormatInfoProperty(formatName, static_cast<PVFormatInfo*>(data));
  return nullptr;
}

PVFormatInfoProperty::PVFormatInfoProperty(const PVWChar* name, PVFormatInfo* info)
    : PVNodeProperty(info), name_(name) {}

PVFormatInfoProperty::~PVFormatInfoProperty() { delete GetInfo(); }

PVStringProperty::PVStringProperty(const PVWChar* name, const PVWChar* text)
    : PVNodeProperty(pvCheckAlloc(pvWcsDup(text ? text : u""))), name_(name) {}

PVStringProperty::~PVStringProperty() { pvFree(data_); }

PVDOMTextNodeProperty::~PVDOMTextNodeProperty() {
  for (PVTextMarker* first : {GetStartChain(), afterChain_}) {
    for (PVTextMarker* m = first; m;) {
      PVTextMarker* next = m->NextMarker();
      delete m;
      m = next;
    }
  }
}

// ---- Property list of a node ----

namespace {

// The first property of every node that has one, by node address: open
// addressing with linear probing over a power-of-two array of slots, so a
// look-up costs a hash of the address and, mostly, one cache line, and adding
// a property to a node allocates nothing (a grid puts one on every cell it
// lays out). An erase moves the entries after it back, leaving no markers
// that would lengthen later searches.
class PropertyHeads {
public:
  // Only asked for nodes that are in the table.
  PVNodeProperty* Find(const PVNode* node) const { return slots_[SlotOf(node)].first; }

  void Prefetch(const PVNode* node) const {
    if (slots_) __builtin_prefetch(&slots_[Home(node)]);
  }

  void Set(const PVNode* node, PVNodeProperty* first) {
    if (2 * (count_ + 1) > Capacity()) Grow();
    Slot& slot = slots_[SlotOf(node)];
    if (!slot.node) {
      slot.node = node;
      ++count_;
    }
    slot.first = first;
  }

  void Erase(const PVNode* node) {
    std::size_t hole = SlotOf(node);
    if (!slots_[hole].node) return;
    for (std::size_t i = Next(hole); slots_[i].node; i = Next(i)) {
      // An entry may fill the hole when the hole lies between its home
      // slot and where it stands.
      if (((i - Home(slots_[i].node)) & mask_) < ((i - hole) & mask_)) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = Slot{};
    --count_;
  }

private:
  struct Slot {
    const PVNode* node = nullptr;
    PVNodeProperty* first = nullptr;
  };

  std::size_t Capacity() const { return slots_ ? mask_ + 1 : 0; }
  std::size_t Next(std::size_t i) const { return (i + 1) & mask_; }
  // The address's bits mixed (as in MurmurHash3's finalizer): nodes lie at
  // regular strides, which a bare multiplication would map to runs of
  // neighbouring slots.
  std::size_t Home(const PVNode* node) const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(node);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return std::size_t(h ^ (h >> 33)) & mask_;
  }
  // The node's slot, or the empty one where it would go.
  std::size_t SlotOf(const PVNode* node) const {
    std::size_t i = Home(node);
    while (slots_[i].node && slots_[i].node != node) i = Next(i);
    return i;
  }

  void Grow() {
    const std::size_t oldCapacity = Capacity();
    Slot* old = slots_;
    const std::size_t capacity = old ? 2 * oldCapacity : 64;
    slots_ = NewSlots(capacity);
    mask_ = capacity - 1;
    for (std::size_t i = 0; i < oldCapacity; ++i)
      if (old[i].node) slots_[SlotOf(old[i].node)] = old[i];
    if (old) ::operator delete(old, std::align_val_t(AlignmentFor(oldCapacity)));
  }

  // A large array is aligned to a huge page of the processor and marked for
  // huge pages: look-ups land anywhere in it, and with 4 KB pages most of
  // them would miss the address cache as well as the data cache.
  static constexpr std::size_t kHugePage = 2 * 1024 * 1024;
  static std::size_t AlignmentFor(std::size_t capacity) {
    return capacity * sizeof(Slot) >= kHugePage ? kHugePage : alignof(Slot);
  }
  static Slot* NewSlots(std::size_t capacity) {
    const std::size_t bytes = capacity * sizeof(Slot);
    void* memory = ::operator new(bytes, std::align_val_t(AlignmentFor(capacity)));
#if defined(MADV_HUGEPAGE)
    if (AlignmentFor(capacity) == kHugePage) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    auto* slots = static_cast<Slot*>(memory);
    std::uninitialized_value_construct_n(slots, capacity);
    return slots;
  }

  Slot* slots_ = nullptr;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

// Never destroyed: nodes of process-wide objects may outlive every static.
PropertyHeads& propertyHeads() {
  static auto* heads = new PropertyHeads;
  return *heads;
}

}  // namespace

PVNodeProperty* PVNode::GetFirstProperty() const {
  return (flags_ & kPropertiesHeld) ? propertyHeads().Find(this) : nullptr;
}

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

void* PVNode::GetPropertyData(const PVWChar* name) const {
  PVNodeProperty* p = FindProperty(name);
  return p ? p->GetData() : nullptr;
}

void PVNode::PushProperty(PVNodeProperty* property) {
  property->next_ = GetFirstProperty();
  SetFirstProperty(property);
}

PVNodeProperty* PVNode::AddProperty(PVNodeProperty* property) {
  PVNodeProperty* old = DetachProperty(property->GetName());
  PushProperty(property);
  return old;
}

PVNodeProperty* PVNode::DetachProperty(const PVWChar* name) {
  PVNodeProperty* before = nullptr;
  for (PVNodeProperty* p = GetFirstProperty(); p; before = p, p = p->next_) {
    if (!pvWcsEqual(p->GetName(), name)) continue;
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

PVNode* PVNode::NextSiblingWithMarkers() const {
  if (IsTextMarker()) return next_;
  if (PVTextMarker* m = afterChainOf(this)) return m;
  return next_;
}

PVNode* PVNode::PrevSiblingWithMarkers() const {
  if (IsTextMarker()) return prev_;
  PVNode* prev = GetPrev();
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

PVNode* PVNode::NextInSubtreeWithMarkers(const PVNode* root) const {
  if (PVNode* c = FirstChildWithMarkers()) return c;
  for (const PVNode* n = this; n && n != root; n = n->parent_)
    if (PVNode* s = n->NextSiblingWithMarkers()) return s;
  return nullptr;
}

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

void PVNode::ShiftFollowing(PVInt32 delta) {
  for (PVNode* n = NextSiblingWithMarkers(); n; n = n->NextSiblingWithMarkers())
    n->anchor_ = PVUInt32(PVInt64(n->anchor_) + delta);
}

PVTextMarker* PVNode::InsertTextMarkerAfter(PVUInt32 offset) {
  PVNode* parent = parent_;
  if (!parent) return nullptr;
  auto* marker = pvCheckAlloc(new (std::nothrow) PVTextMarker(offset));
  PVMarkerSet markers(parent);
  markers.InsertAfter(this, marker);
  return marker;
}

void PVNode::ReleaseMarkers() {
  if (!PVTextMarker::LiveCount()) return;
  if (PVTextMarker* m = startChainOf(this)) m->Prune();
  for (PVNode* c = firstChild_; c; c = c->next_) {
    if (PVTextMarker* m = startChainOf(c)) m->Prune();
    if (PVTextMarker* m = afterChainOf(c)) m->Prune();
  }
}
