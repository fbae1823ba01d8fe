#include "style/pvstylepool.h"

std::shared_ptr<const PVStyle> PVStylePool::Share(std::unique_ptr<PVStyle> style) {
  if (!style) return nullptr;
  if (style->HasOwnedValues()) return style;
  std::shared_ptr<const PVStyle> shared(std::move(style));
  return *styles_.insert(std::move(shared)).first;
}
