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

namespace {

PVWChar foldedChar(PVWChar c) {
  if (c < 0x80) return c >= u'a' && c <= u'z' ? PVWChar(c - 0x20) : c;
  return pvToUpper(c);
}

}  // namespace

std::size_t PVFoldedNameHash::operator()(std::u16string_view name) const {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a over the folded units
  for (PVWChar c : name) hash = (hash ^ foldedChar(c)) * 1099511628211ull;
  return hash;
}

bool PVFoldedNameEqual::operator()(std::u16string_view a, std::u16string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldedChar(a[i]) != foldedChar(b[i])) return false;
  return true;
}

PVInt16 PVRulesTables::Find(std::u16string_view name) const {
  if (caseSensitive) {
    auto it = exact_.find(name);
    return it == exact_.end() ? PVInt16(-1) : it->second;
  }
  auto it = folded_.find(name);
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
  folded_.emplace(std::u16string(name), id);  // the first of names equal without case wins
  return id;
}
