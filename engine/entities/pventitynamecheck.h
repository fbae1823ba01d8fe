#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the name scanner says of a name that cannot be an entity name: its
// message and the column where the fault lies.
struct PVNameError {
  std::u16string message;
  PVUInt32 column = 0;
};

// The name check of new entity names: the longest name the document's rules
// allow (NAMELEN) and the scanner that reads one name token with that limit.
// The parser installs its own scanner; until then names follow the XML rules.
struct PVEntityNameRules {
  using Scanner = std::optional<PVNameError> (*)(std::u16string_view name, PVInt32 limit);

  static constexpr PVInt32 kDefaultNameLength = 128;

  PVInt32 nameLength = kDefaultNameLength;
  Scanner scanner = nullptr;
};

const PVEntityNameRules& pvEntityNameRules();
void pvSetEntityNameRules(const PVEntityNameRules& rules);

// The scanner's verdict on the name, scanned with the rules' limit.
std::optional<PVNameError> pvScanEntityName(std::u16string_view name);

// Refuses a new name the scanner rejects: its message, reflowed to 60
// columns with a hanging indent of 4, is shown and the name field (when
// given) selected from the error's column.
void pvRefuseBadEntityName(std::u16string_view name, const std::function<void(PVUInt32 column)>& selectName);
