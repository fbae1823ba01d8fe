// The formatting commands of the design view over the objects' property items.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/shapes/larkcircle.h"

namespace {

// Each test puts a known state into the boxes, selects one box, both or none, sends the view a
// command or a palette choice, and reads the result from the boxes' members and from the command
// state. Both boxes start with the same font and hatch, so a mixed state comes from what the test
// itself changed. With nothing selected, the form object stands in for the boxes.
class FormattingTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    a_ = Add<LarkFormatBox>("A");
    b_ = Add<LarkFormatBox>("B", {100, 10, 150, 30});
    for (LarkFormatBox* box : {a_, b_}) {
      // The height of -11 matters: a font of height 0 would take the form's default font on the
      // first bold command, and the weights would then depend on the settings.
      box->m_font.FromText("-11,0,0,0,400,0,0,0,0,1,2,1,34,Arial");
      box->m_nHatchStyle = 0;
    }
  }
  // A command the view gives no answer for reads as a default-constructed state. A test that must
  // tell the two apart has to call QueryDesignCommand itself.
  LarkCommandState State(PVUInt32 command) { return view_.QueryDesignCommand(command).value_or(LarkCommandState{}); }

  LarkFormatBox* a_ = nullptr;
  LarkFormatBox* b_ = nullptr;
};

PVInt32 weightOf(const CLarkOb& object) { return object.m_font.m_logFont.lfWeight; }

}  // namespace

// The second value of the state is 1 for checked, 0 for unchecked and 2 when the selected objects
// disagree.
TEST_F(FormattingTest, BoldIsCheckedAt700IndeterminateWhenTheSelectionDiffersAndTogglesEachWeight) {
  a_->m_font.m_logFont.lfWeight = 700;
  Select({a_});
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdBold), (LarkCommandState{true, 1}));
  Select({b_});
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdBold), (LarkCommandState{true, 0}));
  Select({a_, b_});
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdBold), (LarkCommandState{true, 2}));

  // Each object flips its own weight, so the mixed pair stays mixed: A goes from 700 to 400 and B
  // from 400 to 700. Setting one common weight would fail here.
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdBold);
  EXPECT_EQ(weightOf(*a_), 400);
  EXPECT_EQ(weightOf(*b_), 700);
  EXPECT_EQ(UndoSteps(), 1u) << "one step for the whole selection";
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
}

TEST_F(FormattingTest, BoldOnAFontOfNoHeightTakesTheFormsDefaultFontFirst) {
  a_->m_font.Reset();
  Select({a_});
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdBold);
  LarkLogFont expected = LarkGetSettings()->m_defaultFont.m_logFont;
  // With a default font of height 0 the comparison could no longer show that the default was
  // taken.
  ASSERT_NE(expected.lfHeight, 0);
  // The toggle applies to the font just taken over: a default of 700 becomes 400, and another
  // weight, such as 400, becomes 700.
  expected.lfWeight = expected.lfWeight == 700 ? 400 : 700;
  EXPECT_EQ(a_->m_font.m_logFont, expected);
}

TEST_F(FormattingTest, ItalicAndTheAlignmentButtons) {
  Select({a_, b_});
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdItalic);
  EXPECT_TRUE(a_->m_font.m_logFont.lfItalic && b_->m_font.m_logFont.lfItalic);
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdItalic), (LarkCommandState{true, 1}));

  view_.OnDesignCommand(CLarkFmtViewL0::kCmdCentre);
  EXPECT_EQ(a_->m_nAlign, 6);
  EXPECT_EQ(b_->m_nAlign, 6);
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdCentre), (LarkCommandState{true, 1}));
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdAlignLeft), (LarkCommandState{true, 0}));
  // Written straight to the member, past the view, and the next query still reports it: the state
  // is worked out from the objects when asked for.
  b_->m_nAlign = 2;
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdCentre), (LarkCommandState{true, 2}));
}

