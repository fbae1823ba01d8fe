// The design view's mode, loading, end of a run, selection and messages.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkconnection.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "platform/os/pvformfilefolders.h"
#include "script/slarchive.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A form file of three boxes: two without names (one blank but for a
// comment line), one grouped under group id 4.
fs::path writeForm(const fs::path& path) {
  // The form is built in a run view, written to memory and then to the path. The path is returned
  // so that the call can stand inside a Load.
  CLarkRunView source;
  source.CreateViewOb();
  // The second name is not empty as a string, but holds only blanks and a line starting with an
  // apostrophe, which has to count as nameless too.
  for (const char* name : {"", "  \n' nameless\n", "Named"}) {
    auto* box = static_cast<CLarkOb*>(LarkTestBox::CreateObject());
    box->m_strName = name;
    source.AddObject(box);
    box->SetRect({10, 10, 60, 30});
  }
  source.Objects()[2]->m_nGroupID = 4;
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  CSLArchiveWriter writer;
  EXPECT_TRUE(QftWriteForm(writer, source, *frame));
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before a caller loads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(writer.Bytes().data()), std::streamsize(writer.Bytes().size()));
  // The frame is given up through Discard and not delete, as in the Discarding deleter below.
  frame->Discard();
  source.Shutdown();
  return path;
}

class DesignLoadTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("qn-design-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    pvSetFormFileFolders({dir_});
  }
  void TearDown() override {
    // The view is taken down first, while the folder and the folder setting are still there.
    DesignViewTest::TearDown();
    pvSetFormFileFolders({});
    fs::remove_all(dir_);
  }
  // Loads the file into a fresh view attached to the test's frame.
  void Load(LarkDesignTestView& view, const fs::path& path) {
    // The view gets its frame and its path name before the load. The assertion on the outcome
    // leaves only this function: after a failed load the calling test goes on, with the frame
    // object it had before.
    Attach(view);
    view.SetPathName(path.string());
    const QftLoadedForm loaded = QftLoadFormFile(path.string(), view);
    ASSERT_EQ(loaded.outcome, QftLoadedForm::kRead) << std::string(loaded.message.begin(), loaded.message.end());
    // Discards the frame object of an earlier load. The tests that load in a loop have shut down
    // the view it belonged to by then.
    frameOb_.reset(loaded.frame);
  }
  struct Discarding {
    void operator()(CLarkFrameOb* frame) const { frame->Discard(); }
  };
  fs::path dir_;
  std::unique_ptr<CLarkFrameOb, Discarding> frameOb_;
};

}  // namespace

// Looks at the view as the fixture hands it over, before an object is added. An index of -1 means
// that there is no current object.
TEST_F(DesignViewTest, ANewViewStartsFromTheFieldsInitialValues) {
  EXPECT_TRUE(view_.IsDesignMode());
  EXPECT_FALSE(view_.IsTemporaryForm());
  EXPECT_EQ(view_.GetCurrentIndex(), -1);
  EXPECT_FALSE(view_.HasMultiSelection());
  EXPECT_TRUE(view_.IsUndoEnabled());
  EXPECT_EQ(view_.GetPendingFocusKind(), -99);
  EXPECT_TRUE(view_.CanResize() && view_.CanMove() && view_.CanEditInPlace());
  EXPECT_FALSE(view_.IsAnchorDisplayOn() || view_.IsRotationModeOn() || view_.IsPointModeOn());
  // The paste offset is compared with the settings and not with a number, since that is where the
  // view takes it from.
  EXPECT_EQ(view_.GetPasteOffset(), LarkGetSettings()->m_ptPasteOffset);
  EXPECT_EQ(view_.GetLastGroupId(), 0);
  const CLarkView::HandleColours colours = view_.GetHandleColours();
  EXPECT_EQ(colours.primaryFill, LarkRGB(0, 255, 0));
  EXPECT_EQ(colours.secondaryFill, LarkRGB(0, 255, 255));
  EXPECT_EQ(colours.highlightFill, LarkRGB(255, 0, 0));
  EXPECT_EQ(colours.primaryPen, 0);
  EXPECT_EQ(view_.GetStrokePen().colour, -1);
  EXPECT_EQ(view_.GetStrokePen().width, 1);
  EXPECT_EQ(view_.ZoomSteps(), (std::vector<PVInt32>{50, 100, 150, 200, 300, 400}));
}

