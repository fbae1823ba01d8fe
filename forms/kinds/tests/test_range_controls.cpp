// Spinners, sliders and tick scales on a view with in-memory controls: the
// up-down's steps, acceleration and buddy, the spinner's sizing and
// binding, the slider's mirror and value mapping, the tick routine, and
// their records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cmath>

namespace {

// The view comes from KindTest and is shared by all controls of one test. Where other fields must
// be in force when the window is made, a test calls Adopt itself, sets them, and then runs
// ReleaseBindings(false) and ResolveBindings.
class RangeControls : public KindTest {
protected:
  // The value ID has to be in place before the two binding calls, since ResolveBindings looks the
  // variable up through it. The rectangle's numbers are left, top, right and bottom.
  template <class T>
  T* PlaceAt(const LarkRect& rect, PVInt32 valueId = 0) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
    // Kinds without an m_nValueID member compile too: the requires-expression drops the assignment
    // for them, and a valueId passed for such a kind has no effect.
    if constexpr (requires { made->m_nValueID; }) made->m_nValueID = valueId;
    made->ReleaseBindings(false);
    made->ResolveBindings();
    view_.valueChanges.clear();
    return made;
  }
};

// The unscaled table steps by 1 at once, by 5 after two seconds and by 20 after five. Factor 5
// turns the steps into 5, 25 and 100, while the seconds stay as they are.
TEST_F(RangeControls, TheAccelerationFactorMultipliesEveryStep) {
  for (PVInt32 factor : {1, 5}) {
    auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32});
    spinner->m_nIncrAccelerator = factor;
    spinner->CreateControl(0, 0);
    const std::vector<LarkUpDownAccel> expected = {{0, PVUInt32(factor)}, {2, 5u * PVUInt32(factor)}, {5, 20u * PVUInt32(factor)}};
    EXPECT_EQ(spinner->GetUpDown()->State().GetAccel(), expected) << "factor " << factor;
  }
  auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32});
  spinner->m_nIncrAccelerator = 5;
  spinner->m_nWrapAround = 0;
  spinner->CreateControl(0, 0);
  LarkMemoryChildWindow& window = WindowOf(*spinner);
  window.UserStep(+1);
  EXPECT_EQ(window.upDown.state.GetPos(), 5);
  // The second argument is the time held: 2.5 seconds have passed the entry at 2 but not the one
  // at 5, so 25 is added to position 5.
  window.UserStep(+1, 2.5);
  EXPECT_EQ(window.upDown.state.GetPos(), 30) << "after two seconds held: 5 x 5";
  // Six seconds pick the last entry, 5 x 20 = 100. From 30 that would reach 130, so the position
  // is held at 100, the end when no maximum is bound.
  window.UserStep(+1, 6);
  EXPECT_EQ(window.upDown.state.GetPos(), 100) << "stops at the end without wrapping";
}

TEST_F(RangeControls, AWrappingUpDownGoesRoundAndRangesAreFull32BitValues) {
  LarkUpDownState state;
  state.SetWrap(true);
  state.SetRange(-100000, 100000);
  state.SetPos(70000);
  EXPECT_EQ(state.GetPos(), 70000) << "no 16-bit cut";
  state.SetPos(100000);
  EXPECT_TRUE(state.Step(+1, 0));
  EXPECT_EQ(state.GetPos(), -100000);
  EXPECT_TRUE(state.Step(-1, 0));
  EXPECT_EQ(state.GetPos(), 100000);
  // The minimum is 10 and the maximum 0 here. Up still means towards the maximum, so 5 becomes 4.
  state.SetRange(10, 0);
  state.SetPos(5);
  state.Step(+1, 0);
  EXPECT_EQ(state.GetPos(), 4) << "a range that runs backwards steps down on the up arrow";
  PVInt32 read = 0;
  EXPECT_FALSE(state.ReadBuddyText("abc", read));
  EXPECT_TRUE(state.SetBase(16));
  EXPECT_FALSE(state.SetBase(8));
  EXPECT_TRUE(state.ReadBuddyText("0x1F", read));
  EXPECT_EQ(read, 31);
}

