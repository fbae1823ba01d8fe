/*
 * Gives each browser slot a text and a face and copies the faces into one new strip. The cells are
 * a cache owned by the caller, who must pass the same object again for faces to be reused.
 */
#include "shell/bars/pvbrowserbuttons.h"

#include "base/core/pvmessages.h"
#include "engine/html/pvprogramlist.h"

#include <vector>

namespace {

constexpr PVUInt16 kNoBrowserText = 4341;

// The pixel count is checked as well, because place indexes the pixels by width and height alone.
bool fits(const PVImageStrip& cell, int size) {
  return cell.width == size && cell.height == size &&
         cell.pixels.size() == static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
}

// A slot's face: the program's icon, else the blank face.
PVImageStrip faceOf(const std::u16string* program, int size, const PVProgramIconSource& source) {
  if (program) {
    // An icon of the wrong size counts as no icon.
    if (std::optional<PVImageStrip> icon = source.icon(*program, size); icon && fits(*icon, size)) return std::move(*icon);
  }
  return source.blank(size);
}

// A face of another size than the strip's cells leaves its cell clear.
void place(PVImageStrip& strip, const PVImageStrip& cell, int slot) {
  if (!fits(cell, strip.height)) return;
  for (int row = 0; row < cell.height; ++row) {
    for (int column = 0; column < cell.width; ++column) {
      // Pixels lie row by row. With four cells of 16 the strip is 64 wide, so row 2, column 3 of
      // slot 1 lands at 2 * 64 + 16 + 3 = 147.
      strip.pixels[static_cast<std::size_t>(row * strip.width + slot * cell.width + column)] =
          cell.pixels[static_cast<std::size_t>(row * cell.width + column)];
    }
  }
}

}  // namespace

PVBrowserButtonData pvBrowserButtonImages(bool large, const PVProgramIconSource& source, PVBrowserButtonCells& cells) {
  constexpr int kSlots = PVToolBarManager::kBrowserButtons;
  const int size = large ? kBrowserCellLarge : kBrowserCellSmall;
  // Clearing the texts forces every face to be fetched again, since an unset text differs from any
  // string, even an empty one.
  if (cells.large != large) cells = {large, {}, {}};
  const std::vector<std::u16string> browsers = pvListItems(pvBrowserList().items);
  PVBrowserButtonData data;
  data.images = {kSlots * size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(kSlots * size * size))};
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    const bool listed = at < browsers.size();
    std::u16string text = listed ? browsers[at] : pvLoadMessage(kNoBrowserText);
    if (cells.texts[at] != text) {
      cells.faces[at] = faceOf(listed ? &browsers[at] : nullptr, size, source);
      cells.texts[at] = text;
    }
    place(data.images, cells.faces[at], slot);
    data.texts.push_back(std::move(text));
  }
  return data;
}
