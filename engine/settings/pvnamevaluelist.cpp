#include "engine/settings/pvnamevaluelist.h"

#include "platform/text/pvcase.h"

PVInt32 PVFxArgList::Append(const PVWChar* name, const PVWChar* value) {
  pairs_.emplace_back(name, value);
  return PVInt32(pairs_.size() - 1);
}

PVInt32 PVFxArgList::IndexOf(const PVWChar* name) const {
  if (!name) return -1;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (pvEqualNoCase(pairs_[i].GetName(), name)) return PVInt32(i);
  }
  return -1;
}

PVInt32 PVFxArgList::FindOrAdd(const PVWChar* name, const PVWChar* value) {
  const PVInt32 found = IndexOf(name);
  return found >= 0 ? found : Append(name, value);
}

const PVWChar* PVFxArgList::ValueOf(const PVWChar* name) const {
  const PVInt32 found = IndexOf(name);
  if (found < 0 || !pairs_[std::size_t(found)].HasValue()) return nullptr;
  return pairs_[std::size_t(found)].GetValue();
}

PVStringPair* PVFxArgList::ItemAt(PVInt32 index) {
  return index >= 0 && std::size_t(index) < pairs_.size() ? &pairs_[std::size_t(index)] : nullptr;
}

PVInt32 pvAppendStringPair(PVFxArgList& list, const PVWChar* name, const PVWChar* value) {
  return list.Append(name, value);
}
