#include "model/pvrulestables.h"

#include "platform/text/pvcase.h"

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

PVInt16 PVRulesTables::Find(std::u16string_view name) const {
  if (caseSensitive) {
    auto it = exact_.find(std::u16string(name));
    return it == exact_.end() ? PVInt16(-1) : it->second;
  }
  auto it = folded_.find(Folded(name));
  return it == folded_.end() ? PVInt16(-1) : it->second;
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
  exact_.emplace(std::u16string(name), id);
  folded_.emplace(Folded(name), id);  // the first of names equal without case wins
  return id;
}
