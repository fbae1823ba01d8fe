// The marked-section, bookmarks and text entities panes in the program:
// each opens from the pane table over the active document and shows what
// the document holds.
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "panes/bookmarks/pvbookmarkdialog.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/markedsections/pvmarkedsectiondialog.h"
#include "panes/pvinternalentitypane.h"
#include "panes/pvpanetable.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>

#include <filesystem>
#include <fstream>

namespace {

// The application, its documents and the folder come from the base fixture. Each test calls Start
// once, opens a pane through gPaneTable, and lets an idle pass and the pending events run before
// it reads what the pane shows.
class DocumentDialogsTest : public DocWindowsTest {
protected:
  // The base set-up has to come first, because the copies go into dir_, which this class never
  // sets itself. copy_file throws if the target already exists, so the folder must not hold these
  // names yet.
  void SetUp() override {
    DocWindowsTest::SetUp();
    for (const char* name : {"marked.sgm", "draft.sgm", "pientity.sgm"})
      std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sgml/" + name, dir_ + "/" + name);
    // The documents' type has a sheet: without one they would be edited as plain text.
    std::filesystem::create_directories(dir_ + "/Display");
    // The temporary stream closes at the end of the statement, so the sheet is complete on disk
    // before Start opens a document.
    std::ofstream(dir_ + "/Display/doc.css") << "p { display: block }\n";
  }
  // Passes the file as the argument after the program name, as on a command line. The result is
  // null when initialisation fails, and also when the number of open documents is anything but
  // one.
  PVShellDocEditor* Start(const char* name) {
    if (!app_->InitApplication({"quenta4", dir_ + "/" + name}) || !app_->InitInstance()) return nullptr;
    pvguitest::PumpEvents();
    PVDocManager& manager = documents_->GetManager();
    return manager.GetCount() == 1 ? manager.GetDocument(0)->GetEditor() : nullptr;
  }
  // The top-level window whose title holds the text.
  static wxWindow* WindowTitled(const wxString& text) {
    for (wxWindow* top : wxTopLevelWindows)
      if (top->IsShown() && top->GetLabel().Contains(text)) return top;
    return nullptr;
  }
  // Returns void because ASSERT_NE leaves the function with a bare return. The idle pass and the
  // event pump come before the search, since WindowTitled skips windows that are not shown yet.
  void Shot(PVPane* pane, const wxString& title, const std::string& name) {
    ASSERT_NE(pane, nullptr);
    app_->OnIdle(0);
    pvguitest::PumpEvents();
    wxWindow* window = WindowTitled(title);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_FALSE(pvguitest::SaveScreenshot(*window, name).empty());
  }
};

TEST_F(DocumentDialogsTest, TheMarkedSectionPaneShowsTheDocumentsStatusEntity) {
  ASSERT_NE(Start("marked.sgm"), nullptr);
  auto* pane = dynamic_cast<PVMarkedSectionDialog*>(gPaneTable.ShowPane(PVMarkedSectionDialog::kPaneType, true));
  ASSERT_NE(pane, nullptr);
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  pane->SetItemString(u"review", PVMarkedSectionDialog::kName);
  pane->SetItemString(u"not yet", PVMarkedSectionDialog::kComment);
  pane->OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(3);
  // Name, comment and checks must be filled in before this, as the declaration is made from them.
  pane->OwnerOfId(PVMarkedSectionDialog::kDeclare)->Activate(0, 0);
  Shot(pane, "Marked Sections", "marked_section_pane");
  EXPECT_EQ(pane->GetListItem(PVMarkedSectionDialog::kList)->RowCount(), 2) << "draft and review";
  EXPECT_EQ(pane->GetName(), u"review");
  // The 3 set in the checks comes back as 1 | 2; the 16 is not from the checks, and the status
  // read for IGNORE in the next test has it too.
  EXPECT_EQ(pane->GetStatus(), 1 | 2 | 16);
  // The pane table is a global outside the fixture, so each test hides the pane it opened.
  gPaneTable.ShowPane(PVMarkedSectionDialog::kPaneType, false);
}

// The section of the instance that the status entity switches: folded away
// under IGNORE, its text in the window once the pane makes it INCLUDE.
TEST_F(DocumentDialogsTest, IncludeThroughThePaneShowsTheSection) {
  // A display sheet for the document type: the document shows in its editing view.
  std::filesystem::create_directory(dir_ + "/Display");
  // Opening the stream truncates the file, so this rule replaces the one for p from SetUp. It must
  // be written before Start.
  std::ofstream(dir_ + "/Display/doc.css") << "doc { display: block; font-size: 20px }\n";
  PVShellDocEditor* editor = Start("draft.sgm");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->IsStructureEditable());
  PVNode* root = editor->GetDocument()->GetRoot();
  // Walks the whole tree below the root in document order and stops at the first marked section,
  // or at null if there is none.
  PVNode* section = root->GetFirstChild();
  while (section && section->GetKind() != kKindMarkedSection) section = section->NextInSubtree(root);
  ASSERT_NE(section, nullptr);
  // The author hides ignored sections (they are shown by default).
  if (editor->GetViewOptions().showIgnoredSections) editor->ToggleShowIgnoredSections();
  EXPECT_TRUE(section->IsHidden());
  auto* pane = dynamic_cast<PVMarkedSectionDialog*>(gPaneTable.ShowPane(PVMarkedSectionDialog::kPaneType, true));
  ASSERT_NE(pane, nullptr);
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "draft_ignored").empty());
  // The test enters no name: the pane has to come up on draft by itself, or the change below would
  // not concern this section.
  ASSERT_EQ(pane->GetName(), u"draft");
  pane->OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(0);
  pane->OwnerOfId(PVMarkedSectionDialog::kChange)->Activate(0, 0);
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  // The node found before the change is read again here and after the undo, so both must keep it
  // in the tree rather than build a new one.
  EXPECT_TRUE(section->IsShown());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "draft_included").empty());
  // Edit > Undo (Ctrl+Z) brings IGNORE back in one step.
  EXPECT_TRUE(app_->RouteCommand(57643));
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  EXPECT_TRUE(section->IsHidden());
  EXPECT_EQ(pane->GetStatus(), 2 | 16) << "the pane shows IGNORE again";
  gPaneTable.ShowPane(PVMarkedSectionDialog::kPaneType, false);
}

