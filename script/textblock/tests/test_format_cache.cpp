/*
 * Tests the shared format cache and the character and paragraph formats it holds. The fixture
 * swaps in a measurer that counts its calls, so tests can tell a real measurement from a reused
 * one. Entries come back from the cache with no references; a test takes its own with AddRef and
 * gives them up with Release, which removes an entry at zero. TearDown compares the entry count
 * with the one from SetUp, so a reference left behind fails the test.
 */
#include "script/textblock/srformatcache.h"
#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextattr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Installs a fresh counting measurer; the cache is process-wide, so every test
// releases what it takes and the cache ends as it began.
class FormatCache : public ::testing::Test {
protected:
  void SetUp() override {
    auto measurer = std::make_unique<CSRFixedFontMeasurer>();
    // The cache takes ownership, so this plain pointer is good only while that measurer stays
    // installed.
    m_measurer = measurer.get();
    cache().SetMeasurer(std::move(measurer));
    m_attrsBefore = cache().AttrCount();
  }
  void TearDown() override { EXPECT_EQ(cache().AttrCount(), m_attrsBefore); }

  static CSRFormatCache& cache() { return CSRFormatCache::Instance(); }

  static CHARFORMATW format(std::uint32_t mask, std::uint32_t effects = 0) {
    CHARFORMATW cf = SRMakeCharFormat();
    cf.dwMask = mask;
    cf.dwEffects = effects;
    return cf;
  }

  // The name must leave room for the terminator in szFaceName. Characters after the terminator
  // keep their old values, which some tests depend on.
  static void setFace(CHARFORMATW& cf, std::u16string_view face) {
    face.copy(cf.szFaceName, face.size());
    cf.szFaceName[face.size()] = u'\0';
  }

  CSRFixedFontMeasurer* m_measurer = nullptr;
  std::size_t m_attrsBefore = 0;
};

TEST_F(FormatCache, ApplyCharFormatCopiesOnlyWhatTheMaskNames) {
  CSRTextAttr attr;
  CHARFORMATW first = format(CFM_BOLD | CFM_ITALIC | CFM_COLOR, CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR);
  first.crTextColor = 0x123456;
  first.yHeight = 999;  // not in the mask
  attr.ApplyCharFormat(first);

  CHARFORMATW second = format(CFM_ITALIC | CFM_SIZE | CFM_COLOR | CFM_LINK, CFE_LINK);
  second.yHeight = 200;
  second.crTextColor = 0xFF;
  attr.ApplyCharFormat(second);

  // The mask gathers the bits of both calls, the link bit included, though the link effect itself
  // is dropped.
  EXPECT_EQ(attr.m_cf.dwMask, CFM_BOLD | CFM_ITALIC | CFM_COLOR | CFM_SIZE | CFM_LINK);
  EXPECT_EQ(attr.m_cf.dwEffects, CFE_BOLD) << "italic and auto colour cleared, link ignored";
  EXPECT_EQ(attr.m_cf.yHeight, 200);
  EXPECT_EQ(attr.m_cf.crTextColor, 0xFFu);
}

TEST_F(FormatCache, LogFontFollowsTheMask) {
  struct Case {
    std::uint32_t mask;
    std::uint32_t effects;
    std::int32_t weight;
    std::uint8_t italic, underline, strikeout;
    std::int32_t height;
  };
  // Effects count only where the mask names them: the first row asks for bold and italic but masks
  // neither. Bold masked but off gives weight 400, while an unmasked weight stays 0.
  const Case cases[] = {
      {0, CFE_BOLD | CFE_ITALIC, 0, 0, 0, 0, 0},
      {CFM_BOLD, 0, 400, 0, 0, 0, 0},
      {CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT,
       CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT, 700, 1, 1, 1, 0},
      {CFM_SIZE, 0, 0, 0, 0, 0, -200},
  };
  for (const Case& c : cases) {
    CSRTextAttr attr;
    CHARFORMATW cf = format(c.mask, c.effects);
    // Set for every row, so the rows without CFM_SIZE also show that an unmasked height is
    // ignored.
    cf.yHeight = 200;
    attr.ApplyCharFormat(cf);
    LOGFONTW lf;
    attr.GetLogFont(lf);
    EXPECT_EQ(lf.lfWeight, c.weight) << c.mask;
    EXPECT_EQ(lf.lfItalic, c.italic) << c.mask;
    EXPECT_EQ(lf.lfUnderline, c.underline) << c.mask;
    EXPECT_EQ(lf.lfStrikeOut, c.strikeout) << c.mask;
    EXPECT_EQ(lf.lfHeight, c.height) << c.mask;
  }
}

