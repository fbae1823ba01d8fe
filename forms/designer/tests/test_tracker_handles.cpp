// How the design view's trackers show and bound their objects: the handle
// colours of the primary and secondary selection and of highlighted handles,
// and one set of handles for a group around its frame.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgroupinfo.h"

#include <algorithm>

namespace {

class TrackerHandlesTest : public DesignViewTest {
protected:
  // The brushes of the handles drawn, in order, and the handles' rectangles.
  struct Drawn {
    std::vector<std::string> brushes;
    std::vector<std::string> pens;
    std::vector<std::string> rectangles;
  };
  // The object draws into a recording context, so the result rests on the text and order of its
  // drawing calls. A rectangle counts only once a solid brush has been recorded; rectangles drawn
  // before the first handle brush are left out.
  static Drawn Handles(CLarkOb& object) {
    LarkRecordingDC dc;
    object.DrawTracker(dc);
    Drawn drawn;
    for (const std::string& call : dc.calls) {
      if (call.starts_with("Brush 1 ")) drawn.brushes.push_back(call);  // solid fills: the handles'
      if (call.starts_with("Pen 0 ")) drawn.pens.push_back(call);
      if (call.starts_with("Rectangle ") && !drawn.brushes.empty()) drawn.rectangles.push_back(call);
    }
    return drawn;
  }
  // Has to match the recorded call text exactly, the trailing 0 included, because the tests
  // compare whole strings.
  static std::string Fill(LarkColor colour) { return "Brush 1 " + std::to_string(colour) + " 0"; }
};

TEST_F(TrackerHandlesTest, PrimaryAndSecondaryHandlesTakeTheViewsColoursAndAHighlightedOneIsRed) {
  CLarkOb* first = Add("First", {10, 10, 110, 60});
  CLarkOb* second = Add("Second", {150, 10, 250, 60});
  const CLarkView::HandleColours colours = view_.GetHandleColours();
  EXPECT_EQ(colours.primaryFill, LarkRGB(0, 255, 0));
  EXPECT_EQ(colours.secondaryFill, LarkRGB(0, 255, 255));
  EXPECT_EQ(colours.highlightFill, LarkRGB(255, 0, 0));

  struct Case {
    const char* what;
    bool both;           // both selected: a multi-selection
    PVUInt32 highlight;  // highlight bits set on the first object
    LarkColor firstFill;
    LarkColor highlighted;  // the top-left handle's fill
  } cases[] = {
      {"alone", false, 0, colours.primaryFill, colours.primaryFill},
      {"alone, top-left highlighted", false, 1u << 8, colours.primaryFill, colours.highlightFill},
      {"with another, highlight not shown", true, 1u << 8, colours.primaryFill, colours.primaryFill},
  };
  for (const Case& c : cases) {
    Select(c.both ? std::vector<CLarkOb*>{first, second} : std::vector<CLarkOb*>{first});
    // The bit is ORed in and not cleared between cases, so their order matters: the plain case has
    // to run before the two that set bit 8. The third case shows that the set bit is not enough,
    // as a multi-selection keeps the primary fill on all eight handles.
    first->EnsureGeometry().m_nStyle |= c.highlight;
    const Drawn drawn = Handles(*first);
    // One brush per handle is expected even where neighbouring handles share a colour, and index 0
    // is the top-left one. The assert also guards the indexing and the begin() + 1 below.
    ASSERT_EQ(drawn.brushes.size(), 8u) << c.what;
    EXPECT_EQ(drawn.brushes[0], Fill(c.highlighted)) << c.what;
    EXPECT_TRUE(std::all_of(drawn.brushes.begin() + 1, drawn.brushes.end(),
                            [&](const std::string& brush) { return brush == Fill(c.firstFill); }))
        << c.what;
    EXPECT_EQ(drawn.pens, std::vector<std::string>{"Pen 0 1 " + std::to_string(colours.primaryPen)}) << c.what;
    if (c.both) {
      const Drawn other = Handles(*second);
      ASSERT_FALSE(other.brushes.empty());
      EXPECT_EQ(other.brushes[0], Fill(colours.secondaryFill)) << "the secondary selection";
    }
  }
}

TEST_F(TrackerHandlesTest, AGroupShowsOneSetOfHandlesAroundItsFrame) {
  CLarkOb* a = Add("A", {0, 0, 20, 20});
  CLarkOb* b = Add("B", {30, 10, 50, 40});
  CLarkOb* c = Add("C", {60, 5, 70, 15});
  Select({a, b, c});
  view_.OnDesignCommand(LarkDesignCommand::kGroup);
  ASSERT_TRUE(a->m_pGroupInfo);
  Select({a});
  // Selecting the leader alone has to select the other members too. Without this check, the empty
  // handle lists below could just mean that B and C are not selected.
  ASSERT_TRUE(b->GetGeometry()->IsSelected()) << "the whole group is selected";
  EXPECT_TRUE(Handles(*b).rectangles.empty()) << "a member draws no handles";
  EXPECT_TRUE(Handles(*c).rectangles.empty());
  const Drawn leader = Handles(*a);
  ASSERT_FALSE(leader.rectangles.empty());
  const CLarkObGeometry& geometry = *a->GetGeometry();
  // The union of the three members: right 70 comes from C, bottom 40 from B, left and top 0 from
  // A.
  const LarkRect frame{0, 0, 70, 40};
  EXPECT_EQ(leader.rectangles.front(), "Rectangle " + LarkRectText(geometry.HandleRect(kLarkHitTopLeft, frame)));
  // Searched for instead of indexed, so the test fixes the place of the top-left handle in the
  // drawing order and leaves this one's open.
  EXPECT_NE(std::find(leader.rectangles.begin(), leader.rectangles.end(),
                      "Rectangle " + LarkRectText(geometry.HandleRect(kLarkHitBottomRight, frame))),
            leader.rectangles.end())
      << "the bottom-right handle at the group's corner";
  EXPECT_EQ(geometry.m_rect, (LarkRect{0, 0, 20, 20})) << "the leader keeps its own rectangle";
}

}  // namespace
