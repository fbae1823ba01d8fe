// The client-side image-map editor without its window: shapes drawn with
// the mouse, the selection by keys, copies, the area texts and the MAP
// written and sent on every completed change.
#include "panes/imagemap/pvimagemapeditor.h"
#include "panes/imagemap/pvmapmarkup.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// Takes the place of the window: it counts or stores what the editor asks of it and answers the
// two dialogs from its fields. Tests set href, alt, target, comment and answer before they draw,
// because EditArea reads them at that moment.
class FakeView : public PVImageMapView {
public:
  void Repaint(const PVMapBox*) override { ++repaints; }
  void SetCursor(PVMapCursor c) override { cursor = c; }
  PVMapPoint GetPointer() const override { return pointer; }
  void MovePointer(PVMapPoint p) override { pointer = p; }
  void CaptureMouse(bool capture) override { captured = capture; }
  void PassKeyToParent(int code) override { parentKeys.push_back(code); }
  // The result tells the editor whether the area dialog was accepted. On false the shape's texts
  // are left untouched.
  bool EditArea(PVMapShape& shape) override {
    ++dialogs;
    if (answer) shape.SetTexts(href, alt, target, comment);
    return answer;
  }
  // The editor's request for a tool comes straight back to it through SetTool, so `editor` must be
  // set before such a request can arrive.
  void SelectTool(char letter) override { editor->SetTool(letter); }
  // Answers by filling in the record it was handed; the editor sends that record afterwards.
  void AskMapLink(PVImageMapRecord& record) override {
    ++linkQuestions;
    record.name = u"map1";
  }
  // Keeps every record, so sent.size() counts the completed changes and sent.back() is the state
  // after the latest.
  void SendMap(const PVImageMapRecord& record) override { sent.push_back(record); }

  // Set after construction: the editor takes the view by reference, so the view has to exist
  // first.
  PVImageMapEditor* editor = nullptr;
  int repaints = 0, dialogs = 0, linkQuestions = 0;
  PVMapCursor cursor = PVMapCursor::kArrow;
  PVMapPoint pointer;
  bool captured = false, answer = true;
  std::u16string href = u"a.html", alt, target, comment;
  std::vector<int> parentKeys;
  std::vector<PVImageMapRecord> sent;
};

class ImageMapEditorTest : public testing::Test {
protected:
  void SetUp() override {
    view.editor = &editor;
    editor.SetMapName(u"map1");
  }
  // Plays one whole gesture. The button is reported as held on the press and the move and as up
  // (0) on the release, which happens at the point last moved to. The tool is set on every call
  // because the editor falls back to 's' after a finished rectangle.
  void Drag(char tool, PVMapPoint from, PVMapPoint to) {
    editor.SetTool(tool);
    editor.MouseDown(from, PVImageMapEditor::kButton);
    editor.MouseMove(to, PVImageMapEditor::kButton);
    editor.MouseUp(to, 0);
  }
  std::string Markup() { return pvToUtf8(editor.WriteMarkup()); }
  const PVMapShape& Shape(std::size_t i) { return *editor.GetShapes()[i]; }

  FakeView view;
  // Declared after the view it refers to. The bounds of 200 by 100 are what the limits in the
  // circle test are worked out from.
  PVImageMapEditor editor{view, {0, 0, 200, 100}};
};

TEST_F(ImageMapEditorTest, AnEmptyMapIsTheStartTagALineFeedAndTheEndTag) {
  EXPECT_EQ(Markup(), "<MAP NAME=\"map1\">\n</MAP>");
  // A map without a name loses the whole attribute; it does not get an empty one.
  editor.SetMapName(std::nullopt);
  EXPECT_EQ(Markup(), "<MAP>\n</MAP>");
}