TEST_F(FormatCache, MeasuringScalesTwipsAndWithoutSizeUsesHeightZero) {
  CSRTextAttr sized;
  CHARFORMATW cf = format(CFM_SIZE | CFM_FACE);
  // 200 twips at 96 pixels per inch is 200 * 96 / 1440 = 13.33, cut to 13 and passed on as −13.
  cf.yHeight = 200;  // 13.3 units, toward zero
  setFace(cf, u"DejaVu Sans Mono");
  sized.ApplyCharFormat(cf);
  sized.UpdateMetrics();
  EXPECT_EQ(m_measurer->LastFont().lfHeight, -13);
  EXPECT_EQ(std::u16string_view(m_measurer->LastFont().lfFaceName), u"DejaVu Sans Mono");
  EXPECT_EQ(sized.m_nHeight, 13);

  CSRTextAttr unsized;
  unsized.UpdateMetrics();
  EXPECT_EQ(m_measurer->LastFont().lfHeight, 0);
  EXPECT_EQ(unsized.m_nHeight, CSRFixedFontMeasurer::kDefaultHeight);
}

TEST_F(FormatCache, WidthsAreMeasuredOncePerCharacterUntilMeasuredAgain) {
  CSRTextAttr attr;
  EXPECT_EQ(attr.CharWidth(u'a'), 8);
  EXPECT_EQ(attr.CharWidth(u'a'), 8);
  EXPECT_EQ(attr.CharWidth(u'b'), 8);
  // Three lookups but two distinct characters, so the second 'a' came from the stored widths.
  EXPECT_EQ(m_measurer->WidthCalls(), 2);
  attr.UpdateMetrics();
  // New metrics make the stored widths stale, so the next 'a' is measured again as the third call.
  EXPECT_TRUE(attr.m_widths.empty());
  attr.CharWidth(u'a');
  EXPECT_EQ(m_measurer->WidthCalls(), 3);
}

TEST_F(FormatCache, BytesAfterTheFaceTerminatorMakeADifferentEntry) {
  CHARFORMATW cf = format(CFM_FACE);
  setFace(cf, u"Courier New");
  CSRTextAttr plain;
  plain.ApplyCharFormat(cf);
  CSRTextAttr tailed;
  tailed.ApplyCharFormat(cf);
  // Written straight into the record, because ApplyCharFormat copies only up to the terminator.
  // Index 20 lies well past the end of the 11-character name.
  tailed.m_cf.szFaceName[20] = u'x';

  CSRTextAttr* first = cache().AddAttr(plain);
  first->AddRef();
  // Looked up before the tailed entry is added, so a match here could only be the plain one.
  EXPECT_EQ(cache().FindAttr(tailed), nullptr);
  CSRTextAttr* second = cache().AddAttr(tailed);
  second->AddRef();
  EXPECT_EQ(cache().FindAttr(plain), first);
  EXPECT_EQ(cache().FindAttr(tailed), second);
  EXPECT_EQ(first->CharWidth(u'w'), second->CharWidth(u'w'));
  first->Release();
  second->Release();
}

