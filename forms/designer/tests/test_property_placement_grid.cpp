// Where the property dialog opens beside its object, and the grid dialog's
// data exchange.
#include "forms/designer/properties/larkgriddlg.h"
#include "forms/designer/properties/larkpropplacement.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyDialogPlacement, BelowAboveOrCentredAndKeptOnTheScreen) {
  const LarkPoint screen{1000, 800};
  const LarkRect dialog{0, 0, 300, 400};
  struct Case {
    LarkRect object;
    LarkRect expected;
  };
  // The dialog is 300 by 400. Below is tried first: 150 + 400 = 550 fits in 800. In the second
  // case 600 + 400 = 1000 does not, so the top becomes 500 - 400 = 100. In the third 800 + 300
  // passes 1000, so the left becomes 700. In the last neither 850 nor -450 fits, and only the
  // vertical place is centred: (800 - 400) / 2 = 200.
  const Case cases[] = {
      {{100, 100, 200, 150}, {100, 150, 400, 550}},   // below
      {{100, 500, 200, 600}, {100, 100, 400, 500}},   // above
      {{800, 100, 900, 150}, {700, 150, 1000, 550}},  // moved left onto the screen
      {{100, -50, 200, 450}, {100, 200, 400, 600}},   // partly above the top and too tall below: centred
  };
  for (const Case& c : cases) EXPECT_EQ(LarkPlaceNearObject(dialog, c.object, screen, 0), c.expected);
  EXPECT_EQ(LarkPlaceNearObject(dialog, {{100, 100, 200, 150}}, screen, 50), (LarkRect{100, 150, 400, 500}))
      << "the bottom moves up by the amount";
  // Without an object the result is an empty optional, so the caller must do the centring itself.
  EXPECT_FALSE(LarkPlaceNearObject(dialog, std::nullopt, screen, 0)) << "centred on its parent";
}

// The user interface pointer is global while ui_ belongs to the fixture, so TearDown clears it
// before ui_ is destroyed.
class GridDialogTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  std::string Shown() const { return ui_.shown().empty() ? "" : pvToUtf8(ui_.shown().back().text); }
  PVHeadlessUserInterface ui_{false};
};

TEST_F(GridDialogTest, SpacingsMustBeEvenAndInRange) {
  struct Case {
    const char* horizontal;
    const char* vertical;
    const char* message;
    int control;
  };
  // The range is checked before evenness: "1" breaks both rules and gets the range message. 1002
  // is even, so it fails on range alone. The last column is the control at fault, 27659 for the
  // horizontal and 27660 for the vertical spacing.
  const Case cases[] = {
      {"15", "16", "The grid spacing must be an even number.", 27659},
      {"16", "15", "The grid spacing must be an even number.", 27660},
      {"1", "16", "Please enter an integer between 2 and 1000.", 27659},
      {"16", "1002", "Please enter an integer between 2 and 1000.", 27660},
      {"x", "16", "Please enter an integer.", 27659},
  };
  for (const Case& c : cases) {
    // The size packs the vertical spacing into the high 16 bits and the horizontal one into the
    // low 16. The dialog writes its results back into both variables, so they must outlive it.
    PVUInt32 options = 6, size = (10u << 16) | 10u;
    CLarkGridDlg dialog(options, size, nullptr);
    LarkGridFields fields = dialog.Open();
    fields.horizontal = c.horizontal, fields.vertical = c.vertical;
    ui_.clear();
    EXPECT_FALSE(dialog.OnOK(fields)) << c.horizontal << " " << c.vertical;
    EXPECT_EQ(Shown(), c.message);
    EXPECT_EQ(dialog.GetFailedControl(), c.control);
    EXPECT_EQ(size, (10u << 16) | 10u) << "the caller's values change only on a successful OK";
  }
  PVUInt32 options = 6, size = 0;
  CLarkGridDlg dialog(options, size, nullptr);
  LarkGridFields fields = dialog.Open();
  fields.horizontal = "16", fields.vertical = "24";
  ui_.clear();
  EXPECT_TRUE(dialog.OnOK(fields));
  EXPECT_TRUE(ui_.shown().empty());
  EXPECT_EQ(size, (24u << 16) | 16u);
}

TEST_F(GridDialogTest, MarginsAndOptionBits) {
  // Of these bits only 2 and 8 are kept, giving 10. They carry the shown and locked flags, and the
  // lock survives OK although its box is disabled while snap is off.
  PVUInt32 options = 0xF0 | 2 | 8, size = (20u << 16) | 12u;
  CLarkGridDlg noMargins(options, size, nullptr);
  const LarkGridFields opened = noMargins.Open();
  EXPECT_FALSE(noMargins.HasMargins()) << "the margin boxes are disabled";
  EXPECT_EQ(opened.left, "0");
  EXPECT_EQ(opened.horizontal, "12");
  EXPECT_EQ(opened.vertical, "20");
  EXPECT_TRUE(opened.shown);
  EXPECT_FALSE(opened.snap);
  EXPECT_TRUE(opened.locked);
  EXPECT_FALSE(CLarkGridDlg::IsLockEnabled(opened));
  ASSERT_TRUE(noMargins.OnOK(opened));
  EXPECT_EQ(options, 10u) << "other option bits are cleared";

  LarkRect margins{5, 6, 7, 8};
  CLarkGridDlg withMargins(options, size, &margins);
  LarkGridFields fields = withMargins.Open();
  EXPECT_EQ(fields.top, "6");
  // Margins run from 0 to 1000, both ends included, and may be odd, as the right margin of 7
  // shows. A refused OK leaves the dialog usable, so the same object accepts the corrected fields
  // next.
  fields.left = "1001";
  EXPECT_FALSE(withMargins.OnOK(fields));
  EXPECT_EQ(withMargins.GetFailedControl(), 27662);
  fields.left = "0", fields.bottom = "1000";
  ASSERT_TRUE(withMargins.OnOK(fields));
  EXPECT_EQ(margins, (LarkRect{0, 6, 7, 1000}));
}

TEST_F(GridDialogTest, TheSnapClickValidatesBeforeItEnablesTheLock) {
  PVUInt32 options = 6, size = (10u << 16) | 10u;
  CLarkGridDlg dialog(options, size, nullptr);
  LarkGridFields fields = dialog.Open();
  fields.snap = false;
  // The result has three states: a bool is the new enabled state of the lock box, and nullopt
  // means that the spacings were refused and the box must be left alone.
  EXPECT_EQ(dialog.OnSnapClicked(fields), false);
  fields.snap = true;
  fields.vertical = "15";
  EXPECT_EQ(dialog.OnSnapClicked(fields), std::nullopt) << "the enabled state stays as it was";
  EXPECT_EQ(Shown(), "The grid spacing must be an even number.");
}

}  // namespace