// The buddy is the control adopted just before the spinner, so the edit has to come first. The
// spinner avoids PlaceAt to have its buddy and base fields set when ReleaseBindings makes the
// window.
TEST_F(RangeControls, TheSpinnerWritesItsPositionIntoTheEditBeforeIt) {
  auto* edit = PlaceAt<CEditCtrlOb>({10, 10, 60, 32});
  auto* spinner = static_cast<CSpinnerRt*>(view_.Adopt(static_cast<CLarkOb*>(CSpinnerRt::CreateObject()), "Ob", {60, 10, 73, 32}));
  spinner->m_nEditBuddy = CSpinnerOb::kBuddy;
  spinner->m_nDecimalBase = 16;
  spinner->ReleaseBindings(false);
  LarkMemoryChildWindow& buddy = WindowOf(*edit);
  LarkMemoryChildWindow& arrows = WindowOf(*spinner);
  ASSERT_EQ(arrows.upDown.GetBuddy(), &buddy);
  EXPECT_EQ(buddy.text, "0x0");
  arrows.UserStep(+1);
  EXPECT_EQ(buddy.text, "0x1");
  // Replaces the text while the up-down's own position is still 1. The step reads the buddy first:
  // 0x20 is 32, plus 1 is 33, shown as 0x21. Counting from the own position would give 0x2.
  buddy.text = "0x20";
  arrows.UserStep(+1);
  EXPECT_EQ(buddy.text, "0x21") << "the number typed into the buddy counts";
  EXPECT_EQ(arrows.notified.back(), kLarkUdnDeltaPos);

  auto* alone = PlaceAt<CSpinnerRt>({80, 10, 93, 32});
  EXPECT_EQ(WindowOf(*alone).upDown.GetBuddy(), nullptr) << "no buddy asked for";
}

TEST_F(RangeControls, TheBuddyIsFoundWhenTheFormMakesItsWindowAfterTheSpinners) {
  // A running form registers its objects last first: the spinner's window is made before the edit's.
  auto* edit = static_cast<CEditCtrlOb*>(view_.Adopt(static_cast<CLarkOb*>(CEditCtrlOb::CreateObject()), "Ob", {10, 10, 60, 32}));
  auto* spinner = static_cast<CSpinnerRt*>(view_.Adopt(static_cast<CLarkOb*>(CSpinnerRt::CreateObject()), "Ob", {60, 10, 73, 32}));
  auto* count = Lend(new CVarLong, 72, 2);
  count->SetValue(12);
  spinner->m_nValueID = 72;
  spinner->m_nEditBuddy = CSpinnerOb::kBuddy;
  // The spinner's window is made while the edit has none, so there is no buddy to link yet. The
  // link is made up for later, which is why the first check follows both ResolveBindings calls.
  // The edit has no value ID, so its text comes through the buddy link.
  spinner->ReleaseBindings(false);
  edit->ReleaseBindings(false);
  spinner->ResolveBindings();
  edit->ResolveBindings();
  EXPECT_EQ(WindowOf(*edit).text, "12");
  WindowOf(*spinner).UserStep(+1);
  EXPECT_EQ(WindowOf(*edit).text, "13");
  edit->ReleaseBindings(false);  // the edit's window made again
  spinner->ResolveBindings();
  // The step to 13 was not saved, so the variable still holds 12. Resolving the spinner again
  // drops the step and writes 12 into the new window, and the step down then gives 11.
  EXPECT_EQ(WindowOf(*edit).text, "12") << "the new window is the buddy, showing the variable again";
  WindowOf(*spinner).UserStep(-1);
  EXPECT_EQ(WindowOf(*edit).text, "11");
}

TEST_F(RangeControls, TheSpinnerFollowsItsVariableAndWritesTheUsersSteps) {
  // Lend registers the variable under an ID, which m_nValueID refers to, and with a group, which
  // ResolveIfUnset returns when it has written the variable.
  auto* count = Lend(new CVarLong, 70, 2);
  count->SetValue(40);
  auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32}, 70);
  spinner->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "50");
  spinner->ResolveBindings();
  LarkMemoryChildWindow& window = WindowOf(*spinner);
  EXPECT_EQ(window.upDown.state.GetPos(), 40);
  EXPECT_EQ(window.upDown.state.GetMaximum(), 50);
  window.UserStep(+1);
  // The step to 41 is in the up-down and has to be written to the variable by ResolveIfUnset. The
  // first call writes it and returns group 2; the second finds nothing new and returns 0.
  int save = 1;
  EXPECT_EQ(spinner->ResolveIfUnset(&save), 2) << "the variable's group";
  EXPECT_EQ(count->GetLong(false), 41);
  EXPECT_EQ(spinner->ResolveIfUnset(&save), 0) << "nothing new to write";
}

