/*
 * Moves the colour chooser's settings and custom palettes between memory and the profile. Settings
 * go entry by entry, with a range check on reading; palettes go as one text through
 * pvFormatPaletteColors and pvParsePaletteColors, plus the index of the current one. Each function
 * builds its own PVAppProfile, so nothing is cached between calls. An entry's name and number form
 * must stay the same in a read function and its write partner.
 */
#include "macrodialogs/colorchooser/pvextrasprofile.h"

#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

namespace {

constexpr char16_t kSettings[] = u"Settings";
constexpr char16_t kUserPalette[] = u"UserPalette";
constexpr char16_t kDirections[3][15] = {u"SortDirection1", u"SortDirection2", u"SortDirection3"};

// The range is tested on the 64-bit value before the cast to int, so a huge stored number gives
// the default and not a truncated number that happens to fit.
int readInRange(const PVAppProfile& profile, std::u16string_view entry, int defaultValue, int min, int max) {
  const std::int64_t value = profile.GetInt(kSettings, entry, defaultValue);
  return value < min || value > max ? defaultValue : static_cast<int>(value);
}

}  // namespace

PVColorChooserSettings pvReadColorChooserSettings(PVRegistry& registry) {
  const PVAppProfile profile(registry, kPVExtrasProfileName);
  PVColorChooserSettings settings;
  settings.numberSystem = readInRange(profile, u"NumSys", 0, 0, 1) ? PVNumberSystem::kHexadecimal
                                                                   : PVNumberSystem::kDecimal;
  settings.safe = readInRange(profile, u"Safe", 0, 0, 1) != 0;
  settings.sortColor1 = readInRange(profile, u"SortColor1", 0, 0, 5);
  settings.sortColor2 = readInRange(profile, u"SortColor2", 0, 0, 1);
  // The stored direction is inverted: 0 is ascending, 1 is not. A missing entry reads as 1 and so
  // gives false, the same as the struct's initialiser.
  for (int i = 0; i < 3; ++i) settings.ascending[i] = readInRange(profile, kDirections[i], 1, 0, 1) == 0;
  settings.advanced = readInRange(profile, u"Advanced", 0, 0, 1) != 0;
  return settings;
}

void pvWriteColorChooserSettings(PVRegistry& registry, const PVColorChooserSettings& settings) {
  PVAppProfile profile(registry, kPVExtrasProfileName);
  profile.WriteInt(kSettings, u"Safe", settings.safe);
  profile.WriteInt(kSettings, u"NumSys", settings.numberSystem == PVNumberSystem::kHexadecimal);
  profile.WriteInt(kSettings, u"SortColor1", settings.sortColor1);
  profile.WriteInt(kSettings, u"SortColor2", settings.sortColor2);
  for (int i = 0; i < 3; ++i) profile.WriteInt(kSettings, kDirections[i], settings.ascending[i] ? 0 : 1);
  profile.WriteInt(kSettings, u"Advanced", settings.advanced);
}

PVCustomPalettes pvReadCustomPalettes(PVRegistry& registry) {
  const PVAppProfile profile(registry, kPVExtrasProfileName);
  // The profile holds UTF-16 while the parser works on UTF-8, hence the conversion. The index goes
  // on without a range check here.
  return PVCustomPalettes(pvParsePaletteColors(pvToUtf8(profile.GetString(kUserPalette, u"PaletteColors", u""))),
                          profile.GetInt(kUserPalette, u"PaletteCurrentNum", 0));
}

void pvWriteCurrentPalette(PVRegistry& registry, const PVCustomPalettes& palettes) {
  PVAppProfile(registry, kPVExtrasProfileName).WriteInt(kUserPalette, u"PaletteCurrentNum", palettes.Current());
}

// Takes the palettes as const, so their mark of unsaved changes stays set until the caller calls
// MarkSaved.
void pvWriteCustomPalettes(PVRegistry& registry, const PVCustomPalettes& palettes) {
  pvWriteCurrentPalette(registry, palettes);
  PVAppProfile(registry, kPVExtrasProfileName)
      .WriteString(kUserPalette, u"PaletteColors", pvFromUtf8(pvFormatPaletteColors(palettes.Palettes())));
}
