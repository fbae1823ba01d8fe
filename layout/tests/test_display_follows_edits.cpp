// Both displays of an editor follow its edits in place, building the boxes
// of the changed range only: after every edit of a random run (typing,
// Enter, Backspace, undo and redo, the split's undo holding the displays),
// their box trees and paints equal those of displays laid out afresh.
#include "layout/tests/editorviewsupport.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvlabelstateoperations.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "engine/tables/pvtablecursor.h"
#include "layout/boxes/pvboxdump.h"
#include "layout/flow/pvboxbuilder.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tests/layouttestsupport.h"
#include "layout/tests/tabletestsupport.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvcmdtarget.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "parser/builders/pvfragmentreader.h"
#include "style/tests/styletestsupport.h"

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FollowedEditsFixture : ::testing::Test {
  RecordedUi ui;
  PVDocEditor editor;
  EditorView main, structure;
  // Displays of the same document that the editor does not tell of its
  // edits: laid out afresh before each comparison.
  EditorView freshMain, freshStructure;
  std::unique_ptr<PVDocDisplay> freshMainOwned, freshStructureOwned;

  explicit FollowedEditsFixture(const std::string& path = styleData("docbook.xml"),
                                const std::u16string& mainSheet = displaySheet("docbookx.css")) {
    editor.SetDocument(openDocument(path).release());
    auto mainOwned = std::make_unique<PVDocDisplay>(main.surface, mainSheet);
    main.display = mainOwned.get();
    main.display->Attach(&main.host);
    editor.SetMainDisplay(std::move(mainOwned));
    auto structureOwned =
        std::make_unique<PVDocDisplay>(structure.surface, displaySheet("docbookx_structure.css"), kStructureDisplay);
    structure.display = structureOwned.get();
    structure.display->Attach(&structure.host);
    editor.SetSecondDisplay(std::move(structureOwned));
    freshMainOwned = std::make_unique<PVDocDisplay>(freshMain.surface, mainSheet);
    freshStructureOwned =
        std::make_unique<PVDocDisplay>(freshStructure.surface, displaySheet("docbookx_structure.css"), kStructureDisplay);
    freshMain.display = freshMainOwned.get();
    freshStructure.display = freshStructureOwned.get();
    freshMain.display->Attach(&freshMain.host);
    freshStructure.display->Attach(&freshStructure.host);
  }
  ~FollowedEditsFixture() override {
    freshMain.display->Detach();
    freshStructure.display->Detach();
    main.display->Detach();
    structure.display->Detach();
    editor.ReleaseDisplays();
  }

  void ExpectLikeFreshLayouts(const std::string& step) {
    for (auto [followed, fresh] : {std::pair{&main, &freshMain}, std::pair{&structure, &freshStructure}}) {
      fresh->display->SetEditor(&editor);
      ASSERT_EQ(followed->Picture(), fresh->Picture()) << "after " << step;
    }
  }

  void SetTagsOn() {
    main.display->SetTagsOn(true);
    freshMain.display->SetTagsOn(true);
  }

  // Undoes the edit, redoes it and undoes it again, each step compared.
  void ExpectUndoRedoUndoLikeFresh(const std::string& edit) {
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo of " + edit);
    pvHistoryOf(editor).Redo(1);
    ExpectLikeFreshLayouts("redo of " + edit);
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo of " + edit + " again");
  }

  // Positions in text: the offsets of the nodes holding text.
  std::vector<std::pair<PVNode*, PVUInt32>> TextPlaces() {
    std::vector<std::pair<PVNode*, PVUInt32>> places;
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
      auto* content = pvNodeCast<PVContentNode>(node);
      if (!content || !node->CanTakeText()) continue;
      for (PVUInt32 at = 0; at < node->GetLength(); ++at)
        if (content->GetText()[at] != 0) places.emplace_back(node, at);
    }
    return places;
  }

  bool Type(PVWChar c) { return pvTypeInto(editor, c); }
  bool Send(PVInt32 id) { return pvSendTo(editor, id); }

  // Typing, Enter, Backspace, typing over a selection, undo and redo at
  // random text places, each compared with fresh layouts.
  void RandomEdits(std::mt19937::result_type seed, int steps) {
    std::mt19937 random(seed);
    ExpectLikeFreshLayouts("the first layout");
    for (int step = 0; step < steps; ++step) {
      const std::vector<std::pair<PVNode*, PVUInt32>> places = TextPlaces();
      ASSERT_FALSE(places.empty());
      const auto [node, at] = places[random() % places.size()];
      std::string name;
      switch (random() % 7) {
        case 0:
        case 1:
          editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
          name = "typing";
          Type(u'x');
          Type(u' ');
          break;
        case 2:
          editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
          name = "Enter";
          Send(pvcmd::kTypingSplit);
          break;
        case 3:
          // At a block's start Backspace joins it to the block before.
          editor.SetSelection(PVCaretPos(PVSpan(node, 0, 0), &editor, false));
          name = "Backspace";
          Type(8);
          break;
        case 4:
          editor.SetSelection(PVCaretPos(PVSpan(node, at, std::min(at + 3, node->GetLength())), &editor, false));
          name = "typing over a selection";
          Type(u'y');
          break;
        case 5:
          name = "undo";
          pvHistoryOf(editor).Undo(1);
          break;
        default:
          name = "redo";
          pvHistoryOf(editor).Redo(1);
          break;
      }
      ExpectLikeFreshLayouts(name + " (step " + std::to_string(step) + ")");
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(FollowedEditsFixture, RandomEditsLeaveTheLayoutsOfFreshDisplays) { RandomEdits(74, 60); }

// A typed or removed character that the document view's patches follow
// repaints the lines they changed; where they do not follow (the structure
// view here shows the paragraph's text in its head), after typing over a
// selection, and when a repaint is asked for, the whole window is.
TEST_F(FollowedEditsFixture, TypingRepaintsOnlyTheLinesItChanged) {
  const std::vector<std::pair<PVNode*, PVUInt32>> places = TextPlaces();
  ASSERT_GT(places.size(), 40u);
  const auto [node, at] = places[40];
  editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
  for (const PVWChar c : {PVWChar(u'x'), PVWChar(u' '), PVWChar(8), PVWChar(u'y')}) {
    const int main0 = main.host.invalidatedAll, structure0 = structure.host.invalidatedAll;
    ASSERT_TRUE(Type(c));
    EXPECT_EQ(main.host.invalidatedAll, main0) << "after typing " << int(c);
    EXPECT_GT(structure.host.invalidatedAll, structure0) << "after typing " << int(c);
    ExpectLikeFreshLayouts("typing " + std::to_string(int(c)));
  }
  int main0 = main.host.invalidatedAll;
  editor.RepaintAll();
  EXPECT_GT(main.host.invalidatedAll, main0) << "a repaint asked for after typing";
  main0 = main.host.invalidatedAll;
  editor.SetSelection(PVCaretPos(PVSpan(node, at, at + 3), &editor, false));
  ASSERT_TRUE(Type(u'z'));
  EXPECT_GT(main.host.invalidatedAll, main0) << "after typing over a selection";
  ExpectLikeFreshLayouts("typing over a selection");
}

// The caret's moves and a selection extended by a key change nothing in the
// document: both views draw the selection and the caret where they went
// and repaint nothing else, unless a change before the move is still to be
// repainted.
TEST_F(FollowedEditsFixture, CaretMovesRepaintOnlyTheSelection) {
  const auto [node, at] = TextPlaces()[40];
  editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
  main.display->Refresh();
  structure.display->Refresh();
  constexpr PVInt32 kLeft = 278, kRight = 279, kDown = 283, kUp = 284, kExtendRight = 118;
  for (const PVInt32 move : {kRight, kRight, kLeft, kDown, kUp, kExtendRight, kRight}) {
    const int main0 = main.host.invalidatedAll, structure0 = structure.host.invalidatedAll;
    const int overlay0 = main.host.overlayChanges;
    ASSERT_TRUE(Send(move)) << "move " << move;
    EXPECT_EQ(main.host.invalidatedAll, main0) << "move " << move;
    EXPECT_EQ(structure.host.invalidatedAll, structure0) << "move " << move;
    EXPECT_GT(main.host.overlayChanges, overlay0) << "move " << move;
    ExpectLikeFreshLayouts("move " + std::to_string(move));
  }
  main.display->UpdateLabelColours();
  const int main0 = main.host.invalidatedAll;
  ASSERT_TRUE(Send(kRight));
  EXPECT_GT(main.host.invalidatedAll, main0) << "a move after the label colours changed";
}

// A character whose line keeps its place and size (a space typed where the
// line wraps, among others) is followed like any other: the document view
// neither builds its boxes again nor repaints its whole window.
TEST_F(FollowedEditsFixture, TypingThatKeepsItsLinesExtentIsFollowedInPlace) {
  const std::size_t count = TextPlaces().size();
  int typed = 0;
  for (std::size_t i = 0; i < count; i += 3) {
    const auto [node, at] = TextPlaces()[i];
    editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
    // Places between blocks make a paragraph for the character, or take
    // no typing: only characters that join the node's text are patches.
    PVUInt32 offset = at;
    for (const PVWChar c : {PVWChar(u'x'), PVWChar(u' ')}) {
      const int before = main.host.invalidatedAll;
      if (!Type(c) || static_cast<PVContentNode*>(node)->GetText()[offset++] != c) break;
      ++typed;
      EXPECT_EQ(main.host.invalidatedAll, before) << "typing " << int(c) << " at place " << i;
    }
    ExpectLikeFreshLayouts("typing at place " + std::to_string(i));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(typed, 200);
}

// Enter, its undo and its redo, in each paragraph after an inline child
// (where the undo and redo reach the paragraph's parent after changing the
// paragraph), lay out no display whole: their line tables stay the same
// objects. With the article's sections shown closed in the structure view,
// it follows the edits inside them at their boxes.
TEST_F(FollowedEditsFixture, TheSplitItsUndoAndItsRedoFollowInPlace) {
  std::vector<PVNode*> paragraphs;
  PVNode* top = editor.GetDocument()->GetRoot();
  for (PVNode* node = top->GetFirstChild(); node; node = node->NextInSubtree(top)) {
    auto* content = pvNodeCast<PVContentNode>(node);
    const PVNode* child = node->GetFirstChild();
    if (content && node->CanTakeText() && child && child->GetAnchor() + 1 < node->GetLength() &&
        content->GetText()[child->GetAnchor() + 1] != 0)
      paragraphs.push_back(node);
  }
  ASSERT_GE(paragraphs.size(), 3u);
  struct LevelReset {
    ~LevelReset() { PVStructureBoxBuilder::SetCollapseLevel(0); }
  } reset;
  for (const PVInt32 level : {0, 2}) {
    PVStructureBoxBuilder::SetCollapseLevel(level);
    structure.display->GetLayoutRoot()->Rebuild();
    structure.display->Refresh();
    for (PVNode* paragraph : paragraphs) {
      const std::string where = "in a paragraph of " + std::to_string(paragraph->GetLength()) + ", structure view "
                                "closed at level " + std::to_string(level);
      // In the text just after the child.
      const PVUInt32 at = paragraph->GetFirstChild()->GetAnchor() + 1;
      const PVUInt64 mainLines = main.Lines();
      const PVUInt64 structureLines = structure.Lines();
      editor.SetSelection(PVCaretPos(PVSpan(paragraph, at, at), &editor, false));
      Send(pvcmd::kTypingSplit);
      ExpectLikeFreshLayouts("Enter " + where);
      pvHistoryOf(editor).Undo(1);
      ExpectLikeFreshLayouts("undo " + where);
      pvHistoryOf(editor).Redo(1);
      ExpectLikeFreshLayouts("redo " + where);
      pvHistoryOf(editor).Undo(1);
      if (HasFatalFailure()) return;
      EXPECT_EQ(main.Lines(), mainLines) << where;
      EXPECT_EQ(structure.Lines(), structureLines) << where;
    }
  }
}

// Enter right after a container's last child element (inside
// <warning><para>Hot</para></warning>, after the para) and its undo.
TEST_F(FollowedEditsFixture, EnterAfterAContainersLastChildElement) {
  std::vector<PVNode*> containers;
  PVNode* top = editor.GetDocument()->GetRoot();
  for (PVNode* node = top->GetFirstChild(); node; node = node->NextInSubtree(top)) {
    const PVNode* last = node->LastChild();
    if (node->CanTakeText() && last && last->GetAnchor() + 1 == node->GetLength()) containers.push_back(node);
  }
  ASSERT_FALSE(containers.empty());
  for (PVNode* container : containers) {
    const std::string where = "after the last child of a container of " + std::to_string(container->GetLength());
    editor.SetSelection(PVCaretPos(PVSpan(container, container->GetLength(), container->GetLength()), &editor, false));
    if (!Send(pvcmd::kTypingSplit)) continue;
    ExpectLikeFreshLayouts("Enter " + where);
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo " + where);
    if (HasFatalFailure()) return;
  }
}

// Typing and Backspace inside a section the structure view shows closed
// build that section's box again there: its lines are kept.
TEST_F(FollowedEditsFixture, TypingInsideAClosedSectionKeepsTheStructureViewsLines) {
  struct LevelReset {
    ~LevelReset() { PVStructureBoxBuilder::SetCollapseLevel(0); }
  } reset;
  PVStructureBoxBuilder::SetCollapseLevel(2);
  structure.display->GetLayoutRoot()->Rebuild();
  structure.display->Refresh();
  const std::vector<std::pair<PVNode*, PVUInt32>> places = TextPlaces();
  ASSERT_GT(places.size(), 20u);
  for (const std::size_t index : {places.size() / 3, places.size() - 2}) {
    const auto [node, at] = places[index];
    const std::string where = "at text place " + std::to_string(index);
    const PVUInt64 lines = structure.Lines();
    editor.SetSelection(PVCaretPos(PVSpan(node, at, at), &editor, false));
    Type(u'x');
    Type(u'y');
    ExpectLikeFreshLayouts("typing " + where);
    Type(8);
    ExpectLikeFreshLayouts("Backspace " + where);
    if (HasFatalFailure()) return;
    EXPECT_EQ(structure.Lines(), lines) << where;
  }
}

}  // namespace

namespace {

// CALS tables (testdata/layout/cals-tables.xml): an informal table of two
// one-entry rows and a table with a title, a head and rows of several
// entries, one holding a paragraph.
struct FollowedTableEditsFixture : FollowedEditsFixture {
  explicit FollowedTableEditsFixture(const std::string& file = "cals-tables.xml")
      : FollowedEditsFixture(std::string(QN_TESTDATA) + "/layout/" + file) {}

  // The nodes holding the text of the table entries, in document order.
  std::vector<PVNode*> EntryTexts() {
    std::vector<PVNode*> texts;
    for (const auto& [node, at] : TextPlaces())
      if (at == 0 && InsideEntry(node)) texts.push_back(node);
    return texts;
  }
  bool InsideEntry(const PVNode* node) {
    for (; node; node = node->GetParent()) {
      const PVWChar* name = node->IsElement() ? editor.GetElementTypeName(node) : nullptr;
      if (name && std::u16string_view(name) == u"entry") return true;
    }
    return false;
  }
};

// In every entry: a character typed at the end of its text and at its
// start, Backspace, their undo and redo; Enter inside its text, its undo and
// redo. Before each edit the table is read through a grid of its own, as the
// editor's command states read it at each change.
TEST_F(FollowedTableEditsFixture, EditsInEachEntryLeaveTheLayoutsOfFreshDisplays) {
  ExpectLikeFreshLayouts("the first layout");
  const std::vector<PVNode*> texts = EntryTexts();
  ASSERT_EQ(texts.size(), 14u);
  for (std::size_t index = 0; index < texts.size(); ++index) {
    PVNode* text = texts[index];
    const std::string where = " in entry " + std::to_string(index);
    const auto readTable = [&] { PVTableCursor(editor, text).GetRowCount(); };
    for (const PVUInt32 at : {text->GetLength(), PVUInt32(0)}) {
      const std::string place = where + " at " + std::to_string(at);
      editor.SetSelection(PVCaretPos(PVSpan(text, at, at), &editor, false));
      readTable();
      Type(u'x');
      ExpectLikeFreshLayouts("typing" + place);
      readTable();
      Type(8);
      ExpectLikeFreshLayouts("Backspace" + place);
      pvHistoryOf(editor).Undo(1);
      ExpectLikeFreshLayouts("undo" + place);
      pvHistoryOf(editor).Redo(1);
      ExpectLikeFreshLayouts("redo" + place);
      if (HasFatalFailure()) return;
    }
    editor.SetSelection(PVCaretPos(PVSpan(text, 1, 1), &editor, false));
    readTable();
    const PVUInt64 structureLines = structure.Lines();
    ASSERT_TRUE(Send(pvcmd::kTypingSplit)) << where;
    ExpectLikeFreshLayouts("Enter" + where);
    ExpectUndoRedoUndoLikeFresh("Enter" + where);
    if (HasFatalFailure()) return;
    // The structure view shows none of a table's rows: nothing of it was laid out again.
    EXPECT_EQ(structure.Lines(), structureLines) << where;
  }
}

// Typing over a selection and its undo where the structure view shows no
// box: in the comment before the article and in the entry's paragraph (the
// sheet does not display comments nor a table's rows).
TEST_F(FollowedTableEditsFixture, ChangesOfContentTheStructureViewHidesLeaveItAsFresh) {
  ExpectLikeFreshLayouts("the first layout");
  PVNode* comment = editor.GetDocument()->GetRoot()->GetFirstChild();
  ASSERT_TRUE(comment && !comment->IsElement() && comment->GetLength() > 8);
  PVNode* paragraph = nullptr;
  for (PVNode* text : EntryTexts())
    if (std::u16string_view(editor.GetElementTypeName(text)) == u"para") paragraph = text;
  ASSERT_TRUE(paragraph && paragraph->GetLength() > 4);
  for (PVNode* node : {comment, paragraph}) {
    const std::string where = node == comment ? " in the comment" : " in the entry's paragraph";
    const PVUInt64 structureLines = structure.Lines();
    editor.SetSelection(PVCaretPos(PVSpan(node, 2, 5), &editor, false));
    Type(u'y');
    ExpectLikeFreshLayouts("typing over a selection" + where);
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo" + where);
    pvHistoryOf(editor).Redo(1);
    ExpectLikeFreshLayouts("redo" + where);
    if (HasFatalFailure()) return;
    // Inside a table's rows nothing it shows changed: the structure view was
    // not laid out again (a comment at the top is, with the whole view).
    if (node == paragraph) {
      EXPECT_EQ(structure.Lines(), structureLines) << where;
    }
  }
}

// A change among a table's rows begun inside a change of a cell's text (as
// the steps of one operation nest) joins it: the table is built again whole.
TEST_F(FollowedTableEditsFixture, AChangeAmongTheRowsInsideAChangeOfACell) {
  ExpectLikeFreshLayouts("the first layout");
  PVNode* entry = EntryTexts()[0];
  PVNode* rows = entry->GetParent()->GetParent();
  const PVSpan text(entry, 0, entry->GetLength()), secondRow(rows, 1, 2);
  main.display->InvalidateSpan(text, text);
  main.display->InvalidateSpan(secondRow, secondRow);
  main.display->ApplySpanUpdate(secondRow);
  main.display->ApplySpanUpdate(text);
  ExpectLikeFreshLayouts("the changes ended");
}

// Enter inside each entry's text (which splits the entry, or the paragraph
// it holds), Backspace joining the halves again, and the undo and redo of
// each re-flow the main view's table in place: its root block and the
// article's first block stay the same objects (a whole layout, or one of
// the article's record, makes them anew), and the layouts equal fresh ones.
TEST_F(FollowedTableEditsFixture, SplitsAndJoinsInAnEntryReflowOnlyTheirTable) {
  ExpectLikeFreshLayouts("the first layout");
  const auto rootBlock = [&] {
    auto& root = dynamic_cast<PVDisplayLayout*>(main.display->GetLayoutRoot()->GetLineTable())->GetRootBlock();
    return std::pair<const PVRootBlock*, const PVLayoutBlock*>{&root, root.FirstChild()};
  };
  const std::vector<PVNode*> texts = EntryTexts();
  for (std::size_t index = 0; index < texts.size(); ++index) {
    const std::string where = " in entry " + std::to_string(index);
    editor.SetSelection(PVCaretPos(PVSpan(texts[index], 1, 1), &editor, false));
    const auto step = [&](const std::string& name, auto edit) {
      const auto before = rootBlock();
      edit();
      ExpectLikeFreshLayouts(name + where);
      EXPECT_EQ(rootBlock(), before) << name << where;
    };
    step("Enter", [&] { ASSERT_TRUE(Send(pvcmd::kTypingSplit)); });
    step("undo of Enter", [&] { pvHistoryOf(editor).Undo(1); });
    step("redo of Enter", [&] { pvHistoryOf(editor).Redo(1); });
    // The caret stands at the second half's start.
    step("Backspace", [&] { Type(8); });
    step("undo of Backspace", [&] { pvHistoryOf(editor).Undo(1); });
    step("redo of Backspace", [&] { pvHistoryOf(editor).Redo(1); });
    if (HasFatalFailure()) return;
  }
}

// testdata/layout/cals-spans.xml: entries spanning rows and columns, some
// with rules of their own.
struct FollowedSpanningTableEditsFixture : FollowedTableEditsFixture {
  FollowedSpanningTableEditsFixture() : FollowedTableEditsFixture("cals-spans.xml") {}
};

// In every entry: a long word typed at its end, which widens its columns
// and the rows it spans (the cells right of and below it move), Enter
// inside it, which splits the entry and moves the cells after it, and the
// undo of both; each step's layouts equal fresh ones.
TEST_F(FollowedSpanningTableEditsFixture, EditsThatMoveCellsLeaveTheLayoutsOfFreshDisplays) {
  ExpectLikeFreshLayouts("the first layout");
  const std::vector<PVNode*> texts = EntryTexts();
  ASSERT_EQ(texts.size(), 10u);
  for (std::size_t index = 0; index < texts.size(); ++index) {
    PVNode* text = texts[index];
    const std::string where = " in entry " + std::to_string(index);
    editor.SetSelection(PVCaretPos(PVSpan(text, text->GetLength(), text->GetLength()), &editor, false));
    for (const PVWChar c : std::u16string_view(u" widerthananyother")) Type(c);
    ExpectLikeFreshLayouts("typing" + where);
    editor.SetSelection(PVCaretPos(PVSpan(text, 1, 1), &editor, false));
    ASSERT_TRUE(Send(pvcmd::kTypingSplit)) << where;
    ExpectLikeFreshLayouts("Enter" + where);
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo of Enter" + where);
    pvHistoryOf(editor).Undo(1);
    ExpectLikeFreshLayouts("undo of typing" + where);
    if (HasFatalFailure()) return;
  }
}

// The tables of cals-tables.xml far from the main view: a window a few
// units tall at the document's top keeps the lines of the title alone.
struct FollowedFarTableEditsFixture : FollowedTableEditsFixture {
  PVDisplayLayout& MainLayout() {
    return *dynamic_cast<PVDisplayLayout*>(main.display->GetLayoutRoot()->GetLineTable());
  }
  // The tables let their cells go, as a paint after the view moved away
  // from the edits lets them: the next step meets them let go.
  void LetTablesGo() {
    // The edits were followed in view: the band kept then holds them.
    MainLayout().DropFarLines();
    main.host.height = 4;
    main.display->ScrollToStart(true);
    MainLayout().DropFarLines();
    MainLayout().LetFarContentGo();
    const auto [gone, tables] = tablesLetGo(MainLayout().GetRootBlock());
    ASSERT_TRUE(tables == 2 && gone == 2) << gone << " of " << tables;
    // The table without a caption lets its records go too.
    ASSERT_EQ(TableRecordsLetGo(), 1);
  }
  int TableRecordsLetGo() {
    int count = 0;
    PVBoxListHead& top = *main.display->GetLayoutRoot()->GetRootBox()->GetChildList();
    for (PVLayoutBox* box = top.First(); box != &top; box = box->GetNext())
      if (PVBoxListHead* article = box->GetChildList())
        for (PVLayoutBox* child = article->First(); child != article; child = child->GetNext())
          count += child->GetKind() == kBoxTable && child->HasLetContentGo();
    return count;
  }
  // A step taken on tables let go, compared with fresh layouts.
  template <class Step>
  void AfterLettingGo(const std::string& name, Step step) {
    LetTablesGo();
    if (HasFatalFailure()) return;
    step();
    // The edit scrolled the window to the caret: the pictures start at the top.
    main.display->ScrollToStart(true);
    ExpectLikeFreshLayouts(name);
  }
};

// In every entry of tables let go: a character typed, Backspace, their
// undo and redo, Enter and its undo; below the first entry of each table a
// row inserted and its undo; each step's layouts equal fresh ones. The
// caret is placed first (which brings the table back), then the table lets
// its cells go again before the edit.
TEST_F(FollowedFarTableEditsFixture, EditsInTablesThatLetTheirCellsGoLeaveTheLayoutsOfFreshDisplays) {
  ExpectLikeFreshLayouts("the first layout");
  const std::vector<PVNode*> texts = EntryTexts();
  ASSERT_EQ(texts.size(), 14u);
  for (std::size_t index = 0; index < texts.size(); ++index) {
    PVNode* text = texts[index];
    const std::string where = " in entry " + std::to_string(index);
    const auto placeCaret = [&](PVUInt32 at) { editor.SetSelection(PVCaretPos(PVSpan(text, at, at), &editor, false)); };
    placeCaret(text->GetLength());
    AfterLettingGo("typing" + where, [&] { ASSERT_TRUE(Type(u'x')); });
    AfterLettingGo("Backspace" + where, [&] { ASSERT_TRUE(Type(8)); });
    AfterLettingGo("undo" + where, [&] { pvHistoryOf(editor).Undo(1); });
    AfterLettingGo("redo" + where, [&] { pvHistoryOf(editor).Redo(1); });
    placeCaret(1);
    AfterLettingGo("Enter" + where, [&] { ASSERT_TRUE(Send(pvcmd::kTypingSplit)); });
    AfterLettingGo("undo of Enter" + where, [&] { pvHistoryOf(editor).Undo(1); });
    if (HasFatalFailure()) return;
  }
  for (const std::size_t index : {std::size_t(0), std::size_t(2)}) {
    const std::string where = " below entry " + std::to_string(index);
    editor.SetSelection(PVCaretPos(PVSpan(texts[index], 0, 0), &editor, false));
    const PVInt32 rows = PVTableCursor(editor, texts[index]).GetRowCount();
    AfterLettingGo("a row inserted" + where, [&] { ASSERT_TRUE(Send(pvcmd::kInsertRowBelow)); });
    EXPECT_EQ(PVTableCursor(editor, texts[index]).GetRowCount(), rows + 1) << where;
    AfterLettingGo("undo of the row" + where, [&] { pvHistoryOf(editor).Undo(1); });
    EXPECT_EQ(PVTableCursor(editor, texts[index]).GetRowCount(), rows) << where;
    if (HasFatalFailure()) return;
  }
}

// The runs of blocks far from the views: a window a few units tall at the
// document's top keeps the first lines alone, and the rest of each view
// lets its runs go (PVGoneRunBlock) as a paint after the view moved away does.
struct FollowedFarRunEditsFixture : FollowedTableEditsFixture {
  using FollowedTableEditsFixture::FollowedTableEditsFixture;
  static PVDisplayLayout& LayoutOf(EditorView& view) {
    return *dynamic_cast<PVDisplayLayout*>(view.display->GetLayoutRoot()->GetLineTable());
  }
  void LetRunsGo() {
    for (EditorView* view : {&main, &structure}) {
      // The edits were followed in view: the band kept then holds them.
      LayoutOf(*view).DropFarLines();
      view->host.height = 4;
      view->display->ScrollToStart(true);
      LayoutOf(*view).DropFarLines();
      LayoutOf(*view).LetFarContentGo();
    }
    ASSERT_GT(LayoutOf(main).CountGoneRuns(), 0u);
  }
  // A step taken where runs went, compared with fresh layouts: the edit
  // meets its own run gone, or the runs beside its own.
  template <class Step>
  void AfterLettingGo(const std::string& name, Step step) {
    LetRunsGo();
    if (HasFatalFailure()) return;
    step();
    main.display->ScrollToStart(true);
    structure.display->ScrollToStart(true);
    ExpectLikeFreshLayouts(name);
  }
  // At the start and end of the text of every paragraph and title outside
  // the tables: a character typed, Backspace, their undo and redo, Enter
  // and its undo and redo (where the document takes them).
  void EditEveryParagraph() {
    ExpectLikeFreshLayouts("the first layout");
    std::vector<PVNode*> texts;
    for (const auto& [node, at] : TextPlaces())
      if (at == 0 && !InsideEntry(node)) texts.push_back(node);
    ASSERT_GT(texts.size(), 4u);
    int edits = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
      PVNode* text = texts[index];
      const std::string where = " in text " + std::to_string(index);
      const auto placeCaret = [&](PVUInt32 at) { editor.SetSelection(PVCaretPos(PVSpan(text, at, at), &editor, false)); };
      bool done = false;
      placeCaret(text->GetLength());
      AfterLettingGo("typing" + where, [&] { done = Type(u'x'); });
      if (done) {
        ++edits;
        AfterLettingGo("Backspace" + where, [&] { Type(8); });
        AfterLettingGo("undo" + where, [&] { pvHistoryOf(editor).Undo(1); });
        AfterLettingGo("redo" + where, [&] { pvHistoryOf(editor).Redo(1); });
        placeCaret(0);
        AfterLettingGo("typing at the start" + where, [&] { Type(u'y'); });
      }
      placeCaret(1);
      AfterLettingGo("Enter" + where, [&] { done = Send(pvcmd::kTypingSplit); });
      if (done) {
        ++edits;
        AfterLettingGo("undo of Enter" + where, [&] { pvHistoryOf(editor).Undo(1); });
        AfterLettingGo("redo of Enter" + where, [&] { pvHistoryOf(editor).Redo(1); });
        AfterLettingGo("undo of Enter again" + where, [&] { pvHistoryOf(editor).Undo(1); });
      }
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(edits, 8);
  }
};

struct FollowedFarSectionRunEditsFixture : FollowedFarRunEditsFixture {
  FollowedFarSectionRunEditsFixture() : FollowedFarRunEditsFixture("chapter-sections.xml") {}
};

// Edits inside and beside runs that went, between tables and in sections,
// tags off and on, leave the layouts of fresh displays.
TEST_F(FollowedFarRunEditsFixture, EditsWhereRunsWentLeaveTheLayoutsOfFreshDisplays) { EditEveryParagraph(); }

TEST_F(FollowedFarRunEditsFixture, EditsWhereRunsWentLeaveTheTagsOnViewAsFresh) {
  SetTagsOn();
  EditEveryParagraph();
}

TEST_F(FollowedFarSectionRunEditsFixture, EditsWhereRunsWentLeaveTheLayoutsOfFreshDisplays) { EditEveryParagraph(); }

TEST_F(FollowedFarSectionRunEditsFixture, EditsWhereRunsWentLeaveTheTagsOnViewAsFresh) {
  SetTagsOn();
  EditEveryParagraph();
}

// Both views laid out whole as the opening of a document lays them out,
// their part kept at the top: the chapters far below let their whole
// content go, each one record and a height.
struct FollowedFarContainerEditsFixture : FollowedTableEditsFixture {
  FollowedFarContainerEditsFixture() : FollowedTableEditsFixture("far-chapters.xml") {}
  // The chapters' records of a view that let their content go, or the one
  // of a chapter.
  int ChaptersLetGo(EditorView& view, const PVNode* only = nullptr) {
    PVBoxListHead& top = *view.display->GetLayoutRoot()->GetRootBox()->GetChildList();
    PVBoxListHead* chapters = top.IsEmpty() ? nullptr : top.First()->GetChildList();
    int count = 0;
    for (PVLayoutBox* c = chapters ? chapters->First() : nullptr; c && c != chapters; c = c->GetNext())
      count += c->HasLetContentGo() && std::u16string_view(editor.GetElementTypeName(c->GetNode())) == u"chapter" &&
               (!only || c->GetNode() == only);
    return count;
  }
  template <class Step>
  void AfterLettingGo(const std::string& name, Step step) {
    for (EditorView* view : {&main, &structure}) {
      view->host.height = 4;
      view->display->ScrollToStart(true);
      FollowedFarRunEditsFixture::LayoutOf(*view).LayOutLettingContentGo();
      ASSERT_GE(ChaptersLetGo(*view), 3) << name << (view == &main ? " (main view)" : " (structure view)");
    }
    step();
    main.display->ScrollToStart(true);
    structure.display->ScrollToStart(true);
    ExpectLikeFreshLayouts(name);
  }
  PVNode* Element(const std::u16string& name, int index) {
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root))
      if (node->IsElement() && std::u16string_view(editor.GetElementTypeName(node)) == name && index-- == 0)
        return node;
    return nullptr;
  }
};

// Inside chapters far down, whose records went in both views: typing,
// Backspace and Enter, their undo and redo, and a section closed in the
// structure view and opened again, each an undo step: both views stay as
// fresh ones.
TEST_F(FollowedFarContainerEditsFixture, EditsInsideGoneChaptersLeaveBothViewsAsFresh) {
  ExpectLikeFreshLayouts("the first layout");
  for (const int section : {5, 7}) {
    PVNode* sect = Element(u"sect1", section);
    ASSERT_NE(sect, nullptr);
    // A chapter holds nine paragraphs, its start's and four in each section.
    PVNode* text = Element(u"para", 9 * (section / 2) + 1 + 4 * (section % 2))->GetFirstChild();
    const std::string where = " in section " + std::to_string(section);
    const auto placeCaret = [&](PVNode* in, PVUInt32 at) {
      editor.SetSelection(PVCaretPos(PVSpan(in, at, at), &editor, false));
    };
    placeCaret(text, 3);
    AfterLettingGo("typing" + where, [&] {
      ASSERT_EQ(ChaptersLetGo(main, sect->GetParent()), 1) << where;
      ASSERT_EQ(ChaptersLetGo(structure, sect->GetParent()), 1) << where;
      ASSERT_TRUE(Type(u'x'));
    });
    AfterLettingGo("Backspace" + where, [&] { Type(8); });
    AfterLettingGo("undo" + where, [&] { pvHistoryOf(editor).Undo(1); });
    AfterLettingGo("redo" + where, [&] { pvHistoryOf(editor).Redo(1); });
    placeCaret(text, 2);
    AfterLettingGo("Enter" + where, [&] { ASSERT_TRUE(Send(pvcmd::kTypingSplit)); });
    AfterLettingGo("undo of Enter" + where, [&] { pvHistoryOf(editor).Undo(1); });
    AfterLettingGo("redo of Enter" + where, [&] { pvHistoryOf(editor).Redo(1); });
    AfterLettingGo("undo of Enter again" + where, [&] { pvHistoryOf(editor).Undo(1); });
    // As a click on the section's minus and then its plus sends them.
    const auto sendForSection = [&](PVInt32 id) {
      PVCommand command(id, sect, nullptr);
      return pvDispatchCommand(editor, command);
    };
    AfterLettingGo("closing" + where, [&] { ASSERT_TRUE(sendForSection(PVCmd20920Operation::kCloseInStructure)); });
    EXPECT_FALSE(sect->HasFlags(0x200)) << where;
    AfterLettingGo("opening" + where, [&] { ASSERT_TRUE(sendForSection(PVCmd20920Operation::kOpenInStructure)); });
    EXPECT_TRUE(sect->HasFlags(0x200)) << where;
    AfterLettingGo("undo of opening" + where, [&] { pvHistoryOf(editor).Undo(1); });
    EXPECT_FALSE(sect->HasFlags(0x200)) << where;
    AfterLettingGo("undo of closing" + where, [&] { pvHistoryOf(editor).Undo(1); });
    EXPECT_TRUE(sect->HasFlags(0x200)) << where;
    if (HasFatalFailure()) return;
  }
}

// testdata/layout/paragraphs-between-tables.xml: groups of four paragraphs
// between one-cell tables; far from the views each group is a run of its own.
struct FollowedFarRunJoinsFixture : FollowedFarRunEditsFixture {
  FollowedFarRunJoinsFixture() : FollowedFarRunEditsFixture("paragraphs-between-tables.xml") {}
  // A view's root block (a whole layout makes it anew) and its gone runs.
  struct Seen {
    const PVRootBlock* root = nullptr;
    std::size_t runs = 0;
  };
  static Seen SeenIn(EditorView& view) {
    PVDisplayLayout& layout = LayoutOf(view);
    return {&layout.GetRootBlock(), layout.CountGoneRuns()};
  }
};

// Backspace joining each paragraph of a group to the one before (the join
// moving the paragraph out through PVDocEditor::MoveNodeJoining), Enter
// splitting each paragraph, the one right after a table too, and the undo
// and redo of each, where every group's run went: each step brings back at
// most the two runs the edit meets, never lays either view out whole, and
// leaves the layouts of fresh displays. (The first group, right below the
// title that begins the document, re-flows from the document's top.)
TEST_F(FollowedFarRunJoinsFixture, JoinsAndSplitsWhereRunsWentBringBackOnlyTheirRuns) {
  ExpectLikeFreshLayouts("the first layout");
  std::vector<PVNode*> paragraphs;
  for (const auto& [node, at] : TextPlaces())
    if (at == 0 && !InsideEntry(node) && std::u16string_view(editor.GetElementTypeName(node)) == u"para")
      paragraphs.push_back(node);
  ASSERT_EQ(paragraphs.size(), 33u);
  const auto step = [&](const std::string& name, auto edit) {
    LetRunsGo();
    if (HasFatalFailure()) return;
    const Seen mainBefore = SeenIn(main), structureBefore = SeenIn(structure);
    edit();
    for (const auto& [view, before] : {std::pair{&main, mainBefore}, std::pair{&structure, structureBefore}}) {
      const Seen after = SeenIn(*view);
      const char* which = view == &main ? " (main view)" : " (structure view)";
      EXPECT_EQ(after.root, before.root) << name << which << ": laid out whole";
      EXPECT_LE(before.runs, after.runs + 2) << name << which << ": " << before.runs - after.runs << " runs came back";
    }
    main.display->ScrollToStart(true);
    structure.display->ScrollToStart(true);
    ExpectLikeFreshLayouts(name);
  };
  for (std::size_t group = 1; group < 8; ++group) {
    for (std::size_t inGroup = 0; inGroup < 4; ++inGroup) {
      PVNode* paragraph = paragraphs[group * 4 + inGroup];
      const std::string where = " in paragraph " + std::to_string(inGroup) + " of group " + std::to_string(group);
      if (inGroup > 0) {
        editor.SetSelection(PVCaretPos(PVSpan(paragraph, 0, 0), &editor, false));
        step("Backspace" + where, [&] { ASSERT_TRUE(Type(8)); });
        step("undo of Backspace" + where, [&] { pvHistoryOf(editor).Undo(1); });
        step("redo of Backspace" + where, [&] { pvHistoryOf(editor).Redo(1); });
        step("undo of Backspace again" + where, [&] { pvHistoryOf(editor).Undo(1); });
      }
      editor.SetSelection(PVCaretPos(PVSpan(paragraph, 3, 3), &editor, false));
      step("Enter" + where, [&] { ASSERT_TRUE(Send(pvcmd::kTypingSplit)); });
      step("undo of Enter" + where, [&] { pvHistoryOf(editor).Undo(1); });
      step("redo of Enter" + where, [&] { pvHistoryOf(editor).Redo(1); });
      step("undo of Enter again" + where, [&] { pvHistoryOf(editor).Undo(1); });
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(FollowedTableEditsFixture, RandomEditsLeaveTheLayoutsOfFreshDisplays) { RandomEdits(45, 80); }

TEST_F(FollowedTableEditsFixture, RandomEditsLeaveTheTagsOnViewAsFresh) {
  SetTagsOn();
  ASSERT_NE(main.Picture().find("start-tag"), std::string::npos);
  RandomEdits(15, 80);
}

}  // namespace

namespace {

// Rules that look at an element's place among its siblings, for a list
// item of four paragraphs (testdata/layout/sibling-rules.xml): the first
// paragraph, a paragraph after one and after two others.
const char kSiblingRules[] =
    "article, itemizedlist, listitem, para, simpara { display: block }\n"
    "para { margin-top: 10pt; margin-bottom: 4pt }\n"
    "listitem > para:first-child { margin-top: 0 }\n"
    "para + para { margin-left: 12pt }\n"
    "para + para + para { padding-left: 6pt }\n";

// The sheet's folder outlives the displays that read it.
struct SiblingRulesSheet {
  SheetFolder folder;
  std::u16string path = folder.Write("sibling-rules.css", kSiblingRules);
};

struct FollowedSiblingRulesFixture : SiblingRulesSheet, FollowedEditsFixture {
  FollowedSiblingRulesFixture()
      : FollowedEditsFixture(std::string(QN_TESTDATA) + "/layout/sibling-rules.xml", path) {}

  // The list item: the parent of the first element without children.
  PVNode* ListItem() {
    PVNode* top = editor.GetDocument()->GetRoot();
    for (PVNode* node = top->GetFirstChild(); node; node = node->NextInSubtree(top))
      if (node->IsElement() && !node->GetFirstChild()) return node->GetParent();
    return nullptr;
  }
  void DeleteEachPlaceAndUndo();
};

// Deleting the first, a middle and the last paragraph, the undo that puts
// it back before, between or after the others, and the redo: the siblings
// whose first-child or '+' rules change follow, as in a fresh layout, in
// place: the main display's line table stays.
void FollowedSiblingRulesFixture::DeleteEachPlaceAndUndo() {
  ExpectLikeFreshLayouts("the first layout");
  for (const PVUInt32 index : {0u, 1u, 3u}) {
    PVNode* item = ListItem();
    ASSERT_NE(item, nullptr);
    const std::string where = "the paragraph at " + std::to_string(index);
    const PVUInt64 lines = main.Lines();
    editor.SetSelection(PVCaretPos(PVSpan(item, index, index + 1), &editor, false));
    Type(8);
    ASSERT_EQ(item->GetLength(), 3u) << "deleting " << where;
    ExpectLikeFreshLayouts("deleting " + where);
    ExpectUndoRedoUndoLikeFresh("deleting " + where);
    if (HasFatalFailure()) return;
    EXPECT_EQ(main.Lines(), lines) << where;
  }
}

TEST_F(FollowedSiblingRulesFixture, RemovedAndInsertedParagraphsRestyleTheirSiblings) { DeleteEachPlaceAndUndo(); }

TEST_F(FollowedSiblingRulesFixture, TheTagsOnViewRestylesTheSiblingsToo) {
  SetTagsOn();
  ASSERT_NE(main.Picture().find("start-tag"), std::string::npos);
  DeleteEachPlaceAndUndo();
}

// Enter inside the first paragraph puts a second one after it: those after
// it move a place on.
TEST_F(FollowedSiblingRulesFixture, EnterInTheFirstParagraphRestylesTheOnesAfter) {
  PVNode* first = ListItem()->GetFirstChild();
  editor.SetSelection(PVCaretPos(PVSpan(first, 1, 1), &editor, false));
  ASSERT_TRUE(Send(pvcmd::kTypingSplit));
  ExpectLikeFreshLayouts("Enter");
  ExpectUndoRedoUndoLikeFresh("Enter");
}

// Renaming a paragraph a simpara, by the exchange the element change runs
// (each run exchanges the waiting element with the one in the document, so
// a second run renames it back, as its undo does): the paragraphs after it
// that '+' rules reach are styled again, the first and second after the
// first paragraph, the one after the third, in place.
TEST_F(FollowedSiblingRulesFixture, RenamedParagraphsRestyleTheParagraphsAfter) {
  ExpectLikeFreshLayouts("the first layout");
  PVDocType* doctype = editor.GetDocument()->GetDocType();
  const PVInt16 simpara = doctype->ElementIdByName(u"simpara");
  ASSERT_GE(simpara, 0);
  for (const PVUInt32 index : {0u, 2u}) {
    PVNode* inTree = ListItem()->GetFirstChild();
    for (PVUInt32 i = 0; i < index; ++i) inTree = inTree->GetNext();
    const PVUInt64 lines = main.Lines();
    std::unique_ptr<PVDocument> scratch = PVDocument::PVDocumentCopy(*editor.GetDocument());
    PVNode* waiting = pvNewElementOfType(doctype, simpara);
    PVSpan(scratch->GetRoot(), 0, 0).InsertNode(waiting);
    for (const char* step : {"renaming", "renaming back"}) {
      const std::string where = std::string(step) + " the paragraph at " + std::to_string(index);
      {
        const PVViewUpdateScope update(editor);
        const PVUpdateBracket bracket(&editor);
        editor.ExchangeContainer(inTree, waiting, *scratch);
      }
      std::swap(inTree, waiting);
      ExpectLikeFreshLayouts(where);
      if (HasFatalFailure()) return;
      EXPECT_EQ(main.Lines(), lines) << where;
    }
  }
}

TEST_F(FollowedSiblingRulesFixture, RandomEditsLeaveTheLayoutsOfFreshDisplays) { RandomEdits(7, 60); }

}  // namespace

namespace {

// Keeps what a copy announces, in the program's own format.
class KeptClipboard : public PVEditorClipboard {
public:
  bool HasText() const override { return !markup_.empty(); }
  bool HasOwnFormat() const override { return !markup_.empty(); }
  std::u16string GetUnicodeText() const override { return markup_; }
  bool Announce(const std::u16string& markup) override {
    markup_ = markup;
    return true;
  }

private:
  std::u16string markup_;
};

// A chapter of sections with lists, laid out with the program's DocBook
// sheet (testdata/layout/chapter-sections.xml); a clipboard to copy and
// paste through.
struct FollowedChapterEditsFixture : FollowedEditsFixture {
  KeptClipboard clipboard;
  PVEditorClipboard* previousClipboard = pvSetEditorClipboard(&clipboard);

  FollowedChapterEditsFixture() : FollowedEditsFixture(std::string(QN_TESTDATA) + "/layout/chapter-sections.xml") {
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  }
  ~FollowedChapterEditsFixture() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetEditorClipboard(previousClipboard);
  }

  // The elements of a type, in document order.
  std::vector<PVNode*> Elements(std::u16string_view type) {
    std::vector<PVNode*> found;
    PVNode* top = editor.GetDocument()->GetRoot();
    for (PVNode* node = top->GetFirstChild(); node; node = node->NextInSubtree(top))
      if (node->IsElement() && std::u16string_view(editor.GetElementTypeName(node)) == type) found.push_back(node);
    return found;
  }
  // The block of a paragraph's first line in the main view.
  const PVLayoutBlock* FirstLinesOf(PVNode* paragraph) {
    const PVLayoutCursor at = main.display->GetLayoutRoot()->Locate(paragraph, 0);
    const PVLayoutCursor start = at.box ? pvLocateBoxStart(at.box, at.offset, true) : at;
    return start.box ? pvBoxAt(start.box, start.offset) : nullptr;
  }
  // Copies an element whole, as the select-element command and Ctrl+C do.
  void CopyElement(PVNode* element) {
    const PVUInt32 anchor = element->GetAnchor();
    editor.SetSelection(PVCaretPos(PVSpan(element->GetParent(), anchor, anchor + 1), &editor, false));
    ASSERT_TRUE(Send(kCopyCommand));
    ASSERT_TRUE(clipboard.HasOwnFormat());
  }
  static std::size_t ChildCount(const PVNode* parent) {
    std::size_t count = 0;
    for (const PVNode* child = parent->GetFirstChild(); child; child = child->GetNext()) ++count;
    return count;
  }
  static constexpr PVInt32 kCopyCommand = 57634;
};

// A paragraph pasted at the start and at the end of another, in the first
// chapter's introduction and in a list item, and each paste undone: the
// paste goes in beside the paragraph (in the list item, where the sheet's
// first-child rule reaches the paragraph after it), the layouts equal fresh
// ones, and the re-flow ends before the next chapter: the lines of its
// paragraph stay the same block, as does the main view's line table. (The
// sibling-rules fixture shows restyled siblings; here margins collapse.)
TEST_F(FollowedChapterEditsFixture, PastedParagraphsReflowOnlyNearTheirPlace) {
  ExpectLikeFreshLayouts("the first layout");
  CopyElement(Elements(u"para")[1]);
  PVNode* last = Elements(u"para").back();
  const PVUInt64 lines = main.Lines();
  ASSERT_NE(FirstLinesOf(last), nullptr);
  const struct {
    const char* name;
    int paragraph;  // in document order
  } targets[] = {{"the introduction", 0}, {"the first list item", 2}};
  for (const auto& target : targets) {
    for (const bool atEnd : {false, true}) {
      PVNode* paragraph = Elements(u"para")[std::size_t(target.paragraph)];
      PVNode* parent = paragraph->GetParent();
      const std::size_t children = ChildCount(parent);
      const std::string where = std::string(atEnd ? " at the end of " : " at the start of ") + target.name;
      const PVUInt32 at = atEnd ? paragraph->GetLength() : 0;
      editor.SetSelection(PVCaretPos(PVSpan(paragraph, at, at), &editor, false));
      const PVLayoutBlock* far = FirstLinesOf(last);
      ASSERT_TRUE(Send(pvcmd::kPaste)) << where;
      ASSERT_EQ(ChildCount(parent), children + 1) << "the paste went in beside the paragraph" << where;
      ExpectLikeFreshLayouts("pasting" + where);
      EXPECT_EQ(FirstLinesOf(last), far) << "pasting" << where;
      pvHistoryOf(editor).Undo(1);
      ExpectLikeFreshLayouts("undoing the paste" + where);
      if (HasFatalFailure()) return;
      EXPECT_EQ(main.Lines(), lines) << where;
    }
  }
}

// Tracked changes in the views of an editor: the document view paints the
// inserted text and the text a deletion holds with their decorations, the
// structure view shows neither; both as displays laid out afresh.
constexpr PVInt32 kCaretLeft = 25036;

struct TrackedChangesViewsFixture : FollowedEditsFixture {
  TrackedChangesViewsFixture() : FollowedEditsFixture(std::string(QN_TESTDATA) + "/layout/revisions.xml") {}
};

TEST_F(TrackedChangesViewsFixture, TheDocumentViewPaintsTheChangesTheStructureViewShowsNone) {
  ExpectLikeFreshLayouts("the first layout");
  const std::string picture = main.Picture();
  for (const char* painted : {"text 52,40 \"INS\"\ndecoration 52 71 49\n", "text 82,40 \"GONE\"\ndecoration 82 107 49\n",
                              "text 70,62 \"stressed\"\ndecoration 70 119 71\n"})
    EXPECT_NE(picture.find(painted), std::string::npos) << painted << picture;
  const std::string outline = structure.Picture();
  EXPECT_EQ(outline.find("GONE"), std::string::npos) << outline;
  EXPECT_EQ(outline.find("inserted"), std::string::npos) << outline;
  // In the tags-on view the elements have their labels, a deletion's
  // emphasis too; the spans of the changes have none.
  SetTagsOn();
  main.surface.tagsOn = freshMain.surface.tagsOn = true;
  ExpectLikeFreshLayouts("the tags-on view");
  const std::string tagged = main.Picture();
  std::size_t labels = 0;
  for (std::size_t at = tagged.find("start-tag"); at != std::string::npos; at = tagged.find("start-tag", at + 1)) ++labels;
  EXPECT_EQ(labels, 6u) << tagged;
}

// The next change from the paragraph's start selects bob's insertion: the
// selection covers "INS" (painted from 52 to 70), not a place after it.
TEST_F(TrackedChangesViewsFixture, TheNextChangeSelectsTheInsertedText) {
  ExpectLikeFreshLayouts("the first layout");
  PVNode* para = nullptr;
  for (const auto& [node, at] : TextPlaces())
    if (!para && node->GetLength() == 9) para = node;
  ASSERT_TRUE(para);
  editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
  ASSERT_TRUE(Send(20850));
  main.Picture();
  const std::vector<PVDocRect>& rects = main.display->GetSelectionRects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].left, 52);
  EXPECT_EQ(rects[0].Right(), 70);
}

// Accepting and rejecting each change of the first paragraph, and every
// change at once, each with its undo and redo; typing beside and inside the
// changes: the document view follows them as displays laid out afresh
// show them.
TEST_F(TrackedChangesViewsFixture, EditsOfTrackedChangesLeaveTheLayoutsOfFreshDisplays) {
  PVNode* para = nullptr;
  for (const auto& [node, at] : TextPlaces())
    if (!para && node->GetLength() == 9) para = node;
  ASSERT_TRUE(para);
  const struct {
    const char* name;
    PVInt32 command;
    bool deletion;  // the paragraph's deletion, else its insertion; every change for the commands of all
  } edits[] = {
      {"accepting the insertion", 20851, false}, {"accepting the deletion", 20851, true},
      {"rejecting the insertion", 20852, false}, {"rejecting the deletion", 20852, true},
      {"accepting every change", 20853, false},  {"rejecting every change", 20854, false},
  };
  for (const auto& edit : edits) {
    PVRevisionMark* mark = PVMarkList::Of(para)->FirstActive();
    if (edit.deletion) mark = PVMarkList::NextActive(mark);
    ASSERT_TRUE(mark);
    editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
    PVCommand command(edit.command, edit.command < 20853 ? mark : nullptr, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, command)) << edit.name;
    ExpectLikeFreshLayouts(edit.name);
    ExpectUndoRedoUndoLikeFresh(edit.name);
    if (HasFatalFailure()) return;
  }
  {
    // Typing and Backspace where the typing run moves the marks as the
    // records moved: away from the changes' edges.
    const struct {
      const char* name;
      PVUInt32 at;  // in the first paragraph, "abINScdef"
      PVWChar typed;
    } typing[] = {
        {"typing before the insertion", 1, u'x'},
        {"typing inside the insertion", 3, u'y'},
        {"Backspace after the deletion", 8, 8},
    };
    for (const auto& edit : typing) {
      editor.SetSelection(PVCaretPos(PVSpan(para, edit.at, edit.at), &editor, false));
      Type(edit.typed);
      // The caret moved (left arrow) ends the run, which moves the marks.
      Send(kCaretLeft);
      ExpectLikeFreshLayouts(edit.name);
      pvHistoryOf(editor).Undo(1);
      ExpectLikeFreshLayouts(std::string("undo of ") + edit.name);
    }
  }
  // As the review pane does it: the next change twice, then accept.
  editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
  ASSERT_TRUE(Send(20850));
  ASSERT_TRUE(Send(20850));
  ASSERT_TRUE(Send(20851));
  ExpectLikeFreshLayouts("accepting the change the review pane went to");
}

