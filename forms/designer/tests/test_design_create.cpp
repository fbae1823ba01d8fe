// Drawing new objects with a tool: a click, small and thin drags, the tool
// going back to Select, default names, the list position, the page, the
// consent of groups to a delete, and the repair of clashing names.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkradio.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

namespace {

// Checks what the design view makes of a press with a tool and of direct calls to CreateObjectAt,
// AddObject and DeleteObjectAt. The fixture binds tool numbers to kinds and starts with snapping
// off; Draw prepares a drag, presses the button and hands back the object that became current. The
// tests then read shared state: the object list, whose index 0 is the front, the current object
// and the tool held by the frame.
constexpr PVUInt32 kCreateButtonTool = 60454;
constexpr PVUInt32 kCreateControlTool = 60453;
constexpr PVInt32 kCreateSnap = 4;

LarkRect createdRect(const CLarkOb* object) {
  LarkRect rect;
  object->GetRect(rect);
  return rect;
}

// The user's answer to the duplicate-name question.
class AnsweringUI : public PVHeadlessUserInterface {
public:
  AnsweringUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // The base call keeps the text and style for shown(), which the tests read; its own return
    // value is dropped in favour of answer.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer;
  }
  int answer = pvid::kYes;
};

class DesignCreateTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.RegisterKind(kCreateButtonTool, LarkTestBox::kClass);
    view_.RegisterKind(kCreateControlTool, LarkTestControl::kClass);
    // The shift binds before the or, so 8 stands in both the low and the high half: 8 + 524288 =
    // 524296, a step of 8 on both axes.
    view_.SetGridStep(8 | 8 << 16);
    view_.SetGridOptions(0);
  }
  // A press with the tool at the point, the drag through the points (none: a click).
  CLarkOb* Draw(PVUInt32 tool, LarkPoint press, std::vector<LarkPoint> through = {}) {
    frame_.tool = tool;
    // The drag must be ready before the press: the objects are counted as soon as OnLButtonDown
    // returns, so the whole tracking has to happen inside that call.
    FeedDrag(press, std::move(through));
    const std::size_t before = view_.Objects().GetCount();
    view_.OnLButtonDown(0, press);
    // Without a larger count the current object could be an older one, so the answer is null.
    return view_.Objects().GetCount() > before ? view_.GetCurrentObject() : nullptr;
  }
};

TEST_F(DesignCreateTest, AClickMakesTheDefaultSizeCentredAndSnappedNeverNegative) {
  view_.SetGridOptions(kCreateSnap);
  CLarkOb* button = Draw(kCreateButtonTool, {100, 100});
  ASSERT_NE(button, nullptr);
  // 100 - 25 = 75 goes down to 72, the grid line at 9 * 8. The right edge, 72 + 50 = 122, is no
  // multiple of 8: the position snaps, the size stays.
  EXPECT_EQ(createdRect(button), (LarkRect{72, 72, 122, 122})) << "50 by 50 about the click, on the 8-unit grid";
  EXPECT_EQ(frame_.tool, ILarkDesignFrame::kCmdSelectTool) << "the tool goes back to Select";
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoAdd);

  CLarkOb* corner = Draw(kCreateButtonTool, {10, 10});
  ASSERT_NE(corner, nullptr);
  // 10 - 25 = -15 is held at 0 on both axes, and the full 50 by 50 is kept.
  EXPECT_EQ(createdRect(corner), (LarkRect{0, 0, 50, 50})) << "near the top-left: 0, not negative";
}

TEST_F(DesignCreateTest, ADragTooSmallBothWaysTakesTheDefaultSizeAThinOneKeepsItsRectangle) {
  CLarkOb* small = Draw(kCreateButtonTool, {100, 100}, {{103, 103}, {105, 105}});
  ASSERT_NE(small, nullptr);
  // The drag is 5 by 5, so it counts as a click. The box is centred on the press, 100 - 25 = 75,
  // not on the release at 105, which would give 80.
  EXPECT_EQ(createdRect(small), (LarkRect{75, 75, 125, 125}));
  CLarkOb* thin = Draw(kCreateButtonTool, {200, 100}, {{203, 120}, {205, 140}});
  ASSERT_NE(thin, nullptr);
  EXPECT_EQ(createdRect(thin), (LarkRect{200, 100, 205, 140}));
  CLarkOb* backwards = Draw(kCreateButtonTool, {300, 140}, {{280, 120}, {260, 100}});
  ASSERT_NE(backwards, nullptr);
  EXPECT_EQ(createdRect(backwards), (LarkRect{260, 100, 300, 140})) << "a drag up and left is made normal";
}

