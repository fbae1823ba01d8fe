/*
 * Checks the arithmetic, field parsing, grid order and palette storage behind the colour chooser,
 * using plain values and no window or registry. Tables of inputs and expected results run through
 * a loop that prints the failing input. The custom palette tests cover both the text form that
 * palettes are stored in and the object that keeps one palette current while colours are added and
 * cut.
 */
#include "macrodialogs/colorchooser/pvcolorentry.h"
#include "macrodialogs/colorchooser/pvcolorfields.h"
#include "macrodialogs/colorchooser/pvcolorgrid.h"
#include "macrodialogs/colorchooser/pvcustompalettes.h"

#include <gtest/gtest.h>

namespace {

struct HlsCase {
  int r, g, b, hue, lum, sat;
};

// Hue runs round a circle of 240, luminance and saturation from 0 to 240. Pure green lies a third
// of the way round, at 80, but reads 79 because results are cut and not rounded; blue reads 159
// for the same reason.
TEST(ColorEntry, RgbToHlsTruncates) {
  const HlsCase cases[] = {
      {255, 0, 0, 0, 120, 240},   {0, 255, 0, 79, 120, 240}, {0, 0, 255, 159, 120, 240},
      {0, 0, 0, 0, 0, 0},         {255, 255, 255, 0, 240, 0}, {128, 128, 128, 0, 120, 0},
      {255, 128, 0, 19, 120, 240},
  };
  for (const HlsCase& c : cases) {
    const PVColorEntry entry(c.r, c.g, c.b);
    EXPECT_EQ(entry.hue, c.hue) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(entry.luminance, c.lum) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(entry.saturation, c.sat) << c.r << "," << c.g << "," << c.b;
  }
}

// The way back also cuts: luminance 120 of 240 is 127.5 and becomes 127. Hue 80 gives a trace of
// blue, so converting there and back need not return the same colour.
TEST(ColorEntry, HlsToRgbTruncates) {
  const PVColorEntry green = PVColorEntry::FromHls(80, 120, 240);
  EXPECT_EQ(green, PVColorEntry(0, 255, 2));
  EXPECT_EQ(PVColorEntry::FromHls(0, 120, 0), PVColorEntry(127, 127, 127));
  EXPECT_EQ(PVColorEntry::FromHls(0, 240, 0), PVColorEntry(255, 255, 255));
}

// The lowest byte is red: 0x000080FF holds red 0xFF, green 0x80 and blue 0. The text form puts red
// first, so the byte order turns round.
TEST(ColorEntry, ColorRefKeepsBlueHighest) {
  const PVColorEntry orange = PVColorEntry::FromColorRef(0x000080FF);
  EXPECT_EQ(orange, PVColorEntry(255, 128, 0));
  EXPECT_EQ(pvColorText(orange.ColorRef()), "#FF8000");
}

// The outputs start at 0 and must still be 0 after a failed read, so "#369" may not leave a
// half-read colour behind.
TEST(ColorText, ReadsThreeFieldsOrNothing) {
  struct Case {
    const char* text;
    bool read;
    int r, g, b;
  } cases[] = {
      {"#336699", true, 51, 102, 153}, {"#369", false, 0, 0, 0},    {"336699", false, 0, 0, 0},
      {"#ffFFff", true, 255, 255, 255}, {"#1", false, 0, 0, 0},     {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(pvParseColorText(c.text, r, g, b), c.read) << c.text;
    EXPECT_EQ(r, c.r) << c.text;
    EXPECT_EQ(g, c.g) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

// An invalid reading still carries a usable, clamped value: hexadecimal F1 is 241, over the
// maximum of 240, and comes back as 240 shown as "F0". In these rows a reading is valid exactly
// when the shown text equals the typed one, which is why lower-case "ff" fails.
TEST(ColorFields, CleanClampAndValidity) {
  struct Case {
    const char* text;
    int max;
    PVNumberSystem system;
    int value;
    bool valid;
    const char* shown;
  } cases[] = {
      {"120", 255, PVNumberSystem::kDecimal, 120, true, "120"},
      {"1x2", 255, PVNumberSystem::kDecimal, 12, false, "12"},
      {"", 255, PVNumberSystem::kDecimal, 0, false, "0"},
      {"300", 255, PVNumberSystem::kDecimal, 255, false, "255"},
      {"240", 239, PVNumberSystem::kDecimal, 239, false, "239"},
      {"ff", 255, PVNumberSystem::kHexadecimal, 255, false, "FF"},
      {"FF", 255, PVNumberSystem::kHexadecimal, 255, true, "FF"},
      {"F1", 240, PVNumberSystem::kHexadecimal, 240, false, "F0"},
      {"99999999999999", 255, PVNumberSystem::kDecimal, 255, false, "255"},
  };
  for (const Case& c : cases) {
    const PVFieldReading reading = pvReadField(c.text, c.max, c.system);
    EXPECT_EQ(reading.value, c.value) << c.text;
    EXPECT_EQ(reading.valid, c.valid) << c.text;
    EXPECT_EQ(reading.text, c.shown) << c.text;
  }
  // Hexadecimal is padded to two digits, decimal is not padded.
  EXPECT_EQ(pvFormatField(10, PVNumberSystem::kHexadecimal), "0A");
  EXPECT_EQ(pvFormatField(10, PVNumberSystem::kDecimal), "10");
}

// The nearest multiple wins. The midpoint between 0 and 51 is 25.5, so 25 drops to 0 and 26 rises
// to 51.
TEST(ColorSafe, SnapsToMultiplesOf51) {
  EXPECT_EQ(pvSnapToSafe(PVColorEntry(0, 100, 0)), PVColorEntry(0, 102, 0));
  EXPECT_EQ(pvSnapToSafe(PVColorEntry(25, 26, 255)), PVColorEntry(0, 51, 255));
  EXPECT_FALSE(pvIsBrowserSafe(PVColorEntry(0, 100, 0)));
  EXPECT_TRUE(pvIsBrowserSafe(PVColorEntry(0, 102, 255)));
}

// The six keys form two families of three, so the first two keys fix the last.
TEST(ColorGrid, SecondKeysByFamily) {
  using K = PVColorKey;
  EXPECT_EQ(pvSecondKeys(K::kRed), (std::array{K::kGreen, K::kBlue}));
  EXPECT_EQ(pvSecondKeys(K::kGreen), (std::array{K::kRed, K::kBlue}));
  EXPECT_EQ(pvSecondKeys(K::kSaturation), (std::array{K::kHue, K::kLuminance}));
  EXPECT_EQ(pvLastKey(K::kHue, K::kSaturation), K::kLuminance);
  EXPECT_EQ(pvLastKey(K::kBlue, K::kRed), K::kGreen);
}

// With red first and green second, green sets the row, red changes after six columns and blue with
// each column. Row 1, column 8 is therefore red 204, green 204, blue 153.
TEST(ColorGrid, EasyRedOrdersGreenSlowestAllDescending) {
  PVColorGrid grid = pvBrowserSafeGrid();
  pvSortColorGrid(grid, PVColorOrder{PVColorKey::kRed, PVColorKey::kGreen, {false, false, false}});
  for (int row = 0; row < kPVColorGridRows; ++row)
    for (int column = 0; column < kPVColorGridColumns; ++column) {
      const PVColorEntry& cell = grid[row * kPVColorGridColumns + column];
      EXPECT_EQ(cell.green, 255 - row * kPVSafeStep);
      EXPECT_EQ(cell.red, 255 - column / 6 * kPVSafeStep);
      EXPECT_EQ(cell.blue, 255 - column % 6 * kPVSafeStep);
    }
}

TEST(ColorGrid, HueFamilySortsByFirstKeyFirst) {
  PVColorGrid grid = pvBrowserSafeGrid();
  pvSortColorGrid(grid, PVColorOrder{PVColorKey::kLuminance, PVColorKey::kHue, {true, true, true}});
  for (std::size_t i = 1; i < grid.size(); ++i) {
    // ASSERT ends the test at the first pair out of order instead of reporting every later pair
    // too.
    ASSERT_LE(grid[i - 1].luminance, grid[i].luminance);
    if (grid[i - 1].luminance == grid[i].luminance) {
      ASSERT_LE(grid[i - 1].hue, grid[i].hue);
    }
  }
}

// A palette is stored as its name between two @ signs, then six hexadecimal digits per colour with
// no separator. A backslash goes before an @ or a backslash inside the name, or the name would end
// early.
TEST(CustomPalettes, NamesWithEscapesSurviveSaving) {
  const std::vector<PVCustomPalette> palettes = {
      {"web@home\\2", {PVColorEntry(255, 0, 0), PVColorEntry(0, 51, 102)}},
      {"empty", {}},
  };
  const std::string text = pvFormatPaletteColors(palettes);
  EXPECT_EQ(text, "@web\\@home\\\\2@FF0000003366@empty@");
  const auto read = pvParsePaletteColors(text);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].name, "web@home\\2");
  EXPECT_EQ(read[0].colors, palettes[0].colors);
  EXPECT_EQ(read[1].name, "empty");
}

// Reading stops at the first fault but keeps what came before it. A name with no closing @ yields
// no palette, nor does one that ends in a lone backslash.
TEST(CustomPalettes, MalformedTextEndsTheList) {
  struct Case {
    const char* text;
    std::size_t palettes;
  } cases[] = {
      {"@a@FF0000@b@00FF00", 2}, {"@a@FF0000x@b@", 1}, {"@a@FF00@b@", 1},
      {"@a@FF0000@unclosed", 1}, {"junk", 0},          {"@a\\", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pvParsePaletteColors(c.text).size(), c.palettes) << c.text;
  EXPECT_EQ(pvParsePaletteColors("@a@FF0000x")[0].colors.size(), 1u);
}

TEST(CustomPalettes, AddCutDeleteAndEnabling) {
  const PVColorEntry red(255, 0, 0), blue(0, 0, 255);
  PVCustomPalettes palettes;
  EXPECT_EQ(palettes.Add("   ", red), PVCustomPalettes::AddResult::kNoName);
  EXPECT_TRUE(palettes.Palettes().empty());
  EXPECT_FALSE(palettes.Modified());

  // Leading blanks are dropped from the name, and the new palette becomes the current one.
  EXPECT_EQ(palettes.Add("  mine", red), PVCustomPalettes::AddResult::kAdded);
  ASSERT_EQ(palettes.Current(), 0);
  EXPECT_EQ(palettes.CurrentPalette()->name, "mine");
  EXPECT_TRUE(palettes.Modified());
  EXPECT_TRUE(palettes.CanCut(red));
  EXPECT_TRUE(palettes.CanAdd(blue));

  // With a palette current, the name is not looked at, so even an empty one adds. Red may stand
  // twice, giving red, blue, red.
  palettes.Add("ignored while one is current", blue);
  palettes.Add("", red);
  EXPECT_EQ(palettes.CurrentPalette()->colors.size(), 3u);
  // Cut removes both reds at once.
  palettes.Cut(red);
  EXPECT_EQ(palettes.CurrentPalette()->colors, std::vector{blue});
  // Cutting the last colour removes the palette itself, leaving none current.
  palettes.Cut(blue);
  EXPECT_EQ(palettes.Current(), -1);
  EXPECT_TRUE(palettes.Palettes().empty());

  // Index 7 is past the end of two palettes and falls back to the last, 1.
  PVCustomPalettes loaded(pvParsePaletteColors("@a@FF0000@b@0000FF"), 7);
  EXPECT_EQ(loaded.Current(), 1);
  EXPECT_FALSE(loaded.Modified());
  // Deleting leaves nothing current, even though another palette remains.
  loaded.Delete(0);
  EXPECT_EQ(loaded.Current(), -1);
  EXPECT_EQ(loaded.Palettes().size(), 1u);
  EXPECT_TRUE(loaded.Modified());
  EXPECT_EQ(PVCustomPalettes({}, -1).Current(), -1);
}

}  // namespace
