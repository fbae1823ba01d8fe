/*
 * Keeps a state number per key in a map, and ties each record to an entry object whose constructor
 * adds it and whose destructor removes it.
 */
#include "forms/runtime/server/qfliveness.h"

#include <algorithm>

// Registering again during destruction does not revive a key: a record in state 2 stays at 2.
void QFLiveness::Register(std::string_view key) { records_.try_emplace(std::string(key), kAlive); }

PVInt32 QFLiveness::StateOf(std::string_view key) const {
  const auto found = records_.find(key);
  return found == records_.end() ? kMissing : found->second;
}

// A missing key is ignored, so a late call cannot bring back a record that Remove has taken out.
void QFLiveness::SetState(std::string_view key, PVInt32 state) {
  const auto found = records_.find(key);
  if (found != records_.end()) found->second = state;
}

void QFLiveness::Remove(std::string_view key) {
  const auto found = records_.find(key);
  if (found != records_.end()) records_.erase(found);
}

// An empty registry counts as spent too.
bool QFLiveness::IsSpent() const {
  return std::none_of(records_.begin(), records_.end(), [](const auto& record) { return record.second != 0; });
}

QFLivenessEntry::QFLivenessEntry(QFLivenessPtr registry, std::string_view key)
    : registry_(std::move(registry)), key_(key) {
  registry_->Register(key_);
}

QFLivenessEntry::~QFLivenessEntry() { registry_->Remove(key_); }
