#include "layout/wx/pvwxscreenwidths.h"

#include "layout/lines/pvwordwidths.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

using FontTables = std::vector<std::pair<PVWxFontIdentity, std::unique_ptr<PVWordWidths>>>;

// Never destroyed: displays of process-wide objects may measure after
// every static is gone. A document uses a handful of fonts.
FontTables& fontTables() {
  static auto* tables = new FontTables;
  return *tables;
}

}  // namespace

PVWordWidths& pvWxScreenWidths(const PVWxFontIdentity& font) {
  FontTables& tables = fontTables();
  for (auto& [identity, widths] : tables)
    if (identity == font) return *widths;
  return *tables.emplace_back(font, std::make_unique<PVWordWidths>()).second;
}

void pvWxForgetScreenWidths() {
  for (auto& entry : fontTables()) entry.second->Clear();
}
