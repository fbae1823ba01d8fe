// The glyph buttons on a view with in-memory controls: the state bitmaps'
// square-and-equal rule, the radio group's value, index, layout and user
// selection, the check button's states, and their records and bindings.
#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkradio.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

// A picture held in the form of the size, in one colour.
void holdPicture(CExtDib& dib, PVInt32 width, PVInt32 height) {
  LarkPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.colors.assign(std::size_t(width * height), LarkRGB(200, 10, 10));
  // A failed assertion leaves this function only, so the calling test would go on with a picture
  // whose kind was not set.
  ASSERT_TRUE(dib.CreateFromPixels(pixels));
  dib.m_nKind = CExtDib::kPasted;
}

// Fixture for radio groups and check buttons whose child windows live in memory. Tests click those
// windows, then read the object's value, the windows' check marks and the view's count of value
// changes.
class GlyphButtons : public KindTest {
protected:
  CRadioRt* Radio(std::vector<CChoiceItem> items, const LarkRect& rect = {10, 10, 130, 70}) {
    auto* radio = static_cast<CRadioRt*>(view_.Adopt(static_cast<CLarkOb*>(CRadioRt::CreateObject()), "Radio", rect));
    radio->m_items.m_items = std::move(items);
    // The items must be in place before this call, since the buttons and their rectangles are made
    // from them. The change counts are cleared afterwards, so a test sees only what it causes
    // itself.
    radio->ReleaseBindings(false);
    view_.valueChanges.clear();
    return radio;
  }
  LarkMemoryChildWindow& Button(CRadioOb& radio, std::size_t i) {
    return *static_cast<LarkMemoryChildWindow*>(radio.ButtonWindow(i));
  }
  // One entry per button in item order, 1 for on. It reads the windows rather than the group's
  // value, so it shows whether the two agree.
  std::vector<int> Checks(CRadioOb& radio) {
    std::vector<int> checks;
    for (std::size_t i = 0; i < radio.ButtonCount(); ++i) checks.push_back(Button(radio, i).check);
    return checks;
  }
};

// Both pictures must be square and of the same size, and one unit is enough to fail, as with 16 by
// 16 and 16 by 15. Otherwise the glyph falls back to the standard side of 13. PrepareStateBitmaps
// makes this choice, so it has to follow a change of pictures.
TEST_F(GlyphButtons, StateBitmapsAreUsedOnlyInSquarePairsOfOneSize) {
  struct Case {
    LarkSize on, off;
    bool used;
  };
  const Case cases[] = {
      {{16, 16}, {16, 16}, true},
      {{16, 16}, {16, 15}, false},
      {{16, 16}, {20, 20}, false},
      {{20, 16}, {20, 16}, false},
  };
  for (const Case& c : cases) {
    auto check = std::unique_ptr<CCheckOb>(static_cast<CCheckOb*>(CCheckOb::CreateObject()));
    holdPicture(check->m_stateBitmaps[CBmpBtnOb::kOn], c.on.cx, c.on.cy);
    holdPicture(check->m_stateBitmaps[CBmpBtnOb::kOff], c.off.cx, c.off.cy);
    check->PrepareStateBitmaps(nullptr);
    EXPECT_EQ(check->HasStateBitmaps(), c.used) << c.on.cx << "x" << c.on.cy << " with " << c.off.cx << "x" << c.off.cy;
    EXPECT_EQ(check->GetGlyphSide(), c.used ? c.on.cx : 13);
  }
}

TEST_F(GlyphButtons, NewObjectsAndAnOnBitmapAloneDrawTheStandardGlyph) {
  auto check = std::unique_ptr<CCheckOb>(static_cast<CCheckOb*>(CCheckOb::CreateObject()));
  check->PrepareStateBitmaps(nullptr);
  EXPECT_FALSE(check->HasStateBitmaps());
  EXPECT_EQ(check->GetGlyphSide(), 13);
  holdPicture(check->m_stateBitmaps[CBmpBtnOb::kOn], 16, 16);
  check->PrepareStateBitmaps(nullptr);
  EXPECT_FALSE(check->HasStateBitmaps()) << "the off-state bitmap is still empty";
}