TEST_F(FormattingTest, LineWidthCyclesAndLeavesADottedStyleSolid) {
  a_->m_nPenStyle = 2;
  Select({a_});
  std::vector<PVInt32> widths, styles;
  // The widths run 1, 3, 5 and back to 1, so the fourth step shows the wrap. The styles are
  // collected in the same loop because the first step, from 1 to 3, is the one that must change
  // style 2 to 0.
  for (int i = 0; i < 4; ++i) {
    view_.OnDesignCommand(CLarkFmtViewL0::kCmdLineWidth);
    widths.push_back(a_->m_nPenWidth);
    styles.push_back(a_->m_nPenStyle);
  }
  EXPECT_EQ(widths, (std::vector<PVInt32>{3, 5, 1, 3}));
  EXPECT_EQ(styles.front(), 0) << "a dotted style becomes solid when the width leaves 1";
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdLineWidth), (LarkCommandState{true, 0})) << "never checked";

  // The opposite direction: moving to style 3 pulls the width back from 3 to 1. Together the two
  // rules keep these commands from leaving a broken style on a line wider than 1.
  a_->m_nPenStyle = 2;
  a_->m_nPenWidth = 3;
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdLineStyle);
  EXPECT_EQ(a_->m_nPenStyle, 3);
  EXPECT_EQ(a_->m_nPenWidth, 1) << "a broken line style takes width 1";
}

TEST_F(FormattingTest, LineWidthReachesAKindThatNamesItDifferently) {
  // B now offers its width under another property, so the command has to find the width of each
  // selected object under the name that object uses.
  b_->widthNamed27211 = true;
  Select({a_, b_});
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdLineWidth);
  EXPECT_EQ(a_->m_nPenWidth, 3);
  EXPECT_EQ(b_->m_nPenWidth, 3);
}

TEST_F(FormattingTest, FillPatternLineEndsAndStyleCycle) {
  Select({a_});
  std::vector<PVInt32> patterns;
  // Eight steps for seven values: after 5 comes 99, then 0, and the last step repeats the first.
  for (int i = 0; i < 8; ++i) {
    view_.OnDesignCommand(CLarkFmtViewL0::kCmdFillPattern);
    patterns.push_back(a_->m_nHatchStyle);
  }
  EXPECT_EQ(patterns, (std::vector<PVInt32>{1, 2, 3, 4, 5, 99, 0, 1}));
  // Four steps through four values come back to the start, 0.
  for (int i = 0; i < 4; ++i) view_.OnDesignCommand(CLarkFmtViewL0::kCmdLineEnds);
  EXPECT_EQ(a_->m_nEnds, 0) << "four values";
  // Six steps through five values end one past the start, at 1.
  for (int i = 0; i < 6; ++i) view_.OnDesignCommand(CLarkFmtViewL0::kCmdStyle);
  EXPECT_EQ(a_->m_nStyle, 1) << "five values";
}

TEST_F(FormattingTest, WithoutACurrentObjectBoldAndTheFillColourActOnTheForm) {
  CLarkViewOb& form = *view_.GetViewObject();
  form.m_font.FromText("-11,0,0,0,400,0,0,0,0,1,2,1,34,Arial");
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdBold), (LarkCommandState{true, 0}));
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdBold);
  EXPECT_EQ(form.m_font.m_logFont.lfWeight, 700);

  // A colour palette takes its value from the colour argument and leaves the index at 0. The
  // choice is also remembered as the last fill colour.
  view_.OnPaletteChoice(CLarkFmtView::kFillColourPalette, LarkRGB(1, 2, 3), 0);
  EXPECT_EQ(form.m_clrBack, LarkRGB(1, 2, 3));
  EXPECT_EQ(view_.GetLastFillColour(), LarkRGB(1, 2, 3));
  for (const PVUInt32 command :
       {CLarkFmtViewL0::kCmdLineWidth, CLarkFmtViewL0::kCmdCentre, CLarkFmtViewL0::kCmdFillPattern})
    EXPECT_FALSE(State(command).enabled) << command;
  EXPECT_EQ(weightOf(*a_), 400) << "the objects keep theirs";
}

TEST_F(FormattingTest, OutsideDesignModeNothingIsEnabled) {
  Select({a_});
  view_.ApplyMode(false);
  EXPECT_FALSE(State(CLarkFmtViewL0::kCmdBold).enabled);
  // Sent although the query says disabled: the command must check the mode itself, since a caller
  // need not have asked first.
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdBold);
  EXPECT_EQ(weightOf(*a_), 400);
}

