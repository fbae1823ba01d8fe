/*
 * Checks the pure text and number helpers that name toolbar sets and find room for a bar. The
 * first two tests turn document type locations into set keys and split titles at "##". The others
 * build a small set with a stub window attached, estimate a bar's width in pixels from its
 * controls, and place a width into rows of bars that are already there.
 */
#include "cmdbars/pvbarplacement.h"
#include "cmdbars/pvbarsetnames.h"
#include "cmdbars/pvcmdbarmodel.h"

#include <gtest/gtest.h>

namespace {

class ShownWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool) override {}
  bool IsBarShown() const override { return true; }
};

}  // namespace

TEST(BarSetNames, TheKeyReplacesOnlyTheLastSegmentsExtension) {
  struct Case {
    std::u16string_view location, key;
  };
  // A dot counts as an extension only inside the last segment and not as its first character. So
  // "a.b/c" gains ".dtd" rather than being cut at "a", and ".hidden" is kept whole. Both slash
  // directions end a segment.
  const Case cases[] = {
      {u"file:///usr/share/xml/docbook/docbookx.dtd", u"file:///usr/share/xml/docbook/docbookx.dtd"},
      {u"file:///C:/a.b/c.mod", u"file:///C:/a.b/c.dtd"},
      // A DTD without extension in a dotted folder keeps a key of its own.
      {u"file:///C:/a.b/c", u"file:///C:/a.b/c.dtd"},
      {u"file:///C:/a.b/d", u"file:///C:/a.b/d.dtd"},
      {u"C:\\x.y\\rules", u"C:\\x.y\\rules.dtd"},
      {u"plain", u"plain.dtd"},
      {u"/dtds/.hidden", u"/dtds/.hidden.dtd"},
  };
  for (const Case& c : cases) EXPECT_EQ(pvDocTypeSetKey(c.location), c.key);
}

TEST(BarSetNames, QualifiedTitlesOfUserBars) {
  EXPECT_EQ(pvQualifiedBarTitle(kApplicationSetKey, u"Mine"), u"default##Mine");
  EXPECT_EQ(pvPlainBarTitle(u"default##Mine"), u"Mine");
  // The first "##" splits the title, so a later one belongs to the bar's own name. A title without
  // "##" comes back whole from both functions.
  EXPECT_EQ(pvPlainBarTitle(u"file:///a.dtd##My ##bar"), u"My ##bar");
  EXPECT_EQ(pvPlainBarTitle(u"Standard"), u"Standard");
  EXPECT_EQ(pvBarTitleKey(u"file:///a.dtd##My ##bar"), u"file:///a.dtd");
  EXPECT_EQ(pvBarTitleKey(u"Standard"), u"Standard");
  EXPECT_TRUE(pvIsQualifiedBarTitle(u"k##n"));
  EXPECT_FALSE(pvIsQualifiedBarTitle(u"Standard"));
}

TEST(BarPlacement, TheEstimatedWidthCountsEachControlAndSeparator) {
  PVCmdBars set;
  ShownWindow window;
  PVCmdBar& bar = set.AddBar(u"Tools", false);
  const PVButtonImageSize small{16, 15};
  EXPECT_EQ(pvEstimateBarWidth(bar, small, 1280), 0);  // no window
  bar.AttachWindow(&window);
  EXPECT_EQ(pvEstimateBarWidth(bar, small, 1280), 50);
  bar.Controls().AddControl(PVCBControl::kButton, 57600);
  bar.Controls().AddControl(PVCBControl::kEdit, 3800)->SetBeginGroup(true);
  bar.Controls().AddControl(PVCBControl::kComboBox, 20419);
  bar.Controls().AddControl(PVCBControl::kComboBox, 3700);
  bar.Controls().AddControl(PVCBControl::kPopup, 0x88000001);
  // The terms follow the order of the controls, with 8 for the separator before the edit box: 535
  // in all. With the larger images below only the button and separator terms grow, to 30 and 10.
  EXPECT_EQ(pvEstimateBarWidth(bar, small, 1280), 50 + 22 + 110 + 8 + 145 + 100 + 100);
  EXPECT_EQ(pvEstimateBarWidth(bar, PVButtonImageSize{24, 23}, 1280), 50 + 30 + 110 + 10 + 145 + 100 + 100);

  PVCmdBar& menuBar = set.AddBar(PVCmdBar::kMenuBarName, true);
  menuBar.AttachWindow(&window);
  // The menu bar takes the full frame width, though it has no controls here.
  EXPECT_EQ(pvEstimateBarWidth(menuBar, small, 1280), 1280);
}

TEST(BarPlacement, ABarGoesIntoTheFirstTopRowWithRoomCountingOnlyRowsWithTheSetsBars) {
  struct Case {
    std::vector<std::vector<int>> rows;
    int width, frame, row;
    bool newRow;
  };
  const Case cases[] = {
      {{}, 200, 1000, 0, true},
      {{{300}}, 200, 1000, 0, false},
      {{{300, 491}}, 200, 1000, 0, false},  // 991 < 1000
      {{{300, 492}}, 200, 1000, 1, true},   // 1000 is not below the frame's width
      {{{800}, {}, {100}}, 200, 1000, 1, false},
      {{{800}, {}, {900}}, 200, 1000, 2, true},
  };
  for (const Case& c : cases) {
    const PVTopRowPlace place = pvPlaceBarInTopRow(c.rows, c.width, c.frame);
    EXPECT_EQ(place.row, c.row);
    EXPECT_EQ(place.newRow, c.newRow);
    EXPECT_DOUBLE_EQ(place.share, static_cast<double>(c.width) / c.frame);
  }
}