TEST_F(GlyphButtons, TheBitmapNameIsReadOnlyForLinkedPictures) {
  auto check = std::unique_ptr<CCheckOb>(static_cast<CCheckOb*>(CCheckOb::CreateObject()));
  for (int kind : {CExtDib::kPasted, CExtDib::kCopied}) {
    check->m_stateBitmaps[CBmpBtnOb::kOn].m_nKind = kind;
    // The file name is really stored here, yet the getter hides it because the picture's data is
    // held in the form. Setting a name through SetBitmapName turns the kind into linked, and the
    // name can be read.
    check->m_stateBitmaps[CBmpBtnOb::kOn].m_strFileName = "on.bmp";
    EXPECT_EQ(check->GetBitmapName(CBmpBtnOb::kOn), "") << "kind " << kind;
  }
  check->SetBitmapName(CBmpBtnOb::kOff, "off.bmp");
  EXPECT_EQ(check->m_stateBitmaps[CBmpBtnOb::kOff].m_nKind, CExtDib::kLinked);
  EXPECT_EQ(check->GetBitmapName(CBmpBtnOb::kOff), "off.bmp");
}

TEST_F(GlyphButtons, ANewGroupHasOneItemAndNoButtonOn) {
  auto* radio = static_cast<CRadioRt*>(view_.Adopt(static_cast<CLarkOb*>(CRadioRt::CreateObject()), "Radio", {0, 0, 1, 1}));
  // The defaults replace the 1 by 1 rectangle with 100 by 40 and supply the single item. Its value
  // is 0, but the group's value is the separate kNoValue, so no button is on.
  radio->ApplyDefaults();
  radio->ReleaseBindings(false);
  ASSERT_EQ(radio->m_items.m_items.size(), 1u);
  EXPECT_EQ(radio->m_items.m_items[0], (CChoiceItem{"RadioButton", 0}));
  EXPECT_EQ(radio->m_nValue, CRadioOb::kNoValue);
  EXPECT_EQ(radio->GetIndex(), -1);
  EXPECT_EQ(Checks(*radio), std::vector<int>{0});
  EXPECT_EQ(radio->GetDrawRect(nullptr), (LarkRect{0, 0, 100, 40}));
}