TEST_F(ImageMapEditorTest, ShapesAreWrittenLastFirstWithTheirTextsAndTheChangeIsSent) {
  Drag('r', {10, 10}, {40, 30});
  ASSERT_EQ(editor.GetShapes().size(), 1u);
  EXPECT_EQ(editor.GetTool(), 's') << "the select tool after a rectangle";
  EXPECT_EQ(view.sent.size(), 1u) << "committed at once";
  // These texts go to the next shape alone. The rectangle took its own when it was drawn and keeps
  // a.html in the markup below.
  view.href = u"b.html";
  view.alt = u"Second";
  view.target = u"_top";
  view.comment = u"round one";
  // The press sets the centre and the distance to the release the radius: from 100,50 to 110,50
  // gives "100,50,10".
  Drag('c', {100, 50}, {110, 50});
  // The circle was drawn second and comes first. The rectangle has no ALT, TARGET or comment
  // because empty texts write nothing, but the space before its tag stays.
  EXPECT_EQ(Markup(),
            "<MAP NAME=\"map1\">\n"
            "<!--round one--> <AREA SHAPE=\"CIRCLE\" COORDS=\"100,50,10\" HREF=\"b.html\" ALT=\"Second\" "
            "TARGET=\"_top\">\n"
            " <AREA SHAPE=\"RECT\" COORDS=\"10,10,40,30\" HREF=\"a.html\">\n"
            "</MAP>");
  EXPECT_EQ(pvToUtf8(*view.sent.back().markup), Markup());
}

TEST_F(ImageMapEditorTest, QuotesInTextsAndDashesInCommentsStayWellFormed) {
  view.href = u"a.html?x=\"1\"&y=2";
  // A comment may not contain "--", and a dash at its end would run into the closing "-->". A
  // space after the dash solves both: "a--b-" becomes "a- -b- ".
  view.comment = u"a--b-";
  Drag('r', {1, 1}, {9, 9});
  EXPECT_NE(Markup().find("<!--a- -b- --> <AREA SHAPE=\"RECT\" COORDS=\"1,1,9,9\" HREF=\"a.html?x=&quot;1&quot;&amp;y=2\">"),
            std::string::npos)
      << Markup();
  // The syntax affects writing alone: the shape already drawn now comes out with lower-case names
  // and a "/>" end.
  editor.SetXmlSyntax(true);
  EXPECT_NE(Markup().find(" <area shape=\"rect\" coords=\"1,1,9,9\""), std::string::npos) << Markup();
  EXPECT_NE(Markup().find("\"/>\n</map>"), std::string::npos);
}

TEST_F(ImageMapEditorTest, CirclesKeepInsideAndRectanglesAreNormalised) {
  // The release is 260 pixels below the centre. The smaller side of the bounds is 100, so the
  // radius stops at 100 - 3 = 97.
  Drag('c', {0, 40}, {0, 300});
  const auto& circle = static_cast<const PVMapCircle&>(Shape(0));
  EXPECT_EQ(circle.GetCentre().x, 1) << "pressed at x = 0";
  EXPECT_EQ(circle.GetRadius(), 97) << "at most the smaller side minus 3";
  // Dragged from the bottom right to the top left; the coordinates still come out as left, top,
  // right, bottom.
  Drag('r', {150, 90}, {120, 60});
  EXPECT_EQ(Shape(1).GetCoords(), (std::vector<int>{120, 60, 150, 90}));
}

TEST_F(ImageMapEditorTest, AnAreaDialogCancelledLeavesNoShapeAndLongTextsAreCut) {
  view.answer = false;
  Drag('r', {1, 1}, {20, 20});
  EXPECT_TRUE(editor.GetShapes().empty());
  // A cancelled shape is no completed change, so nothing is sent either.
  EXPECT_TRUE(view.sent.empty());
  view.answer = true;
  view.alt = std::u16string(100, u'x');
  Drag('r', {1, 1}, {20, 20});
  // 100 characters go in and 79 remain.
  EXPECT_EQ(Shape(0).GetAlt().size(), 79u);
}

