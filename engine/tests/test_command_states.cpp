// The command states of a document editor: (document, selection, view) ->
// enabled state of the commands and the toggle labels, one case a row.
#include <gtest/gtest.h>

#include "base/pvcommand.h"
#include "base/pvmessages.h"
#include "editor_test_support.h"
#include "engine/pvcmddispatch.h"
#include "engine/pvcommandstates.h"
#include "engine/pveditcommands.h"
#include "model/pvdocroot.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr PVUInt32 kEnd = std::numeric_limits<PVUInt32>::max();

struct Where {
  std::vector<PVUInt32> path;  // child indexes from the root
  PVUInt32 start;
  PVUInt32 end;
};

enum class View { kNormal, kTags, kSource };

struct StateCase {
  const char* name;
  Where selection;
  View view;
  bool edited;                     // a text was typed first
  std::map<PVInt32, bool> states;  // command id -> enabled
  std::map<PVInt32, PVUInt16> labels;  // command id -> message of its menu text
};

const StateCase kCases[] = {
    {"new document, caret in a paragraph's text", {{0, 1}, 3, 3}, View::kNormal, false,
     {{57603, false}, {57604, true}, {57643, false}, {57644, false}, {36, false}, {57634, false},
      {57635, false}, {20832, false}, {40, true}, {20304, true}, {20310, true}, {410, true}, {20201, true},
      {20107, true}, {20212, true}, {20921, false}, {20920, true}, {20603, false}, {20818, false},
      {20203, true}, {96, true}, {20722, false}, {20851, false}, {252, false}, {20801, true}},
     {{20212, 3524}, {388, 3531}, {57603, 3515}, {20205, 3547}, {20801, 3545}}},
    {"a range of text", {{0, 1}, 0, 5}, View::kNormal, false,
     {{57634, true}, {57635, true}, {20832, true}, {139, false}, {40, true}},  // 139: no writing tool is ready
     {}},
    {"caret between the elements of an article", {{0}, 1, 1}, View::kNormal, false,
     {{410, false}, {57634, false}, {20921, false}},
     {}},
    {"tags view", {{0, 2}, 0, 0}, View::kTags, false,
     {{20212, true}, {147, true}},
     {{20212, 3523}, {147, 3528}}},
    {"source mode: insertion follows the editable state alone", {{0, 1}, 3, 3}, View::kSource, false,
     {{20304, true}, {20310, true}, {20306, true}, {20312, true}, {20201, true}, {20203, false}, {96, false},
      {20212, false}, {115, false}, {252, true}, {20901, false}},
     {}},
    {"after an edit", {{0, 2}, 0, 0}, View::kNormal, true,
     {{57603, true}, {57643, true}, {36, true}, {57644, false}},
     {}},
};

class CommandStatesTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  void Prepare(const StateCase& c) {
    edtest::open(editor, edtest::testData("editing/ops.xml"));
    editor.SetViewMode(2);  // the edit is typed in the normal view
    PVNode* node = editor.GetDocument()->GetRoot();
    for (PVUInt32 i : c.selection.path) node = node->ChildAt(i);
    const PVUInt32 length = node->HasText() ? node->GetLength() : 0;
    const PVUInt32 start = c.selection.start == kEnd ? length : c.selection.start;
    const PVUInt32 end = c.selection.end == kEnd ? length : c.selection.end;
    if (c.edited) {
      editor.SetSelection(PVCaretPos(PVSpan(node, 0, 0), &editor, false));
      PVCommand type(pvcmd::kTypeText, nullptr);
      type.SetString(u"x");
      ASSERT_TRUE(pvDispatchCommand(editor, type));
    }
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
    PVViewOptions& options = editor.GetViewOptions();
    options.tagsShown = options.tagsWanted = c.view == View::kTags;
    options.sourceMode = c.view == View::kSource;
    options.showComments = true;
    options.formatTags = false;
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_F(CommandStatesTest, EachCaseGivesItsStatesAndLabels) {
  for (const StateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Prepare(c);
    editor.UpdateCommandStates();
    const PVCommandStates& states = editor.GetCommandStates();
    for (const auto& [id, enabled] : c.states) EXPECT_EQ(states.IsEnabled(id), std::optional<bool>(enabled)) << id;
    for (const auto& [id, message] : c.labels) EXPECT_EQ(editor.GetCommandLabel(id), pvLoadMessage(message)) << id;
    EXPECT_EQ(editor.GetCommandLabel(12345), u"");
  }
}

TEST_F(CommandStatesTest, ComputingTwiceGivesTheSameStatesAndNoMessage) {
  Prepare(kCases[0]);
  editor.UpdateCommandStates();
  std::map<PVInt32, bool> first;
  const std::vector<PVInt32> ids = {40, 57603, 20304, 20310, 410, 20100, 20108, 20105, 20106, 20313};
  for (PVInt32 id : ids) first[id] = *editor.GetCommandStates().IsEnabled(id);
  const std::size_t size = editor.GetCommandStates().Size();
  editor.UpdateCommandStates();
  for (PVInt32 id : ids) EXPECT_EQ(*editor.GetCommandStates().IsEnabled(id), first[id]) << id;
  EXPECT_EQ(editor.GetCommandStates().Size(), size);
  EXPECT_TRUE(ui.shown().empty());
}

TEST(CommandStateTable, NamedPositionsEachEnableTheirId) {
  PVCommandFacts facts;
  facts.namedPositions = 2;
  PVCommandStates states;
  pvComputeCommandStates(facts, states);
  EXPECT_EQ(states.IsEnabled(1000), std::optional<bool>(true));
  EXPECT_EQ(states.IsEnabled(1001), std::optional<bool>(true));
  EXPECT_EQ(states.IsEnabled(1002), std::nullopt);
  // TBL and CELL together for the merges; a cell spanning rows for the row contraction.
  facts.tbl = facts.cell = true;
  pvComputeCommandStates(facts, states);
  EXPECT_EQ(states.IsEnabled(20709), std::optional<bool>(true));
  EXPECT_EQ(states.IsEnabled(20725), std::optional<bool>(false));
  facts.cellSpansRows = true;
  pvComputeCommandStates(facts, states);
  EXPECT_EQ(states.IsEnabled(20725), std::optional<bool>(true));
  EXPECT_EQ(states.IsEnabled(20726), std::optional<bool>(false));
}

}  // namespace
