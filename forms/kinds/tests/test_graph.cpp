// The graph: its axes and labels, point marks, the pump step with its
// duplicate filter, clearing and x-range rule, the zoom button and its records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/charts/larkgraph.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <algorithm>

namespace {

// Each test places a graph on the fixture's view, sets its members or bindings, then checks either
// the calls a recording device context collected or the points held. Drawn uses a fresh recorder
// for each draw, so no count includes calls from an earlier one. Feed goes through the bindings
// and PumpData, where the range and duplicate rules apply, while AddPoint puts a point straight
// into the series.
class GraphModel : public KindTest {
protected:
  // The zoom test's fallback button rectangle ends at y 113, the bottom of this default rectangle,
  // so the two must change together.
  CGraphRt* Graph(const LarkRect& rect = {0, 0, 213, 113}) { return Place<CGraphRt>(rect); }
  static std::vector<std::string> Drawn(CGraphOb& graph) {
    LarkRecordingDC dc;
    graph.DrawObject(dc);
    return dc.calls;
  }
  // Matching is by leading text only, so "LineTo" counts grid lines and lines between points
  // alike. Tests that want just one of them set the divisions of the other to 0.
  static int Count(const std::vector<std::string>& calls, std::string_view prefix) {
    return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
  }
  static void Constant(CLarkBinding& binding, const char* text) { binding.SetConstant(CLarkBinding::kConstant, text); }
  // One pump step with the point given.
  static bool Feed(CGraphRt& graph, const char* x, const char* y) {
    // Both coordinates must be bound before the pump, which reads them as one pair. The result is
    // PumpData's wish for a redraw, not whether the point was kept.
    Constant(graph.m_bindXPoint, x);
    Constant(graph.m_bindYPoint, y);
    return graph.PumpData(true);
  }
};

TEST_F(GraphModel, XDivisionsGiveLabelsAndGridLines) {
  struct Case {
    PVInt32 divisions;
    int labels;
    int gridLines;
  };
  // N divisions give N + 1 labels but only N - 1 grid lines, because the plot's two edges get
  // none: 2 divisions give 3 labels and 1 line. Zero divisions still leave one label.
  for (const Case& c : {Case{0, 1, 0}, Case{1, 2, 0}, Case{2, 3, 1}}) {
    CGraphRt* graph = Graph();
    graph->m_nXDivisions = c.divisions;
    graph->m_nYDivisions = 0;  // one y label, no y grid
    const auto calls = Drawn(*graph);
    EXPECT_EQ(Count(calls, "TextOut"), c.labels + 1) << c.divisions;
    EXPECT_EQ(Count(calls, "LineTo"), c.gridLines) << c.divisions;
  }
}

TEST_F(GraphModel, LabelsAreTrimmedAndHugeDivisionsStopAtThePlotsPixels) {
  EXPECT_EQ(LarkGraphLabel(1.0), "1");
  EXPECT_EQ(LarkGraphLabel(0.5), "0.5");
  EXPECT_EQ(LarkGraphLabel(-0.25), "-0.25");
  // Unlike an axis label, a range text keeps at least one decimal and is filled with blanks to
  // eight characters: "1.0" gets five, "0.25" gets four. The zoom test compares texts in this
  // padded form.
  EXPECT_EQ(LarkGraphRangeText(0.25), "0.25    ");
  EXPECT_EQ(LarkGraphRangeText(1.0), "1.0     ");
  // One line for each of the 2000000000 divisions would never finish in useful time. The bound of
  // 60 is the full width of the rectangle, so it holds however much the labels take from the plot.
  CGraphRt* graph = Graph({0, 0, 60, 60});
  graph->m_nXDivisions = 2000000000;
  graph->m_nYDivisions = 0;
  EXPECT_LE(Count(Drawn(*graph), "LineTo"), 60) << "no more grid lines than pixels";
}

TEST_F(GraphModel, ClockwiseZeroPutsTheMinimumAtTheTopAndLabelsStartAtTheBottom) {
  CGraphRt* graph = Graph();
  graph->m_bClockwise = 0;
  const auto calls = Drawn(*graph);
  LarkPoint low, high;
  // Device y grows downwards, so the smaller y is the higher place. The mapping follows the scale
  // in force, here with m_bClockwise at 0.
  graph->MapPoint(0, graph->m_dYMin, low);
  graph->MapPoint(0, graph->m_dYMax, high);
  EXPECT_LT(low.y, high.y) << "the minimum is above the maximum";
  std::vector<std::string> yLabels;
  // The y labels are told from the x labels by being written at x 0, and they stay in the order
  // drawn.
  for (const std::string& c : calls)
    if (c.starts_with("TextOut 0,")) yLabels.push_back(c);
  ASSERT_FALSE(yLabels.empty());
  EXPECT_TRUE(yLabels.front().ends_with(" 0.5")) << "the walk starts at the bottom edge: " << yLabels.front();
  graph->m_bClockwise = 1;
  // Changing the flag alone does not move the mapping; the scale has to be computed again before
  // MapPoint is asked.
  graph->ComputeScale();
  graph->MapPoint(0, graph->m_dYMin, low);
  graph->MapPoint(0, graph->m_dYMax, high);
  EXPECT_GT(low.y, high.y);
}

TEST_F(GraphModel, PointStylesDrawLinesPixelsOrCircles) {
  struct Case {
    PVInt32 connect;
    PVInt32 width;
    int lines;
    int pixels;
    int circles;
  };
  // Three points connected make two lines. Width 1 marks a point with a single pixel only when the
  // points are not connected, while width 3 draws circles in both cases.
  for (const Case& c : {Case{1, 1, 2, 0, 0}, Case{0, 1, 0, 3, 0}, Case{0, 3, 0, 0, 3}, Case{1, 3, 2, 0, 3}}) {
    CGraphRt* graph = Graph();
    // Without divisions there is no grid, so each LineTo counted below joins two points.
    graph->m_nXDivisions = graph->m_nYDivisions = 0;
    graph->m_bConnectPoints = c.connect;
    graph->m_nPointWidth = c.width;
    for (double x : {0.1, 0.5, 0.9}) graph->AddPoint({x, 0.0});
    const auto calls = Drawn(*graph);
    int pixels = 0;
    for (const std::string& call : calls) {
      LarkRect r;
      // A pixel mark is recorded as a FillRect, as larger areas may be too, so only rectangles of
      // one by one count. Requiring four parsed numbers skips the other calls.
      if (std::sscanf(call.c_str(), "FillRect %d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom) == 4)
        pixels += r.Width() == 1 && r.Height() == 1;
    }
    EXPECT_EQ(Count(calls, "LineTo"), c.lines) << c.connect << " " << c.width;
    EXPECT_EQ(pixels, c.pixels) << c.connect << " " << c.width;
    EXPECT_EQ(Count(calls, "Ellipse"), c.circles) << c.connect << " " << c.width;
  }
}

TEST_F(GraphModel, ANearDuplicateIsDroppedByAHundredthOfTheRangeWidths) {
  CGraphRt* graph = Graph();
  // The x range is 1 wide but its maximum is 11, so a tolerance taken from the width (0.01) and
  // one taken from the maximum (0.11) give different answers below. A range starting at 0 could
  // not tell them apart.
  Constant(graph->m_bindXMin, "10");
  Constant(graph->m_bindXMax, "11");
  Constant(graph->m_bindYMin, "0");
  Constant(graph->m_bindYMax, "100");
  EXPECT_TRUE(Feed(*graph, "10.1", "10")) << "the new range asks for a redraw";
  // False does not mean rejected: this point is stored although it lies only 0.001 and 0.1 from
  // the first.
  EXPECT_FALSE(Feed(*graph, "10.101", "10.1"));
  EXPECT_EQ(graph->Points().size(), 2u) << "with one point stored the filter does not apply";
  // Compared with the last stored point, 10.101 and 10.1, the distances are 0.004 and 0.4, both
  // under the limits.
  Feed(*graph, "10.105", "10.5");
  EXPECT_EQ(graph->Points().size(), 2u) << "closer than 0.01 and 1: dropped";
  // y is still only 0.4 away, so being far enough on one axis is sufficient to keep a point.
  Feed(*graph, "10.15", "10.5");
  EXPECT_EQ(graph->Points().size(), 3u) << "0.05 apart in x is a new point (a hundredth of the maximum would be 0.11)";
  // The point that causes the clearing is not kept either, so the series ends empty rather than
  // with one point.
  Feed(*graph, "12", "10");
  EXPECT_TRUE(graph->Points().empty()) << "drawing live, a point past the x maximum clears the series";
  Feed(*graph, "10.5", "1");
  Feed(*graph, "10.7", "2");
  view_.SetLiveDrawing(false);
  EXPECT_FALSE(Feed(*graph, "12", "10"));
  EXPECT_EQ(graph->Points().size(), 2u) << "collecting, the point is only dropped";
}

TEST_F(GraphModel, ClearingAndDisablingAndTheCap) {
  CGraphRt* graph = Graph();
  Feed(*graph, "0.2", "0");
  // Both switches act in the same step: the stored point goes, and the new one at 0.4 is not added
  // because points are disabled.
  Constant(graph->m_bindClearAllPoint, "1");
  Constant(graph->m_bindEnablePoint, "0");
  EXPECT_TRUE(Feed(*graph, "0.4", "0"));
  EXPECT_TRUE(graph->Points().empty());
  view_.SetUpdateLock(true);
  // The clear switch is still on and points are still disabled, so the one point left shows that
  // the lock held back the clearing and that AddPoint does not look at the enable switch.
  graph->AddPoint({0.1, 0});
  graph->PumpData(true);
  EXPECT_EQ(graph->Points().size(), 1u) << "no clearing while updates are suspended";
  view_.SetUpdateLock(false);
  // With the point at 0.1 already there, kMaxPoints + 6 points arrive in total. Six fall off the
  // front, 0.1 and then 0 to 4, which leaves 5 as the oldest.
  for (std::size_t i = 0; i < CGraphOb::kMaxPoints + 5; ++i) graph->AddPoint({double(i), 0});
  EXPECT_EQ(graph->Points().size(), CGraphOb::kMaxPoints);
  EXPECT_EQ(graph->Points().front().x, 5.0) << "the oldest go";
  EXPECT_TRUE(graph->ClearPoints());
  // The result tells whether there was anything to remove, so a second call on the empty series
  // gives false.
  EXPECT_FALSE(graph->ClearPoints());
}

TEST_F(GraphModel, TheZoomButtonHalvesOrDoublesAConstantYRange) {
  for (bool upper : {true, false}) {
    CGraphRt* graph = Graph();
    Constant(graph->m_bindYMin, "0");
    Constant(graph->m_bindYMax, "0.5");
    graph->PumpData(false);
    graph->BuildHotSpots();
    ASSERT_EQ(graph->GetHotSpots()->GetCount(), 1u);
    CHotSpotOb& spot = (*graph->GetHotSpots())[0];
    // When the spot carries no rectangle of its own, the button is taken as the 15 by 15 square in
    // the bottom left corner.
    const LarkRect button = spot.GetSpotRect().IsEmpty() ? LarkRect{0, 98, 15, 113} : spot.GetSpotRect();
    // One pixel inside the top or bottom edge is enough, since the half that is hit chooses the
    // direction: the upper one takes the maximum from 0.5 to 0.2, the lower one to 1.0.
    const int y = upper ? button.top + 1 : button.bottom - 1;
    EXPECT_EQ(graph->OnHotSpotClick(CGraphRt::kZoomSpot, spot, button.left + 1, y, kLarkMsgLeftDown), 1);
    EXPECT_EQ(graph->m_bindYMax.m_strText, upper ? "0.2     " : "1.0     ");
  }
  CGraphRt* bound = Graph();
  // Only the maximum is given another kind; one end that is not constant is enough to remove the
  // button.
  bound->m_bindYMax.SetConstant(26625, "$");
  bound->BuildHotSpots();
  EXPECT_EQ(bound->GetHotSpots()->GetCount(), 0u) << "no button over a y range that is not constant";
}

TEST_F(GraphModel, RecordsRoundTripAndTheUntaggedLayoutReadsItsMarkers) {
  CGraphRt* graph = Graph();
  // These values differ from those the untagged record ends with further down (2 divisions,
  // clockwise 1, width 1), so a field lost on the way would show.
  graph->m_nXDivisions = 4;
  graph->m_bClockwise = 0;
  graph->m_clrPoint = 0x123456;
  graph->m_nPointWidth = 3;
  Constant(graph->m_bindYMax, "7");
  graph->m_bindXPoint.SetConstant(CLarkBinding::kScript, "x");
  const auto bytes = StoredRecord(*graph);
  CGraphRt* read = Graph();
  ASSERT_TRUE(LoadRecord(*read, bytes));
  EXPECT_EQ(read->m_nXDivisions, 4);
  EXPECT_EQ(read->m_bClockwise, 0);
  EXPECT_EQ(read->m_clrPoint, 0x123456);
  EXPECT_EQ(read->m_nPointWidth, 3);
  EXPECT_EQ(read->m_bindYMax.m_strText, "7");
  EXPECT_TRUE(read->m_bindXPoint.IsScript());

  // No tag and no markers: two dropped doubles, the four ranges, three colours.
  CGraphOb* bare = static_cast<CGraphOb*>(CGraphOb::CreateObject());
  CSLArchiveWriter writer;
  // The qualified call writes the base part alone, leaving out the graph's own section, so the old
  // layout can be written by hand after it.
  bare->QFDataBoundOb::Serialize(writer);
  // Both 9.0 values must be read past. If they were taken as ranges, m_dXMin would be 9 instead of
  // -1.
  for (double value : {9.0, 9.0, -1.0, -2.0, 3.0, 4.0}) writer.WriteDouble(value);
  for (PVUInt32 colour : {0x111111u, 0x222222u, 0x333333u}) writer.WriteUInt32(colour);
  CLarkFont().Serialize(writer);
  ASSERT_TRUE(LoadRecord(*bare, writer.Bytes()));
  EXPECT_EQ(bare->m_dXMin, -1.0);
  EXPECT_EQ(bare->m_dYMax, 4.0);
  EXPECT_EQ(bare->m_clrPoint, 0x333333);
  // The record holds nothing for this and the next three members, so they must come out with
  // usable values.
  EXPECT_EQ(bare->m_nXDivisions, 2);
  EXPECT_EQ(bare->m_bClockwise, 1);
  EXPECT_EQ(bare->m_nPointWidth, 1);
  EXPECT_EQ(bare->m_bConnectPoints, 1);
  // This object was created directly and not placed on the view, so the test has to discard it
  // itself.
  bare->Discard();
}

TEST_F(GraphModel, OlderRuntimeRecordsReadKindsAndTextsAndTheirSwitches) {
  struct Case {
    int version;  // -1: untagged
    bool marker;
    PVInt32 enableKind;
    const char* enableText;
    PVInt32 clearKind;
    const char* clearText;
  };
  // These layouts store a switch as a kind without its text, so the text is derived: enable kind 0
  // reads as "1", the kinds 7 and 9 as "$". A clear switch that is absent reads as "0", so old
  // graphs do not lose their points.
  for (const Case& c : {Case{1, false, 7, "$", 0, "0"}, Case{0, false, 0, "1", 0, "0"}, Case{-1, true, 9, "$", 0, "0"},
                        Case{-1, false, 0, "1", 0, "0"}}) {
    CGraphRt* graph = Graph();
    CSLArchiveWriter writer;
    // Only the design part is written by the class; the runtime part follows by hand in the layout
    // of each version.
    graph->CGraphOb::Serialize(writer);
    if (c.version >= 0) CLarkSectionTag(writer, "CGraphRt", c.version).WriteTag();
    // Six kinds come first and then six texts in the same order: the point's x and y, then the
    // ranges. Reading kind and text in pairs would misplace all that follows.
    for (PVUInt32 kind : {0u, 0u, 0u, 0u, 0u, 0u}) writer.WriteUInt32(kind);
    for (const char* text : {"0.25", "0.75", "-1", "-2", "3", "4"}) writer.WriteString8(text);
    if (c.version >= 0) writer.WriteUInt32(PVUInt32(c.enableKind));
    if (c.version == 1) writer.WriteUInt32(PVUInt32(c.clearKind));
    // In an untagged record the marker announces that the enable kind follows. Without it the
    // record ends after the texts.
    if (c.marker) {
      writer.WriteUInt32(kLarkArchiveMarker);
      writer.WriteUInt32(PVUInt32(c.enableKind));
    }
    CGraphRt* read = Graph();
    ASSERT_TRUE(LoadRecord(*read, writer.Bytes())) << c.version;
    EXPECT_EQ(read->m_bindYPoint.m_strText, "0.75") << c.version;
    EXPECT_EQ(read->m_bindYMax.m_strText, "4") << c.version;
    EXPECT_EQ(read->m_bindEnablePoint.m_nKind, c.enableKind) << c.version;
    EXPECT_EQ(read->m_bindEnablePoint.m_strText, c.enableText) << c.version;
    EXPECT_EQ(read->m_bindClearAllPoint.m_strText, c.clearText) << c.version;
  }
}

}  // namespace
