// Keys typed into content a display does not show (the structure view
// leaves out a table's insides) lay nothing out again there: the
// structure view keeps its box tree and lines, which equal a structure
// view laid out afresh.
#include "layout/tests/editorviewsupport.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvnode.h"
#include "style/tests/styletestsupport.h"

#include <memory>
#include <string>

namespace {

// The tests pick nodes from this text by name and count: entry number 0 holds "one" directly,
// while para number 0 stands before the table and para number 1 holds "two" inside a cell. Adding
// an entry or para ahead of these shifts what the test edits.
const char kArticle[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
    "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><title>Tables</title>"
    "<para>Before the table.</para><informaltable><tgroup cols=\"2\"><tbody><row><entry>one</entry>"
    "<entry><para>two</para></entry></row></tbody></tgroup></informaltable><section><title>After</title>"
    "<para>After the table.</para></section></article>";

// Three displays share one editor. The editor owns the main and the structure display and the
// fixture owns the third, so the raw pointers in the views stay usable only while those owners
// hold the displays.
struct HiddenContentEdits : ::testing::Test {
  RecordedUi ui;
  SheetFolder folder;
  PVDocEditor editor;
  EditorView main, structure, fresh;
  std::unique_ptr<PVDocDisplay> freshOwned;

  HiddenContentEdits() {
    editor.SetDocument(openDocument(pvToUtf8(folder.Write("tables.xml", kArticle))).release());
    auto mainOwned = std::make_unique<PVDocDisplay>(main.surface, displaySheet("docbookx.css"));
    main.display = mainOwned.get();
    main.display->Attach(&main.host);
    editor.SetMainDisplay(std::move(mainOwned));
    auto structureOwned =
        std::make_unique<PVDocDisplay>(structure.surface, displaySheet("docbookx_structure.css"), kStructureDisplay);
    structure.display = structureOwned.get();
    structure.display->Attach(&structure.host);
    editor.SetSecondDisplay(std::move(structureOwned));
    freshOwned =
        std::make_unique<PVDocDisplay>(fresh.surface, displaySheet("docbookx_structure.css"), kStructureDisplay);
    fresh.display = freshOwned.get();
    fresh.display->Attach(&fresh.host);
  }
  // Members go in reverse order, so the views with their surfaces and hosts would be destroyed
  // before the editor. The body therefore detaches the displays and has the editor release its two
  // while the surfaces still exist.
  ~HiddenContentEdits() override {
    fresh.display->Detach();
    main.display->Detach();
    structure.display->Detach();
    editor.ReleaseDisplays();
  }

  // The third display is handed the editor again at each step, so that its picture shows the
  // document as it is now and can serve as the reference.
  void ExpectLikeFreshLayout(const std::string& step) {
    fresh.display->SetEditor(&editor);
    EXPECT_EQ(structure.Picture(), fresh.Picture()) << "after " << step;
  }

  // The nth element of a name that holds text.
  PVNode* Find(const char16_t* name, int skip = 0) {
    const PVDocType* doctype = editor.GetDocument()->GetDocType();
    // The count drops only on a matching name, because the && stops earlier for other nodes; skip
    // 1 thus returns the second match in document order, and too few matches give null.
    for (PVNode* node = editor.GetDocument()->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && std::u16string_view(doctype->ElementName(node->GetElementId())) == name &&
          skip-- == 0)
        return node;
    return nullptr;
  }

  void Type(PVWChar c) {
    PVCommand typed(PVCommand::kTypedCharacter, nullptr);
    typed.SetChar(c);
    ASSERT_TRUE(pvDispatchCommand(editor, typed));
  }
};

TEST_F(HiddenContentEdits, TypingInATableCellKeepsTheStructureViewsLayout) {
  main.display->Refresh();
  structure.display->Refresh();
  struct Place {
    const char16_t* name;
    int skip;
  };
  // A cell's own text, and a paragraph inside a cell.
  for (const Place place : {Place{u"entry", 0}, Place{u"para", 1}}) {
    PVNode* node = Find(place.name, place.skip);
    ASSERT_NE(node, nullptr);
    // Both values are taken before the first key, after the Refresh calls above have given the
    // view a layout to keep.
    const PVUInt64 lines = structure.Lines();
    const PVLayoutBox* boxes = structure.display->GetLayoutRoot()->GetRootBox();
    editor.SetSelection(PVCaretPos(PVSpan(node, 1, 1), &editor, false));
    Type(u'x');
    ExpectLikeFreshLayout("typing");
    Type(8);
    ExpectLikeFreshLayout("Backspace");
    // Equal pictures would also come from a view that was laid out again; the unchanged line
    // figure and the same root box address rule that out.
    EXPECT_EQ(structure.Lines(), lines);
    EXPECT_EQ(structure.display->GetLayoutRoot()->GetRootBox(), boxes);
  }
}

}  // namespace
