#pragma once

#include "macrodialogs/colorchooser/pvcolorfields.h"
#include "macrodialogs/colorchooser/pvcolorgrid.h"
#include "macrodialogs/colorchooser/pvcustompalettes.h"

class PVRegistry;

// The colour chooser's settings in the component's profile
// ("Software/Parvello/Quenta 2.0/PVExtras"): "Settings" with the number
// system, Safe, the sort keys (positions in their lists), the directions
// and the mode, "UserPalette" with the palettes and the current one. Values
// out of their range read as their defaults.
struct PVColorChooserSettings {
  PVNumberSystem numberSystem = PVNumberSystem::kDecimal;
  bool safe = false;
  int sortColor1 = 0;  // position in the first-key list
  int sortColor2 = 0;  // position in the second-key list
  bool ascending[3] = {false, false, false};
  bool advanced = false;
};

inline constexpr char16_t kPVExtrasProfileName[] = u"Quenta 2.0/PVExtras";

PVColorChooserSettings pvReadColorChooserSettings(PVRegistry& registry);
void pvWriteColorChooserSettings(PVRegistry& registry, const PVColorChooserSettings& settings);
PVCustomPalettes pvReadCustomPalettes(PVRegistry& registry);
// "PaletteCurrentNum" alone, or with "PaletteColors".
void pvWriteCurrentPalette(PVRegistry& registry, const PVCustomPalettes& palettes);
void pvWriteCustomPalettes(PVRegistry& registry, const PVCustomPalettes& palettes);
