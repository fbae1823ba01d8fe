// Tag-label states: nodes collapsed to their tag labels in the document
// views and opened or closed in the structure view, the two brought into
// step and put back, and the commands that change them with undo.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt32 kLabel = kNodeCollapsedTags;
constexpr PVUInt32 kKept = 0x200;

constexpr const char* kDoc = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (sec)*>
<!ELEMENT sec (p)*>
<!ELEMENT p (#PCDATA)>
]>
<doc><sec><p>one</p><p>two</p></sec><sec><p>three</p></sec></doc>)";

class LabelStatesTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kDoc);
    editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log, "main"));
    editor.SetSecondDisplay(std::make_unique<edtest::RecordingDisplay>(log, "structure"));
    sec1 = edtest::find(*editor.GetDocument(), u"sec");
    sec2 = edtest::find(*editor.GetDocument(), u"sec", 1);
    p1 = edtest::find(*editor.GetDocument(), u"p");
    p3 = edtest::find(*editor.GetDocument(), u"p", 2);
    ASSERT_TRUE(sec1 && sec2 && p1 && p3);
    log.clear();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  bool Send(PVInt32 id, PVNode* node = nullptr) {
    PVCommand command(id, node, nullptr);
    return pvDispatchCommand(editor, command);
  }
  static std::string Flags(const PVNode* node) {
    return std::string(node->HasFlags(kLabel) ? "L" : "-") + (node->HasFlags(kKept) ? "K" : "-");
  }
  std::string AllFlags() const { return Flags(sec1) + Flags(p1) + Flags(sec2) + Flags(p3); }
  static const PVFormatInfo* Record(const PVNode* node) {
    return static_cast<const PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  }
  bool Heard(const std::string& prefix) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
  }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;
  PVDocEditor editor;
  PVNode *sec1 = nullptr, *sec2 = nullptr, *p1 = nullptr, *p3 = nullptr;
};

// One node's change: with pin the kept state takes the label state, else
// the label state takes the kept one; a node in step is left and its
// content looked at.
TEST_F(LabelStatesTest, OneNodeFollowsTheOtherState) {
  const struct {
    bool pin;
    const char* before;  // flags of p3
    const char* after;
    bool listed;
  } cases[] = {
      {true, "--", "-K", true},  {true, "LK", "L-", true},  {true, "-K", "-K", false}, {true, "L-", "L-", false},
      {false, "LK", "-K", true}, {false, "--", "L-", true}, {false, "-K", "-K", false}, {false, "L-", "L-", false},
  };
  for (const auto& c : cases) {
    p3->ClearFlags(kLabel | kKept);
    p3->SetFlags((c.before[0] == 'L' ? kLabel : 0) | (c.before[1] == 'K' ? kKept : 0));
    std::vector<PVNode*> list;
    editor.ChangeSubtreeLabels(p3, true, list, c.pin);
    EXPECT_EQ(Flags(p3), c.after) << c.pin << c.before;
    EXPECT_EQ(list, c.listed ? std::vector<PVNode*>{p3} : std::vector<PVNode*>{}) << c.pin << c.before;
  }
}

TEST_F(LabelStatesTest, BringingTheViewsIntoStepIsPutBackExactly) {
  // The first section is collapsed in the document views; the second is
  // closed in the structure view, and so is its paragraph.
  sec1->SetFlags(kLabel);
  sec2->ClearFlags(kKept);
  p3->ClearFlags(kKept);
  const std::string before = AllFlags();
  ASSERT_EQ(before, "LK-K----");

  for (const bool pin : {true, false}) {
    log.clear();
    std::vector<PVNode*> list{p1};  // cleared first
    editor.CollectLabelChanges(list, pin);
    // Each changed subtree is one run; the nodes inside it follow unseparated.
    EXPECT_EQ(list, (std::vector<PVNode*>{sec1, nullptr, sec2, p3})) << pin;
    if (pin) {
      EXPECT_EQ(AllFlags(), "L--K-K-K") << "the structure view opens what the document views show";
      EXPECT_FALSE(Heard("main:relayout")) << "the document views keep their records";
      EXPECT_TRUE(Heard("structure:update"));
    } else {
      EXPECT_EQ(AllFlags(), "-K-KL-L-") << "the document views collapse what the structure view closes";
      EXPECT_TRUE(Heard("main:relayout"));
      ASSERT_NE(Record(sec2), nullptr);
      EXPECT_EQ(Record(sec2)->GetRecordKind(), PVTextRecord::kTagLabel);
      EXPECT_EQ(Record(sec1), nullptr);
    }
    editor.ApplyKeptLabels(list, pin);
    EXPECT_EQ(AllFlags(), before) << pin;
  }
  // Nothing out of step: nothing changes.
  std::vector<PVNode*> list;
  sec1->ClearFlags(kLabel);
  sec2->SetFlags(kKept);
  p3->SetFlags(kKept);
  editor.CollectLabelChanges(list, true);
  EXPECT_TRUE(list.empty());
}