TEST_F(DesignCreateTest, ACancelledDragMakesNothingAndAnUnknownToolKeepsTheTool) {
  frame_.tool = kCreateButtonTool;
  window_.drag = [](CLarkTracker& tracker) {
    tracker.OnMouseMove({150, 150});
    tracker.OnCancel();
  };
  view_.OnLButtonDown(0, {100, 100});
  EXPECT_EQ(view_.Objects().GetCount(), 0u);
  EXPECT_EQ(frame_.tool, ILarkDesignFrame::kCmdSelectTool);

  frame_.tool = 60999;
  // The fixture registers no kind for 60999. A cancelled drag resets the tool, but here creation
  // is refused before that.
  EXPECT_FALSE(view_.CreateObjectAt({10, 10}, 60999, false));
  EXPECT_EQ(frame_.tool, 60999u) << "no kind, no attempt: the tool stays";
}

TEST_F(DesignCreateTest, DefaultNamesCountOnAfterADelete) {
  std::vector<CLarkOb*> made;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(view_.CreateObjectAt({100 + 60 * i, 100}, kCreateButtonTool, true));
    made.push_back(view_.GetCurrentObject());
  }
  // Cutting the last character leaves the kind's base name; this works because the first number
  // has one digit.
  const std::string base = made[0]->m_strName.substr(0, made[0]->m_strName.size() - 1);
  EXPECT_EQ(made[0]->m_strName, base + "1");
  EXPECT_EQ(made[1]->m_strName, base + "2");
  EXPECT_EQ(made[2]->m_strName, base + "3");
  ASSERT_TRUE(view_.DeleteObjectAt(IndexOf(made[1])));
  ASSERT_TRUE(view_.CreateObjectAt({100, 200}, kCreateButtonTool, true));
  // Objects 1 and 3 are left. Counting them would give 3, a clash, and filling the gap would give
  // 2; the new number follows the highest one used.
  EXPECT_EQ(view_.GetCurrentObject()->m_strName, base + "4");
}

TEST_F(DesignCreateTest, WindowlessObjectsGoBehindWindowedOnesAndAnUnselectedAddIsSecondary) {
  ASSERT_TRUE(view_.CreateObjectAt({100, 100}, kCreateControlTool, true));
  CLarkOb* control = view_.GetCurrentObject();
  ASSERT_TRUE(view_.CreateObjectAt({200, 100}, kCreateButtonTool, true));
  CLarkOb* first = view_.GetCurrentObject();
  ASSERT_TRUE(view_.CreateObjectAt({300, 100}, kCreateButtonTool, true));
  CLarkOb* second = view_.GetCurrentObject();
  EXPECT_EQ(IndexOf(control), 0);
  // A new windowless object goes in right after the windowed ones, so the older one moves from 1
  // to 2.
  EXPECT_EQ(IndexOf(second), 1) << "behind the windowed, in front of the other windowless";
  EXPECT_EQ(IndexOf(first), 2);

  auto* quiet = static_cast<CLarkOb*>(LarkTestBox::CreateObject());
  quiet->Create(&view_, nullptr, true);
  quiet->SetRect({10, 200, 60, 240});
  ASSERT_TRUE(view_.AddObject(quiet, false, false));
  EXPECT_EQ(view_.GetCurrentObject(), second) << "the current object stays";
  EXPECT_EQ(quiet->GetGeometry()->m_nStyle, CLarkObGeometry::kSecondaryStyle);
}

TEST_F(DesignCreateTest, AGroupThatForbidsDeletingKeepsItsMembers) {
  CLarkOb* leader = Add("A");
  CLarkOb* member = Add("B", {70, 10, 120, 30});
  leader->m_nGroupID = member->m_nGroupID = 1;
  // Only the leader carries the group info; the member is tied to it by the shared group number.
  // Flag 1 is the consent to a delete: 0 refuses, 1 allows.
  leader->m_pGroupInfo = leader->CreateGroupInfo();
  leader->m_pGroupInfo->m_flags[1] = 0;
  Select({leader, member});
  EXPECT_FALSE(view_.DeleteObjectAt(IndexOf(member))) << "the member allows it, its group does not";
  leader->m_pGroupInfo->m_flags[1] = 1;
  EXPECT_TRUE(view_.DeleteObjectAt(IndexOf(member)));
  EXPECT_FALSE(view_.DeleteObjectAt(5)) << "outside the list";
}

TEST_F(DesignCreateTest, KeepInsidePageMovesOrClipsOnlyWhatIsNarrowerThanThePage) {
  view_.OnSize({400, 300}, false);
  view_.ShowGrid(true);
  ASSERT_EQ(view_.GetPageRect(true), (LarkRect{10, 10, 390, 290})) << "the client area less the margins";
  struct Case {
    const char* what;
    LarkRect given;
    bool resize;
    LarkRect kept;
    bool changed;
  } const cases[] = {
      {"out on the left: moved in", {-20, 10, 30, 40}, false, {10, 10, 60, 40}, true},
      {"out on the left, resized: clipped", {-20, 10, 30, 40}, true, {10, 10, 30, 40}, true},
      {"out on the right: moved in", {380, 10, 430, 40}, false, {340, 10, 390, 40}, true},
      {"out at the bottom: moved up", {10, 280, 60, 320}, false, {10, 250, 60, 290}, true},
      {"wider than the page less a step: left alone", {-20, 10, 355, 40}, false, {-20, 10, 355, 40}, false},
      {"inside: left alone", {10, 10, 60, 40}, false, {10, 10, 60, 40}, false},
      {"a step narrower than that: moved", {-20, 10, 349, 40}, false, {10, 10, 379, 40}, true},
  };
  for (const Case& c : cases) {
    // KeepInsidePage changes its argument in place, so each case works on a copy. The page is 380
    // wide and the grid step 8, which leaves 372: the rectangle of 375 is left alone, the one of
    // 369 moves by 30, from -20 to 10. With resize only the left edge moves, and the width shrinks
    // from 50 to 20.
    LarkRect rect = c.given;
    EXPECT_EQ(view_.KeepInsidePage(rect, false, c.resize, false), c.changed) << c.what;
    EXPECT_EQ(rect, c.kept) << c.what;
  }
}