TEST_F(DesignLoadTest, AFormOpensInRunModeAndWithCtrlHeldInDesignMode) {
  const fs::path path = writeForm(dir_ / "order.qft");
  for (const bool ctrl : {false, true}) {
    // The reader is in place before the load, because the form's mode is settled while it is being
    // opened.
    LarkSetKeyStateReader([ctrl](PVUInt32 key) { return ctrl && key == kLarkVkControl; });
    LarkDesignTestView view;
    Load(view, path);
    EXPECT_EQ(view.IsDesignMode(), ctrl);
    EXPECT_FALSE(view.IsTemporaryForm());
    // Each view is shut down before it goes out of scope and before the next load discards its
    // frame object.
    view.Shutdown();
  }
}

TEST_F(DesignLoadTest, ObjectsLoadedWithoutNamesGetUniqueNamesAndTheFormIsModified) {
  LarkDesignTestView view;
  Load(view, writeForm(dir_ / "order.qft"));
  ASSERT_EQ(view.Objects().GetCount(), 3u);
  const std::string first = view.Objects()[0]->m_strName, second = view.Objects()[1]->m_strName;
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
  // rfind with position 0 tests for a prefix: the new names start with "Object".
  EXPECT_EQ(first.rfind("Object", 0), 0u) << first;
  EXPECT_EQ(view.Objects()[2]->m_strName, "Named");
  // The names given at loading are not in the file, so the form differs from it from the start.
  EXPECT_TRUE(view.IsModified());
  // A new view starts at 0; the third box brings in 4.
  EXPECT_EQ(view.GetLastGroupId(), 4) << "the last group id follows the loaded objects";
  view.Shutdown();
}

// The name has to begin with "~DSL" in upper or lower case. What follows need not be a number, as
// "~DsLx.qft" shows, and the same letters further in, as in "x~DSL.qft", do not count.
TEST_F(DesignLoadTest, ATemporaryFormInAnyCaseClosesItsFrameWhenItsRunEnds) {
  struct Case {
    const char* name;
    bool temporary;
  };
  for (const Case& c : {Case{"~DSL1234.qft", true}, Case{"~dsl1234.qft", true}, Case{"~DsLx.qft", true},
                        Case{"order.qft", false}, Case{"x~DSL.qft", false}}) {
    SCOPED_TRACE(c.name);
    // The frame's counts would otherwise add up over the cases.
    frame_ = {};
    LarkDesignTestView view;
    Load(view, writeForm(dir_ / c.name));
    EXPECT_EQ(view.IsTemporaryForm(), c.temporary);
    view.EndRun();
    // The form was modified by then, since two of its boxes got names at loading.
    EXPECT_FALSE(view.IsModified()) << "the end of a run clears the modified flag";
    // The end of a run does one of two things: a temporary form closes its frame, and another form
    // posts the end-of-run command to it.
    EXPECT_EQ(frame_.closes, c.temporary ? 1 : 0);
    EXPECT_EQ(frame_.posted, c.temporary ? std::vector<PVUInt32>{} : std::vector<PVUInt32>{ILarkDesignFrame::kCmdEndRun});
    view.Shutdown();
  }
}

TEST_F(DesignViewTest, TheModeSwitchSetsTheFieldAndKeepsTheGridDisplay) {
  CLarkOb* box = Add("Box");
  Select({box});
  view_.ShowGrid(true);
  view_.ApplyMode(false);
  EXPECT_FALSE(view_.IsDesignMode());
  EXPECT_TRUE(view_.IsGridShown());
  view_.ApplyMode(true);
  EXPECT_TRUE(view_.IsDesignMode());
  // Only the grid display lives through the switch; the selection from before it does not.
  EXPECT_FALSE(box->IsMarkedSelected()) << "switching on clears the selection markers";
  EXPECT_TRUE(view_.IsGridShown());
}