TEST_F(ImageMapEditorTest, APolygonFinishedOnItsFirstVertexDoesNotRepeatIt) {
  editor.SetTool('p');
  // Each press and release adds one vertex, and the tool stays 'p' because a polygon has no fixed
  // number of them.
  for (const PVMapPoint p : {PVMapPoint{10, 10}, PVMapPoint{50, 10}, PVMapPoint{50, 40}}) {
    editor.MouseDown(p, PVImageMapEditor::kButton);
    editor.MouseUp(p, 0);
  }
  EXPECT_EQ(editor.GetTool(), 'p') << "still drawing";
  // The window system's double click: a press and release, then the double click.
  editor.MouseDown({10, 10}, PVImageMapEditor::kButton);
  editor.MouseUp({10, 10}, 0);
  ASSERT_TRUE(editor.DoubleClick({10, 10}));
  ASSERT_EQ(editor.GetShapes().size(), 1u);
  // Six numbers for three vertices: neither the extra press on 10,10 nor the double click there
  // added a point.
  EXPECT_EQ(Shape(0).GetCoords(), (std::vector<int>{10, 10, 50, 10, 50, 40}));
  // The slanted side runs from 10,10 to 50,40. At x = 45 it is at y = 36.25, so 45,15 lies inside;
  // at x = 15 it is at 13.75, so 15,35 lies outside. Both points are within the bounding box, so a
  // box test alone would not tell them apart.
  EXPECT_TRUE(Shape(0).HitTest({45, 15}));
  EXPECT_FALSE(Shape(0).HitTest({15, 35}));
  EXPECT_EQ(editor.GetTool(), 's');
}

TEST_F(ImageMapEditorTest, TabCyclesTheSelectionThroughTheDrawingOrder) {
  // Three rectangles side by side, starting at x = 0, 50 and 100. Their indexes 0 to 2 are the
  // drawing order that Tab walks.
  for (int i = 0; i < 3; ++i) editor.LoadShape(PVMapShape::kRect, {i * 50, 0, i * 50 + 40, 40});
  ASSERT_TRUE(editor.KeyDown(PVImageMapEditor::kTab, false, false));
  ASSERT_EQ(editor.GetSelected().size(), 1u);
  EXPECT_EQ(editor.GetSelected()[0], &Shape(2)) << "nothing selected: the last";
  // The second argument is Shift, the third Ctrl. Shift+Tab goes up the order and wraps from 2 to
  // 0; Tab goes down and wraps from 0 to 2.
  editor.KeyDown(PVImageMapEditor::kTab, true, false);
  EXPECT_EQ(editor.GetSelected()[0], &Shape(0)) << "Shift+Tab after the last: the first";
  editor.KeyDown(PVImageMapEditor::kTab, false, false);
  EXPECT_EQ(editor.GetSelected()[0], &Shape(2)) << "Tab before the first: the last";
}

TEST_F(ImageMapEditorTest, PasteLandsFiveRightAndBelowEachTime) {
  editor.LoadShape(PVMapShape::kRect, {10, 10, 30, 30});
  editor.KeyDown(PVImageMapEditor::kTab, false, false);
  // Char(3) copies the selection and Char(22) pastes it, so something must be selected first; the
  // Tab above sees to that.
  ASSERT_TRUE(editor.Char(3));
  ASSERT_TRUE(editor.Char(22));
  ASSERT_TRUE(editor.Char(22));
  ASSERT_EQ(editor.GetShapes().size(), 3u);
  EXPECT_EQ(Shape(1).GetCoords(), (std::vector<int>{15, 15, 35, 35}));
  // The offset counts from the copied shape, not from the last paste: the second copy lands on
  // 15,15 again and not on 20,20.
  EXPECT_EQ(Shape(2).GetCoords(), (std::vector<int>{15, 15, 35, 35}));
  // One record for each paste; loading, selecting and copying send nothing.
  EXPECT_EQ(view.sent.size(), 2u);
}

