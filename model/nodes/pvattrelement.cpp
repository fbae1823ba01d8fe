#include "model/nodes/pvattrelement.h"

#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "base/encoding/pvqname.h"
#include "base/streams/pvstream.h"
#include "model/doctype/pvdoctype.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvextraattrs.h"
#include "model/nodes/pvnodefilter.h"
#include "model/storage/pvnodepool.h"
#include "model/nodes/pvnodeobserver.h"
#include "model/nodes/pvnodeservices.h"
#include "model/storage/pvnodesidetable.h"
#include "model/storage/pvunitshash.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

// Elements are most of a document's nodes: the element type's id fills the
// cell after the text record, and whether attribute values are held is a
// bit of the flag word.
static_assert(sizeof(PVAttrElement) == 32);

namespace {

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// The store of every element that has one. Never destroyed: nodes of
// process-wide objects may outlive every static.
PVNodeSideTable& stores() {
  static auto* table = new PVNodeSideTable(75);
  return *table;
}

}  // namespace

PVAttrElement::Store* PVAttrElement::NewStore(std::size_t count, std::size_t units, PVInt16 firstAttrId) {
  auto* store = static_cast<Store*>(pvCheckAlloc(pvAllocNode(Store::BytesFor(count, units))));
  store->count = PVUInt16(count);
  store->units = PVUInt16(units);
  store->firstAttrId = firstAttrId;
  store->holders = 1;
  return store;
}

PVAttrElement::Store* PVAttrElement::CopyOf(const Store& store) {
  Store* copy = NewStore(store.count, store.units, store.firstAttrId);
  std::memcpy(copy + 1, &store + 1, store.Bytes() - sizeof(Store));
  return copy;
}

void PVAttrElement::FreeStore(Store* store) noexcept {
  if (!store || (--store->holders & kMostHolders) != 0) return;
  if (store->holders & kListed) RecentSlot(*store) = nullptr;
  pvFreeNode(store, store->Bytes());
}

// A table of a fixed size, by a hash of the header's fields and the values,
// that remembers the stores built lately without holding them: a store
// leaves it when freed or changed. Generated and hand-written documents
// alike repeat the same values on element after element (class names,
// titles, alignments).
PVAttrElement::Store*& PVAttrElement::RecentSlot(const Store& store) {
  constexpr std::size_t kSlots = 1024;
  static Store* slots[kSlots] = {};
  const std::uint64_t header = std::uint64_t(store.count) << 32 | std::uint64_t(store.units) << 16 | PVUInt16(store.firstAttrId);
  return slots[pvHashUnits(&store + 1, (store.Bytes() - sizeof(Store)) / 2, header) % kSlots];
}

PVAttrElement::Store* PVAttrElement::ShareRecent(Store* built) {
  Store*& slot = RecentSlot(*built);
  Store* kept = slot;
  const auto same = [&] {
    return kept->count == built->count && kept->units == built->units && kept->firstAttrId == built->firstAttrId &&
           std::memcmp(kept + 1, built + 1, built->Bytes() - sizeof(Store)) == 0;
  };
  if (kept && (kept->holders & kMostHolders) < kMostHolders && same()) {
    FreeStore(built);
    ++kept->holders;
    return kept;
  }
  if (kept) kept->holders &= PVUInt16(~kListed);
  built->holders |= kListed;
  slot = built;
  return built;
}

PVAttrElement::Store* PVAttrElement::WritableStore() {
  Store* store = GetStore();
  if (store->holders & kListed) {
    RecentSlot(*store) = nullptr;
    store->holders &= PVUInt16(~kListed);
  }
  if (store->holders == 1) return store;
  Store* copy = CopyOf(*store);
  ReplaceStore(copy);  // the shared store keeps its other holders
  return copy;
}

PVAttrElement::Store* PVAttrElement::FindStore() const { return static_cast<Store*>(stores().Find(this)); }

void PVAttrElement::KeepStore(Store* store) {
  if (store)
    stores().Set(this, store);
  else if (AttrStoreHeld())
    stores().Erase(this);
  SetAttrStoreHeld(store != nullptr);
}

void PVAttrElement::ReplaceStore(Store* store) {
  Store* old = GetStore();
  try {
    KeepStore(store);  // a new slot may fail: the old store is still held then
  } catch (...) {
    FreeStore(store);
    throw;
  }
  FreeStore(old);
}

void PVAttrElement::ExchangeStore(PVAttrElement& other) {
  Store* mine = GetStore();
  Store* theirs = other.GetStore();
  // The one that gains a store goes first: only a new slot can fail.
  if (mine) {
    other.KeepStore(mine);
    KeepStore(theirs);
  } else {
    KeepStore(theirs);
    other.KeepStore(mine);
  }
}

