// The font cache measures with the machine's real fonts.
#include "layout/lines/pvwordwidths.h"
#include "layout/wx/pvwxdrawsurface.h"
#include "layout/wx/pvwxfontcache.h"
#include "layout/wx/pvwxscreenwidths.h"
#include "style/pvfontfamilies.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

#include <string>

TEST(WxFontCache, MeasuresTextWithRealFonts) {
  PVWxFontCache fonts(nullptr, false, PVFontSettings{u"Courier New", 12});
  fonts.EnumerateFamilies();
  // Courier New is not installed on Linux: it stands for the monospace family.
  ASSERT_GE(fonts.GetDefaultFamilyIndex(), 0);
  EXPECT_EQ(fonts.FamilyName(fonts.GetDefaultFamilyIndex()), u"Courier New");
  const PVInt16 sans = fonts.FindFamily(u"DejaVu Sans");
  ASSERT_GE(sans, 0);

  fonts.SelectDefaultFont();
  const PVInt32 narrow = fonts.TextWidth(u"iiii", 4);
  const PVInt32 wide = fonts.TextWidth(u"WWWW", 4);
  EXPECT_GT(narrow, 0);
  EXPECT_EQ(narrow, wide);  // a monospaced face
  EXPECT_EQ(fonts.CachedCharWidth(u'i'), narrow / 4);

  fonts.SelectFont(sans, 12, 1, 4);
  const PVInt32 sansNarrow = fonts.TextWidth(u"iiii", 4);
  EXPECT_LT(sansNarrow, fonts.TextWidth(u"WWWW", 4));
  fonts.SelectFont(sans, 24, 1, 4);
  EXPECT_GT(fonts.TextWidth(u"iiii", 4), sansNarrow);
  EXPECT_GT(fonts.LineHeight(sans, 24, 4), fonts.LineHeight(sans, 12, 4));
  EXPECT_GT(fonts.CurrentAscent(), fonts.CurrentDescent());
  // Bold text is wider than regular text of the same face and size.
  fonts.SelectFont(sans, 24, 1, 7);
  const PVInt32 bold = fonts.TextWidth(u"mmmm", 4);
  fonts.SelectFont(sans, 24, 1, 4);
  EXPECT_GT(bold, fonts.TextWidth(u"mmmm", 4));
}

// With the program's numbering over the installed faces, a sheet's serif list
// and its monospace list select faces of those kinds in a display's cache.
TEST(WxFontCache, SheetFamilyIndicesSelectTheNamedKindOfFace) {
  pvUseInstalledFontFamilies();
  PVWxFontCache fonts(nullptr, false, PVFontSettings{u"Arial", 12});
  const int mono = pvFontFamilyResolver().FindFamilyList(u"NoSuchFace, monospace");
  const int serif = pvFontFamilyResolver().FindFamilyList(u"'Palatino Linotype', serif");
  ASSERT_GE(mono, 0);
  ASSERT_GE(serif, 0);
  EXPECT_NE(mono, serif);
  fonts.SelectFont(PVInt16(mono), 12, 1, 4);
  EXPECT_EQ(fonts.TextWidth(u"iiii", 4), fonts.TextWidth(u"WWWW", 4));
  fonts.SelectFont(PVInt16(serif), 12, 1, 4);
  EXPECT_LT(fonts.TextWidth(u"iiii", 4), fonts.TextWidth(u"WWWW", 4));
  pvSetFontFamilyResolver(nullptr);
}