TEST_F(ImageMapEditorTest, DeleteCutAndDragCommitAndMoveTheSelection) {
  editor.LoadShape(PVMapShape::kRect, {10, 10, 30, 30});
  editor.LoadShape(PVMapShape::kCircle, {100, 50, 10});
  editor.SetTool('s');
  // The press falls inside the rectangle, so it selects that shape and starts a move. The pointer
  // then travels by 5,2, and all four coordinates shift by that amount.
  editor.MouseDown({20, 20}, PVImageMapEditor::kButton);
  editor.MouseMove({25, 22}, PVImageMapEditor::kButton);
  editor.MouseUp({25, 22}, 0);
  EXPECT_EQ(Shape(0).GetCoords(), (std::vector<int>{15, 12, 35, 32}));
  // The whole drag counts as one change, however many moves it has.
  EXPECT_EQ(view.sent.size(), 1u);
  EXPECT_TRUE(editor.KeyDown(PVImageMapEditor::kDelete, false, false));
  ASSERT_EQ(editor.GetShapes().size(), 1u);
  // The indexes close up after a deletion: Shape(0) is the circle now.
  EXPECT_EQ(Shape(0).GetKind(), PVMapShape::kCircle);
  EXPECT_EQ(view.sent.size(), 2u);
}

TEST_F(ImageMapEditorTest, KeysTheEditorLeavesReachTheParent) {
  constexpr int kLeft = 37, kHome = 36;
  // False means the editor had no use for the key and handed it to the parent through
  // PassKeyToParent. No shape exists here, so the arrow and Delete have nothing to act on.
  EXPECT_FALSE(editor.KeyDown(kLeft, false, false));
  EXPECT_FALSE(editor.KeyDown(kHome, false, false));
  EXPECT_FALSE(editor.KeyDown(PVImageMapEditor::kSpace, false, true)) << "Ctrl+Space";
  EXPECT_FALSE(editor.KeyDown(PVImageMapEditor::kDelete, false, false)) << "nothing to delete";
  EXPECT_EQ(view.parentKeys, (std::vector<int>{kLeft, kHome, PVImageMapEditor::kSpace, PVImageMapEditor::kDelete}));
  EXPECT_TRUE(PVImageMapEditor::WantsChar(u'R'));
  EXPECT_FALSE(PVImageMapEditor::WantsChar(u'x'));
}

TEST_F(ImageMapEditorTest, ARubberBandSelectsTheShapesItTouches) {
  editor.LoadShape(PVMapShape::kRect, {10, 10, 30, 30});
  editor.LoadShape(PVMapShape::kRect, {100, 10, 130, 30});
  editor.SetTool('s');
  // 5,5 lies outside both rectangles, so the press opens a rubber band instead of moving a shape.
  editor.MouseDown({5, 5}, PVImageMapEditor::kButton);
  ASSERT_TRUE(editor.GetRubberBand());
  editor.MouseMove({50, 50}, PVImageMapEditor::kButton);
  editor.MouseUp({50, 50}, 0);
  EXPECT_FALSE(editor.GetRubberBand());
  // The band covers 5,5 to 50,50. The first rectangle lies within it, while the second starts at x
  // = 100.
  ASSERT_EQ(editor.GetSelected().size(), 1u);
  EXPECT_EQ(editor.GetSelected()[0], &Shape(0));
}

TEST_F(ImageMapEditorTest, AMapWithoutNameOrFileAsksForOneBeforeItIsSent) {
  Drag('r', {1, 1}, {9, 9});
  // The name given in SetUp does not spare the question. It comes before the first record is sent,
  // and the answer is kept for the later ones.
  EXPECT_EQ(view.linkQuestions, 1);
  EXPECT_EQ(view.sent.back().name, u"map1");
  Drag('r', {20, 1}, {29, 9});
  EXPECT_EQ(view.linkQuestions, 1) << "asked once";
}