TEST_F(DesignViewTest, GridAndSnapStepsFollowTheirSwitches) {
  // With the switches off the steps are 1 and not 0, so rounding to a step leaves a whole position
  // as it is and never divides by zero.
  view_.SetGridOptions(0);
  EXPECT_EQ(view_.GetShownGridStepX(), 1);
  EXPECT_EQ(view_.GetSnapStepY(), 1);
  view_.ShowGrid(true);
  view_.SetSnap(true);
  EXPECT_EQ(view_.GetShownGridStepX(), 10);
  EXPECT_EQ(view_.GetSnapStepY(), 10);
  EXPECT_FALSE(view_.IsGridLocked());
  // The lock is bit 8. It is added to the present options so that the grid and snap switches keep
  // their state.
  view_.SetGridOptions(view_.GetGridOptions() | 8);
  EXPECT_TRUE(view_.IsGridLocked());
}

// The three shapes of the selection.
TEST_F(DesignViewTest, TheSelectionHasThreeShapes) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B");
  EXPECT_EQ(view_.GetSingleSelection(), nullptr);
  EXPECT_EQ(view_.GetCurrentObject(), nullptr);

  Select({b});
  EXPECT_EQ(view_.GetSingleSelection(), b);
  EXPECT_FALSE(view_.HasMultiSelection());
  EXPECT_EQ(b->GetGeometry()->m_nStyle, CLarkObGeometry::kPrimaryStyle);

  Select({b, a});
  EXPECT_EQ(view_.GetSingleSelection(), nullptr);
  EXPECT_EQ(view_.GetCurrentObject(), b);
  ASSERT_EQ(view_.GetSelection().size(), 2u);
  EXPECT_EQ(view_.GetSelection()[0], b) << "the current object at index 0";
  EXPECT_EQ(a->GetGeometry()->m_nStyle, CLarkObGeometry::kSecondaryStyle);

  // The qualified name calls CLarkView's own version even where the test view has an override. The
  // batch test below does the same.
  view_.CLarkView::ClearSelection(false);
  EXPECT_EQ(view_.GetCurrentIndex(), -1);
  EXPECT_FALSE(view_.HasMultiSelection());
  EXPECT_FALSE(a->IsMarkedSelected() || b->IsMarkedSelected());
}

// Between Begin and End the changes are only noted, and End refreshes at most once. It compares
// the selection with the one at the start and tells whether the batch counted; passing true makes
// it count even when the two are equal.
TEST_F(DesignViewTest, ABatchRefreshesThePropertyWindowOncePerUserAction) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B");
  Select({a, b});
  EXPECT_EQ(view_.propertyRefreshes, 1) << "clearing and rebuilding inside one batch";

  view_.propertyRefreshes = 0;
  view_.OnSelectionChanged(false);
  EXPECT_EQ(view_.propertyRefreshes, 1) << "outside a batch at once";

  view_.propertyRefreshes = 0;
  view_.CLarkView::BeginSelectionChange(false);
  view_.OnSelectionChanged(false);
  EXPECT_FALSE(view_.CLarkView::EndSelectionChange()) << "changes that leave the same selection";
  EXPECT_EQ(view_.propertyRefreshes, 0);

  view_.CLarkView::BeginSelectionChange(true);
  view_.OnSelectionChanged(false);
  EXPECT_TRUE(view_.CLarkView::EndSelectionChange()) << "a forced batch always counts";
  EXPECT_EQ(view_.propertyRefreshes, 1);
}

TEST_F(DesignViewTest, ARightClickSelectsAnUnselectedObjectAloneAndKeepsASelection) {
  CLarkOb* a = Add("A", {0, 0, 40, 40});
  CLarkOb* b = Add("B", {100, 0, 140, 40});
  CLarkOb* c = Add("C", {200, 0, 240, 40});
  Select({a, b});

  // The point lies in B, which is selected but not current. The click neither makes B current nor
  // drops A.
  view_.OnRButtonDown(0, {110, 10});
  EXPECT_EQ(view_.GetCurrentObject(), a) << "on one of several selected objects";
  EXPECT_EQ(view_.GetSelection().size(), 2u);

  // C is not selected, so it replaces both others, and the frame is back at the select tool.
  view_.OnRButtonDown(0, {210, 10});
  EXPECT_EQ(view_.GetSingleSelection(), c);
  EXPECT_FALSE(a->IsMarkedSelected() || b->IsMarkedSelected());
  EXPECT_EQ(frame_.tool, ILarkDesignFrame::kCmdSelectTool);

  view_.OnRButtonDown(0, {400, 300});
  EXPECT_EQ(view_.GetCurrentObject(), nullptr) << "on nothing";
}