TEST_F(DesignCreateTest, ClashingNamesAreRenamedOnYesAndSelectedEitherWay) {
  AnsweringUI ui;
  pvSetUserInterface(&ui);
  CLarkOb* existing = Add("EditBox1");
  CLarkOb* pasted = Add("EditBox1", {10, 60, 60, 80});
  Add("Other", {10, 100, 60, 120});
  // The result is false because a clash was found, even though the answer Yes has already led to a
  // rename.
  EXPECT_FALSE(view_.CheckUniqueNames());
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"EditBox1"), std::u16string::npos);
  EXPECT_EQ(ui.shown()[0].style, pvmb::kYesNo | pvmb::kIconWarning);
  EXPECT_NE(existing->m_strName, pasted->m_strName);
  EXPECT_EQ(view_.GetCurrentObject(), existing) << "the first clashing object is current";
  EXPECT_EQ(view_.GetSelection().size(), 2u);

  ui.answer = pvid::kNo;
  // Yes has made the names differ, so the clash is set up again for the answer No.
  pasted->m_strName = existing->m_strName;
  EXPECT_FALSE(view_.CheckUniqueNames());
  EXPECT_EQ(pasted->m_strName, existing->m_strName) << "No keeps the names";
  EXPECT_EQ(view_.GetSelection().size(), 2u);
  // ui is local to this test, so the global pointer must not outlive it.
  pvSetUserInterface(nullptr);
}

}  // namespace

namespace {

// The push button kind itself: its objects are Button1, Button2, … and a
// deleted one's number is not given again.
TEST_F(DesignCreateTest, ThePushButtonKindNamesItsObjectsButtonOneTwoThreeThenFour) {
  view_.RegisterKind(kCreateButtonTool, CBtnCtrlOb::kClass);
  std::vector<CLarkOb*> made;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(view_.CreateObjectAt({100 + 120 * i, 100}, kCreateButtonTool, true));
    made.push_back(view_.GetCurrentObject());
  }
  EXPECT_EQ(made[0]->m_strName, "Button1");
  EXPECT_EQ(made[1]->m_strName, "Button2");
  EXPECT_EQ(made[2]->m_strName, "Button3");
  ASSERT_TRUE(view_.DeleteObjectAt(IndexOf(made[1])));
  ASSERT_TRUE(view_.CreateObjectAt({100, 200}, kCreateButtonTool, true));
  EXPECT_EQ(view_.GetCurrentObject()->m_strName, "Button4");
}

// A captioned kind drawn with its tool shows its new name; a caption the
// object already had (not the kind's starting one) stays.
TEST_F(DesignCreateTest, CaptionedKindsShowTheirNewNameUnlessTheyHaveACaptionOfTheirOwn) {
  // The caption: a radio group's is its one button's text.
  const auto captionOf = [](const CLarkOb* object) {
    std::vector<std::string> items;
    static_cast<const CLarkCtrl*>(object)->GetItemTexts(items);
    std::string text;
    object->GetText(text);
    return items.empty() ? text : items.front();
  };
  struct Case {
    PVUInt32 tool;
    const LarkFormClass& kind;
    const char* name;
  } cases[] = {{60454, CBtnCtrlOb::kClass, "Button1"},
               {60466, CCheckOb::kClass, "CheckButton1"},
               {60460, CRadioOb::kClass, "RadioButton1"}};
  // The objects pile up at one point in one view, yet each name ends in 1, since each base name
  // has its own count.
  for (const Case& c : cases) {
    view_.RegisterKind(c.tool, c.kind);
    ASSERT_TRUE(view_.CreateObjectAt({150, 150}, c.tool, true)) << c.name;
    CLarkOb* made = view_.GetCurrentObject();
    EXPECT_EQ(made->m_strName, c.name);
    EXPECT_EQ(captionOf(made), c.name);
    made->SetText("&Own");
    // A default text may only replace a caption that is still the starting one, so after SetText
    // it must change nothing.
    made->SetDefaultText("Other1");
    EXPECT_EQ(captionOf(made), "&Own") << c.name << " keeps its own caption";
  }
}

}  // namespace
