#include "style/pvstylepool.h"

std::shared_ptr<const PVStyle> PVStylePool::Share(std::unique_ptr<PVStyle> style) {
  if (!style) return nullptr;
  if (style->HasOwnedValues()) return style;
  const std::size_t hash = style->HashValues();
  const auto [first, last] = styles_.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (it->second->SameValues(*style)) return it->second;
  std::shared_ptr<const PVStyle> shared(std::move(style));
  styles_.emplace(hash, shared);
  return shared;
}

std::shared_ptr<const PVStyle> PVStylePool::Share(const PVStyleKey& key) {
  const std::size_t hash = key.HashValues();
  const auto [first, last] = styles_.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (it->second->SameValues(key)) return it->second;
  std::shared_ptr<const PVStyle> shared = key.MakeStyle();
  styles_.emplace(hash, shared);
  return shared;
}
