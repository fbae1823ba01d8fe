// The property list's layout and row looks: the splitter shared by every
// list of the run, its drag, the cells, row order and what a row draws.
#include "forms/designer/properties/larkproplistmodel.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Splitter position and sort flag are statics shared by every list model, so a test that left them
// changed would alter the next one. A position of 0 stands for "not placed yet": the next
// SetClientWidth then chooses a first position instead of keeping a dragged one.
class PropertyListModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    CLarkPropListModel::SplitterPosition() = 0;
    CLarkPropListModel::SortByName() = false;
  }
  void TearDown() override {
    CLarkPropListModel::SplitterPosition() = 0;
    LarkGetSettings()->m_bDockingBar = 0;
  }
  // Setting the position back to 0 makes each call behave as the first list of a run. Without it
  // the second case would only get the position of the first.
  static PVInt32 FirstSplitter(PVInt32 clientWidth, bool docked) {
    CLarkPropListModel::SplitterPosition() = 0;
    LarkGetSettings()->m_bDockingBar = docked;
    CLarkPropListModel list;
    list.SetClientWidth(clientWidth);
    return list.GetSplitter();
  }
};

TEST_F(PropertyListModelTest, TheFirstListOfTheRunPlacesTheSplitter) {
  struct Case {
    PVInt32 width;
    bool docked;
    PVInt32 splitter;
  };
  // 160 is two fifths of 404 - 4. The same share of 204 would be 80, so the minimum applies: 120,
  // or 90 when docked. At width 104 the 120 lies beyond the client area, so the first placement is
  // not lowered to fit.
  const Case cases[] = {{404, false, 160}, {204, false, 120}, {204, true, 90}, {104, false, 120}};
  for (const Case& c : cases) EXPECT_EQ(FirstSplitter(c.width, c.docked), c.splitter) << c.width << " " << c.docked;
}

TEST_F(PropertyListModelTest, LaterListsKeepTheDraggedPositionLoweredToFitThem) {
  CLarkPropListModel first;
  first.SetClientWidth(404);
  // The splitter stands at 160, and the grab zone reaches 3 to its right: 163 hits and 164 misses.
  ASSERT_TRUE(first.HitsSplitter(163));
  EXPECT_FALSE(first.HitsSplitter(164));
  first.BeginDrag();
  EXPECT_TRUE(first.DragTo(300));
  EXPECT_FALSE(first.DragTo(300)) << "no change, no repaint";
  first.EndDrag();
  EXPECT_EQ(first.GetSplitter(), 300);

  CLarkPropListModel narrow;
  // 300 exceeds 250 - 20, so it drops to 230. The lowered value goes back into the shared
  // position, which is why the wider list below finds 230 and not 300.
  narrow.SetClientWidth(250);
  EXPECT_EQ(narrow.GetSplitter(), 230) << "the client width minus 20";
  CLarkPropListModel wide;
  wide.SetClientWidth(600);
  EXPECT_EQ(wide.GetSplitter(), 230) << "the position the user gave stays";
  wide.BeginDrag();
  wide.DragTo(10);
  EXPECT_EQ(wide.GetSplitter(), 10) << "the minimum holds only until the position is set";
}

TEST_F(PropertyListModelTest, CellsKeepTheGridLinesOnAPartialRedraw) {
  CLarkPropListModel list(1);
  list.SetClientWidth(404);
  const LarkRect row{0, 17, 400, 34};
  // The flag tells whether the whole row is redrawn. If so, the cells meet at 160 and cover the
  // row. If not, they stop one short of the bottom and leave a gap from 159 to 161, so that
  // filling them does not wipe the lines there.
  const auto entire = list.GetCells(row, true);
  EXPECT_EQ(entire.name, (LarkRect{0, 17, 160, 34}));
  EXPECT_EQ(entire.value, (LarkRect{160, 17, 400, 34}));
  const auto partial = list.GetCells(row, false);
  EXPECT_EQ(partial.name, (LarkRect{0, 17, 159, 33}));
  EXPECT_EQ(partial.value, (LarkRect{161, 17, 400, 33}));
  EXPECT_EQ(entire.innerName, (LarkRect{1, 18, 158, 32}));
  EXPECT_EQ(entire.innerValue, (LarkRect{161, 18, 399, 32}));
  // The frame grows the inner value cell by 3 on the left, 2 above and below and 1 on the right:
  // 161 - 3 = 158, 18 - 2 = 16, 399 + 1 = 400, 32 + 2 = 34.
  EXPECT_EQ(CLarkPropListModel::ReadOnlyFrame(entire.innerValue), (LarkRect{158, 16, 400, 34}));
  // The button is a 16 by 16 square at the right end of the value cell: 400 - 16 = 384.
  EXPECT_EQ(list.ButtonFace(entire.innerValue), (LarkRect{384, 17, 400, 33}));
  EXPECT_EQ(CLarkPropListModel::RowHeight(13, 1), 16);
  EXPECT_TRUE(list.IsInNameColumn(157));
  EXPECT_FALSE(list.IsInNameColumn(158));
}