TEST_F(RangeControls, TheSpinnersRangeAndPositionKeepTheir32Bits) {
  auto* count = Lend(new CVarLong, 71, 2);
  count->SetValue(70000);
  auto* spinner = static_cast<CSpinnerRt*>(view_.Adopt(static_cast<CLarkOb*>(CSpinnerRt::CreateObject()), "Ob", {10, 10, 23, 32}));
  spinner->m_nValueID = 71;
  spinner->m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "-100000");
  spinner->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "100000");
  spinner->ReleaseBindings(false);
  spinner->ResolveBindings();
  LarkMemoryChildWindow& window = WindowOf(*spinner);
  EXPECT_EQ(window.upDown.state.GetMinimum(), -100000);
  EXPECT_EQ(window.upDown.state.GetMaximum(), 100000);
  EXPECT_EQ(window.upDown.state.GetPos(), 70000) << "not cut to 16 bits (4464)";
  window.UserStep(-1);
  int save = 1;
  spinner->ResolveIfUnset(&save);
  EXPECT_EQ(count->GetLong(false), 69999);
}

TEST_F(RangeControls, TheSpinnersPictureIsTwoRaisedHalvesWithTheirArrows) {
  struct Case {
    PVInt32 orientation;
    LarkRect rect;
    // Upright, the halves are 11 high and drawn 12 x 10. The arrow's box starts at (12 - 6) / 2 =
    // 3 across and (10 - 3) / 2 = 3 down, cut from 3.5; the lower half adds 11. Lying, the box
    // starts at (12 - 3) / 2 = 4 across, and the right half adds 13.
    std::vector<std::string> arrows;
  };
  // Each half less 1 at its right and bottom, the arrow's 6 x 3 (3 x 6) box centred in it.
  const Case cases[] = {
      {0, {0, 0, 13, 22}, {"Polygon 6,3 3,6 9,6", "Polygon 6,17 3,14 9,14"}},
      {CSpinnerOb::kHorizontal, {0, 0, 26, 13}, {"Polygon 4,6 7,3 7,9", "Polygon 20,6 17,3 17,9"}},
  };
  for (const Case& c : cases) {
    auto spinner = std::unique_ptr<CSpinnerOb>(static_cast<CSpinnerOb*>(CSpinnerOb::CreateObject()));
    spinner->SetRect(c.rect);
    spinner->m_nOrientation = c.orientation;
    LarkRecordingDC dc;
    spinner->DrawPlaceholder(dc);
    EXPECT_EQ(dc.CallsStartingWith("Polygon"), c.arrows) << c.orientation;
  }
}

// ConstrainTrackRect corrects the dragged rectangle in place. It returns false when it had to
// change the width and true when the rectangle can stay as it is; the height is left to the user.
TEST_F(RangeControls, AVerticalSpinnerKeepsItsWidthOnEveryHandle) {
  auto spinner = std::unique_ptr<CSpinnerOb>(static_cast<CSpinnerOb*>(CSpinnerOb::CreateObject()));
  spinner->ApplyDefaults();
  EXPECT_EQ(spinner->GetDrawRect(nullptr), (LarkRect{0, 0, 13, 22}));
  struct Case {
    // Handles 0 and 7 move the left edge, so left becomes right - 13: dragged to -20 with right at
    // 13, it returns to 0. Handles 2 and 5 move the right edge, so right becomes left + 13.
    int handle;
    LarkRect proposed, kept;
  };
  for (const Case& c : {Case{7, {-20, 0, 13, 22}, {0, 0, 13, 22}}, Case{5, {0, 0, 40, 22}, {0, 0, 13, 22}},
                        Case{0, {5, 5, 13, 22}, {0, 5, 13, 22}}, Case{2, {0, 0, 30, 40}, {0, 0, 13, 40}}}) {
    LarkRect rect = c.proposed;
    EXPECT_FALSE(spinner->ConstrainTrackRect(c.handle, rect)) << c.handle;
    EXPECT_EQ(rect, c.kept) << c.handle;
  }
  LarkRect exact{0, 0, 13, 50};
  EXPECT_TRUE(spinner->ConstrainTrackRect(6, exact));
  spinner->m_nOrientation = CSpinnerOb::kHorizontal;
  LarkRect wide{0, 0, 60, 13};
  EXPECT_TRUE(spinner->ConstrainTrackRect(5, wide)) << "a horizontal spinner takes any width";
}