TEST(MapShapes, CoordinatesLoadAsTheirKindReadsThem) {
  const PVMapBox bounds{0, 0, 100, 100};
  const struct {
    int kind;
    std::vector<int> values;
    bool loads;
    std::vector<int> written;
  } cases[] = {
      {PVMapShape::kRect, {30, 40, 10, 20}, true, {10, 20, 30, 40}},
      {PVMapShape::kRect, {1, 2, 3}, false, {}},
      {PVMapShape::kCircle, {50, 50, -10}, true, {50, 50, 10}},
      {PVMapShape::kPolygon, {1, 1, 20, 1, 20, 20}, true, {1, 1, 20, 1, 20, 20, 1, 1}},
      {PVMapShape::kPolygon, {1, 1, 20}, false, {}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<PVMapShape> shape = PVMapShape::Make(c.kind, bounds);
    EXPECT_EQ(shape->LoadCoords(c.values), c.loads) << c.kind;
    if (c.loads) {
      EXPECT_EQ(shape->GetCoords(), c.written) << c.kind;
    }
  }
  EXPECT_EQ(PVMapShape::KindOfName(u"polygon"), PVMapShape::kPolygon);
  // 0 stands for a shape name the editor has no kind for.
  EXPECT_EQ(PVMapShape::KindOfName(u"default"), 0);
}

TEST(MapShapes, HandlesAndMovesStayInsideTheBounds) {
  PVMapRect rect({0, 0, 100, 100});
  rect.LoadCoords({10, 10, 30, 30});
  // 31,11 is one pixel off the top right corner at 30,10 and still catches its handle, number 3.
  // The middle of the shape gives 0, no handle.
  EXPECT_EQ(rect.HandleAt({31, 11}), 3);
  EXPECT_EQ(rect.HandleAt({20, 20}), 0);
  // Handle 5 is the bottom right corner: right and bottom follow the pointer, left and top stay at
  // 10,10.
  rect.MoveHandle(5, {50, 60});
  EXPECT_EQ(rect.GetCoords(), (std::vector<int>{10, 10, 50, 60}));
  EXPECT_FALSE(rect.MoveBy(0, 0));
  // A full shift would put the right edge at 50 - 500 = -450; it is held at 3 so that the shape
  // can still be reached.
  rect.MoveBy(-500, 0);
  EXPECT_EQ(rect.GetBox().right, 3) << "three pixels stay inside";
}

}  // namespace

#include "engine/html/pvhtmlqueries.h"
#include "model/document/pvdocument.h"
#include "panes/imagemap/pvmapareas.h"
#include "panes_fixture.h"

namespace {

// The areas of a page's MAP load as shapes with their texts; an area the
// editor cannot draw stays out, and writing them back keeps their values.
TEST(MapAreas, ThePagesAreasLoadAsShapes) {
  PVDocEditor page;
  panestest::open(page, "imagemap.xhtml");
  const PVNode* map = pvFindMapByName(*page.GetDocument(), u"plan");
  ASSERT_NE(map, nullptr);
  FakeView view;
  PVImageMapEditor editor(view, {0, 0, 240, 160});
  // View and editor need each other: the editor is built on the view, then the view learns the
  // editor's address.
  view.editor = &editor;
  editor.SetMapName(u"plan");
  editor.SetXmlSyntax(true);
  // The result is the number of areas that became shapes, so an area left out does not count.
  EXPECT_EQ(pvLoadMapAreas(editor, *page.GetDocument(), map), 3);
  const std::string markup = pvToUtf8(editor.WriteMarkup());
  // Shapes are written last first, so the polygon is the last in the editor's list. Its
  // coordinates end on the starting point 150,10, as a loaded polygon's do.
  EXPECT_EQ(markup,
            "<map name=\"plan\">\n"
            " <area shape=\"poly\" coords=\"150,10,200,10,175,50,150,10\" href=\"c.html\" alt=\"C\"/>\n"
            " <area shape=\"circle\" coords=\"120,80,20\" href=\"b.html\" alt=\"B\" target=\"_top\"/>\n"
            " <area shape=\"rect\" coords=\"10,10,60,40\" href=\"a.html\" alt=\"A\"/>\n"
            "</map>");
}

}  // namespace