TEST_F(GlyphButtons, TheIndexSelectsAnItemsValueAndRunsOnChangeOnlyInRange) {
  CRadioRt* radio = Radio({{"Ten", 10}, {"Twenty", 20}, {"Thirty", 30}});
  radio->SetIndex(1);
  EXPECT_EQ(radio->m_nValue, 20u);
  EXPECT_EQ(Checks(*radio), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(view_.valueChanges[radio], 1);
  // Index 3 is one past the last of three items and -1 is the index of no selection. Both are
  // ignored: the value is kept and no change is reported.
  for (int outside : {3, -1}) radio->SetIndex(outside);
  EXPECT_EQ(radio->m_nValue, 20u);
  EXPECT_EQ(view_.valueChanges[radio], 1) << "indexes outside the items change nothing";
  radio->SetIndex(0);
  EXPECT_EQ(Checks(*radio), (std::vector<int>{1, 0, 0})) << "the button that was on goes off";
}

// The group stores a value, not an index, so B and C with the value 2 are both on and the index is
// that of the first match. A value without an item is refused here, because the group has windows
// to show it.
TEST_F(GlyphButtons, ItemsOfOneValueShowOnTogetherAndTheIndexIsTheFirst) {
  CRadioRt* radio = Radio({{"A", 1}, {"B", 2}, {"C", 2}});
  radio->SetValue(2);
  EXPECT_EQ(Checks(*radio), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(radio->GetIndex(), 1);
  radio->SetValue(7);
  EXPECT_EQ(radio->m_nValue, 2u) << "a value no item has leaves the selection while windows exist";
}

// The height is divided in whole numbers: 41 / 4 = 10 for each button. The last one ends at 40,
// and the one unit left over belongs to no button.
TEST_F(GlyphButtons, ButtonsShareTheHeightAndTheRestStaysEmpty) {
  CRadioRt* radio = Radio({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}, {0, 0, 80, 41});
  ASSERT_EQ(radio->m_itemRects.size(), 4u);
  EXPECT_EQ(radio->m_itemRects[0], (LarkRect{0, 0, 80, 10}));
  EXPECT_EQ(radio->m_itemRects[3], (LarkRect{0, 30, 80, 40}));
  ASSERT_EQ(radio->ButtonCount(), 4u);
  EXPECT_EQ(Button(*radio, 3).rect, (LarkRect{0, 30, 80, 40}));
  EXPECT_EQ(Button(*radio, 3).spec.kind, LarkChildKind::Button) << "owner-drawn";
  EXPECT_EQ(Button(*radio, 0).spec.style & kLarkWsGroup, 0u) << "no group bit unless the object's Group is set";
}

TEST_F(GlyphButtons, AUsersClickSelectsItsItemAndTheButtonThatIsOnDoesNothing) {
  CRadioRt* radio = Radio({{"A", 1}, {"B", 2}});
  Button(*radio, 1).UserClick();
  EXPECT_EQ(radio->m_nValue, 2u);
  EXPECT_EQ(view_.valueChanges[radio], 1);
  Button(*radio, 1).UserClick();
  EXPECT_EQ(view_.valueChanges[radio], 1) << "the button already on";
  // A notification carries a control id that the group turns into an item. An id beyond its own
  // buttons must not select anything.
  radio->OnChildNotify(PVUInt32(Button(*radio, 1).spec.controlId + 100), kLarkBnClicked);
  EXPECT_EQ(radio->m_nValue, 2u) << "an id outside the group";
}

TEST_F(GlyphButtons, RadioRecordsRoundTripAndOldRecordsReadTheirLayout) {
  CRadioRt* radio = Radio({{"A", 1}, {"B", 2}});
  radio->m_nAlignTextLeft = CRadioOb::kTextLeft;
  radio->m_nValue = 2;
  radio->m_nValueID = 40;
  holdPicture(radio->m_stateBitmaps[CBmpBtnOb::kOn], 16, 16);
  auto copy = std::unique_ptr<CRadioRt>(static_cast<CRadioRt*>(CRadioRt::CreateObject()));
  // The copy is a new object in no view, so the value, the variable's id and the picture it holds
  // come from the record.
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*radio)));
  EXPECT_EQ(copy->m_items, radio->m_items);
  EXPECT_EQ(copy->m_nAlignTextLeft, CRadioOb::kTextLeft);
  EXPECT_EQ(copy->m_nValue, 2u);
  EXPECT_EQ(copy->m_nValueID, 40);
  EXPECT_TRUE(copy->m_stateBitmaps[CBmpBtnOb::kOn] == radio->m_stateBitmaps[CBmpBtnOb::kOn]);

  // Before tags: the control record, alignment, colours, font, items, then the draw mode behind the marker.
  for (bool marked : {false, true}) {
    auto plain = std::unique_ptr<CRadioOb>(static_cast<CRadioOb*>(CRadioOb::CreateObject()));
    plain->m_items.m_items = {{"X", 5}};
    plain->m_clrBack = LarkRGB(1, 2, 3);
    CSLArchiveWriter old;
    // The qualified call writes the control's record alone, and the rest of the old layout follows
    // by hand. Its order is fixed, because these fields carry no tags that would tell them apart.
    plain->CLarkCtrl::Serialize(old);
    old.WriteUInt32(0x20);
    old.WriteUInt32(PVUInt32(plain->m_clrBack));
    old.WriteUInt32(PVUInt32(kLarkNoColor));
    plain->m_font.Serialize(old);
    plain->m_items.Serialize(old);
    if (marked) {
      old.WriteUInt32(kLarkArchiveMarker);
      old.WriteUInt32(0);
    }
    auto read = std::unique_ptr<CRadioOb>(static_cast<CRadioOb*>(CRadioOb::CreateObject()));
    ASSERT_TRUE(LoadRecord(*read, old.Bytes())) << "marked " << marked;
    EXPECT_EQ(read->m_items.m_items, plain->m_items.m_items);
    EXPECT_EQ(read->m_nAlignTextLeft, 0x20);
    EXPECT_EQ(read->m_clrBack, LarkRGB(1, 2, 3));
    // With the marker the stored mode 0 is read. Without it there is no mode in the record, and
    // the group is owner-drawn.
    EXPECT_EQ(read->m_nDrawMode, marked ? 0 : CBmpBtnOb::kOwnerDrawn);
    EXPECT_EQ(read->m_stateBitmaps[CBmpBtnOb::kOn].m_nKind, CExtDib::kNoPicture);
    EXPECT_EQ(read->m_nValue, CRadioOb::kNoValue) << "the value is not part of the group's record";
  }
}