TEST_F(LabelStatesTest, CollapseAndExpandAreUndoSteps) {
  editor.SetSelection(PVCaretPos(PVSpan(p1, 1, 1), &editor, false));
  const long changes = editor.GetChangeCount();
  ASSERT_TRUE(Send(20920, sec1));
  EXPECT_EQ(Flags(sec1), "LK");
  ASSERT_NE(Record(sec1), nullptr);
  EXPECT_EQ(Record(sec1)->GetRecordKind(), PVTextRecord::kTagLabel);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), sec1->GetParent()) << "the caret leaves the collapsed node";
  EXPECT_EQ(editor.GetSelection()->GetStart(), sec1->GetAnchor());
  EXPECT_EQ(editor.GetChangeCount(), changes) << "the document did not change";
  EXPECT_FALSE(Send(20920, sec1)) << "already collapsed";
  // The caret passes the collapsed section as one unit, never into its content.
  PVCaretPos step(*editor.GetSelection());
  step.MoveForward(false, true);
  EXPECT_EQ(step.GetContainer(), sec1);
  step.MoveForward(false, true);
  EXPECT_EQ(step.GetContainer(), sec1->GetParent());
  EXPECT_EQ(step.GetStart(), sec1->GetAnchor() + 1);

  editor.SetSelection(PVCaretPos(PVSpan(sec1, 0, 0), &editor, false));
  editor.UpdateCommandStates();
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(20921), std::optional<bool>(true));
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(20920), std::optional<bool>(false));

  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Flags(sec1), "-K");
  EXPECT_EQ(Record(sec1), nullptr);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Flags(sec1), "LK");
  // Without a pointer the selection's container is the node.
  editor.SetSelection(PVCaretPos(PVSpan(sec1, 0, 0), &editor, false));
  ASSERT_TRUE(Send(20921));
  EXPECT_EQ(Flags(sec1), "-K");
  EXPECT_FALSE(Send(20921, sec1)) << "already shown";
  EXPECT_FALSE(Send(20920, editor.GetDocument()->GetRoot())) << "the root has no label";
}

TEST_F(LabelStatesTest, StructureViewStateAloneOrBothViewsInStep) {
  // Apart: closing in the structure view leaves the document views alone,
  // and only the structure view lays the node out again.
  ASSERT_TRUE(Send(20922, sec2));
  EXPECT_EQ(Flags(sec2), "--");
  EXPECT_FALSE(Heard("main:relayout"));
  EXPECT_TRUE(Heard("structure:relayout"));
  EXPECT_FALSE(Send(20922, sec2)) << "already closed";
  ASSERT_TRUE(Send(20923, sec2));
  EXPECT_EQ(Flags(sec2), "-K");

  // In step: each view's command changes both states; undo takes both back.
  ASSERT_TRUE(Send(20216));
  EXPECT_TRUE(editor.GetViewOptions().keepViewsInSync);
  ASSERT_TRUE(Send(20920, sec2));
  EXPECT_EQ(Flags(sec2), "L-");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Flags(sec2), "-K");
  ASSERT_TRUE(Send(20922, p3));
  EXPECT_EQ(Flags(p3), "L-");
  ASSERT_TRUE(Send(20923, p3));
  EXPECT_EQ(Flags(p3), "-K");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));  // switching the views into step
  EXPECT_FALSE(editor.GetViewOptions().keepViewsInSync);
}

