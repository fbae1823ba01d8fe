// Commands that walk table cells: the next and previous cell, the inline
// toggles over a range holding tables, and commands over a multi-cell
// selection, each one step of the history that undo and redo take back and
// forth byte for byte.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvinputevent.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvrecordedstatement.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

class TableWalksTest : public testing::Test {
protected:
  void SetUp() override {
    pvInstallValidationRun();
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::open(editor, edtest::testData("editing/cells.html"));
    before = Now();
    recording.StartRecording();
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor.GetDocument(), name, skip); }
  void SelectContent(PVNode* node) {
    ASSERT_NE(node, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(node, 0, node->GetLength()), &editor, false));
  }
  void SelectCells(std::initializer_list<PVNode*> cells) {
    // As the mouse does: the first cell is selected, then the block is set.
    SelectContent(*cells.begin());
    auto& ranges = editor.GetMultiCellRanges();
    for (PVNode* cell : cells) ranges.push_back(std::make_unique<PVSpan>(cell, 0, cell->GetLength()));
  }
  bool Send(PVInt32 id, const char16_t* name = nullptr) {
    PVCommand command(id, nullptr);
    if (name) command.SetQNameFromText(name);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  std::string Selected() {
    const PVCaretPos* s = editor.GetSelection();
    PVWChar* name = editor.GetDocument()->GetElementName(s->GetContainer());
    std::string text = pvToUtf8(name ? name : u"?");
    pvFree(name);
    const PVWChar* content = pvNodeText(s->GetContainer());
    if (content) text += " " + pvToUtf8(std::u16string(content + s->GetStart(), s->GetEnd() - s->GetStart()));
    return text;
  }
  std::vector<std::string> Statements() const {
    std::vector<std::string> out;
    for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext()) {
      std::string text = pvToUtf8(s->GetText());
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out.push_back(text);
    }
    return out;
  }
  // Do, undo, redo, undo: the document after and before, byte for byte,
  // one entry in the history and one change.
  void ExpectOneStep(const std::string& after) {
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 1);
    EXPECT_EQ(editor.GetChangeCount(), 1);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Now(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
  }
  std::string Replaced(std::vector<std::pair<std::string, std::string>> changes) const {
    std::string text = before;
    for (const auto& [from, to] : changes) {
      const std::size_t at = text.find(from);
      if (at == std::string::npos) return "(no \"" + from + "\")";
      text.replace(at, from.size(), to);
    }
    return text;
  }

  PVHeadlessUserInterface ui{false};
  PVMacroRecording recording;
  PVDocEditor editor;
  std::string before;
};

TEST_F(TableWalksTest, NextAndPreviousCellWalkRowsAndStopAtTheTableEdges) {
  struct Step {
    const char16_t* from;
    int skip;
    PVInt32 id;
    const char* selected;  // null: refused
  };
  const Step steps[] = {
      {u"td", 0, 163, "td b1"},  {u"td", 1, 163, "td a2"},    {u"td", 2, 163, "td "},
      {u"td", 3, 163, nullptr},  {u"td", 2, 167, "td b1"},    {u"td", 1, 167, "td a1"},
      {u"td", 0, 167, nullptr},  {u"p", 0, 163, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(pvToUtf8(step.from) + std::to_string(step.skip) + " " + std::to_string(step.id));
    PVNode* cell = Find(step.from, step.skip);
    SelectContent(cell);
    const std::string at = Selected();
    EXPECT_EQ(Send(step.id), step.selected != nullptr);
    EXPECT_EQ(Selected(), step.selected ? step.selected : at);
  }
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
  EXPECT_EQ(Statements()[0], "Selection.GoToNext 1 'pvTableCell");
}

// Tab goes to the next cell and Shift+Tab (or the tab commands 88, 89 and
// 243 with its flag) to the previous one; outside a table Tab is typed.
TEST_F(TableWalksTest, TabWalksTheCellsAndIsTypedOutsideATable) {
  struct Step {
    int cell;
    PVInt32 id;  // -2 a typed Tab
    bool shift;
    PVUInt8 flag;
    const char* selected;
  };
  const Step steps[] = {
      {0, -2, false, 0, "td b1"}, {1, -2, true, 0, "td a1"}, {1, 88, false, 0, "td a2"},
      {2, 89, false, 0, "td b1"}, {2, 243, false, 1, "td b1"}, {1, 243, false, 0, "td a2"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.cell) + " " + std::to_string(step.id) + (step.shift ? " shift" : ""));
    SelectContent(Find(u"td", step.cell));
    PVInputEvent key;
    key.kind = PVInputEvent::kTypedCharacter;
    key.charCode = u'\t';
    key.SetModifier(PVInputEvent::kShift, step.shift);
    PVCommand command(step.id, step.id == -2 ? &key : nullptr);
    command.SetFlag(step.flag);
    EXPECT_TRUE(pvDispatchCommand(editor, command));
    EXPECT_EQ(Selected(), step.selected);
  }
  EXPECT_EQ(Now(), before);
  // In a paragraph the tab is a character of the text.
  PVNode* p = Find(u"p");
  editor.SetSelection(PVCaretPos(PVSpan(p, 6, 6), &editor, false));
  PVCommand tab(88, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, tab));
  EXPECT_EQ(Now(), Replaced({{"<p>Before</p>", "<p>Before\t</p>"}}));
}