PVAttrElement::PVAttrElement(const PVAttrElement& other) : PVElement(other) {
  SetKind(kKindAttrElement);
  const Store* from = other.GetStore();
  if (from) ReplaceStore(CopyOf(*from));
}

PVAttrElement::~PVAttrElement() {
  if (AttrStoreHeld()) ReplaceStore(nullptr);
}

PVAttrElement* PVAttrElement::DoClone() const { return new (std::nothrow) PVAttrElement(*this); }

void PVAttrElement::DoWrite(PVStream& stream) {
  PVElement::DoWrite(stream);
  const Store* store = GetStore();
  const PVUInt16 count = store ? store->count : 0;
  const PVUInt16 units = store ? store->units : 0;
  stream.WriteValue(units);
  stream.WriteValue(count);
  if (units) stream.WriteArray(store->Values(), units);
  for (PVUInt16 i = 0; i < count; ++i) {
    stream.WriteValue(store->Entries()[i].localIndex);
    stream.WriteValue(store->Entries()[i].offset);
  }
}

void PVAttrElement::DoRead(PVStream& stream) {
  PVElement::DoRead(stream);
  const PVUInt16 length = stream.ReadUInt16();
  const PVUInt16 count = stream.ReadUInt16();
  stream.CheckStoredLength(2 * PVInt64(length) + 4 * PVInt64(count));
  std::unique_ptr<Store, void (*)(Store*)> read(NewStore(count, length, KnownFirstAttrId()),
                                                [](Store* store) { FreeStore(store); });
  if (length) stream.ReadArray(read->Values(), length);
  for (PVUInt16 i = 0; i < count; ++i) {
    read->Entries()[i].localIndex = stream.ReadInt16();
    read->Entries()[i].offset = stream.ReadUInt16();
  }
  // A damaged record must not leave offsets that point past the value text.
  bool sound = count == 0 || (length > 0 && read->Values()[length - 1] == 0);
  for (PVUInt16 i = 0; i < count; ++i) sound = sound && read->Entries()[i].offset < length;
  if (!sound) pvThrowFailure(new PVIOFailure(PVIOFailure::kRead, stream.GetName(), PVIOFailure::kDamagedData));
  ReplaceStore(read.release());
}

PVUInt32 PVAttrElement::DoWrittenSize() const {
  const Store* store = GetStore();
  const PVUInt32 units = store ? store->units : 0;
  const PVUInt32 count = store ? store->count : 0;
  return PVElement::DoWrittenSize() + 4 + 2 * units + 4 * count;
}

void PVAttrElement::DoMarkChanged() {
  PVElement::DoMarkChanged();
  if (HasFlags(kNodeHasWrapper))
    if (PVNodeObserver* observer = pvGetNodeObserver()) observer->OnAttributesChanged(this);
}

int PVAttrElement::DoAccept(PVNodeFilter& filter) { return filter.VisitAttrElement(this); }

PVInt16 PVAttrElement::FirstAttrId(PVDocType* doctype) const {
  if (doctype) return doctype->FirstAttributeId(GetElementId());
  return KnownFirstAttrId();
}

bool PVAttrElement::DoAcceptsAttr(const PVQName& name, PVDocType* doctype) {
  if (doctype && doctype->AttributeIdByQName(name, this, true) >= 0) return true;
  return PVElement::DoAcceptsAttr(name, doctype);
}

PVInt16 PVAttrElement::DoGetAttrIdAt(PVUInt16 i, PVDocType* doctype) const {
  const Store* store = GetStore();
  if (!store || i >= store->count) return -1;
  const PVInt16 first = FirstAttrId(doctype);
  return first < 0 ? PVInt16(-1) : PVInt16(first + store->Entries()[i].localIndex);
}

const PVWChar* PVAttrElement::DoGetAttrValueAt(PVUInt16 i) const {
  const Store* store = GetStore();
  return store && i < store->count ? store->Values() + store->Entries()[i].offset : nullptr;
}

int PVAttrElement::IndexOfId(PVInt16 id, PVDocType* doctype) const {
  const PVInt16 first = FirstAttrId(doctype);
  const Store* store = GetStore();
  if (id < 0 || first < 0 || !store) return -1;
  for (PVUInt16 i = 0; i < store->count; ++i)
    if (store->Entries()[i].localIndex == id - first) return int(i);
  return -1;
}

const PVWChar* PVAttrElement::GetSpecifiedValue(PVInt16 id, PVDocType* doctype) const {
  const int i = IndexOfId(id, doctype);
  return i < 0 ? nullptr : GetAttrValueAt(PVUInt16(i));
}

bool PVAttrElement::GetValueOrDefault(PVInt16 id, PVDocType* doctype, const PVWChar** value) const {
  if (id < 0) return false;
  const PVWChar* found = GetSpecifiedValue(id, doctype);
  if (!found && doctype) found = doctype->GetDefaultValue(id);
  *value = found;
  return found != nullptr;
}