TEST_F(LabelStatesTest, SwitchingIntoStepFirstBringsTheStructureViewAlong) {
  sec1->SetFlags(kLabel);
  ASSERT_TRUE(Send(20216));
  EXPECT_EQ(Flags(sec1), "L-") << "the structure view closes the collapsed section";
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Flags(sec1), "LK");
  EXPECT_FALSE(editor.GetViewOptions().keepViewsInSync);

  // 20214 and 20215 bring the views into step one way or the other.
  ASSERT_TRUE(Send(20215));
  EXPECT_EQ(Flags(sec1), "-K");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Flags(sec1), "LK");
  ASSERT_TRUE(Send(20214));
  EXPECT_EQ(Flags(sec1), "L-");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Flags(sec1), "LK");
}

}  // namespace

namespace {

// The view mode a view asks for: comments fold or show, references to
// entities show their name or their content, the caret leaves folded nodes,
// and the document's tags flag follows. The display lays the document out
// once for the whole change, not once per changed node.
TEST(ViewMode, ApplyingTheWantedModeFoldsLabelsAndSetsTheTagsFlag) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  std::vector<std::string> log;
  {
    PVDocEditor editor;
    edtest::load(editor, R"(<?xml version="1.0"?>
<!DOCTYPE doc [<!ELEMENT doc (#PCDATA)><!ENTITY co "Company">]>
<doc>A <!-- note -->&co; text, &co; and &co;</doc>)");
    editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
    PVNode* root = editor.GetDocument()->GetRoot();
    PVNode *comment = nullptr, *reference = nullptr;
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (n->GetKind() == kKindComment) comment = n;
      if (n->GetKind() == kKindEntityRef) reference = n;
    }
    ASSERT_TRUE(comment && reference);
    auto recordKind = [&] {
      const auto* record = static_cast<const PVFormatInfo*>(reference->GetPropertyData(kFormatInfoName));
      return record ? record->GetRecordKind() : 0;
    };
    PVStartupSettings& settings = pvSettings();
    const PVStartupSettings saved = settings;
    settings.show_comments = true;
    settings.expand_entities_in_tags_on_view_too = false;
    settings.tags_on_graphical_tables = false;

    auto layouts = [&] {
      const auto count = [&](std::string_view notice) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(notice); });
      };
      const std::string counted = std::to_string(count("rebuild")) + " rebuilt, " +
                                  std::to_string(count("update ")) + " updated";
      log.clear();
      return counted;
    };

    log.clear();
    editor.GetViewOptions().tagsWanted = true;
    EXPECT_TRUE(editor.ApplyViewMode());
    EXPECT_EQ(layouts(), "1 rebuilt, 0 updated");
    EXPECT_TRUE(comment->IsShown());
    EXPECT_EQ(recordKind(), PVFormatRecord::kEntityLabel) << "tags on: the entity shows by name";
    EXPECT_TRUE(editor.GetDocument()->GetTagsFlag());
    EXPECT_EQ(editor.GetViewMode(), 1);

    editor.SetSelection(PVCaretPos(PVSpan(comment, 1, 1), &editor, false));
    editor.GetViewOptions().tagsWanted = false;
    log.clear();
    EXPECT_TRUE(editor.ApplyViewMode());
    EXPECT_EQ(layouts(), "1 rebuilt, 0 updated");
    EXPECT_TRUE(comment->IsHidden());
    EXPECT_NE(editor.GetSelection()->GetContainer(), comment);
    EXPECT_EQ(recordKind(), 0) << "normal view: the entity shows its content";
    EXPECT_FALSE(editor.GetDocument()->GetTagsFlag());
    EXPECT_FALSE(editor.ApplyViewMode()) << "nothing left to change";

    settings = saved;
  }
  pvSetUserInterface(nullptr);
}

}  // namespace
