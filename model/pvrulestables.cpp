#include "model/pvrulestables.h"

#include "platform/text/pvcase.h"

#include <algorithm>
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

std::size_t PVRulesNameIndex::Hash(std::u16string_view name) {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a over the units
  for (const PVWChar c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

PVInt16 PVRulesNameIndex::Find(std::u16string_view name) const {
  if (slots_.empty()) return -1;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
    const PVInt32 slot = slots_[i];
    if (slot < 0) return -1;
    // Names are tags' few units: compared here rather than through a call.
    const std::u16string& key = keys_[std::size_t(slot)];
    if (key.size() != name.size()) continue;
    std::size_t same = 0;
    while (same < name.size() && key[same] == name[same]) ++same;
    if (same == name.size()) return ids_[std::size_t(slot)];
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
  while (slots_[i] >= 0) i = (i + 1) & mask;
  slots_[i] = PVInt32(key);
}

void PVRulesNameIndex::Grow() {
  slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), -1);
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

PVInt16 PVRulesTables::FindLikelyFolded(std::u16string_view name) const {
  if (caseSensitive) return exact_.Find(name);
  const PVInt16 id = folded_.Find(name);
  return id >= 0 ? id : Find(name);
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