// A vertical trackbar has its lowest position at the top, so the slider hands it 100 - position
// and mirrors what it reads: 20 goes out as 80, and a drag to 70 comes back as 30.
TEST_F(RangeControls, AVerticalSliderShowsItsPositionMirrored) {
  auto* slider = static_cast<CSliderOb*>(view_.Adopt(static_cast<CLarkOb*>(CSliderOb::CreateObject()), "Ob", {10, 10, 40, 110}));
  slider->m_nOrientation = CSliderOb::kVertical;
  slider->m_nPosition = 20;
  slider->ReleaseBindings(false);
  LarkMemoryChildWindow& window = WindowOf(*slider);
  EXPECT_EQ(window.trackbar.position, 80);
  EXPECT_EQ(slider->ControlPosition(), 20);
  window.UserDrag(70);
  EXPECT_EQ(slider->m_nPosition, 30);
  EXPECT_EQ(view_.valueChanges[slider], 1) << "the view hears of the move";
  window.UserDrag(70);
  EXPECT_EQ(view_.valueChanges[slider], 1) << "no move, no change";
}

// Positions run from 0 to 100 between the two equations. The value 12.34 gives (12.34 - 10) / (20
// - 10) x 100 = 23.4, so position 23; position 50 gives 10 + 50 / 100 x 10 = 15.
TEST_F(RangeControls, TheSliderMapsPositionsOntoItsEquations) {
  auto* level = Lend(new CVarDouble, 80, 4);
  auto* shown = Lend(new CVarDouble, 81, 4);
  level->SetValue(12.34);
  auto* slider = static_cast<CSliderRt*>(view_.Adopt(static_cast<CLarkOb*>(CSliderRt::CreateObject()), "Ob", {10, 10, 110, 40}));
  slider->m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "10");
  slider->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "20");
  slider->m_nValueID = 80;
  slider->m_nDisplayID = 81;
  slider->ReleaseBindings(false);
  slider->ResolveBindings();
  LarkMemoryChildWindow& window = WindowOf(*slider);
  EXPECT_EQ(window.trackbar.position, 23) << "12.34 moves the thumb to 23";
  // The display gets the exact value; worked back from position 23 it would be 12.3.
  EXPECT_DOUBLE_EQ(shown->GetDouble(false), 12.34) << "the display variable shows the value";
  EXPECT_EQ(window.trackbar.GetTicFreq(), 10);
  window.UserDrag(50);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 15.0);
  EXPECT_DOUBLE_EQ(shown->GetDouble(false), 15.0);
  int save = 1;
  EXPECT_EQ(slider->ResolveIfUnset(&save), 4);
  EXPECT_DOUBLE_EQ(level->GetDouble(false), 15.0);

  // This slider is not adopted by the view, so it has no window: SetValue leaves the default
  // position 50 alone, and GetValue returns 0.
  auto unplaced = std::unique_ptr<CSliderRt>(static_cast<CSliderRt*>(CSliderRt::CreateObject()));
  unplaced->SetValue(15.0);
  EXPECT_EQ(unplaced->m_nPosition, 50) << "without a control setting the value does nothing";
  EXPECT_DOUBLE_EQ(unplaced->GetValue(), 0.0);

  // Equal equations: every position is MinimumEq, every value Minimum.
  slider->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "10");
  // The equations are read at the call, so the constant set just before counts without another
  // ResolveBindings: 10 + 77 / 100 x 0 = 10.
  EXPECT_DOUBLE_EQ(slider->PositionToValue(77), 10.0);
  // With an empty range the mapping would divide 2 by 0; position 0 is returned instead.
  EXPECT_EQ(slider->ValueToPosition(12.0), 0);
  slider->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "1e-300");
  slider->m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "0");
  // The quotient 1e300 / 1e-300 exceeds the largest double and becomes infinity. Converting that
  // to an integer is undefined in C++, so the limit has to be applied before the conversion.
  EXPECT_EQ(slider->ValueToPosition(1e300), INT32_MAX) << "a position beyond every integer is held at the end";
}

