/*
 * Finds a pooled style by the hash of its values, or makes and pools one, for a finished style or
 * a key alike.
 */
#include "style/pvstylepool.h"

template <class Values, class Make>
std::shared_ptr<const PVStyle> PVStylePool::Pooled(const Values& values, Make make) {
  const std::size_t hash = values.HashValues();
  const auto [first, last] = styles_.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (it->second->SameValues(values)) return it->second;
  std::shared_ptr<const PVStyle> shared = make();
  styles_.emplace(hash, shared);
  return shared;
}

std::shared_ptr<const PVStyle> PVStylePool::Share(std::unique_ptr<PVStyle> style) {
  if (!style) return nullptr;
  if (style->HasOwnedValues()) return style;
  // The style is moved only on a miss, after the comparisons that read it; on a hit the one passed
  // in is destroyed.
  return Pooled(*style, [&] { return std::shared_ptr<const PVStyle>(std::move(style)); });
}

std::shared_ptr<const PVStyle> PVStylePool::Share(const PVStyleKey& key) {
  return Pooled(key, [&] { return std::shared_ptr<const PVStyle>(key.MakeStyle()); });
}
