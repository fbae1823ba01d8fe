// The linked line width and style items, the colour combo's table and
// order, and the custom colours objects take from their view.
#include "forms/framework/props/larkcolortable.h"
#include "forms/framework/props/larklineprops.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>


namespace {

class RecordingDialog : public ILarkPropDialog {
public:
  void RedrawItem(const CPropOb& item) override { redrawn.push_back(item.m_nPropId); }
  std::vector<PVUInt32> redrawn;
};

struct LineItems {
  explicit LineItems(PVInt32 w, PVInt32 s) : width(w), style(s) {
    LarkLinkLineItems(widthItem, styleItem);
    widthItem.m_pDialog = styleItem.m_pDialog = &dialog;
  }
  PVInt32 width;
  PVInt32 style;
  CLinePropWidth widthItem{27200, &width};
  CLinePropStyle styleItem{27201, &style};
  RecordingDialog dialog;
};

TEST(LineItems, AWideLineIsSolidAndADashedLineThin) {
  constexpr PVInt32 dashed = 1, dotted = 2;
  LineItems dash(1, dashed);
  dash.widthItem.m_value = 3;
  dash.widthItem.OnChanged();
  EXPECT_EQ(dash.styleItem.m_value, kLarkPenSolid);
  EXPECT_EQ(dash.dialog.redrawn, std::vector<PVUInt32>{27201});

  LineItems wide(3, kLarkPenSolid);
  wide.styleItem.m_value = dotted;
  wide.styleItem.OnChanged();
  EXPECT_EQ(wide.widthItem.m_value, 1);
  EXPECT_EQ(wide.dialog.redrawn, std::vector<PVUInt32>{27200});

  LineItems fine(1, dashed);
  fine.widthItem.m_value = 1;
  fine.widthItem.OnChanged();
  fine.styleItem.OnChanged();
  EXPECT_EQ(fine.styleItem.m_value, dashed) << "a thin dashed line stays";
  EXPECT_TRUE(fine.dialog.redrawn.empty());

  PVInt32 alone = 1;
  CLinePropStyle unlinked(27201, &alone);
  unlinked.m_value = dotted;
  unlinked.OnChanged();
  EXPECT_EQ(unlinked.m_value, dotted);
}

TEST(ColourCombo, TheStandardColoursAndTheirSortedOrder) {
  EXPECT_EQ(LarkColorComboEntries(false).size(), 19u);
  const std::vector<PVInt32> withAutomatic = LarkColorComboEntries(true);
  ASSERT_EQ(withAutomatic.size(), 20u);
  EXPECT_EQ(withAutomatic.front(), kLarkAutomaticColor);
  EXPECT_EQ(kLarkStandardColors[5], 0x0000FF) << "red is the low byte";
  EXPECT_EQ(kLarkStandardColors[13], 0xFF0000);
  EXPECT_EQ(kLarkStandardColors[18], 0x80FFFF);

  EXPECT_EQ(LarkCompareColors(0x123456, 0x123456), 0);
  EXPECT_LT(LarkCompareColors(kLarkAutomaticColor, 0), 0);
  EXPECT_GT(LarkCompareColors(0, kLarkAutomaticColor), 0);
  EXPECT_LT(LarkCompareColors(LarkRGB(0, 0, 0), LarkRGB(0, 0, 1)), 0) << "by the sum";
  EXPECT_LT(LarkCompareColors(LarkRGB(0, 0, 255), LarkRGB(255, 0, 0)), 0) << "equal sums: more blue first";
  EXPECT_LT(LarkCompareColors(LarkRGB(255, 0, 0), LarkRGB(0, 0, 255)), 0)
      << "and the other way round too: on equal sums the colour asked about goes first when any component is greater";
  EXPECT_GT(LarkCompareColors(LarkRGB(255, 255, 255), LarkRGB(128, 255, 255)), 0);
}

// A view that keeps custom colours.
class ColoursView : public LarkTestView {
public:
  LarkCustomColors* GetCustomColors() override { return &colours; }
  LarkCustomColors colours{};
};

TEST(CustomColours, AnObjectShowsTheTableOfItsView) {
  ColoursView view;
  LarkTestBox* box = view.AddBox({0, 0, 10, 10});
  EXPECT_EQ(box->GetCustomColors(), &view.colours);
  LarkTestView plain;
  EXPECT_EQ(plain.AddBox({0, 0, 10, 10})->GetCustomColors(), nullptr) << "a view without a table";
  box->SetView(nullptr);
  EXPECT_EQ(box->GetCustomColors(), nullptr);
  box->SetView(&view);
}

}  // namespace