// With tracking on, typing, erasing and deleting at and inside the changes
// of the first paragraph, "abINScdef" with bob's insertion "INS" and al's
// deletion after "cd": after every key, after the typing run ends and after
// each undo the document view shows what displays laid out afresh show.
struct TrackedEditsFixture : TrackedChangesViewsFixture {
  TrackedEditsFixture() { editor.SetTrackChanges(true); }
  ~TrackedEditsFixture() override { PVRevisionMark::SetUserName(nullptr); }
  PVNode* FirstPara() {
    for (const auto& [node, at] : TextPlaces())
      if (node->GetLength() == 9) return node;
    return nullptr;
  }
  // Keys that are no typed characters: the Delete key, and the Delete
  // command at the caret or over the selection.
  static constexpr PVWChar kDeleteKey = 0;
  static constexpr PVWChar kDeleteCommand = 1;

  // The keys typed by the author from the selection, compared after each,
  // after the typing run ends and after each undo step taking them back.
  void RunTrackedEdit(PVNode* para, const PVWChar* author, PVUInt32 at, PVUInt32 to, const std::u16string& keys,
                      const std::string& name) {
    PVRevisionMark::SetUserName(author);
    editor.SetSelection(PVCaretPos(PVSpan(para, at, to), &editor, false));
    for (const PVWChar key : keys) {
      const bool done = key == kDeleteKey ? Send(57632) : key == kDeleteCommand ? Send(40) : Type(key);
      ASSERT_TRUE(done) << name;
      ExpectLikeFreshLayouts(name + " (a key)");
      if (HasFatalFailure()) return;
    }
    editor.EndTypingRun();
    ExpectLikeFreshLayouts(name);
    // A typing run is one step, each deletion one of its own.
    const std::size_t steps = keys[0] > kDeleteCommand ? 1 : keys.size();
    for (std::size_t step = 0; step < steps; ++step) {
      pvHistoryOf(editor).Undo(1);
      ExpectLikeFreshLayouts("undo of " + name + " (step " + std::to_string(step) + ")");
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(TrackedEditsFixture, TrackedTypingAndDeletingLeaveTheLayoutsOfFreshDisplays) {
  PVNode* para = FirstPara();
  ASSERT_TRUE(para);
  const struct {
    const char* name;
    const PVWChar* author;
    PVUInt32 at, to;  // the selection the keys start from
    std::u16string keys;
  } edits[] = {
      {"bob typing inside his insertion", u"bob", 3, 3, u"yz"},
      {"bob typing at his insertion's end", u"bob", 5, 5, u"yz"},
      {"bob typing at his insertion's start", u"bob", 2, 2, u"y"},
      {"cy typing inside bob's insertion", u"cy", 3, 3, u"yz"},
      {"cy typing in plain text", u"cy", 6, 6, u"yz"},
      {"cy typing before al's deletion", u"cy", 7, 7, u"y"},
      {"al typing at her deletion", u"al", 7, 7, u"y"},
      {"cy erasing plain text", u"cy", 7, 7, u"\b\b"},
      {"cy erasing and typing after al's deletion", u"cy", 9, 9, u"\b\by"},
      {"bob erasing in his insertion", u"bob", 4, 4, u"\b"},
      {"cy deleting the last character", u"cy", 8, 8, {kDeleteKey}},
      {"cy deleting plain text", u"cy", 5, 5, {kDeleteKey, kDeleteKey}},
      {"al deleting before her deletion", u"al", 6, 6, {kDeleteKey}},
      {"al deleting after her deletion", u"al", 7, 7, {kDeleteKey}},
      {"cy deleting in bob's insertion", u"cy", 3, 3, {kDeleteKey}},
      {"bob deleting in his insertion", u"bob", 3, 3, {kDeleteKey}},
      {"cy deleting with the Delete command at the caret", u"cy", 5, 5, {kDeleteCommand, kDeleteCommand}},
      {"cy deleting a selection over the insertion's end", u"cy", 4, 6, {kDeleteCommand}},
      {"cy deleting a selection over al's deletion", u"cy", 6, 8, {kDeleteCommand}},
  };
  for (const bool tagsOn : {false, true}) {
    if (tagsOn) {
      SetTagsOn();
      main.surface.tagsOn = freshMain.surface.tagsOn = true;
    }
    ExpectLikeFreshLayouts(tagsOn ? "the tags-on view" : "the first layout");
    for (const auto& edit : edits) {
      RunTrackedEdit(para, edit.author, edit.at, edit.to, edit.keys, edit.name + std::string(tagsOn ? ", tags on" : ""));
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
