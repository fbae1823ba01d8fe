#include "model/rules/pvrulestables.h"

#include "platform/text/pvcase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

PVUInt32 PVStringSpace16::Add(std::u16string_view text) {
  if (text.empty()) return 0;
  const PVUInt32 offset = Size();
  chars_.append(text);
  chars_.push_back(u'\0');
  return offset;
}

PVUInt32 PVStringSpace16::InsertAt(PVUInt32 offset, std::u16string_view text) {
  if (offset > Size()) offset = Size();
  std::u16string piece(text);
  piece.push_back(u'\0');
  chars_.insert(offset, piece);
  return PVUInt32(piece.size());
}

std::u16string PVRulesTables::Folded(std::u16string_view name) {
  std::u16string out(name);
  for (auto& c : out) c = pvToUpper(c);
  return out;
}

namespace {

// Names of four units or more are read four units (one 64-bit word) a step,
// the units past the whole words as the name's last word, overlapping the
// one before; shorter names unit by unit.
constexpr std::size_t kUnitsPerWord = sizeof(std::uint64_t) / sizeof(PVWChar);

std::uint64_t wordAt(const PVWChar* units) {
  std::uint64_t word;
  std::memcpy(&word, units, sizeof word);
  return word;
}

// Calls take(word, offset) for each word of a name of at least a word and
// the unit offset it starts at; false from take stops the walk.
template <class Take>
bool forEachWord(const PVWChar* units, std::size_t count, Take take) {
  const std::size_t last = count - kUnitsPerWord;
  for (std::size_t offset = 0; offset < last; offset += kUnitsPerWord)
    if (!take(wordAt(units + offset), offset)) return false;
  return take(wordAt(units + last), last);
}

bool sameUnits(const PVWChar* a, const PVWChar* b, std::size_t count) {
  if (count < kUnitsPerWord) {
    for (std::size_t i = 0; i < count; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  return forEachWord(a, count, [&](std::uint64_t word, std::size_t offset) { return word == wordAt(b + offset); });
}

// Taken into Find, which runs at every tag: a call would cost as much as
// the hashing of a short name.
[[gnu::always_inline]] inline std::size_t hashOf(std::u16string_view name) {
  // Each word (or unit) is mixed in by a multiplication with a dense odd
  // constant: a product's high bits take in every bit of what came before.
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = 0;
  if (name.size() < kUnitsPerWord) {
    for (const PVWChar unit : name) hash = (hash ^ unit) * kMix;
  } else {
    forEachWord(name.data(), name.size(), [&](std::uint64_t word, std::size_t) {
      hash = (hash ^ word) * kMix;
      return true;
    });
  }
  // The high bits turned to the low bits, which pick the slot.
  return std::size_t(std::rotl(hash, 16));
}

}  // namespace

std::size_t PVRulesNameIndex::Hash(std::u16string_view name) { return hashOf(name); }

PVInt16 PVRulesNameIndex::Find(std::u16string_view name) const {
  if (slots_.empty()) return -1;
  const std::size_t mask = slots_.size() - 1;
  const PVUInt16 length = LengthTag(name.size());
  for (std::size_t i = hashOf(name) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.key < 0) return -1;
    if (slot.length != length) continue;
    const std::u16string& key = keys_[std::size_t(slot.key)];
    if (key.size() == name.size() && sameUnits(key.data(), name.data(), name.size())) return slot.id;
  }
}

void PVRulesNameIndex::Add(std::u16string_view name, PVInt16 id) {
  if (Find(name) >= 0) return;
  keys_.emplace_back(name);
  ids_.push_back(id);
  // At most half the slots taken, so that probes stay short.
  if (keys_.size() * 2 > slots_.size()) Grow();
  else Place(keys_.size() - 1);
}

void PVRulesNameIndex::Place(std::size_t key) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Hash(keys_[key]) & mask;
  while (slots_[i].key >= 0) i = (i + 1) & mask;
  slots_[i] = Slot{PVInt32(key), ids_[key], LengthTag(keys_[key].size())};
}

void PVRulesNameIndex::Grow() {
  slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), Slot{});
  for (std::size_t key = 0; key < keys_.size(); ++key) Place(key);
}

PVInt16 PVRulesTables::Find(std::u16string_view name) const {
  if (caseSensitive) return exact_.Find(name);
  // Names as long as tags commonly are fold on the stack.
  PVWChar folded[64];
  if (name.size() > std::size(folded)) return folded_.Find(Folded(name));
  for (std::size_t i = 0; i < name.size(); ++i) folded[i] = pvToUpper(name[i]);
  return folded_.Find(std::u16string_view(folded, name.size()));
}

PVInt16 PVRulesTables::AddName(std::u16string_view name) {
  if (records_.size() >= 0x7FFF) return -1;
  // The generated elements of AND groups have no name: each is an element of
  // its own, found by id only.
  if (!name.empty() && Find(name) >= 0) return -1;
  const PVInt16 id = PVInt16(records_.size());
  names_.emplace_back(name);
  records_.emplace_back();
  if (name.empty()) return id;
  exact_.Add(name, id);
  folded_.Add(Folded(name), id);  // the first of names equal without case wins
  return id;
}