TEST_F(GlyphButtons, TheBoundGroupFollowsItsVariableAndWritesItBack) {
  auto* level = Lend(new CVarLong, 50, 4);
  level->SetValue(20);
  CRadioRt* radio = Radio({{"Ten", 10}, {"Twenty", 20}});
  radio->m_nValueID = 50;
  radio->ResolveBindings();
  EXPECT_EQ(radio->m_nValue, 20u);
  EXPECT_EQ(Checks(*radio), (std::vector<int>{0, 1}));
  // The click changes the group's value but not yet the variable. The exchange that follows finds
  // the difference, writes 10 and returns 4, the group number given to Lend; a second exchange
  // finds nothing to write.
  Button(*radio, 0).UserClick();
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 4) << "the variable's group";
  EXPECT_EQ(level->GetLong(false), 10);
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 0) << "nothing differs now";
}

TEST_F(GlyphButtons, CheckButtonsOfTheToolStartOnAndRecordsOfTheBaseOff) {
  auto* tool = static_cast<CCheckRt*>(CCheckRt::CreateObject());
  EXPECT_EQ(tool->m_nState, 1u);
  EXPECT_EQ(tool->m_strText, "CheckButton");
  tool->m_nState = 1;
  // The base class does not store its state: it is on when written, yet the object read back is
  // off. The tool's class does store it, as the second half shows.
  auto base = std::unique_ptr<CCheckOb>(static_cast<CCheckOb*>(CCheckOb::CreateObject()));
  base->m_nState = 1;
  auto read = std::unique_ptr<CCheckOb>(static_cast<CCheckOb*>(CCheckOb::CreateObject()));
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*base)));
  EXPECT_EQ(read->m_nState, 0u);

  tool->m_nCheckStyle = CCheckOb::kThreeState;
  tool->m_nDrawMode = CBmpBtnOb::kSystemDrawn;
  tool->m_nButtonMode = 1;
  tool->m_nValueID = 7;
  tool->m_clrFore = LarkRGB(9, 9, 9);
  tool->m_strText = "&Loud";
  auto copy = std::unique_ptr<CCheckRt>(static_cast<CCheckRt*>(CCheckRt::CreateObject()));
  // A new object of this class starts on, so the state is turned off first. Otherwise the 1
  // expected after loading would prove nothing.
  copy->m_nState = 0;
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*tool)));
  EXPECT_EQ(copy->m_nState, 1u);
  EXPECT_EQ(copy->m_nCheckStyle, CCheckOb::kThreeState);
  EXPECT_EQ(copy->m_nDrawMode, CBmpBtnOb::kSystemDrawn);
  EXPECT_EQ(copy->m_nButtonMode, 1);
  EXPECT_EQ(copy->m_nValueID, 7);
  EXPECT_EQ(copy->m_clrFore, LarkRGB(9, 9, 9));
  EXPECT_EQ(copy->m_strText, "&Loud");
  // This object was never given to the view, so the test deletes it itself.
  delete tool;
}

