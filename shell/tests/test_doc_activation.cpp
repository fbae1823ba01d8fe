// A document read and shown starts clean; the document whose window becomes
// active shows its validity, in the status text and in the validity pane.
#include "base/core/pvmessages.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/panes/pvvaliditypane.h"
#include "shell/views/pvviewmodes.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using ActivationTest = DocRoadTest;

// The declarations stand inside the document, so no outside file is needed to validate it. The
// comment does not break the text-only content of the element, and the document counts as valid.
constexpr char kNoted[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a><!-- a note -->text</a>\n";

// Walks the nodes below the root in document order and answers null when there is no comment among
// them.
PVNode* firstComment(PVDocument& document) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
    if (n->GetKind() == kKindComment) return n;
  return nullptr;
}

TEST_F(ActivationTest, AnOpenedDocumentIsResetAndShowsItsValidityWhenActivated) {
  writeFile(Path("a.xml"), kNoted);
  writeFile(Path("b.xml"), kNoted);
  PVDoc* a = Open("a.xml");
  ASSERT_NE(a, nullptr);
  PVShellDocEditor& editor = *a->GetEditor();
  // The normal view hides comments; nothing to undo, nothing changed.
  PVNode* comment = firstComment(*editor.GetDocument());
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(comment->IsHidden());
  EXPECT_EQ(editor.GetChangeCount(), 0);
  // The starting selection must not sit in a node that the view hides.
  EXPECT_NE(editor.GetSelection()->GetContainer(), comment);
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3520)));
  EXPECT_EQ(pvValidityPaneText(&editor, kViewNormal), u"Valid");

  ASSERT_NE(Open("b.xml"), nullptr);
  EXPECT_EQ(Manager().GetActive(), Manager().GetDocument(1));
  // The error is reported on a.xml while b.xml is the active document, so it can show in the
  // status text only once a.xml is activated.
  editor.GetDocument()->ReportMessage(0, 2, 1, u"bad", nullptr, nullptr, nullptr, nullptr);
  // Emptied first, so that any text written by the repeated activation would be noticed.
  ui.ShowStatusText(u"");
  Manager().SetActive(Manager().GetDocument(1));
  EXPECT_EQ(ui.statusText(), u"") << "activation again of the active document changes nothing";
  Manager().Activate(0);
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3519)));
  EXPECT_EQ(pvValidityPaneText(&editor, kViewTagsOn), u"Not valid");
  // b.xml had no error reported, so the valid message returns: validity belongs to each document
  // and is not carried over from the last one active.
  Manager().Activate(1);
  EXPECT_EQ(ui.statusText(), std::u16string(pvLoadMessage(3520)));
}

TEST_F(ActivationTest, TheValidityPaneSpeaksOnlyForDisplayViews) {
  writeFile(Path("a.xml"), kNoted);
  PVDoc* a = Open("a.xml");
  ASSERT_NE(a, nullptr);
  PVShellDocEditor& editor = *a->GetEditor();
  EXPECT_EQ(pvValidityPaneText(&editor, kViewStructure), u"Valid");
  // The plain-text view and a missing editor both give an empty text, which is different from "Not
  // valid".
  EXPECT_EQ(pvValidityPaneText(&editor, kViewPlainText), u"");
  EXPECT_EQ(pvValidityPaneText(nullptr, kViewNormal), u"");
  editor.GetDocument()->SetWellFormedMode(true);
  EXPECT_EQ(pvValidityPaneText(&editor, kViewNormal), u"Valid (well-formed)");
}

}  // namespace
}  // namespace docroad
