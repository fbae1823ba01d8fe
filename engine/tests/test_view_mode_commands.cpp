// The view-mode commands: revalidating (31) and the switches between the
// normal, tags-on and plain-text views (20204, 20206, 20207, 20212), each a
// step of the history that the window showing the editor follows.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/operations/pvophistory.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "model/document/pvcmdtarget.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

bool send(PVDocEditor& editor, PVInt32 id) {
  PVCommand command(id, nullptr);
  return pvDispatchCommand(editor, command);
}

TEST(ViewModeCommands, RevalidatingValidatesTheDocumentAgainAsAnUndoStep) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  pvInstallValidationRun();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("valid/xhtml.xml"));
  ASSERT_TRUE(editor.IsStructureEditable());
  editor.GetDocument()->SetValidated(false);
  ASSERT_TRUE(send(editor, 31));
  EXPECT_TRUE(editor.GetDocument()->IsValidated());
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 1);
  EXPECT_FALSE(editor.IsModified());
  editor.GetDocument()->SetValidated(false);
  ASSERT_TRUE(send(editor, PVOperation::kUndoCommand));
  EXPECT_TRUE(editor.GetDocument()->IsValidated());
  pvSetUserInterface(nullptr);
}

// The window of the editor as the operations see it: the view in front,
// what it was asked to show, and the macros' answer.
class RecordingSite : public PVViewModeSite {
public:
  int GetEditingViewType() const override { return type; }
  bool IsPlainTextViewUsable() const override { return plainTextUsable; }
  bool AllowViewChange() override {
    ++questions;
    return allow;
  }
  void ShowViewType(int shown) override {
    type = shown;
    log.push_back(std::to_string(shown));
  }
  bool ShowBrowsePreview() override {
    type = kViewBrowse;
    log.push_back("preview");
    return true;
  }

  int type = kViewNormal;
  bool plainTextUsable = true;
  bool allow = true;
  int questions = 0;
  std::vector<std::string> log;
};

// A display whose window shows a place at its top: the place an operation
// notes, and the place it returns to.
class PlaceDisplay : public edtest::RecordingDisplay {
public:
  explicit PlaceDisplay(std::vector<std::string>& log) : RecordingDisplay(log) {}
  PVViewPlace GetViewPlace() override { return top; }
  void ReturnToViewPlace(const PVViewPlace& place) override { returnedTo.push_back(place); }
  PVViewPlace top;
  std::vector<PVViewPlace> returnedTo;
};

// A source view that takes every document.
class TakingSource : public PVSourceViewService {
public:
  bool TakeDocument(PVDocEditor&) override {
    ++taken;
    return true;
  }
  PVOperation* CreateOperation(PVDocEditor&, const PVSourceRequest&, PVCommand&) override {
    return pvHandledOperation();
  }
  int taken = 0;
};

class ViewSwitches : public ::testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui_);
    edtest::open(editor_, edtest::testData("valid/xhtml.xml"));
    pvSetViewModeSite(editor_, site_);
  }
  void TearDown() override {
    pvRemoveViewModeSite(editor_, site_);
    pvSetSourceViewService(nullptr);
    pvSetUserInterface(nullptr);
  }
  bool tagsOn() const { return editor_.GetViewOptions().tagsShown; }
  PVInt32 done() { return pvHistoryOf(editor_).DoneCount(); }

  PVHeadlessUserInterface ui_{false};
  PVDocEditor editor_;
  RecordingSite site_;
};

TEST_F(ViewSwitches, TagsOnIsUndoneBackToTagsOffAtTheSamePlace) {
  std::vector<std::string> log;
  auto display = std::make_unique<PlaceDisplay>(log);
  PlaceDisplay& shown = *display;
  editor_.SetMainDisplay(std::move(display));
  PVNode* body = edtest::find(*editor_.GetDocument(), u"body");
  shown.top = {body, 0, 7};

  ASSERT_TRUE(send(editor_, kCmdViewTagsOn));
  EXPECT_TRUE(tagsOn());
  EXPECT_EQ(done(), 1);
  EXPECT_FALSE(editor_.IsModified());
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_FALSE(tagsOn());
  EXPECT_EQ(site_.log, (std::vector<std::string>{"2", "3"}));
  // Each switch went back to the place the window showed before it.
  ASSERT_EQ(shown.returnedTo.size(), 2u);
  for (const PVViewPlace& place : shown.returnedTo) {
    EXPECT_EQ(place.node, body);
    EXPECT_EQ(place.below, 7);
  }
  ASSERT_TRUE(send(editor_, PVOperation::kRedoCommand));
  EXPECT_TRUE(tagsOn());
  EXPECT_EQ(site_.type, kViewTagsOn);
  editor_.ReleaseDisplays();
}