// The field counts intervals, whereas the trackbar takes units per tick, so the 100 units are
// divided by it. Zero cannot be a divisor; taken as 1 it gives 100, one interval with a line at
// each end.
TEST_F(RangeControls, ATickFrequencyBelowOneCountsAsOne) {
  auto* slider = static_cast<CSliderOb*>(view_.Adopt(static_cast<CLarkOb*>(CSliderOb::CreateObject()), "Ob", {10, 10, 110, 40}));
  slider->m_nTickFrequency = 0;
  slider->ReleaseBindings(false);
  EXPECT_EQ(WindowOf(*slider).trackbar.GetTicFreq(), 100);
  slider->m_nAutoTicks = CSliderOb::kTicksShown;
  view_.designMode = true;
  LarkRecordingDC dc;
  slider->DrawPlaceholder(dc);
  EXPECT_EQ(dc.CallsStartingWith("MoveTo").size(), 4u) << "two rows of two lines";
}

TEST_F(RangeControls, TheSlidersPictureMirrorsTheThumbOfAVerticalSlider) {
  struct Case {
    PVInt32 orientation;
    LarkRect rect;
    const char* thumb;
  };
  // The channel runs 8 units in from the ends; the thumb's offset is (84 - 11) x share, rounded.
  for (const Case& c : {Case{0, {0, 0, 100, 30}, "FillRect 45,4,56,26 "}, Case{CSliderOb::kVertical, {0, 0, 30, 100}, "FillRect 4,66,26,77 "}}) {
    auto slider = std::unique_ptr<CSliderOb>(static_cast<CSliderOb*>(CSliderOb::CreateObject()));
    slider->SetRect(c.rect);
    slider->m_nOrientation = c.orientation;
    // The thumb can travel 73 units. Horizontally 73 x 0.5 = 36.5 rounds to 37, so it starts at 8
    // + 37 = 45 and ends 11 units on, at 56. Vertically position 20 is drawn as 80: 73 x 0.8 =
    // 58.4 gives 58, hence 66 to 77.
    slider->m_nPosition = c.orientation ? 20 : 50;
    LarkRecordingDC dc;
    slider->DrawPlaceholder(dc);
    EXPECT_EQ(dc.CallsStartingWith(c.thumb).size(), 1u) << c.thumb;
  }
}

// There is one line more than there are intervals. Lines lie one unit before their division, as 10
// + 100 - 1 = 109 and 10 + 10 - 1 = 19; the first line of a scale with several intervals is the
// exception.
TEST_F(RangeControls, TheTickRoutineSpacesItsLinesAndShortensTheInnerOnes) {
  LarkRecordingDC one;
  LarkDrawTicks(one, {10, 0, 110, 8}, 0, 1, 0);
  EXPECT_EQ(one.CallsStartingWith("MoveTo"), (std::vector<std::string>{"MoveTo 9,0", "MoveTo 109,0"}))
      << "with one interval the first line lies one unit before the edge";
  LarkRecordingDC ten;
  LarkDrawTicks(ten, {10, 0, 110, 8}, 1, 10, 0);
  const std::vector<std::string> moves = ten.CallsStartingWith("MoveTo");
  ASSERT_EQ(moves.size(), 11u);
  EXPECT_EQ(moves.front(), "MoveTo 10,0") << "on the edge with more intervals";
  EXPECT_EQ(ten.CallsStartingWith("LineTo")[1], "LineTo 19,7") << "inner lines shortened at the bottom for side 1";
  LarkRecordingDC upright;
  LarkDrawTicks(upright, {0, 0, 8, 50}, 0, 5, 0);
  // Five intervals in 50 units put the first inner line at 10 - 1 = 9. It starts at 1 instead of
  // 0, so side 0 shortens it at the left end.
  EXPECT_EQ(upright.CallsStartingWith("MoveTo")[1], "MoveTo 1,9") << "a tall rectangle gets horizontal lines";
  LarkRecordingDC none;
  LarkDrawTicks(none, {0, 0, 100, 8}, 0, 0, 0);
  EXPECT_EQ(none.CallsStartingWith("MoveTo").size(), 2u) << "no intervals count as one";
  auto scale = std::unique_ptr<CTicksOb>(static_cast<CTicksOb*>(CTicksOb::CreateObject()));
  scale->SetRect({0, 0, 100, 8});
  scale->m_nTickCount = -3;
  LarkRecordingDC drawn;
  scale->Draw(drawn);
  EXPECT_EQ(drawn.CallsStartingWith("MoveTo").size(), 2u) << "a tick scale of fewer than one interval has one";
}