// The cache's own context takes a font only when it measures: after fonts
// are selected without measuring, and after a slot's font is released and
// the slot given another, the text is measured in the current font.
TEST(WxFontCache, MeasuresInTheCurrentFontAfterSelectionsWithoutMeasures) {
  PVWxFontCache fonts(nullptr, false, PVFontSettings{u"Arial", 12});
  fonts.EnumerateFamilies();
  const PVInt16 sans = fonts.FindFamily(u"DejaVu Sans");
  ASSERT_GE(sans, 0);
  // Longer than the texts the cache keeps: each one is measured anew.
  const std::u16string text(70, u'm');
  const PVInt32 count = PVInt32(text.size());
  fonts.SelectFont(sans, 36, 1, 4);
  const PVInt32 large = fonts.TextWidth(text.data(), count);
  fonts.SelectFont(sans, 12, 1, 4);
  const PVInt32 small = fonts.TextWidth(text.data(), count);
  ASSERT_GT(large, small);
  fonts.SelectFont(sans, 36, 1, 4);
  fonts.SelectFont(sans, 12, 1, 4);
  EXPECT_EQ(fonts.TextWidth(text.data(), count), small);
  fonts.SelectFont(sans, 36, 1, 4);
  EXPECT_EQ(fonts.TextWidth(text.data(), count), large);
  // The default font's slot, the first, is measured last; after the
  // release the first slot takes the large font.
  fonts.SelectDefaultFont();
  EXPECT_LT(fonts.TextWidth(text.data(), count), large);
  fonts.ReleaseAll();
  fonts.SelectFont(sans, 36, 1, 4);
  EXPECT_EQ(fonts.TextWidth(text.data(), count), large);
}

// Caches that measure on contexts of their own keep what the window system
// answered in one table per font for the whole process, so a new display
// asks for no word an earlier one asked for; a cache on a lent context asks
// that context, which may be scaled.
TEST(WxFontCache, OwnContextsShareMeasuredWidthsByFont) {
  const PVFontSettings settings{u"Arial", 12};
  PVWxFontCache first(nullptr, false, settings);
  first.EnumerateFamilies();
  const PVInt16 sans = first.FindFamily(u"DejaVu Sans");
  ASSERT_GE(sans, 0);
  first.SelectFont(sans, 14, 1, 4);
  const PVInt32 measured = first.TextWidth(u"layout", 6);
  const int resolution = wxGetDisplayPPI().y;
  PVWordWidths& kept = pvWxScreenWidths({u"DejaVu Sans", 14, 400, false, resolution});
  PVInt32 width = 0;
  ASSERT_TRUE(kept.Find(u"layout", width));
  EXPECT_EQ(width, measured);
  // The same font at another screen resolution keeps widths of its own.
  EXPECT_NE(&pvWxScreenWidths({u"DejaVu Sans", 14, 400, false, 2 * resolution}), &kept);

  // A width no font gives shows where an answer came from.
  const std::u16string marker = u"\u2603kept";
  kept.Add(marker, 12345);
  PVWxFontCache second(nullptr, false, settings);
  second.EnumerateFamilies();
  second.SelectFont(sans, 14, 1, 4);
  EXPECT_EQ(second.TextWidth(marker.data(), PVInt32(marker.size())), 12345);
  second.SelectFont(sans, 14, 1, 7);
  EXPECT_NE(second.TextWidth(marker.data(), PVInt32(marker.size())), 12345);

  wxBitmap surface(8, 8);
  wxMemoryDC context(surface);
  PVWxFontCache lent(&context, true, settings);
  lent.EnumerateFamilies();
  lent.SelectFont(sans, 14, 1, 4);
  EXPECT_NE(lent.TextWidth(marker.data(), PVInt32(marker.size())), 12345);
}

// The label height is measured once per context of the surface's own and
// scale: a zoom or a context lent for printing and given back measures again.
TEST(WxDrawSurface, TagLabelHeightFollowsTheScaleAndTheContext) {
  PVWxDrawSurface surface;
  const PVInt32 height = surface.GetTagLabelHeight();
  EXPECT_GT(height, 4);
  surface.yScale = 3;
  EXPECT_EQ(surface.GetTagLabelHeight(), 3 * height);
  surface.yScale = 1;
  EXPECT_EQ(surface.GetTagLabelHeight(), height);

  wxBitmap page(8, 8);
  wxMemoryDC lent(page);
  lent.SetFont(wxFontInfo(30));
  surface.GetFonts().SetDC(&lent, true);
  EXPECT_EQ(surface.GetTagLabelHeight(), height);
  surface.GetFonts().SetDC(nullptr, false);
  EXPECT_EQ(surface.GetTagLabelHeight(), height);
}