TEST_F(ViewSwitches, TheToggleTwiceReturnsToTheFirstStateWithTwoEntries) {
  ASSERT_TRUE(send(editor_, kCmdToggleTags));
  EXPECT_TRUE(tagsOn());
  ASSERT_TRUE(send(editor_, kCmdToggleTags));
  EXPECT_FALSE(tagsOn());
  EXPECT_EQ(done(), 2);
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_TRUE(tagsOn());
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_FALSE(tagsOn());
  EXPECT_EQ(site_.log, (std::vector<std::string>{"2", "3", "2", "3"}));
}

TEST_F(ViewSwitches, TheViewAlreadyShownAddsNoEntryAndARefusalKeepsTheView) {
  ASSERT_TRUE(send(editor_, kCmdViewTagsOn));
  ASSERT_TRUE(send(editor_, kCmdViewTagsOn));  // carried out with nothing to do
  ASSERT_TRUE(send(editor_, kCmdViewNormal));
  ASSERT_TRUE(send(editor_, kCmdViewNormal));
  EXPECT_EQ(done(), 2);
  EXPECT_EQ(site_.questions, 2);

  // The document's macros say no: nothing changes and nothing is kept.
  site_.allow = false;
  EXPECT_FALSE(send(editor_, kCmdViewTagsOn));
  EXPECT_FALSE(send(editor_, kCmdViewPlainText));
  EXPECT_FALSE(tagsOn());
  EXPECT_FALSE(editor_.IsSourceMode());
  EXPECT_EQ(done(), 2);
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(ViewSwitches, FromTheBrowseViewTheModeComesBackAndTheUndoShowsThePreview) {
  site_.type = kViewBrowse;
  // Tags are off already: the editing view still comes back, as normal.
  ASSERT_TRUE(send(editor_, kCmdViewNormal));
  EXPECT_EQ(site_.type, kViewNormal);
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_EQ(site_.type, kViewBrowse);
  ASSERT_TRUE(send(editor_, PVOperation::kRedoCommand));
  EXPECT_EQ(site_.type, kViewNormal);
  EXPECT_FALSE(tagsOn());

  site_.type = kViewBrowse;
  ASSERT_TRUE(send(editor_, kCmdViewTagsOn));
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  ASSERT_TRUE(send(editor_, PVOperation::kRedoCommand));
  // The redo shows the tags the command asked for, in the tags-on view.
  EXPECT_TRUE(tagsOn());
  EXPECT_EQ(site_.type, kViewTagsOn);
  EXPECT_EQ(site_.log, (std::vector<std::string>{"3", "preview", "3", "2", "preview", "2"}));
}

TEST_F(ViewSwitches, WithoutAPlainTextViewTheCommandFailsSilently) {
  EXPECT_FALSE(send(editor_, kCmdViewPlainText));
  TakingSource source;
  pvSetSourceViewService(&source);
  site_.plainTextUsable = false;
  EXPECT_FALSE(send(editor_, kCmdViewPlainText));
  EXPECT_FALSE(editor_.IsSourceMode());
  EXPECT_EQ(done(), 0);
  EXPECT_EQ(source.taken, 0);
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(ViewSwitches, ThePlainTextViewIsUndoneToTheViewAndSelectionItCameFrom) {
  TakingSource source;
  pvSetSourceViewService(&source);
  ASSERT_TRUE(send(editor_, kCmdViewTagsOn));
  PVNode* title = edtest::find(*editor_.GetDocument(), u"title");
  editor_.SetSelection(PVCaretPos(PVSpan(title->GetFirstChild(), 1, 3), &editor_, false));

  ASSERT_TRUE(send(editor_, kCmdViewPlainText));
  EXPECT_TRUE(editor_.IsSourceMode());
  EXPECT_EQ(site_.type, kViewPlainText);
  EXPECT_EQ(source.taken, 1);
  // Already in front: nothing to do.
  ASSERT_TRUE(send(editor_, kCmdViewPlainText));
  EXPECT_EQ(done(), 2);

  editor_.SetSelection(PVCaretPos(PVSpan(title->GetFirstChild(), 0, 0), &editor_, false));
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_FALSE(editor_.IsSourceMode());
  EXPECT_TRUE(tagsOn());
  EXPECT_EQ(site_.type, kViewTagsOn);
  EXPECT_EQ(editor_.GetSelection()->GetStart(), 1u);
  EXPECT_EQ(editor_.GetSelection()->GetEnd(), 3u);

  // The redo shows the text as the undo left it: it is not written again.
  ASSERT_TRUE(send(editor_, PVOperation::kRedoCommand));
  EXPECT_TRUE(editor_.IsSourceMode());
  EXPECT_EQ(site_.type, kViewPlainText);
  EXPECT_EQ(source.taken, 1);

  // With another view in front, the text view comes back as its own step.
  site_.type = kViewBrowse;
  ASSERT_TRUE(send(editor_, kCmdViewPlainText));
  EXPECT_EQ(site_.type, kViewPlainText);
  ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
  EXPECT_EQ(site_.type, kViewBrowse);
  EXPECT_TRUE(editor_.IsSourceMode());
}

TEST_F(ViewSwitches, TheBrowseViewIsUndoneToTheModeItCameFrom) {
  const struct {
    PVInt32 first;  // the mode command before the browse view
    int back;       // the view the undo shows
    bool tags;
  } rows[] = {{kCmdViewNormal, kViewNormal, false}, {kCmdViewTagsOn, kViewTagsOn, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.back);
    ASSERT_TRUE(send(editor_, row.first));
    const PVInt32 before = done();
    site_.log.clear();
    ASSERT_TRUE(send(editor_, kCmdViewBrowse));
    EXPECT_EQ(site_.type, kViewBrowse);
    EXPECT_EQ(done(), before + 1);
    EXPECT_FALSE(editor_.IsModified());
    // Already browsing: nothing happens and nothing joins the history.
    ASSERT_TRUE(send(editor_, kCmdViewBrowse));
    EXPECT_EQ(done(), before + 1);
    ASSERT_TRUE(send(editor_, PVOperation::kUndoCommand));
    EXPECT_EQ(site_.type, row.back);
    EXPECT_EQ(tagsOn(), row.tags);
    ASSERT_TRUE(send(editor_, PVOperation::kRedoCommand));
    EXPECT_EQ(site_.type, kViewBrowse);
    EXPECT_EQ(site_.log, (std::vector<std::string>{"preview", std::to_string(row.back), "preview"}));
  }
}

TEST_F(ViewSwitches, TheBrowseViewRefusedByTheMacrosOrWithoutAPreviewKeepsTheView) {
  site_.allow = false;
  EXPECT_FALSE(send(editor_, kCmdViewBrowse));
  EXPECT_EQ(site_.type, kViewNormal);
  EXPECT_TRUE(site_.log.empty());
  EXPECT_EQ(done(), 0);

  // No window: no preview can be shown.
  pvRemoveViewModeSite(editor_, site_);
  EXPECT_FALSE(send(editor_, kCmdViewBrowse));
  EXPECT_EQ(done(), 0);
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(ViewSwitches, TheFramesViewCommandIsRefusedUnlessThatViewIsInFront) {
  for (int type : {kViewNormal, kViewTagsOn, kViewBrowse, kViewPlainText}) {
    site_.type = type;
    EXPECT_FALSE(send(editor_, kCmdViewFrames)) << type;
  }
  site_.type = kViewFrames;
  EXPECT_TRUE(send(editor_, kCmdViewFrames));
  EXPECT_EQ(done(), 0);
  EXPECT_TRUE(site_.log.empty());
  EXPECT_TRUE(ui_.shown().empty());
}

TEST(ViewModeCommands, WithoutAWindowTheEditorsOwnViewStateSwitches) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("valid/xhtml.xml"));
  ASSERT_TRUE(send(editor, kCmdViewTagsOn));
  EXPECT_EQ(editor.GetViewMode(), 1);
  ASSERT_TRUE(send(editor, PVOperation::kUndoCommand));
  EXPECT_EQ(editor.GetViewMode(), 2);
  // No source view: the plain-text view fails silently.
  EXPECT_FALSE(send(editor, kCmdViewPlainText));
  EXPECT_TRUE(ui.shown().empty());
  pvSetUserInterface(nullptr);
}

}  // namespace
