/*
 * Keeps each attribute as a small entry whose texts sit in one pool, addressed by offset so that
 * the pool can move when it grows. Lookups walk the entries in order and hand out pointers into
 * the pool, so an Add, a RemoveAt or a SetValue of another length can leave such pointers
 * dangling. Namespace lookups answer from this list's own declarations alone.
 */
#include "model/nodes/pvextraattrs.h"

#include <algorithm>
#include <string>

namespace {

std::u16string_view localOf(std::u16string_view name) {
  const std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// Takes one class bit, not a mask: combined bits fall to the default and give null. So do a plain
// xmlns and undeclared attributes.
const PVWChar* PVExtraAttrs::NamespaceOfClass(PVUInt32 classBits) {
  switch (classBits) {
    case kPrefixedNamespace:
      return kXmlnsNamespace;
    case kXsiNil:
    case kXsiType:
    case kXsiSchemaLocation:
    case kXsiNoNamespaceSchemaLocation:
      return kXsiNamespace;
    case kVendor:
      return kVendorNamespace;
    default:
      return nullptr;
  }
}

// Steps over the prefix inside the pool, so the result stays 0-terminated without a copy:
// "xsi:type" has 8 characters and a local part of 4, which gives the name's start plus 4.
const PVWChar* PVExtraAttrs::GetLocalName(int i) const {
  const std::u16string_view name = GetName(i);
  return GetName(i) + (name.size() - localOf(name).size());
}

int PVExtraAttrs::FindByName(std::u16string_view qualifiedName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (qualifiedName == GetName(i)) return i;
  return -1;
}

int PVExtraAttrs::FindByNamespace(std::u16string_view namespaceName, std::u16string_view localName) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (localName != GetLocalName(i)) continue;
    const PVWChar* ns = GetClassNamespace(i);
    if (ns ? namespaceName == ns : namespaceName.empty()) return i;
  }
  return -1;
}

// Compares the class for equality, so a mask of several bits finds nothing here, unlike in
// HasClass.
int PVExtraAttrs::FindByClass(PVUInt32 classBits, const PVWChar* localName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == classBits && (!localName || std::u16string_view(localName) == GetLocalName(i))) return i;
  return -1;
}

const PVWChar* PVExtraAttrs::ValueOfClass(PVUInt32 classBits, const PVWChar* localName) const {
  const int i = FindByClass(classBits, localName);
  return i < 0 ? nullptr : GetValue(i);
}

// Null means that this list has no such declaration; a default namespace declared as "" gives an
// empty string instead.
const PVWChar* PVExtraAttrs::NamespaceOfPrefix(const PVWChar* prefix, std::size_t length) const {
  if (length == 0) return ValueOfClass(kDefaultNamespace, nullptr);
  const std::u16string_view wanted(prefix, length);
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == kPrefixedNamespace && wanted == GetLocalName(i)) return GetValue(i);
  return nullptr;
}

const PVWChar* PVExtraAttrs::NamespaceOfQName(std::u16string_view qualifiedName) const {
  const std::size_t colon = qualifiedName.find(u':');
  if (colon == std::u16string_view::npos) return NamespaceOfPrefix(nullptr, 0);
  return NamespaceOfPrefix(qualifiedName.data(), colon);
}

// Looks through the prefixed declarations first, so a prefix wins even where the default
// declaration stands earlier in the list.
const PVWChar* PVExtraAttrs::PrefixOfNamespace(const PVWChar* uri, bool noDefault) const {
  if (!uri) return nullptr;
  const std::u16string_view wanted(uri);
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == kPrefixedNamespace && wanted == GetValue(i)) return GetLocalName(i);
  if (!noDefault)
    for (int i = 0; i < GetCount(); ++i)
      if (GetClass(i) == kDefaultNamespace && wanted == GetValue(i)) return u"";
  return nullptr;
}

bool PVExtraAttrs::HasClass(PVUInt32 mask) const {
  return std::any_of(entries_.begin(), entries_.end(), [mask](const Entry& e) { return (e.classBits & mask) != 0; });
}

// The text must not lie in pool_, since the reserve may move it. Starting empty, a text of 5
// characters reserves 180 places, gets offset 0 and ends with its terminator at 5, so the next
// text starts at 6.
PVUInt32 PVExtraAttrs::AppendText(std::u16string_view text) {
  const std::size_t needed = pool_.size() + text.size() + 1;
  if (needed > pool_.capacity())
    pool_.reserve(pool_.empty() ? std::max<std::size_t>(180, needed) : 2 * pool_.size() + text.size() + 1);
  const auto offset = PVUInt32(pool_.size());
  pool_.insert(pool_.end(), text.begin(), text.end());
  pool_.push_back(0);
  return offset;
}

bool PVExtraAttrs::Add(PVUInt32 classBits, std::u16string_view name, std::u16string_view value, PVUInt32 position) {
  if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.empty() ? 7 : 2 * entries_.size());
  // The texts may lie in this list's own pool, which the appends reallocate.
  const std::u16string ownName(name), ownValue(value);
  Entry entry{classBits, position, 0, 0};
  entry.name = AppendText(ownName);
  entry.value = AppendText(ownValue);
  // Stored after both appends, so a failed allocation leaves no entry with half its texts.
  entries_.push_back(entry);
  return true;
}

// The other list may be this one, because Add copies the texts before it touches the pool.
bool PVExtraAttrs::AddFrom(const PVExtraAttrs& other, int i, PVUInt32 position) {
  return Add(other.GetClass(i), other.GetName(i), other.GetValue(i), position);
}

// Reads each old offset before overwriting it, with the old pool kept alive until the end. An
// index of -1 replaces nothing and just drops text that no entry uses.
void PVExtraAttrs::Repack(int replacedIndex, std::u16string_view replacement) {
  // The replacement may point into the old pool: copy it before the pool goes.
  const std::u16string replacementCopy(replacement);
  const std::vector<PVWChar> old = std::move(pool_);
  pool_.clear();
  for (int i = 0; i < GetCount(); ++i) {
    Entry& entry = entries_[std::size_t(i)];
    entry.name = AppendText(old.data() + entry.name);
    entry.value = AppendText(i == replacedIndex ? std::u16string_view(replacementCopy)
                                                : std::u16string_view(old.data() + entry.value));
  }
}

void PVExtraAttrs::SetValue(int i, std::u16string_view value) {
  const std::u16string_view current = GetValue(i);
  // A value of equal length is overwritten in place: the terminator and every offset stay right,
  // and pointers already handed out stay valid.
  if (current.size() == value.size()) {
    std::copy(value.begin(), value.end(), pool_.begin() + entries_[std::size_t(i)].value);
    return;
  }
  Repack(i, value);
}

void PVExtraAttrs::RemoveAt(int i) {
  entries_.erase(entries_.begin() + i);
  // Position 0 is left alone, as the unsigned decrement would wrap.
  for (std::size_t k = std::size_t(i); k < entries_.size(); ++k)
    if (entries_[k].position) --entries_[k].position;
  if (entries_.empty()) {
    entries_ = {};
    pool_ = {};
    return;
  }
  Repack(-1, {});
}

// An entry at the removed position itself stays: removing 2 turns positions 1, 2, 3 into 1, 2, 2.
void PVExtraAttrs::ShiftPositions(PVUInt32 position) {
  for (Entry& e : entries_)
    if (e.position > position) --e.position;
}
