#pragma once

#include "cmdbars/pvtoolbarmanager.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The faces of the browser buttons: a program's icon at a cell size (none
// when no icon can be found for it) and the face of a slot without a browser.
struct PVProgramIconSource {
  std::function<std::optional<PVImageStrip>(std::u16string_view path, int size)> icon;
  std::function<PVImageStrip(int size)> blank;
};

// The cells shown last, kept between refreshes at one size.
struct PVBrowserButtonCells {
  bool large = false;
  std::array<std::optional<std::u16string>, PVToolBarManager::kBrowserButtons> texts;
  std::array<PVImageStrip, PVToolBarManager::kBrowserButtons> faces;
};

inline constexpr int kBrowserCellSmall = 16;
inline constexpr int kBrowserCellLarge = 32;

// The four browser buttons (20221 to 20224), one for each of the first four
// browsers of the list: the browser's path as its tip and its program's
// icon as its face; a slot without a browser has message 4341 and the blank
// face. The faces lie side by side in one strip, four cells wide. A cell is
// only made anew when its text changed (or the size did).
PVBrowserButtonData pvBrowserButtonImages(bool large, const PVProgramIconSource& source, PVBrowserButtonCells& cells);