TEST_F(GlyphButtons, ClicksCycleThreeStatesOnlyWhenTheSystemDraws) {
  for (PVInt32 mode : {CBmpBtnOb::kSystemDrawn, CBmpBtnOb::kOwnerDrawn}) {
    auto* check = static_cast<CCheckRt*>(view_.Adopt(static_cast<CLarkOb*>(CCheckRt::CreateObject()), "Check", {10, 10, 110, 34}));
    check->m_nState = 0;
    check->m_nCheckStyle = CCheckOb::kThreeState;
    check->m_nDrawMode = mode;
    // The window is made for the draw mode set above, a check box when the system draws and a
    // plain button otherwise. Setting the mode after this call would leave the wrong kind of
    // window.
    check->ReleaseBindings(false);
    EXPECT_EQ(WindowOf(*check).spec.kind, mode ? LarkChildKind::Button : LarkChildKind::CheckBox);
    std::vector<PVUInt32> states;
    for (int i = 0; i < 3; ++i) {
      WindowOf(*check).UserClick();
      states.push_back(check->m_nState);
    }
    // The three-state style counts only when the system draws: three clicks give 1, 2, 0. An
    // owner-drawn button ignores the style and gives 1, 0, 1.
    EXPECT_EQ(states, mode ? (std::vector<PVUInt32>{1, 0, 1}) : (std::vector<PVUInt32>{1, 2, 0})) << "mode " << mode;
    EXPECT_EQ(WindowOf(*check).check, int(check->m_nState));
  }
}

// The state is the value modulo 2 or 3, taken as an unsigned number. 5 modulo 2 is 1. PVUInt32(-1)
// is 4294967295, which is odd and so gives 1 with two states, and is divisible by 3 and so gives 0
// with three. A change is reported only if the state differs, so going from 2 to 2 reports none.
TEST_F(GlyphButtons, TheValueLandsOnItsRemainderByTheStateCount) {
  struct Case {
    PVInt32 mode, style;
    PVUInt32 from, value, state;
    int notified;
  };
  const Case cases[] = {
      {CBmpBtnOb::kOwnerDrawn, CCheckOb::kTwoState, 0, 5, 1, 1},
      {CBmpBtnOb::kOwnerDrawn, CCheckOb::kTwoState, 0, PVUInt32(-1), 1, 1},
      {CBmpBtnOb::kSystemDrawn, CCheckOb::kThreeState, 1, PVUInt32(-1), 0, 1},
      {CBmpBtnOb::kSystemDrawn, CCheckOb::kThreeState, 1, 0, 0, 1},
      {CBmpBtnOb::kSystemDrawn, CCheckOb::kThreeState, 2, 2, 2, 0},
  };
  for (const Case& c : cases) {
    auto* check = static_cast<CCheckRt*>(view_.Adopt(static_cast<CLarkOb*>(CCheckRt::CreateObject()), "Check", {10, 10, 110, 34}));
    check->m_nDrawMode = c.mode;
    check->m_nCheckStyle = c.style;
    check->m_nState = c.from;
    check->ReleaseBindings(false);
    view_.valueChanges.clear();
    check->SetValue(c.value);
    EXPECT_EQ(check->m_nState, c.state) << "value " << c.value;
    EXPECT_EQ(view_.valueChanges[check], c.notified) << "value " << c.value;
  }
}

// The help button takes 20 off the right side, 110 to 90. With the text on the left it takes 10
// more, which gives 80.
TEST_F(GlyphButtons, TheHelpButtonNarrowsTheCheckButton) {
  auto* check = static_cast<CCheckRt*>(view_.Adopt(static_cast<CLarkOb*>(CCheckRt::CreateObject()), "Check", {10, 10, 110, 34}));
  EXPECT_EQ(check->GetDrawRect(nullptr).right, 110);
  check->m_nButtonMode = 1;
  EXPECT_EQ(check->GetDrawRect(nullptr).right, 90);
  check->m_nAlignTextLeft = CCheckOb::kTextLeft;
  EXPECT_EQ(check->GetDrawRect(nullptr).right, 80);
}