// The caption and every cell with content get the element; the table's
// structure is left as it is.
TEST_F(TableWalksTest, AToggleOverATableMarksTheCaptionAndEachCell) {
  PVNode* body = Find(u"body");
  editor.SetSelection(PVCaretPos(PVSpan(body, 0, body->GetLength()), &editor, false));
  ASSERT_TRUE(Send(439, u"em"));
  const std::string after = Replaced({
      {"<p>Before</p>", "<p><em>Before</em></p>"},
      {"<caption>Cap</caption>", "<caption><em>Cap</em></caption>"},
      {"<td>a1</td><td>b1</td>", "<td><em>a1</em></td><td><em>b1</em></td>"},
      {"<td>a2</td>", "<td><em>a2</em></td>"},
      {"<p>After</p>", "<p><em>After</em></p>"},
  });
  ExpectOneStep(after);
  EXPECT_EQ(Statements().front(), "Selection.ToggleInline \"em\"");
}

TEST_F(TableWalksTest, CommandsOverSelectedCellsAreOneStep) {
  struct Case {
    const char* name;
    PVInt32 id;
    const char16_t* value;
    std::vector<std::pair<std::string, std::string>> changes;
    const char* statement;
  };
  const Case cases[] = {
      {"toggle", 439, u"em",
       {{"<td>a1</td><td>b1</td></tr><tr><td>a2</td>", "<td><em>a1</em></td><td>b1</td></tr><tr><td><em>a2</em></td>"}},
       "Selection.ToggleInline"},
      {"italic with a name", 20411, u"em",
       {{"<td>a1</td><td>b1</td></tr><tr><td>a2</td>", "<td><em>a1</em></td><td>b1</td></tr><tr><td><em>a2</em></td>"}},
       "Selection.Font.Italic"},
      {"delete", 40, nullptr, {{"<td>a1</td><td>b1</td></tr><tr><td>a2</td>", "<td></td><td>b1</td></tr><tr><td></td>"}},
       "Selection.Delete"},
      {"clear", 57632, nullptr, {{"<td>a1</td><td>b1</td></tr><tr><td>a2</td>", "<td></td><td>b1</td></tr><tr><td></td>"}},
       "Selection.Delete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.ForgetHistory();
    edtest::open(editor, edtest::testData("editing/cells.html"));
    recording.StartRecording();
    SelectCells({Find(u"td", 0), Find(u"td", 2)});
    ASSERT_TRUE(Send(c.id, c.value));
    EXPECT_EQ(Statements(), std::vector<std::string>{c.statement});
    // The cells stay selected, each range over its whole content.
    ASSERT_EQ(editor.GetMultiCellRanges().size(), 2u);
    EXPECT_EQ(Selected().substr(0, 2), "td");
    ExpectOneStep(Replaced(c.changes));
    EXPECT_EQ(editor.GetMultiCellRanges().size(), 2u);
  }
}

// Cells already marked are left as they are, so that all end alike.
TEST_F(TableWalksTest, AToggleOverCellsTakesItsStateFromTheStart) {
  SelectContent(Find(u"td", 0));
  ASSERT_TRUE(Send(439, u"em"));
  before = Now();
  editor.ForgetHistory();
  PVNode* marked = Find(u"em");
  editor.SetSelection(PVCaretPos(PVSpan(marked, 0, 2), &editor, false));
  editor.GetMultiCellRanges().push_back(std::make_unique<PVSpan>(marked, 0, marked->GetLength()));
  editor.GetMultiCellRanges().push_back(std::make_unique<PVSpan>(Find(u"td", 1), 0, 2));
  // Inside an element in one range only: the other range is toggled on.
  ASSERT_TRUE(Send(439, u"em"));
  EXPECT_EQ(Now(), Replaced({{"<td>b1</td>", "<td><em>b1</em></td>"}}));
}

TEST_F(TableWalksTest, ACommandThatFitsNoCellChangesNothingAndIsRefused) {
  SelectCells({Find(u"td", 3)});  // empty: nothing to delete
  EXPECT_FALSE(Send(40));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

}  // namespace