TEST_F(FormatCache, ApplyingAFaceLeavesTheTailOfTheOldFace) {
  CSRTextAttr attr;
  CHARFORMATW longFace = format(CFM_FACE);
  setFace(longFace, u"DejaVu Sans Mono");
  attr.ApplyCharFormat(longFace);
  CHARFORMATW shortFace = format(CFM_FACE);
  setFace(shortFace, u"Mono");
  attr.ApplyCharFormat(shortFace);
  EXPECT_EQ(std::u16string_view(attr.m_cf.szFaceName), u"Mono");
  // "Mono" and its terminator fill indexes 0 to 4, so index 5 still holds the 'u' of "DejaVu".
  EXPECT_EQ(attr.m_cf.szFaceName[5], u'u') << "only up to the terminator is copied";
}

TEST_F(FormatCache, AColourChangeKeepsTheBaseMeasurementsWithoutMeasuring) {
  CSRTextAttr seed;
  CHARFORMATW sized = format(CFM_SIZE);
  sized.yHeight = 300;
  CSRTextAttr* base = cache().DeriveAttr(seed, sized);
  base->AddRef();
  // Measures 'x' before the counts are taken, so the derived attribute has a width to inherit.
  base->CharWidth(u'x');
  const int measured = m_measurer->MeasureCalls();
  const int widths = m_measurer->WidthCalls();

  CHARFORMATW red = format(CFM_COLOR);
  red.crTextColor = 0x0000FF;
  CSRTextAttr* coloured = cache().DeriveAttr(*base, red);
  coloured->AddRef();
  EXPECT_NE(coloured, base);
  EXPECT_EQ(coloured->m_nHeight, base->m_nHeight);
  EXPECT_EQ(coloured->m_nAscent, base->m_nAscent);
  EXPECT_EQ(coloured->m_widths, base->m_widths);
  // Answered from the copied widths, which the unchanged call counts below confirm.
  coloured->CharWidth(u'x');
  EXPECT_EQ(m_measurer->MeasureCalls(), measured);
  EXPECT_EQ(m_measurer->WidthCalls(), widths);

  EXPECT_EQ(cache().DeriveAttr(*base, red), coloured) << "an equal format is shared";
  CHARFORMATW bold = format(CFM_BOLD, CFE_BOLD);
  CSRTextAttr* emboldened = cache().DeriveAttr(*coloured, bold);
  emboldened->AddRef();
  // Bold changes the font itself, so it costs one new measurement and starts with no widths.
  EXPECT_EQ(m_measurer->MeasureCalls(), measured + 1);
  EXPECT_TRUE(emboldened->m_widths.empty());

  emboldened->Release();
  coloured->Release();
  base->Release();
}

TEST_F(FormatCache, ReleasingTheLastReferenceDeletesAndALaterDeriveMakesAFreshOne) {
  CSRTextAttr seed;
  CHARFORMATW blue = format(CFM_COLOR);
  blue.crTextColor = 0xFF0000;
  CSRTextAttr* shared = cache().DeriveAttr(seed, blue);
  // AddRef and Release return the new count, which lets the test follow it down from 2 to 0.
  EXPECT_EQ(shared->AddRef(2), 2);
  EXPECT_EQ(cache().AttrCount(), m_attrsBefore + 1);
  EXPECT_EQ(shared->Release(), 1);
  // The entry is deleted here, so shared must not be used after this line.
  EXPECT_EQ(shared->Release(), 0);
  EXPECT_EQ(cache().AttrCount(), m_attrsBefore);

  // A local attribute with the same format lets the cache be searched without touching the deleted
  // entry.
  CSRTextAttr probe;
  probe.ApplyCharFormat(blue);
  EXPECT_EQ(cache().FindAttr(probe), nullptr);
  CSRTextAttr* fresh = cache().DeriveAttr(seed, blue);
  // The derived entry starts unreferenced; the AddRef that follows is what the final Release
  // balances.
  EXPECT_EQ(fresh->m_nRefs, 0);
  fresh->AddRef();
  EXPECT_EQ(cache().FindAttr(probe), fresh);
  fresh->Release();
}