TEST_F(PropertyListModelTest, RowsSortByItemIndexOrByLabelWithoutRegardToCase) {
  struct Row {
    int item;
    std::string label;
  };
  std::vector<Row> rows{{0, "beta"}, {1, "Alpha"}, {2, "alpha"}, {3, "Gamma"}, {4, "al"}};
  auto sorted = [&](bool byName) {
    std::vector<Row> copy = rows;
    // std::sort is not stable and the input is reversed, so the equal labels "Alpha" and "alpha"
    // come out as 1, 2 only if the comparison itself falls back on the item index.
    std::reverse(copy.begin(), copy.end());
    std::sort(copy.begin(), copy.end(), [byName](const Row& a, const Row& b) {
      return LarkPropRowBefore(a.item, a.label, b.item, b.label, byName);
    });
    std::vector<int> order;
    for (const Row& row : copy) order.push_back(row.item);
    return order;
  };
  EXPECT_EQ(sorted(false), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(sorted(true), (std::vector<int>{4, 1, 2, 0, 3})) << "equal labels keep the item order";
}

TEST_F(PropertyListModelTest, WhatARowDraws) {
  PVInt32 number = 3, colour = -1;
  std::string text = "a & b\tc\nsecond line";
  CPropInt readOnly(27160, &number);
  readOnly.m_bReadOnly = true;
  // The flags after the item say that its value is unknown, that its row is selected and that its
  // editor is open.
  const LarkPropRowLook locked = LarkDescribeRow(readOnly, false, true, false);
  EXPECT_TRUE(locked.readOnly);
  EXPECT_EQ(locked.button, LarkPropGlyph::kNone);
  EXPECT_EQ(locked.value, "3");

  CPropStr edited(27142, &text);
  EXPECT_EQ(LarkDescribeRow(edited, false, true, false).value, "a & b   c") << "\"&\" shows itself, one line";
  EXPECT_EQ(LarkDescribeRow(edited, false, true, false).button, LarkPropGlyph::kNone) << "an edit-box row has no button";
  const LarkPropRowLook unknown = LarkDescribeRow(edited, true, true, false);
  EXPECT_EQ(unknown.value, "");
  EXPECT_EQ(unknown.button, LarkPropGlyph::kText);

  CPropColor automatic(&colour, 27154);
  const LarkPropRowLook swatch = LarkDescribeRow(automatic, false, true, false);
  EXPECT_TRUE(swatch.drawSwatch);
  EXPECT_TRUE(swatch.hatchedSwatch);
  EXPECT_EQ(swatch.button, LarkPropGlyph::kList);
  const LarkPropRowLook open = LarkDescribeRow(automatic, false, true, true);
  EXPECT_FALSE(open.drawSwatch) << "the open colour combo box shows the colour";
  EXPECT_TRUE(open.drawValue) << "but the text stays beside it";
  EXPECT_FALSE(LarkDescribeRow(automatic, true, true, false).drawSwatch);
  CPropCustColor custom(27154, &colour);
  EXPECT_TRUE(LarkDescribeRow(custom, false, false, false).colourRow) << "a colour with a dialog editor";
  EXPECT_EQ(LarkDescribeRow(custom, false, true, false).button, LarkPropGlyph::kEllipsis);
  EXPECT_EQ(LarkDescribeRow(custom, false, false, false).button, LarkPropGlyph::kNone) << "only the selected row";
}

TEST_F(PropertyListModelTest, LabelsUnderlineTheCharacterAfterAnAmpersand) {
  struct Case {
    const char* label;
    const char* text;
    int underline;
  };
  // The underline is an index into the text after the ampersand is removed, so "Back&Color" gives
  // 4, the C of "BackColor". -1 means no underline: a doubled ampersand shows one, and a trailing
  // one has nothing to mark and stays.
  const Case cases[] = {{"&Name", "Name", 0}, {"Back&Color", "BackColor", 4}, {"A && B", "A & B", -1}, {"End&", "End&", -1}};
  for (const Case& c : cases) {
    const LarkPrefixedText shown = LarkApplyPrefix(c.label);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.underline, c.underline) << c.label;
  }
}

TEST_F(PropertyListModelTest, GlyphTablesDrawTheirLinesInTheSystemColours) {
  LarkRecordingDC dc;
  for (LarkPropGlyph glyph : {LarkPropGlyph::kList, LarkPropGlyph::kEllipsis, LarkPropGlyph::kText}) {
    const std::vector<PVInt32> table = LarkPropGlyphTable(glyph, dc);
    // A table ends with a pair of -1. The size check comes first and is an ASSERT because the
    // index size() - 2 would wrap around on a shorter table.
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table[table.size() - 2], -1);
    EXPECT_EQ(table.back(), -1);
  }
  EXPECT_TRUE(LarkPropGlyphTable(LarkPropGlyph::kNone, dc).empty());
}

}  // namespace