TEST_F(FormattingTest, TheListPalettesShowTheirEntries) {
  Select({a_});
  struct Case {
    PVInt32 width;
    std::optional<PVInt32> entry;
  };
  // The entry counts from 0, so width 1 shows entry 0 and width 5 entry 4. The negative entries
  // are answers too: -2 for a width of 0 and -4 for 7, which is above the largest width in the
  // cycle.
  for (const Case& c : {Case{1, 0}, Case{5, 4}, Case{0, -2}, Case{7, -4}}) {
    a_->m_nPenWidth = c.width;
    const CLarkFmtView::PaletteState state = view_.QueryPalette(CLarkFmtView::kLineWidthPalette);
    EXPECT_EQ(state.result, 1);
    EXPECT_EQ(state.entry, c.entry) << "width " << c.width;
  }
  a_->m_nHatchStyle = 99;
  EXPECT_EQ(view_.QueryPalette(CLarkFmtView::kFillPatternPalette).entry, -2);
  a_->m_nStyle = 3;
  EXPECT_EQ(view_.QueryPalette(CLarkFmtView::kStylePalette).entry, 2);
  // A has style 3 and B style 1, so the result turns to 2 and the entry is empty, which is
  // different from the negative entries above.
  Select({a_, b_});
  b_->m_nStyle = 1;
  EXPECT_EQ(view_.QueryPalette(CLarkFmtView::kStylePalette).result, 2);
  EXPECT_FALSE(view_.QueryPalette(CLarkFmtView::kStylePalette).entry);
}

TEST_F(FormattingTest, PaletteChoicesAndDefaults) {
  Select({a_});
  // The line width palette adds one to the index, so index 2 gives width 3; the fill pattern
  // palette below stores index 4 as it is.
  view_.OnPaletteChoice(CLarkFmtView::kLineWidthPalette, 0, 2);
  EXPECT_EQ(a_->m_nPenWidth, 3);
  view_.OnPaletteChoice(CLarkFmtView::kLineWidthPalette, 0, 1001);
  EXPECT_EQ(a_->m_nPenWidth, 3) << "an index above 1000 is no choice";
  view_.OnPaletteChoice(CLarkFmtView::kFillPatternPalette, 0, 4);
  EXPECT_EQ(a_->m_nHatchStyle, 4);
  view_.OnPaletteDefault(CLarkFmtView::kFillPatternPalette);
  EXPECT_EQ(a_->m_nHatchStyle, 99);
  view_.OnPaletteChoice(CLarkFmtView::kLineColourPalette, LarkRGB(9, 9, 9), 0);
  EXPECT_EQ(a_->m_clrFore, LarkRGB(9, 9, 9));
  // The default is stored as colour -1, on the object as well as in the last line colour.
  view_.OnPaletteDefault(CLarkFmtView::kLineColourPalette);
  EXPECT_EQ(a_->m_clrFore, -1);
  EXPECT_EQ(view_.GetLastLineColour(), -1);
  EXPECT_EQ(view_.OnCustomColoursRequest(), view_.GetCustomColors());
}

TEST_F(FormattingTest, TwoColourChoicesOnTheSameSelectionMakeOneStep) {
  Select({a_, b_});
  view_.OnPaletteChoice(CLarkFmtView::kFillColourPalette, LarkRGB(255, 0, 0), 0);
  // The second choice joins the step of the first, so trying out colours on one selection does not
  // fill the undo list.
  view_.OnPaletteChoice(CLarkFmtView::kFillColourPalette, LarkRGB(0, 0, 255), 0);
  EXPECT_EQ(a_->m_clrBack, LarkRGB(0, 0, 255));
  EXPECT_EQ(b_->m_clrBack, LarkRGB(0, 0, 255));
  EXPECT_EQ(UndoSteps(), 1u);
  const CLarkFmtViewL0::ColourBoxState box = view_.QueryColourBox(true);
  EXPECT_TRUE(box.enabled);
  EXPECT_FALSE(box.indeterminate);
  EXPECT_EQ(box.colour, LarkRGB(0, 0, 255));
}

