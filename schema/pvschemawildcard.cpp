#include "schema/pvschemawildcard.h"

#include <algorithm>

bool PVSchemaWildcard::Allows(std::u16string_view uri) const {
  if (any_) return true;
  const bool listed = std::find(namespaces_.begin(), namespaces_.end(), uri) != namespaces_.end();
  if (negated_) return !uri.empty() && !listed;
  return listed;
}
