#pragma once

#include "macrodialogs/colorchooser/pvcolorentry.h"

#include <string>
#include <string_view>
#include <vector>

// A named custom palette of the chooser.
struct PVCustomPalette {
  std::string name;
  std::vector<PVColorEntry> colors;
};

// "PaletteColors": each palette as "@", its name ("\" written "\\", "@"
// written "\@"), "@", then each colour as six upper-case hexadecimal digits.
std::string pvFormatPaletteColors(const std::vector<PVCustomPalette>& palettes);
// Reading stops at the first place that does not start a palette and at a
// name without its closing "@"; the palettes read before it stay.
std::vector<PVCustomPalette> pvParsePaletteColors(std::string_view text);

// The custom palettes as the dialog edits them: the current one (-1 for
// none) and the mark of changes not yet saved.
class PVCustomPalettes {
public:
  enum class AddResult { kAdded, kNoName };

  PVCustomPalettes() = default;
  PVCustomPalettes(std::vector<PVCustomPalette> palettes, long long current);

  const std::vector<PVCustomPalette>& Palettes() const { return palettes_; }
  int Current() const { return current_; }
  const PVCustomPalette* CurrentPalette() const;
  bool Modified() const { return modified_; }

  void Select(int index);
  // With no current palette, the name (leading blanks dropped) makes a new
  // one first; then the colour is appended to the current palette.
  AddResult Add(std::string_view name, const PVColorEntry& color);
  // Removes every copy of the colour from the current palette, and the
  // palette when it is left empty.
  void Cut(const PVColorEntry& color);
  // Removes a palette; no palette is then current.
  void Delete(int index);
  void MarkSaved() { modified_ = false; }

  // Cut is offered when the colour is in the current palette, Add otherwise.
  bool CanCut(const PVColorEntry& color) const;
  bool CanAdd(const PVColorEntry& color) const { return !CanCut(color); }

private:
  std::vector<PVCustomPalette> palettes_;
  int current_ = -1;
  bool modified_ = false;
};