TEST_F(FormattingTest, TheFontBoxAsksForAndSetsTheCharacterFormat) {
  Select({a_, b_});
  LarkCharFormat format = view_.OnFontBoxRequest();
  EXPECT_EQ(format.mask, kLarkCfmFace | kLarkCfmCharSet | kLarkCfmSize);
  EXPECT_EQ(format.faceName, "Arial");
  EXPECT_EQ(format.height, -11);
  // The mask names the fields on which the selection agrees. Once the heights are -11 and -15 the
  // size bit drops out, while face and character set stay.
  b_->m_font.m_logFont.lfHeight = -15;
  format = view_.OnFontBoxRequest();
  EXPECT_EQ(format.mask, kLarkCfmFace | kLarkCfmCharSet) << "the sizes differ";

  // Mask bits are given for face and size, yet the 18 for pitch and family is written as well,
  // replacing the 34 from SetUp: it travels with the face.
  view_.OnFontBoxSet(LarkCharFormat{kLarkCfmFace | kLarkCfmSize, 0, -20, 0, 18, "Courier"});
  for (const LarkFormatBox* box : {a_, b_}) {
    EXPECT_EQ(box->m_font.m_logFont.lfFaceName, "Courier");
    EXPECT_EQ(box->m_font.m_logFont.lfHeight, -20);
    EXPECT_EQ(box->m_font.m_logFont.lfPitchAndFamily, 18);
  }
}

TEST_F(FormattingTest, TheRotationBoxAndTheResetRotationRule) {
  Select({a_});
  EXPECT_EQ(view_.QueryRotationBox().enabled, true);
  EXPECT_FALSE(State(CLarkFmtViewL0::kCmdResetRotation).enabled) << "not turned";
  // Resetting needs an angle to reset, so the command becomes enabled once the box is turned.
  a_->EnsureGeometry().m_dAngle = 30;
  EXPECT_TRUE(State(CLarkFmtViewL0::kCmdResetRotation).enabled);
  EXPECT_FLOAT_EQ(view_.QueryRotationBox().angle, 30.f);
  Select({a_, b_});
  EXPECT_FALSE(view_.QueryRotationBox().enabled) << "not one group";
}

TEST_F(FormattingTest, TheBoxesAndTheLayoutBarFollowTheSelectionAndTheMode) {
  EXPECT_EQ(view_.QueryZoomBox().zoom, 100);
  EXPECT_TRUE(view_.QueryZoomBox().enabled);
  EXPECT_TRUE(view_.QueryLayerBox().enabled);
  EXPECT_FALSE(State(CLarkFmtView::kCmdAlignGroup).enabled);
  // Two objects are enough to align and to order, while spacing needs a third.
  Select({a_, b_});
  EXPECT_TRUE(State(CLarkFmtView::kCmdAlignGroup).enabled);
  EXPECT_FALSE(State(CLarkFmtView::kCmdSpacingGroup).enabled) << "more than two objects";
  EXPECT_TRUE(State(CLarkFmtView::kCmdOrderGroup).enabled);
  view_.SetFormatBoxFocus(true);
  EXPECT_TRUE(view_.OnMouseActivate()) << "a click while the font box has the focus is swallowed";
}

// The real kinds offer the properties themselves.
TEST_F(FormattingTest, RealKindsTakeTheFormats) {
  auto* ellipse = Add<CCircleOb>("Ellipse1", {200, 10, 260, 60});
  auto* text = Add<CTextOb>("Text1", {200, 80, 260, 100});
  Select({ellipse});
  // The new width is compared with LarkNextLineWidth of the old one, so the test holds whatever
  // width a new ellipse starts with.
  const PVInt32 before = ellipse->m_nPenWidth;
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdLineWidth);
  EXPECT_EQ(ellipse->m_nPenWidth, LarkNextLineWidth(before));
  Select({text});
  view_.OnDesignCommand(CLarkFmtViewL0::kCmdAlignRight);
  EXPECT_EQ(State(CLarkFmtViewL0::kCmdAlignRight), (LarkCommandState{true, 1}));
}
