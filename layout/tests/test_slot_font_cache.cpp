// The font slots, family table and width cache, over a window system that
// only counts what it is asked to do.
#include "layout/fonts/pvinstalledfamilies.h"
#include "layout/fonts/pvslotfontcache.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Overrides the hooks through which the cache reaches the window system. Creations, deletions and
// measurements bump a counter or note their arguments, so a test tells a cache hit from a miss by
// whether a count moved.
class CountingFonts : public PVSlotFontCache {
public:
  // Initialize() has to wait for this body: during the base constructor virtual calls would not
  // reach the overrides here, and faces_ and fallback_ would not be built yet.
  explicit CountingFonts(std::vector<std::u16string> faces, PVFontSettings settings = {}, PVFallbackFace fallback = {})
      : PVSlotFontCache(std::move(settings)), faces_(std::move(faces)), fallback_(std::move(fallback)) {
    Initialize();
  }
  // Running totals that include what Initialize() caused, so tests note a value first and compare
  // the difference, or count the default font in.
  int created = 0, deleted = 0, measured = 0, metricsMeasured = 0;
  int lastWeight = 0;
  bool lastItalic = false;
  std::u16string lastFace;
  // The one face whose fonts have outline metrics; the sizes they are asked at.
  std::u16string outlineFace;
  std::vector<PVInt16> outlineSizes;

protected:
  std::vector<std::u16string> InstalledFaces() override { return faces_; }
  // Face and size are kept per slot because a later measurement is told neither; a slot made again
  // overwrites its old entry.
  bool CreateSlotFont(int slot, const Family& family, PVInt16 size, int weight, bool italic, bool) override {
    ++created;
    slotFaces_[slot] = {family.face, size};
    lastFace = family.face;
    lastWeight = weight;
    lastItalic = italic;
    return true;
  }
  void DeleteSlotFont(int) override { ++deleted; }
  void UseFont(int slot) override { inUse_ = slot; }
  // Answers only for outlineFace. The negative slot is ruled out first, as operator[] would
  // otherwise add an entry for -1.
  std::optional<PVDecorationMetrics> MeasureDecorationMetrics() override {
    if (inUse_ < 0 || slotFaces_[inUse_].first != outlineFace) return std::nullopt;
    outlineSizes.push_back(slotFaces_[inUse_].second);
    return PVDecorationMetrics{9, 1, -2, 1, 3, 1};
  }
  // Seven units a character whatever the font or text, which lets expected widths be worked out by
  // hand: a word of 5 is 35 wide.
  PVInt32 MeasureText(const PVWChar*, PVInt32 count) override {
    ++measured;
    return 7 * count;
  }
  // The three figures add up to the line height of 13 that the tests expect, and the first is the
  // ascent of 9.
  PVFontMetrics MeasureMetrics() override {
    ++metricsMeasured;
    return {9, 3, 1};
  }
  std::u16string FallbackFace(std::u16string_view name) const override {
    return fallback_ ? fallback_(name) : std::u16string();
  }

private:
  std::map<int, std::pair<std::u16string, PVInt16>> slotFaces_;
  int inUse_ = -1;
  std::vector<std::u16string> faces_;
  PVFallbackFace fallback_;
};

TEST(SlotFontCache, SlotsAreReusedLeastRecentlyUsedFirst) {
  CountingFonts fonts({u"Courier New", u"Arial"});
  fonts.EnumerateFamilies();
  const PVInt16 arial = fonts.FindFamily(u"Arial");
  const int start = fonts.created;  // the default font
  fonts.SelectFont(arial, 12, 1, 4);
  fonts.SelectFont(arial, 12, 1, 4);
  EXPECT_EQ(fonts.created, start + 1);
  // Fifteen slots (the default font holds one): a sixteenth key takes the
  // oldest slot, never the current one.
  for (PVInt16 size = 20; size < 33; ++size) fonts.SelectFont(arial, size, 1, 4);
  // Sizes 20 to 32 add 13 fonts to the default one and size 12: 15 in all, so every slot is taken
  // and nothing has had to go.
  EXPECT_EQ(fonts.deleted, 0);
  const int current = fonts.CurrentSlot();
  fonts.SelectFont(arial, 99, 1, 4);
  EXPECT_EQ(fonts.deleted, 1);
  EXPECT_NE(fonts.CurrentSlot(), current);
  EXPECT_EQ(fonts.GetCurrentFont(), (PVFontKey{arial, 99, 1, 4}));
  fonts.ReleaseAll();
  EXPECT_EQ(fonts.CurrentSlot(), -1);
  // One font was displaced by size 99 and ReleaseAll deletes the 15 still held: 1 + 15 = 16.
  EXPECT_EQ(fonts.deleted, 16);
}