TEST_F(DocumentDialogsTest, TheBookmarksPaneOffersTheSelectionAndListsTheBookmarks) {
  PVShellDocEditor* editor = Start("pientity.sgm");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->AddNamedPosition(u"start"));
  // Looks only among the root's direct children, passing over whatever precedes the first element.
  PVNode* doc = editor->GetDocument()->GetRoot()->GetFirstChild();
  while (doc && !doc->IsElement()) doc = doc->GetNext();
  ASSERT_NE(doc, nullptr);
  // Offsets 0 to 2 select two characters, which the pane then offers as the name "by". Set before
  // the pane opens.
  editor->SetSelection(PVCaretPos(PVSpan(doc, 0, 2), editor, false));
  auto* pane = dynamic_cast<PVBookmarkDialog*>(gPaneTable.ShowPane(PVBookmarkDialog::kPaneType, true));
  Shot(pane, "Bookmarks", "bookmarks_pane");
  // Only "start" is listed: the offered name is not a bookmark until it is added.
  EXPECT_EQ(pane->GetListItem(PVBookmarkDialog::kList)->RowCount(), 1);
  EXPECT_EQ(pane->GetEnteredName(), u"by");
  gPaneTable.ShowPane(PVBookmarkDialog::kPaneType, false);
}

TEST_F(DocumentDialogsTest, TheTextEntitiesPaneListsTheEntityAndItsText) {
  ASSERT_NE(Start("pientity.sgm"), nullptr);
  auto* pane = dynamic_cast<PVInternalEntityPane*>(gPaneTable.ShowPane(PVInternalEntityPane::kPaneType, true));
  ASSERT_NE(pane, nullptr);
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  // Asserted, not just expected, because the next line indexes the first row.
  ASSERT_EQ(pane->GetRows().size(), 1u);
  EXPECT_EQ(pane->GetRows()[0].value, u"Company");
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "text_entities_pane").empty());
  gPaneTable.ShowPane(PVInternalEntityPane::kPaneType, false);
}

}  // namespace
