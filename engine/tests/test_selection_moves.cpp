// Movements of the selection by word end, element, container edge and
// table line end: where the selection goes, the statement it records, and
// the movements that cannot be made, which fail silently and leave the
// selection.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "model/nodes/pvcontentnode.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

class SelectionMovesTest : public testing::Test {
protected:
  void SetUp() override {
    pvInstallValidationRun();
    pvSetUserInterface(&ui_);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  void Open(const char* file) { edtest::open(editor_, edtest::testData(file)); }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor_.GetDocument(), name, skip); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    ASSERT_NE(node, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor_, false));
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor_, command);
  }
  // The selection as "element[start,end)" with the text it covers.
  std::string Selected() {
    const PVCaretPos* s = editor_.GetSelection();
    PVWChar* name = editor_.GetDocument()->GetElementName(s->GetContainer());
    std::string out = (name ? pvToUtf8(name) : "?") + "[" + std::to_string(s->GetStart()) + "," +
                      std::to_string(s->GetEnd()) + ")";
    pvFree(name);
    if (s->GetContainer()->HasText() && !s->IsCollapsed()) {
      const PVWChar* text = static_cast<const PVContentNode*>(s->GetContainer())->GetText();
      std::u16string covered(text + s->GetStart(), s->GetEnd() - s->GetStart());
      for (char16_t& c : covered)
        if (c < 32) c = u'#';  // a child's place
      out += " " + pvToUtf8(covered.c_str());
    }
    return out;
  }
  std::vector<std::string> Statements() {
    std::vector<std::string> out;
    for (const PVRecordedStatement* s = recording_.GetStatements(); s; s = s->GetNext())
      out.push_back(pvToUtf8(s->GetText()));
    return out;
  }

  PVHeadlessUserInterface ui_{false};
  PVDocEditor editor_;
  PVMacroRecording recording_;
};

struct MoveCase {
  const char* file;
  const char16_t* element;
  int skip;
  PVUInt32 start, end;
  PVInt32 command;
  const char* after;      // the selection after; null: the movement fails
  const char* statement;  // recorded; null: nothing
};

// ops.xml's first para is "First <emphasis>stress</emphasis> and more.";
// the section's para "Text with <emphasis>one</emphasis> <emphasis>two</emphasis> end.".
const MoveCase kMoves[] = {
    // Next word end: inside or before a word without a search, else the
    // end of the next word.
    {"editing/ops.xml", u"para", 0, 1, 1, 164, "para[5,5)", "Selection.GoToNext 3 'pvWordEnd"},
    {"editing/ops.xml", u"para", 0, 0, 0, 164, "para[5,5)", "Selection.GoToNext 3 'pvWordEnd"},
    {"editing/ops.xml", u"para", 0, 5, 5, 164, "emphasis[6,6)", "Selection.GoToNext 3 'pvWordEnd"},
    {"editing/ops.xml", u"para", 0, 7, 7, 164, "para[11,11)", "Selection.GoToNext 3 'pvWordEnd"},
    {"editing/ops.xml", u"para", 0, 0, 0, 133, "para[0,5) First", nullptr},
    // Previous word end: a word search that never wraps.
    {"editing/ops.xml", u"para", 0, 9, 9, 168, "emphasis[6,6)", "Selection.GoToPrevious 3 'pvWordEnd"},
    {"editing/ops.xml", u"title", 0, 0, 0, 168, nullptr, nullptr},
    // Next and previous element: the next (previous) node that takes text.
    {"editing/ops.xml", u"para", 0, 0, 0, 162, "emphasis[0,0)", "Selection.GoToNext 0 'pvElement"},
    {"editing/ops.xml", u"para", 0, 7, 7, 162, "para[0,0)", "Selection.GoToNext 0 'pvElement"},
    {"editing/ops.xml", u"para", 1, 3, 3, 166, "para[17,17)", "Selection.GoToPrevious 0 'pvElement"},
    {"editing/ops.xml", u"para", 4, 0, 0, 162, "emphasis[0,0)", "Selection.GoToNext 0 'pvElement"},
    {"editing/ops.xml", u"emphasis", 2, 3, 3, 162, nullptr, nullptr},
    // Container edges: moves record nothing, extensions reach out of the container.
    {"editing/ops.xml", u"emphasis", 0, 2, 2, 153, "para[6,6)", nullptr},
    {"editing/ops.xml", u"emphasis", 0, 2, 2, 152, "para[7,7)", nullptr},
    {"editing/ops.xml", u"emphasis", 0, 2, 2, 128, "para[6,7) #", nullptr},
    {"editing/ops.xml", u"emphasis", 0, 2, 2, 129, "para[6,7) #", nullptr},
    {"editing/ops.xml", nullptr, 0, 0, 0, 153, nullptr, nullptr},  // the document root has no parent
    // Table line ends: the cell's whole content.
    {"editing/table.xml", u"entry", 0, 1, 1, 20730, "entry[0,5) South", nullptr},
    {"editing/table.xml", u"entry", 1, 1, 1, 20729, "entry[0,7) North #", nullptr},
    {"editing/table.xml", u"entry", 0, 0, 0, 20732, "entry[0,4) East", nullptr},
    {"editing/table.xml", u"entry", 3, 0, 0, 20731, "entry[0,5) South", nullptr},
    {"editing/table.xml", u"para", 0, 0, 0, 20729, nullptr, nullptr},
    // Collapse of a collapsed selection fails.
    {"editing/ops.xml", u"para", 0, 2, 2, 38, nullptr, nullptr},
    {"editing/ops.xml", u"para", 0, 2, 4, 39, "para[4,4)", "Selection.Collapse 0 'pvCollapseEnd"},
};

TEST_F(SelectionMovesTest, EachMovementSelectsAndRecordsOrFailsSilently) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.command) + " from " + (c.element ? pvToUtf8(c.element) : "root") + " " +
                 std::to_string(c.skip) + " [" + std::to_string(c.start) + "," + std::to_string(c.end) + ")");
    Open(c.file);
    Select(c.element ? Find(c.element, c.skip) : editor_.GetDocument()->GetRoot(), c.start, c.end);
    const std::string before = Selected();
    recording_.StartRecording();
    const bool done = Send(c.command);
    const std::vector<std::string> statements = Statements();
    recording_.StopRecording();
    if (!c.after) {
      EXPECT_FALSE(done);
      EXPECT_EQ(Selected(), before);
      EXPECT_TRUE(statements.empty());
      continue;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(Selected(), c.after);
    EXPECT_EQ(statements, c.statement ? std::vector<std::string>{c.statement} : std::vector<std::string>{});
  }
}

TEST_F(SelectionMovesTest, ExtensionsGrowFromOneAnchor) {
  Open("editing/ops.xml");
  Select(Find(u"para"), 2, 2);
  ASSERT_TRUE(Send(133));  // to the word end
  EXPECT_EQ(Selected(), "para[2,5) rst");
  ASSERT_TRUE(Send(128));  // then on out of the container: its parent's range over it
  EXPECT_EQ(Selected(), "article[7,8) #");
  PVNode* anchor = nullptr;
  PVUInt32 offset = 0;
  editor_.GetExtensionAnchor(&anchor, &offset);
  EXPECT_EQ(anchor, Find(u"para"));
  EXPECT_EQ(offset, 2u);
}

}  // namespace