TEST_F(FormatCache, FindAttrPrefersTheNewestEqualEntry) {
  CSRTextAttr plain;
  CSRTextAttr* older = cache().AddAttr(plain);
  older->AddRef();
  // AddAttr doesn't look for an equal entry first, so the same format can be listed twice;
  // DeriveAttr shares instead.
  CSRTextAttr* newer = cache().AddAttr(plain);
  newer->AddRef();
  EXPECT_EQ(cache().FindAttr(plain), newer);
  newer->Release();
  EXPECT_EQ(cache().FindAttr(plain), older);
  older->Release();
}

// Only attributes listed in the cache are deleted at zero. This one lives on the stack and must
// stay usable after its count drops.
TEST_F(FormatCache, AnUnlistedAttributeSurvivesItsLastRelease) {
  CSRTextAttr typing;
  typing.AddRef();
  EXPECT_EQ(typing.Release(), 0);
  EXPECT_EQ(typing.CharWidth(u'a'), 8);
}

TEST_F(FormatCache, TheMeasuringDeviceIsNotReentrant) {
  ISRFontMeasurer* device = cache().LockDC();
  ASSERT_NE(device, nullptr);
  // A second lock gets null while the first is held, so a caller has to check the result and pair
  // each successful lock with UnlockDC.
  EXPECT_EQ(cache().LockDC(), nullptr);
  cache().UnlockDC();
  EXPECT_EQ(cache().LockDC(), device);
  cache().UnlockDC();
  EXPECT_EQ(cache().LogPixelsX(), 96);
}

TEST_F(FormatCache, ParagraphFormatsFillTheExchangeRecordAndAreCounted) {
  struct Case {
    int left, right, first, align;
    std::uint16_t alignment;
  };
  const Case cases[] = {
      {0, 0, 0, 0, PFA_LEFT},
      {30, 5, 10, 1, PFA_CENTER},
      {0, 0, 0, 2, PFA_RIGHT},
  };
  for (const Case& c : cases) {
    CSRParaFormat format;
    format.m_nLeft = c.left;
    format.m_nRight = c.right;
    format.m_nFirst = c.first;
    format.m_nAlign = c.align;
    PARAFORMAT pf;
    // Filling the record with junk first shows that GetParaFormat writes the fields it doesn't
    // use, down to the last tab stop, instead of leaving them as they were.
    std::memset(&pf, 0xAB, sizeof pf);
    format.GetParaFormat(pf);
    EXPECT_EQ(pf.cbSize, 156u);
    EXPECT_EQ(pf.dwMask, 63u);
    EXPECT_EQ(pf.wAlignment, c.alignment);
    EXPECT_EQ(pf.dxStartIndent, c.first);
    // The offset is relative to the first line: left 30 and first 10 give 20.
    EXPECT_EQ(pf.dxOffset, c.left - c.first);
    EXPECT_EQ(pf.dxRightIndent, c.right);
    EXPECT_EQ(pf.cTabCount, 0);
    EXPECT_EQ(pf.wNumbering, 0);
    EXPECT_EQ(pf.rgxTabs[31], 0);
  }

  const std::size_t before = cache().ParaFormatCount();
  CSRParaFormat zero;
  // The cached copy must start its own count at 0 and not take over the 7 from the format passed
  // in.
  zero.m_nRefs = 7;
  CSRParaFormat* shared = cache().AddParaFormat(zero);
  EXPECT_EQ(shared->m_nRefs, 0);
  shared->AddRef(2);
  // Giving back both references at once brings the number of paragraph formats back to where it
  // began.
  shared->Release(2);
  EXPECT_EQ(cache().ParaFormatCount(), before);
}

}  // namespace