TEST_F(DesignViewTest, ThePropertyWindowSelectsByIndexUnderItsLock) {
  Add("A");
  CLarkOb* b = Add("B");
  view_.OnViewMessage(kLarkMsgSelectByIndex, 0, 1);
  EXPECT_EQ(view_.GetSingleSelection(), b);
  // One lock and one release, from the first message alone; the second is sent after this check.
  EXPECT_EQ(properties_.locks, (std::vector<bool>{true, false}));
  // An index of -1 clears the selection.
  view_.OnViewMessage(kLarkMsgSelectByIndex, 0, -1);
  EXPECT_EQ(view_.GetCurrentObject(), nullptr);
}

TEST_F(DesignViewTest, AnObjectThatAsksToGoIsRemovedAndTheSelectionFollows) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B");
  Select({b, a});
  // The message carries the object's address as a number. The test does not use b again after
  // this.
  view_.OnViewMessage(kLarkMsgDeleteObject, 0, reinterpret_cast<std::intptr_t>(b));
  EXPECT_EQ(view_.Objects().GetCount(), 1u);
  // A stays selected, but it does not move up to be the current object.
  EXPECT_EQ(view_.GetCurrentObject(), nullptr) << "it was the current object";
  EXPECT_EQ(view_.GetSelection(), std::vector<CLarkOb*>{a});
}

TEST_F(DesignViewTest, ThePropertyChangeMessagePushesAStep) {
  Add("A");
  view_.OnViewMessage(kLarkMsgPropertyChanging, 0, 0);
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
}

// The end of a scroll aligns the position to the zoomed grid.
TEST_F(DesignViewTest, TheEndOfAScrollAlignsToTheZoomedGrid) {
  struct Case {
    PVInt32 zoom, step;
    LarkPoint from, to, scrolled;
  };
  // The zoomed step is the grid step times the zoom: 10 at 50 percent is 5, so {23, 17} goes back
  // to {20, 15} and the window scrolls by the difference, {3, 2}. At 25 percent a step of 2 is
  // half a pixel, less than one, and the position stays at {7, 9}.
  for (const Case& c : {Case{50, 10, {23, 17}, {20, 15}, {3, 2}}, Case{100, 10, {40, 35}, {40, 30}, {0, 5}},
                        Case{25, 2, {7, 9}, {7, 9}, {0, 0}}}) {
    SCOPED_TRACE(c.zoom);
    view_.CLarkRunView::SetZoom(c.zoom);  // the zoom as it stands, below the smallest step too
    // One word holds both steps, one in the low and one in the high 16 bits; here they are equal.
    view_.SetGridStep(PVUInt32(c.step | (c.step << 16)));
    window_.scroll = c.from;
    // Without this the last case, which expects no scrolling, could still see the {0, 5} of the
    // case before.
    window_.scrolledBy = {};
    view_.OnEndScroll();
    EXPECT_EQ(window_.scroll, c.to);
    EXPECT_EQ(window_.scrolledBy, c.scrolled);
  }
}

// A class registered as a kind shows the kind's own text; one that is not falls back to its class
// name.
TEST_F(DesignViewTest, KindNamesComeFromTheKindsStrings) {
  view_.RegisterKind(60448, LarkTestBox::kClass);
  EXPECT_EQ(view_.GetKindDisplayName(LarkTestBox::kClass), "Text");
  EXPECT_EQ(view_.GetKindDisplayName(LarkFormatBox::kClass), "LarkFormatBox") << "no kind: the class name";
}

