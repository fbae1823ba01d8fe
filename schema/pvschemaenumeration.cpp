/*
 * Finds a value by linear search with exact comparison; an empty list contains nothing.
 */
#include "schema/pvschemaenumeration.h"

#include <algorithm>

bool PVSchemaEnumeration::Contains(std::u16string_view value) const {
  return std::find(values_.begin(), values_.end(), value) != values_.end();
}
