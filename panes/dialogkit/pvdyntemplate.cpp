/*
 * Collects the control records a dialog window is built from. Each AppendControl call turns a
 * pixel rectangle into dialog units, keeps the pixels beside them and widens the union of all
 * controls; FindControl looks a record up by id.
 */
#include "panes/dialogkit/pvdyntemplate.h"

#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>
#include <cctype>

namespace {

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    // Only ASCII letters are folded; the guard also keeps tolower within the range it is defined
    // for.
    auto lower = [](char16_t c) { return c < 128 ? static_cast<char16_t>(std::tolower(c)) : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

void PVDynTemplate::AppendControl(std::u16string_view className, PVUInt32 controlStyle, std::u16string_view text,
                                  PVInt16 left, PVInt16 top, PVInt16 width, PVInt16 height, PVUInt16 id) {
  PVDynControlRecord record;
  record.className = className;
  record.style = controlStyle | kChildVisible;
  // Combo boxes alone get the client edge, whatever the case of the class name.
  record.extendedStyle = equalsIgnoringCase(className, pvdyn::kComboBox) ? kClientEdge : 0;
  record.x = DynPixelsToUnitsX(left);
  record.y = DynPixelsToUnitsY(top);
  record.cx = DynPixelsToUnitsX(width);
  record.cy = DynPixelsToUnitsY(height);
  const auto right = static_cast<PVInt16>(left + width);
  const auto bottom = static_cast<PVInt16>(top + height);
  record.pixels = {left, top, right, bottom};
  record.id = id;
  record.text = text;
  controls.push_back(std::move(record));
  unionRect.top = std::min(unionRect.top, top);
  unionRect.left = std::min(unionRect.left, left);
  unionRect.bottom = std::max(unionRect.bottom, bottom);
  unionRect.right = std::max(unionRect.right, right);
}

// Returns the first record with the id. The pointer refers into controls, so a later AppendControl
// may invalidate it.
const PVDynControlRecord* PVDynTemplate::FindControl(PVUInt16 id) const {
  const auto found = std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; });
  return found == controls.end() ? nullptr : &*found;
}
