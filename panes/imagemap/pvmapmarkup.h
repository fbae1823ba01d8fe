#pragma once

#include <optional>
#include <string>
#include <vector>

// One AREA as the map writes it.
struct PVMapAreaText {
  std::u16string shape;
  std::vector<int> coords;
  std::u16string href, alt, target, comment, extra;
};

// "<MAP NAME="name">", a line feed, each area on a line of its own (its
// comment before it), "</MAP>". Attribute values are escaped and a comment
// cannot close early or end on "-", so the MAP stays well-formed whatever
// the author typed; the extra attribute text goes in as it is. For an XML
// page (XHTML) the names and shape values are in lower case and each AREA
// is an empty-element tag.
std::u16string pvMapMarkup(const std::optional<std::u16string>& name, const std::vector<PVMapAreaText>& areas,
                           bool xml = false);