TEST(SlotFontCache, WeightsItalicsAndTheWidthCache) {
  CountingFonts fonts({u"Courier New"});
  const PVInt16 courier = fonts.GetDefaultFamilyIndex();
  // Style 21 is 0x15: the low four bits give weight 5, so 500, and bit 0x10 is italic.
  fonts.SelectFont(courier, 10, 1, 21);
  EXPECT_EQ(fonts.lastWeight, 500);
  EXPECT_TRUE(fonts.lastItalic);
  fonts.SelectFont(courier, 10, 1, 10);
  // Style 10 has the weight digit 10, outside 1 to 9, and gets 400 just as digit 0 does below.
  EXPECT_EQ(fonts.lastWeight, 400);
  EXPECT_EQ(PVSlotFontCache::WeightOf(0), 400);
  EXPECT_EQ(PVSlotFontCache::WeightOf(9), 900);
  const int before = fonts.measured;
  EXPECT_EQ(fonts.CachedCharWidth(u'a'), 7);
  EXPECT_EQ(fonts.CachedCharWidth(u'a'), 7);
  EXPECT_EQ(fonts.measured, before + 1);
  fonts.CachedCharWidth(u'\u00E9');
  fonts.CachedCharWidth(u'\u00E9');
  EXPECT_EQ(fonts.measured, before + 3);  // above 127: measured every time
  const PVInt32 tabs[] = {50};
  // The first two letters take 14, the tab jumps to the stop at 50, and the last letter adds 7:
  // 57.
  EXPECT_EQ(fonts.TabbedTextWidth(u"ab\tc", 4, 1, tabs), 57);
}

// A word and the metrics are measured once per font; a font made again in
// its slot measures anew.
TEST(SlotFontCache, WordsAreMeasuredOncePerFont) {
  CountingFonts fonts({u"Courier New"});
  const PVInt16 courier = fonts.GetDefaultFamilyIndex();
  const int metricsBefore = fonts.metricsMeasured;
  for (int round = 0; round < 3; ++round) {
    fonts.SelectFont(courier, 11, 1, 4);
    EXPECT_EQ(fonts.LineHeight(courier, 12, 4), 13);
  }
  // Sizes 11 and 12 are each measured in the first round and remembered: three rounds add 2, not
  // 6.
  EXPECT_EQ(fonts.metricsMeasured, metricsBefore + 2);
  EXPECT_EQ(fonts.CurrentAscent(), 9);
  fonts.SelectFont(courier, 10, 1, 4);
  const int before = fonts.measured;
  const PVInt32 width = fonts.TextWidth(u"words", 5);
  EXPECT_EQ(fonts.TextWidth(u"words and more", 5), width);
  EXPECT_EQ(fonts.measured, before + 1);
  fonts.SelectFont(courier, 12, 1, 4);
  fonts.TextWidth(u"words", 5);
  EXPECT_EQ(fonts.measured, before + 2);
  fonts.SelectFont(courier, 10, 1, 4);
  fonts.TextWidth(u"words", 5);
  // Going back to size 10 finds the word's width still kept, since its font never left its slot.
  EXPECT_EQ(fonts.measured, before + 2);
  fonts.ReleaseAll();
  fonts.SelectFont(courier, 10, 1, 4);
  fonts.TextWidth(u"words", 5);
  // ReleaseAll dropped the widths along with the fonts, so the same key starts afresh.
  EXPECT_EQ(fonts.measured, before + 3);
}

TEST(SlotFontCache, FamilyNamesAndLists) {
  CountingFonts fonts({u"Arial", u"Courier New", u"@Vertical", u"DejaVu Sans"});
  fonts.EnumerateFamilies();
  const PVInt16 arial = fonts.FindFamily(u"arial");
  ASSERT_GE(arial, 0);
  EXPECT_EQ(fonts.FindFamilyList(u"Foo, Bar ,Arial"), arial);
  EXPECT_EQ(fonts.FindFamily(u"monospace"), fonts.FindFamily(u"Courier New"));
  EXPECT_EQ(fonts.FindFamily(u"SANS-SERIF"), arial);
  // A name beginning with @ gets no index even though the window system reports the face.
  EXPECT_EQ(fonts.FindFamily(u"@Vertical"), -1);
  EXPECT_EQ(fonts.FindFamily(u""), -1);
  EXPECT_EQ(fonts.FindFamilyList(u"Foo, Bar"), -1);
  EXPECT_EQ(fonts.FamilyName(-1), u"System");
  // A list longer than 255 characters is read only that far.
  EXPECT_EQ(fonts.FindFamilyList(std::u16string(300, u'x') + u",Arial"), -1);
}

