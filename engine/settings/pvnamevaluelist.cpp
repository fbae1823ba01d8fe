#include "engine/settings/pvnamevaluelist.h"

#include "platform/text/pvcase.h"

PVInt32 PVFxVariables::Append(const PVWChar* name, const PVWChar* value) {
  pairs_.emplace_back(name, value);
  return PVInt32(pairs_.size() - 1);
}

PVInt32 PVFxVariables::IndexOf(const PVWChar* name) const {
  if (!name) return -1;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (pvEqualNoCase(pairs_[i].GetName(), name)) return PVInt32(i);
  }
  return -1;
}

PVInt32 PVFxVariables::Define(const PVWChar* name, const PVWChar* value) {
  const PVInt32 found = IndexOf(name);
  return found >= 0 ? found : Append(name, value);
}

void PVFxVariables::Set(const PVWChar* name, const PVWChar* value) {
  const PVInt32 found = IndexOf(name);
  if (found < 0) {
    Append(name, value);
    return;
  }
  pairs_[std::size_t(found)].SetValue(value);
}

void PVFxVariables::CopyFrom(const PVFxVariables& other) {
  // A copy first: the other list may be this one.
  const std::vector<PVStringPair> pairs = other.pairs_;
  for (const PVStringPair& pair : pairs) Set(pair.GetName(), pair.HasValue() ? pair.GetValue() : nullptr);
}

const PVWChar* PVFxVariables::Lookup(const PVWChar* name) const {
  const PVInt32 found = IndexOf(name);
  return found < 0 ? nullptr : pairs_[std::size_t(found)].GetValue();
}

PVStringPair* PVFxVariables::ItemAt(PVInt32 index) {
  return index >= 0 && std::size_t(index) < pairs_.size() ? &pairs_[std::size_t(index)] : nullptr;
}

const PVStringPair* PVFxVariables::ItemAt(PVInt32 index) const {
  return index >= 0 && std::size_t(index) < pairs_.size() ? &pairs_[std::size_t(index)] : nullptr;
}

PVInt32 pvAppendStringPair(PVFxVariables& list, const PVWChar* name, const PVWChar* value) {
  return list.Append(name, value);
}
