// Whole-document record and layout refreshes: records replaced while a
// display may still show them live until it lays out again; the reset
// after a load; marked-section states; the validity indicator.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvretiredrecords.h"
#include "model/document/pvdochistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/document/pvspan.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>

namespace {

// A record that says when it goes.
struct CountedRecord : PVFormatInfo {
  explicit CountedRecord(int& alive) : alive(alive) { ++alive; }
  ~CountedRecord() override { --alive; }
  PVInt32 GetRecordKind() const override { return 2; }
  bool IsDisplayedAsUnit() const override { return true; }
  bool IsSet() const override { return true; }
  int& alive;
};

TEST(RetiredRecords, LiveUntilEveryDisplayThatMayShowThemLaidOutAgain) {
  using H = PVRetiredRecords;
  const struct {
    const char* name;
    bool main, second;
    std::vector<H::Holder> releases;
    std::vector<int> aliveAfterEach;  // after retiring, then after each release
  } cases[] = {
      {"no display: freed at once", false, false, {}, {0}},
      {"main display only", true, false, {H::kSecondDisplay, H::kMainDisplay}, {1, 1, 0}},
      {"both displays", true, true, {H::kMainDisplay, H::kMainDisplay, H::kSecondDisplay}, {1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    int alive = 0;
    PVRetiredRecords retired;
    retired.Retire(new CountedRecord(alive), c.main, c.second);
    std::vector<int> seen{alive};
    for (H::Holder holder : c.releases) {
      retired.Released(holder);
      seen.push_back(alive);
    }
    EXPECT_EQ(seen, c.aliveAfterEach) << c.name;
  }
}

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p)*>
<!ELEMENT p (#PCDATA)>
]>
<doc><!-- a note --><p>text</p></doc>)";

class FormatRefreshTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kDoc);
    editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
    p = edtest::find(*editor.GetDocument(), u"p");
    ASSERT_NE(p, nullptr);
    log.clear();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  static PVFormatInfo* Record(const PVNode* node) {
    return static_cast<PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  }
  int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;  // outlives the editor, whose display writes to it
  PVDocEditor editor;
  PVNode* p = nullptr;
};

// Inside a node-change bracket the displays hear nothing, so their layouts
// still point at the records made before: a record replaced there is kept
// (a paint meanwhile reads it) and goes once the display laid out again.
TEST_F(FormatRefreshTest, ARecordReplacedInsideAnEditLivesUntilTheDisplayUpdates) {
  pvSetLabelFlag(p);
  editor.RebuildNodeFormat(p);
  const PVFormatInfo* shown = Record(p);
  ASSERT_NE(shown, nullptr);
  editor.BeginNodeChange(p);
  pvClearLabelFlag(p);
  editor.RebuildNodeFormat(p);
  EXPECT_EQ(Record(p), nullptr);
  EXPECT_EQ(editor.RetiredRecordCount(), 1u);
  EXPECT_EQ(shown->GetRecordKind(), PVTextRecord::kTagLabel);  // still alive for a paint
  editor.EndNodeChange(p);
  EXPECT_EQ(Count("update [1,2)"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);
}

TEST_F(FormatRefreshTest, WholeDocumentRefreshesTellEveryDisplay) {
  pvSetLabelFlag(p);
  editor.RebuildAllAndRefresh();
  EXPECT_EQ(Record(p)->GetRecordKind(), PVTextRecord::kTagLabel);
  EXPECT_EQ(Count("rebuild"), 1);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);

  // Without the display's relayout the replaced records wait for it.
  pvClearLabelFlag(p);
  editor.RebuildAllAndUpdate();
  EXPECT_EQ(Record(p), nullptr);
  EXPECT_EQ(editor.RetiredRecordCount(), 1u);
  ASSERT_TRUE(Send(20421));  // Reformat lays every display out again
  EXPECT_EQ(Count("rebuild"), 2);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);

  // Dropping the layout: the displays first, then every record.
  pvSetLabelFlag(p);
  editor.RebuildAllFormatInfo();
  log.clear();
  editor.DropLayout();
  EXPECT_EQ(log.front(), "drop");
  EXPECT_EQ(Record(p), nullptr);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);
}