TEST_F(RangeControls, RecordsKeepTheFieldsAndAnOldSliderKeepsNoDisplay) {
  auto spinner = std::unique_ptr<CSpinnerRt>(static_cast<CSpinnerRt*>(CSpinnerRt::CreateObject()));
  spinner->m_nOrientation = CSpinnerOb::kHorizontal;
  spinner->m_nWrapAround = 0;
  spinner->m_nEditBuddy = CSpinnerOb::kBuddy;
  spinner->m_nDecimalBase = 16;
  spinner->m_nIncrAccelerator = 7;
  spinner->m_nAccelerator = 'S';
  spinner->m_nValueID = 12;
  spinner->m_nHotSpot = 1;
  spinner->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "250");
  auto spinnerBack = std::unique_ptr<CSpinnerRt>(static_cast<CSpinnerRt*>(CSpinnerRt::CreateObject()));
  ASSERT_TRUE(LoadRecord(*spinnerBack, StoredRecord(*spinner)));
  EXPECT_EQ(spinnerBack->m_nOrientation, CSpinnerOb::kHorizontal);
  EXPECT_EQ(spinnerBack->m_nWrapAround, 0);
  EXPECT_EQ(spinnerBack->m_nEditBuddy, CSpinnerOb::kBuddy);
  EXPECT_EQ(spinnerBack->m_nDecimalBase, 16);
  EXPECT_EQ(spinnerBack->m_nIncrAccelerator, 7);
  EXPECT_EQ(spinnerBack->m_nAccelerator, 'S');
  EXPECT_EQ(spinnerBack->m_nValueID, 12);
  EXPECT_EQ(spinnerBack->m_nHotSpot, 1);
  EXPECT_EQ(spinnerBack->m_bindMaximumEq.m_strText, "250");

  auto slider = std::unique_ptr<CSliderRt>(static_cast<CSliderRt*>(CSliderRt::CreateObject()));
  slider->m_nOrientation = CSliderOb::kVertical;
  slider->m_nTickStyle = CSliderOb::kTicksTop;
  slider->m_nAutoTicks = CSliderOb::kTicksShown;
  slider->m_nPosition = 33;
  slider->m_nTickFrequency = 4;
  slider->m_nDisplayID = 9;
  auto sliderBack = std::unique_ptr<CSliderRt>(static_cast<CSliderRt*>(CSliderRt::CreateObject()));
  ASSERT_TRUE(LoadRecord(*sliderBack, StoredRecord(*slider)));
  EXPECT_EQ(sliderBack->m_nOrientation, CSliderOb::kVertical);
  EXPECT_EQ(sliderBack->m_nTickStyle, CSliderOb::kTicksTop);
  EXPECT_EQ(sliderBack->m_nAutoTicks, CSliderOb::kTicksShown);
  EXPECT_EQ(sliderBack->m_nPosition, 33);
  EXPECT_EQ(sliderBack->m_nTickFrequency, 4);
  EXPECT_EQ(sliderBack->m_nDisplayID, 9);

  // A run-time section of version 0 ends before DisplayID.
  CSLArchiveWriter old;
  // The qualified call skips virtual dispatch, so the CSliderOb part alone is written and the
  // CSliderRt section can be put together by hand, in the order it is read.
  static_cast<CSliderOb&>(*slider).CSliderOb::Serialize(old);
  CLarkSectionTag(old, "CSliderRt", 0).WriteTag();
  old.WriteUInt32(0);
  // The second number of the section is the value ID. No display ID is written, so the loaded
  // object has 0 there although the slider used here has 9.
  old.WriteUInt32(5);
  slider->m_bindMinimumEq.Serialize(old);
  slider->m_bindMaximumEq.Serialize(old);
  auto version0 = std::unique_ptr<CSliderRt>(static_cast<CSliderRt*>(CSliderRt::CreateObject()));
  ASSERT_TRUE(LoadRecord(*version0, old.Bytes()));
  EXPECT_EQ(version0->m_nValueID, 5);
  EXPECT_EQ(version0->m_nDisplayID, 0);

  auto ticks = std::unique_ptr<CTicksOb>(static_cast<CTicksOb*>(CTicksOb::CreateObject()));
  ticks->m_nTickSide = 1;
  ticks->m_nTickCount = 4;
  auto ticksBack = std::unique_ptr<CTicksOb>(static_cast<CTicksOb*>(CTicksOb::CreateObject()));
  ASSERT_TRUE(LoadRecord(*ticksBack, StoredRecord(*ticks)));
  EXPECT_EQ(ticksBack->m_nTickSide, 1);
  EXPECT_EQ(ticksBack->m_nTickCount, 4);
}

}  // namespace