std::size_t PVAttrElement::ValueUnits(std::span<const LocalValue> values) {
  std::size_t units = 0;
  for (const auto& [localIndex, value] : values) units += value.size() + 1;
  return units;
}

void PVAttrElement::Rebuild(std::span<const LocalValue> values, PVInt16 firstAttrId) {
  const std::size_t units = ValueUnits(values);
  if (units > kMaxValueUnits) pvRefuseEdit(PVEditFailure::kValuesTooLong);
  Store* store = NewStore(values.size(), units, firstAttrId);
  PVWChar* text = store->Values();
  for (std::size_t i = 0; i < values.size(); ++i) {
    store->Entries()[i] = {values[i].first, PVUInt16(text - store->Values())};
    text = std::copy(values[i].second.begin(), values[i].second.end(), text);
    *text++ = 0;
  }
  ReplaceStore(ShareRecent(store));  // the new values may have come from the old text, freed after
}

void PVAttrElement::ChangeValue(std::size_t i, PVInt16 localIndex, const PVWChar* value, PVInt16 firstAttrId) {
  Store* store = GetStore();
  const std::size_t count = store ? store->count : 0;
  if (i < count && value && view(store->Values() + store->Entries()[i].offset).size() == view(value).size()) {
    // A value of its old length goes in place (from a shared store, which
    // then stays with its other holders, into a copy).
    store = WritableStore();
    std::copy(view(value).begin(), view(value).end(), store->Values() + store->Entries()[i].offset);
    store->firstAttrId = firstAttrId;
    return;
  }
  std::vector<LocalValue> values;
  values.reserve(count + 1);
  for (std::size_t k = 0; k < count; ++k) {
    if (k != i)
      values.emplace_back(store->Entries()[k].localIndex, view(store->Values() + store->Entries()[k].offset));
    else if (value)
      values.emplace_back(store->Entries()[k].localIndex, view(value));
  }
  if (i >= count && value) values.emplace_back(localIndex, view(value));
  Rebuild(values, firstAttrId);
}

bool PVAttrElement::SetAttrValue(PVInt16 id, PVDocType* doctype, const PVWChar* value) {
  if (id < 0) return false;
  const PVInt16 first = FirstAttrId(doctype);
  if (first < 0 || id < first) return false;
  const int i = IndexOfId(id, doctype);
  if (i >= 0 || value)
    ChangeValue(i >= 0 ? std::size_t(i) : GetAttrCount(), PVInt16(id - first), value, first);
  else if (const Store* store = GetStore()) {
    if (store->firstAttrId != first) WritableStore()->firstAttrId = first;
  }
  else
    ReplaceStore(NewStore(0, 0, first));
  MarkChanged();
  return true;
}

bool PVAttrElement::FindAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return false;
  *value = GetSpecifiedValue(id, doctype);
  return *value != nullptr;
}

bool PVAttrElement::GetAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  return GetValueOrDefault(id, doctype, value);
}

bool PVAttrElement::SetAttrValueByName(const PVQName& name, PVDocType* doctype, const PVWChar* value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  const bool done = id >= 0 && SetAttrValue(id, doctype, value);
  MarkChanged();
  return done;
}

bool PVAttrElement::FindAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const {
  return FindAttrValue(PVQName::FromQualified(view(name)), doctype, value);
}

bool PVAttrElement::GetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const {
  return GetAttrValue(PVQName::FromQualified(view(name)), doctype, value);
}

bool PVAttrElement::SetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar* value) {
  return SetAttrValueByName(PVQName::FromQualified(view(name)), doctype, value);
}

void PVAttrElement::RemoveAttrAt(PVUInt16 i) {
  if (i < GetAttrCount()) ChangeValue(i, 0, nullptr, GetStore()->firstAttrId);
}

bool PVAttrElement::DoGetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::DoGetAttr(name, doctype, value);
  *value = GetSpecifiedValue(id, doctype);
  return true;
}

bool PVAttrElement::DoGetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::DoGetAttr(name, doctype, value);
  return GetValueOrDefault(id, doctype, value);
}

bool PVAttrElement::DoSetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::DoSetAttr(name, doctype, value, otherNode);
  return SetAttrValue(id, doctype, value);
}

bool PVAttrElement::DoRemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  const int i = IndexOfId(id, doctype);
  if (i < 0) return PVElement::DoRemoveAttr(name, doctype, otherNode);
  // The start-tag position of the value, counted among all attributes.
  PVExtraAttrs* extra = MutableExtra();
  PVUInt32 position = 0;
  if (extra) {
    int e = 0;
    int s = 0;
    const int extras = extra->GetCount();
    for (PVUInt32 k = 0;; ++k) {
      if (e < extras && (PVUInt32(extra->GetPosition(e)) == k || s >= int(GetAttrCount()))) {
        ++e;
        continue;
      }
      if (s == i) {
        position = k;
        break;
      }
      ++s;
    }
  }
  ChangeValue(std::size_t(i), 0, nullptr, GetStore()->firstAttrId);
  if (extra) extra->ShiftPositions(position);
  MarkChanged();
  return true;
}

