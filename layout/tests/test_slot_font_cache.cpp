// The font slots, family table and width cache, over a window system that
// only counts what it is asked to do.
#include "layout/pvslotfontcache.h"

#include <gtest/gtest.h>

namespace {

class CountingFonts : public PVSlotFontCache {
public:
  explicit CountingFonts(std::vector<std::u16string> faces, PVFontSettings settings = {})
      : PVSlotFontCache(std::move(settings)), faces_(std::move(faces)) {
    Initialize();
  }
  int created = 0, deleted = 0, measured = 0;
  int lastWeight = 0;
  bool lastItalic = false;

protected:
  std::vector<std::u16string> InstalledFaces() override { return faces_; }
  bool CreateSlotFont(int, const Family&, PVInt16, int weight, bool italic, bool) override {
    ++created;
    lastWeight = weight;
    lastItalic = italic;
    return true;
  }
  void DeleteSlotFont(int) override { ++deleted; }
  void UseFont(int) override {}
  PVInt32 MeasureText(const PVWChar*, PVInt32 count) override {
    ++measured;
    return 7 * count;
  }
  PVFontMetrics MeasureMetrics() override { return {9, 3, 1}; }

private:
  std::vector<std::u16string> faces_;
};

TEST(SlotFontCache, SlotsAreReusedLeastRecentlyUsedFirst) {
  CountingFonts fonts({u"Courier New", u"Arial"});
  fonts.EnumerateFamilies();
  const int start = fonts.created;  // the default font
  fonts.SelectFont(1, 12, 1, 4);
  fonts.SelectFont(1, 12, 1, 4);
  EXPECT_EQ(fonts.created, start + 1);
  // Fifteen slots (the default font holds one): a sixteenth key takes the
  // oldest slot, never the current one.
  for (PVInt16 size = 20; size < 33; ++size) fonts.SelectFont(1, size, 1, 4);
  EXPECT_EQ(fonts.deleted, 0);
  const int current = fonts.CurrentSlot();
  fonts.SelectFont(1, 99, 1, 4);
  EXPECT_EQ(fonts.deleted, 1);
  EXPECT_NE(fonts.CurrentSlot(), current);
  EXPECT_EQ(fonts.GetCurrentFont(), (PVFontKey{1, 99, 1, 4}));
  fonts.ReleaseAll();
  EXPECT_EQ(fonts.CurrentSlot(), -1);
  EXPECT_EQ(fonts.deleted, 16);
}

TEST(SlotFontCache, WeightsItalicsAndTheWidthCache) {
  CountingFonts fonts({u"Courier New"});
  fonts.SelectFont(0, 10, 1, 21);
  EXPECT_EQ(fonts.lastWeight, 500);
  EXPECT_TRUE(fonts.lastItalic);
  fonts.SelectFont(0, 10, 1, 10);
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
  EXPECT_EQ(fonts.TabbedTextWidth(u"ab\tc", 4, 1, tabs), 57);
}

TEST(SlotFontCache, FamilyNamesAndLists) {
  CountingFonts fonts({u"Arial", u"Courier New", u"@Vertical", u"DejaVu Sans"});
  fonts.EnumerateFamilies();
  const PVInt16 arial = fonts.FindFamily(u"arial");
  ASSERT_GE(arial, 0);
  EXPECT_EQ(fonts.FindFamilyList(u"Foo, Bar ,Arial"), arial);
  EXPECT_EQ(fonts.FindFamily(u"monospace"), fonts.FindFamily(u"Courier New"));
  EXPECT_EQ(fonts.FindFamily(u"SANS-SERIF"), arial);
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

}  // namespace