TEST_F(FormatRefreshTest, ResetAfterLoadFoldsCommentsPlacesTheCaretAndCleansTheHistory) {
  PVNode* comment = editor.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild();
  ASSERT_EQ(comment->GetKind(), kKindComment);
  editor.SetSelection(PVCaretPos(PVSpan(p, 4, 4), &editor, false));
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(u's');
  ASSERT_TRUE(pvDispatchCommand(editor, typed));
  ASSERT_EQ(editor.GetChangeCount(), 1);
  editor.SetSelection(PVCaretPos::AtDocumentStart(&editor, false));
  log.clear();

  editor.ResetAfterLoad(true);
  EXPECT_TRUE(comment->IsHidden()) << "comments are not shown in the normal view";
  EXPECT_NE(editor.GetSelection()->GetContainer(), comment) << "the caret is not left in the folded comment";
  EXPECT_EQ(editor.GetChangeCount(), 1);
  // The display is held throughout and lays the document out once at the end.
  EXPECT_EQ(Count("rebuild"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("update", 0) == 0; }), 0);
  EXPECT_EQ(log.back().rfind("show", 0), 0u);
  EXPECT_EQ(p->GetFlags() & kNodeStateBits, 0u) << "the change flags are cleared";

  editor.ResetAfterLoad(false);
  EXPECT_EQ(editor.GetChangeCount(), 0);
  EXPECT_FALSE(Send(PVOperation::kUndoCommand)) << "nothing left to undo";
}

// A document shown or replaced while the layout waits for the reset after
// its load is laid out by that reset alone, once.
TEST_F(FormatRefreshTest, ADeferredLayoutWaitsForTheResetAfterTheLoad) {
  editor.DeferLayoutToReset();
  edtest::load(editor, kDoc);
  editor.SetSecondDisplay(std::make_unique<edtest::RecordingDisplay>(log, "outline"));
  EXPECT_EQ(Count("rebuild") + Count("outline:rebuild") + Count("refresh"), 0) << ::testing::PrintToString(log);
  editor.ResetAfterLoad(false);
  EXPECT_EQ(Count("rebuild"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(Count("outline:rebuild"), 1);
  EXPECT_FALSE(editor.IsLayoutDeferred());
  // Afterwards a new document is laid out at once again.
  log.clear();
  edtest::load(editor, kDoc);
  EXPECT_EQ(Count("rebuild"), 1) << ::testing::PrintToString(log);
}

TEST_F(FormatRefreshTest, IgnoredMarkedSectionsFoldUnlessShown) {
  auto* section = new PVMarkedSectionNode;
  section->SetStatus(PVMarkedSectionNode::kIgnore);
  section->GetEffectiveStatus(nullptr);
  PVSpan(p, 0, 0).InsertNode(section);
  auto* included = new PVMarkedSectionNode;
  included->SetStatus(PVMarkedSectionNode::kInclude);
  PVSpan(p, 1, 1).InsertNode(included);
  editor.SetSelection(PVCaretPos(PVSpan(section, 0, 0), &editor, false));
  editor.GetViewOptions().showIgnoredSections = false;

  EXPECT_TRUE(editor.ApplySectionStates(true));
  EXPECT_TRUE(section->IsHidden());
  EXPECT_TRUE(included->IsShown());
  EXPECT_NE(editor.GetSelection()->GetContainer(), section) << "the caret left the folded section";
  EXPECT_FALSE(editor.ApplySectionStates(true)) << "nothing changes a second time";

  editor.ToggleShowIgnoredSections();
  EXPECT_TRUE(section->IsShown());
  EXPECT_FALSE(editor.ApplySectionState(p, false)) << "only marked sections have a state";
  EXPECT_TRUE(editor.FoldIgnoredSections(true));
  EXPECT_TRUE(section->IsHidden());
}

TEST_F(FormatRefreshTest, ValidityGoesToTheStatusTextOrTheDisplaysIndicator) {
  editor.ShowValidityValid();
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3520)));
  editor.ShowValidityInvalid();
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3519)));
  editor.ShowValidityInvalid(7);
  EXPECT_EQ(log.back(), "invalid 7");

  // Switching validation shows whether the document holds errors.
  EXPECT_FALSE(editor.HasValidationErrors());
  editor.ToggleValidation();
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3520)));
  editor.GetDocument()->ReportMessage(0, 2, 1, u"bad", nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(editor.HasValidationErrors());
  editor.ToggleValidation();
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3519)));
  editor.OnDocumentActivate();
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3519)));
}

}  // namespace