void PVAttrElement::DoCopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype) {
  if (!source || !source->IsAttrElement()) {
    PVElement::DoCopyAttrsFrom(source, doctype, sourceDoctype);
    return;
  }
  if (!sourceDoctype) sourceDoctype = doctype;
  PVElement::DoCopyAttrsFrom(source, doctype, sourceDoctype);
  auto* from = static_cast<PVAttrElement*>(source);
  for (PVUInt16 i = 0; i < from->GetAttrCount() && doctype && sourceDoctype; ++i) {
    const PVInt16 sourceId = PVInt16(sourceDoctype->FirstAttributeId(from->GetElementId()) + from->GetStore()->Entries()[i].localIndex);
    PVQName name;
    sourceDoctype->AttributeQName(name, sourceId);
    const PVInt16 id = doctype->AttributeIdByQName(name, this, true);
    if (id >= 0 && doctype->GetAttributeType(id) == sourceDoctype->GetAttributeType(sourceId))
      SetAttrValue(id, doctype, from->GetAttrValueAt(i));
  }
  MarkChanged();
}

void PVAttrElement::DoTakeAttrsFrom(PVElement* source) {
  if (!source || !source->IsAttrElement()) {
    PVElement::DoTakeAttrsFrom(source);
    return;
  }
  auto* from = static_cast<PVAttrElement*>(source);
  ExchangeExtra(*from);
  ExchangeStore(*from);
  MarkChanged();
}

std::size_t PVAttrElement::GatherParsedValues(std::span<const PVParsedAttr> items, PVDocType* doctype,
                                              PVInt16 elementId, std::span<LocalValue> slots, bool& contentRef) {
  contentRef = false;
  if (items.empty() || !doctype) return 0;
  const PVInt32 declared = doctype->GetAttributeCount(elementId);
  const PVInt16 first = doctype->FirstAttributeId(elementId);
  std::size_t count = 0;
  for (PVInt32 order = 1; order <= declared && count < items.size(); ++order) {
    const PVParsedAttr* item = nullptr;
    for (const PVParsedAttr& candidate : items)
      if (candidate.order == order) item = &candidate;
    if (!item) break;
    if (doctype->GetDefaultKind(item->attrId) == kPVDefaultConref) contentRef = true;
    if (first < 0 || item->attrId < first) continue;
    slots[count++] = {PVInt16(item->attrId - first), view(item->value)};
  }
  return count;
}

void PVAttrElement::TakeParsedValues(std::span<const LocalValue> values, PVInt16 firstAttrId, bool contentRef) {
  if (values.empty()) return;
  // The whole store in one block of the size it needs.
  Rebuild(values, firstAttrId);
  MarkChanged();
  if (contentRef) SetFlags(kNodeContentRefGiven);
}

void PVAttrElement::SetAttrsFromParser(std::span<const PVParsedAttr> items, PVDocType* doctype) {
  // Most start tags give no attribute: nothing to store or flag.
  if (items.empty()) return;
  // A start tag's few values are gathered without a heap block.
  constexpr std::size_t kInlineValues = 16;
  std::array<LocalValue, kInlineValues> inlineValues;
  std::vector<LocalValue> manyValues;
  if (items.size() > kInlineValues) manyValues.resize(items.size());
  const std::span<LocalValue> slots = manyValues.empty() ? std::span<LocalValue>(inlineValues) : manyValues;
  bool contentRef = false;
  const std::span<const LocalValue> values =
      slots.first(GatherParsedValues(items, doctype, GetElementId(), slots, contentRef));
  const PVInt16 first = FirstAttrId(doctype);
  if (!AttrStoreHeld()) {
    TakeParsedValues(values, first, contentRef);
    return;
  }
  if (values.empty()) return;
  // Values already held: each new one replaces or joins them.
  for (const auto& [localIndex, value] : values) {
    const std::u16string copy(value);
    SetAttrValue(PVInt16(first + localIndex), doctype, copy.c_str());
  }
  if (contentRef) SetFlags(kNodeContentRefGiven);
}

bool PVAttrElement::HasIdValue(PVDocType* doctype, bool matchCase, const PVWChar* text) const {
  if (!doctype) return false;
  for (PVUInt16 i = 0; i < GetAttrCount(); ++i) {
    if (doctype->GetAttributeType(GetAttrIdAt(i, doctype)) != 3) continue;
    const std::u16string_view value = view(GetAttrValueAt(i));
    if (matchCase ? value == view(text) : pvEqualNoCase(value, view(text))) return true;
  }
  return false;
}
