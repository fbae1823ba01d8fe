/*
 * Keeps the reasons for refusing an exit in a vector, so that the oldest one still registered
 * supplies the message.
 */
#include "automation/application/pvexitblockers.h"

#include <algorithm>

void PVExitBlockers::Prevent(std::u16string_view name, std::u16string_view message) {
  const bool listed = std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
  // A repeated name keeps its first message and its place in the order; the new message is
  // dropped.
  if (!listed) entries_.emplace_back(name, message);
}

void PVExitBlockers::Allow(std::u16string_view name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
  if (found != entries_.end()) entries_.erase(found);
}

std::optional<std::u16string> PVExitBlockers::FirstMessage() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.front().second;
}
