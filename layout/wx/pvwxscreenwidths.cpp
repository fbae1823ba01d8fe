#include "layout/wx/pvwxscreenwidths.h"

#include "layout/pvwordwidths.h"

#include <memory>
#include <utility>
#include <vector>

PVWordWidths& pvWxScreenWidths(const PVWxFontIdentity& font) {
  // Never destroyed: displays of process-wide objects may measure after
  // every static is gone. A document uses a handful of fonts.
  static auto* tables = new std::vector<std::pair<PVWxFontIdentity, std::unique_ptr<PVWordWidths>>>;
  for (auto& [identity, widths] : *tables)
    if (identity == font) return *widths;
  return *tables->emplace_back(font, std::make_unique<PVWordWidths>()).second;
}