TEST_F(GlyphButtons, TheBoundCheckButtonTakesItsVariableAndWritesItBack) {
  auto* loud = Lend(new CVarBool, 60, 8);
  auto* check = static_cast<CCheckRt*>(view_.Adopt(static_cast<CLarkOb*>(CCheckRt::CreateObject()), "Check", {10, 10, 110, 34}));
  check->m_nValueID = 60;
  check->ReleaseBindings(false);
  // The tool's button starts on, and the variable's value replaces that here. The click then turns
  // it on again, and the exchange returns 8, the group number given to Lend.
  check->ResolveBindings();
  EXPECT_EQ(check->m_nState, 0u) << "the variable overrides the tool's on";
  EXPECT_EQ(WindowOf(*check).check, 0);
  WindowOf(*check).UserClick();
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 8);
  EXPECT_TRUE(loud->GetBool(false));
}

TEST_F(GlyphButtons, TheDesignPictureDrawsEveryItemsGlyphAndText) {
  // Design mode is set before the group is created, and the picture is then drawn by the object
  // itself, with no help from its windows.
  view_.designMode = true;
  CRadioRt* radio = Radio({{"Ten", 10}, {"Twenty", 20}});
  radio->m_nValue = 20;
  LarkRecordingDC dc;
  radio->Draw(dc);
  const std::vector<std::string> ellipses = dc.CallsStartingWith("Ellipse");
  ASSERT_EQ(ellipses.size(), 3u) << "two 13-pixel circles and the dot of the item that is on";
  const LarkRect item = radio->m_itemRects[1];
  // The glyph is centred in its item's height. Two items share 60, so each is 30 high and the
  // circle starts (30 - 13) / 2 = 8 below the item's top.
  const PVInt32 top = item.top + (item.Height() - 13) / 2;
  EXPECT_EQ(ellipses[1], "Ellipse " + LarkRectText({item.left, top, item.left + 13, top + 13}));
  const std::vector<std::string> texts = dc.CallsStartingWith("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[1].find("Twenty"), std::string::npos);
}

TEST_F(GlyphButtons, ASystemDrawnCheckButtonKeepsTheHeightOfOneLine) {
  auto* check = static_cast<CCheckRt*>(view_.Adopt(static_cast<CLarkOb*>(CCheckRt::CreateObject()), "Check", {10, 10, 110, 34}));
  check->ApplyDefaults();
  const LarkFontMetrics metrics = LarkMeasureFont(check->m_font.m_logFont);
  EXPECT_EQ(check->EnsureGeometry().m_nMinHeight, metrics.height + 8);
  EXPECT_EQ(check->EnsureGeometry().m_nMinWidth, metrics.maxCharWidth + 4);
  LarkRect proposed{0, 0, 100, 60};
  // True means that the proposed rectangle may stand. False means that it was corrected in place,
  // which is why it is set afresh before the next handle is tried.
  EXPECT_TRUE(check->ConstrainTrackRect(0, proposed)) << "owner-drawn: any height";
  check->m_nDrawMode = CBmpBtnOb::kSystemDrawn;
  EXPECT_FALSE(check->ConstrainTrackRect(0, proposed));
  // The edge that is being dragged gives way and the opposite one stays put: handle 0 keeps the
  // bottom at 60, handle 6 keeps the top at 0.
  EXPECT_EQ(proposed, (LarkRect{0, 60 - (metrics.height + 8), 100, 60})) << "a top handle moves the top";
  proposed = {0, 0, 100, 60};
  EXPECT_FALSE(check->ConstrainTrackRect(6, proposed));
  EXPECT_EQ(proposed, (LarkRect{0, 0, 100, metrics.height + 8})) << "a bottom handle moves the bottom";
}

}  // namespace