TEST(SlotFontCache, WithoutTheDefaultFaceOrArialOnlyTheSystemFontIsLeft) {
  CountingFonts fonts({u"DejaVu Sans"}, PVFontSettings{u"Missing", 11});
  EXPECT_EQ(fonts.GetDefaultFamilyIndex(), -1);
  EXPECT_EQ(fonts.LineHeight(-1, 30, 4), 13);
  EXPECT_EQ(fonts.CurrentAscent(), 9);  // the system font's metrics
  EXPECT_EQ(fonts.created, 0);
}

// Every cache and the sheets share one numbering of families: the index a
// sheet stored selects the same face in caches with other defaults, and a
// list falls through to the first family a face exists for.
TEST(SlotFontCache, SheetsAndCachesShareOneNumberingOfFamilies) {
  const std::vector<std::u16string> installed{u"DejaVu Sans", u"DejaVu Serif", u"Liberation Mono"};
  const PVFallbackFace serif = [](std::u16string_view name) {
    return name == u"Times New Roman" ? std::u16string(u"DejaVu Serif") : std::u16string();
  };
  PVInstalledFamilies numbering(installed, serif);
  // The resolver is global and is handed a pointer to a local, so the test ends by taking it back.
  pvSetFontFamilyResolver(&numbering);
  CountingFonts mono(installed, PVFontSettings{u"Liberation Mono", 10}, serif);
  CountingFonts sans(installed, PVFontSettings{u"DejaVu Sans", 10}, serif);
  sans.EnumerateFamilies();

  struct Case {
    std::u16string_view list;
    std::u16string_view face;  // empty: no index
  };
  // The first list passes two names without a face and reaches Times New Roman, which is not
  // installed and exists only through the fallback to DejaVu Serif.
  static constexpr Case kCases[] = {
      {u"Palatino, 'unused', Times New Roman", u"DejaVu Serif"},
      {u"serif", u"DejaVu Serif"},
      {u" dejavu sans ", u"DejaVu Sans"},
      {u"Missing, @Vertical", u""},
      {u"cursive", u""},
  };
  for (const Case& c : kCases) {
    const int index = pvFontFamilyResolver().FindFamilyList(c.list);
    if (c.face.empty()) {
      EXPECT_EQ(index, -1) << std::string(c.list.begin(), c.list.end());
      continue;
    }
    ASSERT_GE(index, 0);
    for (CountingFonts* fonts : {&mono, &sans}) {
      fonts->SelectFont(PVInt16(index), 12, 1, 4);
      // lastFace moves only when a font is created. For the list "serif" the font of the case
      // before is found again, and its face still stands there.
      EXPECT_EQ(fonts->lastFace, c.face) << std::string(c.list.begin(), c.list.end());
    }
  }
  EXPECT_EQ(pvFontFamilyResolver().FindFamilyList(u"Liberation Mono"), mono.GetDefaultFamilyIndex());
  EXPECT_EQ(sans.FindFamily(u"Liberation Mono"), mono.GetDefaultFamilyIndex());
  pvSetFontFamilyResolver(nullptr);
}

}  // namespace

TEST(SlotFontCache, DecorationMetricsBorrowTheDefaultFamilysWhenAFontHasNone) {
  CountingFonts fonts({u"Courier New", u"Arial"});
  fonts.EnumerateFamilies();
  fonts.outlineFace = u"Courier New";
  const PVInt16 arial = fonts.FindFamily(u"Arial");
  fonts.SelectFont(fonts.GetDefaultFamilyIndex(), 10, 1, 4);
  EXPECT_EQ(fonts.DecorationMetrics().underscorePosition, -2) << "a font's own metrics";

  fonts.SelectFont(arial, 14, 1, 0x11);
  const PVDecorationMetrics borrowed = fonts.DecorationMetrics();
  // The default family's own figure is -2, but a borrowed underscore is put at 0, while the
  // strikeout position 3 is taken over as it is.
  EXPECT_EQ(borrowed.underscorePosition, 0);
  EXPECT_EQ(borrowed.strikeoutPosition, 3);
  EXPECT_EQ(fonts.outlineSizes.back(), 14) << "the default family at the same size";
  EXPECT_EQ(fonts.GetCurrentFont(), (PVFontKey{arial, 14, 1, 0x11})) << "the selection is restored";

  // With no outline face left not even the default family can lend metrics, so they are composed
  // from the font's ordinary ones, here the ascent 9.
  fonts.outlineFace.clear();
  const PVDecorationMetrics composed = fonts.DecorationMetrics();
  EXPECT_EQ(composed.ascent, 9);
  EXPECT_EQ(composed.underscorePosition, 0);
  EXPECT_GE(composed.underscoreSize, 1);
}