TEST_F(DesignViewTest, TheRotationBoxSendsItsAngleAsTheBitsOfAFloat) {
  // The message has room only for an integer, so the float travels as its bit pattern: 37.5 is
  // sent as 0x42160000. A plain conversion would lose the half. As 37.5 is exact in a float, the
  // comparison with a double can be exact too.
  view_.OnViewMessage(kLarkMsgRotationAngle, 0, std::intptr_t(std::bit_cast<PVUInt32>(37.5f)));
  EXPECT_EQ(view_.typedAngles, std::vector<double>{37.5});
}

// The highlight is drawn from the view's state at every paint: highlighting
// the same anchor again changes nothing, and leaving it clears it.
TEST_F(DesignViewTest, TheAnchorUnderThePointerIsHighlightedFromTheViewsState) {
  auto* box = Add("Box", {100, 100, 160, 140});
  box->m_anchors.SetStandardAnchors(1);
  LarkPoint anchor;
  PVInt32 index = 0, colour = 0;
  box->m_anchors.CalcPoint(anchor, index, colour, true);
  ASSERT_EQ(index, 0);

  // Five off in each direction is near enough to hit the anchor, so only the anchor display, still
  // off, can be the reason for no highlight.
  view_.HighlightAnchorAt({anchor.x + 5, anchor.y - 5});
  EXPECT_FALSE(view_.IsAnchorHighlighted()) << "anchors not shown";
  view_.SetAnchorDisplay(true);
  view_.HighlightAnchorAt({anchor.x + 5, anchor.y - 5});
  EXPECT_TRUE(view_.IsAnchorHighlighted());
  EXPECT_EQ(view_.GetHighlightedAnchor(), anchor);
  view_.HighlightAnchorAt({anchor.x - 3, anchor.y + 3});
  EXPECT_TRUE(view_.IsAnchorHighlighted()) << "the same anchor stays highlighted";

  LarkRecordingDC shown;
  view_.DrawDesignOverlay(shown);
  // Inverting the smaller box a second time restores its inside, which leaves a frame 3 wide.
  // Inverting twice also means that drawing the highlight again over itself would wipe it out.
  EXPECT_EQ(shown.CallsStartingWith("InvertRect").size(), 2u) << "the box and the box shrunk by 3";

  view_.HighlightAnchorAt({anchor.x + 30, anchor.y + 30});
  EXPECT_FALSE(view_.IsAnchorHighlighted());
  // {-1, -1} stands for no anchor.
  EXPECT_EQ(view_.GetHighlightedAnchor(), (LarkPoint{-1, -1}));
  LarkRecordingDC cleared;
  view_.DrawDesignOverlay(cleared);
  EXPECT_TRUE(cleared.CallsStartingWith("InvertRect").empty());
}

// The framework's walk over connected objects selects through the view's selection.
TEST_F(DesignViewTest, TheConnectedWalkSelectsThroughTheView) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B", {200, 10, 250, 30});
  auto* link = Add<LarkTestConnector>("Link", {60, 20, 200, 20});
  // The ends name their objects by text, so these names have to match the ones given to Add.
  link->m_connection.m_ends[0] = {"A", 0};
  link->m_connection.m_ends[1] = {"B", 0};
  view_.propertyRefreshes = 0;
  LarkSelectConnected(view_, *a, true);
  // The walk starts at A, yet the link becomes current. A, the link and B are all selected, and
  // the walk is one batch with one refresh.
  EXPECT_EQ(view_.GetCurrentObject(), link) << "the first object the walk reaches";
  EXPECT_EQ(view_.GetSelection().size(), 3u);
  EXPECT_TRUE(b->IsMarkedSelected());
  EXPECT_EQ(view_.propertyRefreshes, 1);
}

// There is no frame to close or to post a command to, so EndRun falls back to the run view's own
// way. RunPostedCalls returns the number of calls it ran, here the one that resets the view.
TEST_F(DesignViewTest, WithoutADesignFrameARunEndsAsARunViewsDoes) {
  view_.SetDesignFrame(nullptr);
  view_.EndRun();
  EXPECT_EQ(view_.RunPostedCalls(), 1u) << "the reset of the view is posted";
}
