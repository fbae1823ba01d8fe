// The command states of a document editor: (document, selection, view) ->
// enabled state of the commands and the toggle labels, one case a row.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/editor/pveditcommands.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "model/nodes/pvdocroot.h"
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

// Every command the state table names gets a state, in every view, so
// that no menu item is left to a default.
TEST_F(CommandStatesTest, EveryCommandOfTheTableGetsAStateInEachView) {
  std::vector<PVInt32> ids = {
      57604, 115,   57603, 20221, 20222, 20223, 20224, 20000, 58,    54,    51,    53,    57643, 36,    57644,
      40,    57632, 57635, 8,     57637, 57634, 139,   20107, 20112, 20818, 20804, 20820, 20203, 326,   329,
      20103, 25060, 20113, 20205, 20212, 147,   388,   396,   114,   83,    20824, 20822, 20823, 20829, 20842,
      35,    352,   339,   150,   20304, 20310, 20306, 20100, 20108, 20105, 20106, 20201, 20311, 410,   20313,
      20312, 20314, 20600, 20601, 20602, 20603, 20801, 20832, 252,   73,    319,   31,    20707, 20702, 20722,
      20701, 20700, 20713, 20714, 20717, 20715, 20705, 20706, 20703, 20704, 20716, 20723, 20709, 20712, 20711,
      20710, 20718, 20719, 20708, 20725, 20728, 20726, 20727, 96,    12,    472,   20910, 20920, 20921, 20848,
      20849, 20850, 20855, 20856, 20851, 20852};
  for (PVInt32 id = 20838; id <= 20841; ++id) ids.push_back(id);
  for (PVInt32 id = 20901; id <= 20919; ++id) ids.push_back(id);
  for (const View view : {View::kNormal, View::kTags, View::kSource}) {
    StateCase c = kCases[0];
    c.view = view;
    Prepare(c);
    editor.UpdateCommandStates();
    for (PVInt32 id : ids)
      EXPECT_TRUE(editor.GetCommandStates().IsEnabled(id).has_value()) << id << " in view " << int(view);
  }
}

// Table documents: the table cursor's table, the cell's spans in the grid
// and the caption model decide the table commands.
struct TableCase {
  const char* fixture;
  const char16_t* element;
  int skip;
  std::map<PVInt32, bool> states;
  PVUInt16 captionLabel;
};

const TableCase kTableCases[] = {
    {"editing/spans.xml", u"td", 0,  // rowspan 2
     {{20722, true}, {20709, true}, {20725, true}, {20728, true}, {20726, false}, {20702, true}, {20105, false},
      {20106, false}},
     3538},
    {"editing/spans.xml", u"td", 1,  // colspan 2
     {{20725, false}, {20726, true}, {20727, true}},
     3538},
    {"editing/spans.xml", u"em", 0,  // outside the table
     {{20722, false}, {20709, false}, {20702, false}, {20106, true}},
     3537},
    {"editing/table.xml", u"entry", 0,  // CALS: no captions
     {{20722, true}, {20709, true}, {20725, false}, {20702, false}},
     3537},
};

class OwnFormatClipboard : public PVEditorClipboard {
public:
  bool HasText() const override { return false; }
  bool HasOwnFormat() const override { return true; }
  std::u16string GetUnicodeText() const override { return {}; }
};

TEST_F(CommandStatesTest, TableCommandsFollowTheGridAndTheCaptionModel) {
  for (const TableCase& c : kTableCases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + pvToUtf8(c.element) + std::to_string(c.skip));
    edtest::open(editor, edtest::testData(c.fixture));
    PVNode* node = edtest::find(*editor.GetDocument(), c.element, c.skip);
    ASSERT_NE(node, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(node, 1, 1), &editor, false));
    editor.UpdateCommandStates();
    for (const auto& [id, enabled] : c.states)
      EXPECT_EQ(editor.GetCommandStates().IsEnabled(id), std::optional<bool>(enabled)) << id;
    EXPECT_EQ(editor.GetCommandLabel(20702), pvLoadMessage(c.captionLabel));
  }
}

TEST_F(CommandStatesTest, ImagesAndTablesFindTheirInsertionPointsNearTheCaret) {
  struct Case {
    const char* fixture;
    const char16_t* element;
    int skip;
    PVUInt32 offset;
    bool imageHere;
    const char16_t* tableIn;  // the element the table point lies in; null: none
  };
  const Case cases[] = {
      {"valid/xhtml.xml", u"p", 0, 1, true, u"body"},  // a table goes after the paragraph
      {"valid/xhtml.xml", u"td", 0, 0, true, u"td"},   // and stays inside a cell
      {"valid/xhtml.xml", u"title", 0, 1, false, nullptr},
      {"editing/table.xml", u"entry", 1, 1, false, nullptr},  // no table in a CALS entry, none outside it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + pvToUtf8(c.element));
    edtest::open(editor, edtest::testData(c.fixture));
    PVNode* node = edtest::find(*editor.GetDocument(), c.element, c.skip);
    ASSERT_NE(node, nullptr);
    const PVSpan at(node, c.offset, c.offset);
    EXPECT_EQ(editor.FindInsertableImageElement(at) >= 0, c.imageHere);
    PVSpan table(node, c.offset, c.offset);
    const bool found = editor.FindTableInsertionPoint(table);
    EXPECT_EQ(found, c.tableIn != nullptr);
    if (found) {
      EXPECT_EQ(editor.GetElementTypeName(table.GetContainer()), std::u16string(c.tableIn));
    }
    editor.SetSelection(PVCaretPos(at, &editor, false));
    editor.UpdateCommandStates();
    EXPECT_EQ(editor.GetCommandStates().IsEnabled(20707), std::optional<bool>(found));
  }
  // In source mode a document type with tables allows one anywhere editable.
  edtest::open(editor, edtest::testData("valid/xhtml.xml"));
  editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), u"title"), 1, 1), &editor, false));
  editor.GetViewOptions().sourceMode = true;
  editor.UpdateCommandStates();
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(20707), std::optional<bool>(true));
}

TEST_F(CommandStatesTest, PasteSeesTheOwnFormatAndDeleteTheNodesThatRefuseRanges) {
  edtest::open(editor, edtest::testData("editing/spans.xml"));
  PVNode* em = edtest::find(*editor.GetDocument(), u"em");
  PVNode* p = em->GetParent();
  editor.SetSelection(PVCaretPos(PVSpan(p, 0, p->GetLength()), &editor, false));
  OwnFormatClipboard clipboard;
  PVEditorClipboard* previous = pvSetEditorClipboard(&clipboard);
  editor.UpdateCommandStates();
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(57637), std::optional<bool>(true));
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(40), std::optional<bool>(true));
  pvSetEditorClipboard(previous);
  em->SetFlags(0x2000);
  editor.UpdateCommandStates();
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(40), std::optional<bool>(false));
  EXPECT_EQ(editor.GetCommandStates().IsEnabled(57635), std::optional<bool>(false));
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