namespace {

// Returns the IDs of the list's last items in list order. A shorter list comes back whole: without
// the min, the iterator would move before its beginning.
std::vector<PVUInt32> lastIds(CLarkOb& object, std::size_t last) {
  CPropList list;
  object.BuildPropList(list, false);
  std::vector<PVUInt32> ids;
  for (const auto& item : list) ids.push_back(item->m_nPropId);
  return std::vector<PVUInt32>(ids.end() - std::ptrdiff_t(std::min(last, ids.size())), ids.end());
}

// Comparing the tail leaves the items ahead of it open. Order counts: the spinner closes with
// 27184, 27187 and 27188, while the slider puts 27305 after the same three.
TEST_F(RangeControls, PropertyListsEndWithTheKindsOwnItemsInOrder) {
  auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32});
  EXPECT_EQ(lastIds(*spinner, 9), (std::vector<PVUInt32>{27235, 27296, 27310, 27308, 27309, 27311, 27184, 27187, 27188}));
  auto* slider = PlaceAt<CSliderRt>({10, 40, 110, 70});
  EXPECT_EQ(lastIds(*slider, 9), (std::vector<PVUInt32>{27235, 27296, 27299, 27303, 27304, 27184, 27187, 27188, 27305}));
  auto ticks = std::unique_ptr<CTicksOb>(static_cast<CTicksOb*>(CTicksOb::CreateObject()));
  EXPECT_EQ(lastIds(*ticks, 2), (std::vector<PVUInt32>{27299, 27304}));
}

}  // namespace

namespace {

// The limits belong to the object that creates the item, not to the ID: 27304 runs from 2 to 100
// on a slider but from 1 to 10 on a tick scale.
TEST_F(RangeControls, TheNumberItemsKeepTheirLimits) {
  auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32});
  auto* slider = PlaceAt<CSliderRt>({10, 40, 110, 70});
  auto ticks = std::unique_ptr<CTicksOb>(static_cast<CTicksOb*>(CTicksOb::CreateObject()));
  struct Case {
    CLarkOb* object;
    PVUInt32 id;
    PVInt32 minimum, maximum;
  };
  for (const Case& c : {Case{spinner, 27311, 1, 1000}, Case{slider, 27304, 2, 100}, Case{ticks.get(), 27304, 1, 10}}) {
    std::unique_ptr<CPropOb> item = c.object->CreatePropItem(c.id, false);
    auto* number = dynamic_cast<CPropInt*>(item.get());
    ASSERT_TRUE(number) << c.id;
    EXPECT_EQ(number->m_min, c.minimum) << c.id;
    EXPECT_EQ(number->m_max, c.maximum) << c.id;
    EXPECT_FALSE(number->IsInRange(c.minimum - 1)) << c.id;
    EXPECT_FALSE(number->IsInRange(c.maximum + 1)) << c.id;
  }
}

// BuildHotSpots is run again once m_nHotSpot has changed, to bring the list up to date. The
// slider's drawing rectangle gives way as well: 130 - 25 = 105.
TEST_F(RangeControls, TheHelpHotSpotSitsAtTheRightAndTheSliderLeavesItRoom) {
  auto* spinner = PlaceAt<CSpinnerRt>({10, 10, 23, 32});
  auto* slider = PlaceAt<CSliderRt>({30, 10, 130, 40});
  for (CLarkOb* object : {static_cast<CLarkOb*>(spinner), static_cast<CLarkOb*>(slider)}) {
    object->BuildHotSpots();
    EXPECT_EQ(object->GetHotSpots()->GetCount(), 0u);
  }
  EXPECT_EQ(slider->GetDrawRect(nullptr).right, 130);
  spinner->m_nHotSpot = slider->m_nHotSpot = 1;
  for (CLarkOb* object : {static_cast<CLarkOb*>(spinner), static_cast<CLarkOb*>(slider)}) {
    object->BuildHotSpots();
    ASSERT_EQ(object->GetHotSpots()->GetCount(), 1u);
    EXPECT_EQ((*object->GetHotSpots())[0].GetId(), 27932);
  }
  EXPECT_EQ(slider->GetDrawRect(nullptr).right, 105) << "25 units for the help button";
}

}  // namespace
