/*
 * Looks an element name up by a linear, case-sensitive search; the result points into the table
 * and lasts only until that changes.
 */
#include "output/rules/pvimagedescription.h"

#include <algorithm>

const ImageDescription* imageForName(const ImageDescriptionTable& table, std::u16string_view text) {
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const ImageDescription& image) { return image.name == text; });
  return found == table.end() ? nullptr : &*found;
}
