/*
 * Drives the results pane and the two external entity panes through their real windows, with a
 * started program and a document open, and compares what the lists show with the document's own
 * tables. A test writes its extra files into dir_, calls Start, opens a pane, and then works its
 * controls by window id. Events are pumped after each click or pane change, since the checks read
 * state that handlers update. The icon set test uses the same start to see what a document type
 * brings along, while the printout test needs no program and pages a long text on a bitmap.
 */
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "engine/caret/pvcaretpos.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/document/pventitytable.h"
#include "model/doctype/pvvalidationerrors.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "panes/pvexternalentitypanes.h"
#include "cmdbars/pviconsets.h"
#include "panes/pvpanetable.h"
#include "shell/panes/pvresultspane.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "panes/wx/pvwxentityface.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/panes/pvwxresultsface.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "shell/wx/docwindow/pvwxtextprintout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

// The program started with one of the notes documents, boxes recorded,
// settings and files in a private folder.
class PanesTest : public DocWindowsTest {
protected:
  void SetUp() override {
    // The base set-up comes first because the copies go into dir_, which belongs to it. copy_file
    // throws when its target exists, so the folder must not hold these names yet.
    DocWindowsTest::SetUp();
    for (const char* name : {"notes.dtd", "notes.xml", "invalid.xml", "chapter.xml"})
      std::filesystem::copy_file(std::string(std::string(QN_TESTDATA) + "/panes/") + name, dir_ + "/" + name);
    // A sheet beside the DTD lays the notes out: without one they would be
    // edited as plain text.
    std::ofstream(dir_ + "/notes.css") << "note, title { display: block }\n";
  }
  // Opens one file from dir_ as a command-line argument and returns its editor. The result is null
  // when either start step fails or when the manager does not hold exactly one document, so
  // callers assert on it before going on. Files the start has to find must be written before this
  // call.
  PVShellDocEditor* Start(const char* name) {
    const std::string path = dir_ + "/" + name;
    if (!app_->InitApplication({"quenta4", path}) || !app_->InitInstance()) return nullptr;
    pvguitest::PumpEvents();
    PVDocManager& manager = documents_->GetManager();
    return manager.GetCount() == 1 ? manager.GetDocument(0)->GetEditor() : nullptr;
  }
  // Delivers the button event straight to the window, without the mouse. The handler runs even if
  // the button is disabled, so a test that cares about the enabled state has to check it
  // separately, as the Go To checks do.
  static void Click(wxWindow& window, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window.FindWindow(id));
    window.ProcessWindowEvent(click);
    pvguitest::PumpEvents();
  }
  // Replaces the field's whole content rather than adding to it. The ASSERT leaves only this
  // helper: the calling test records the failure and runs on.
  static void Type(wxWindow& window, int id, const wxString& text) {
    auto* field = dynamic_cast<wxTextCtrl*>(window.FindWindow(id));
    ASSERT_NE(field, nullptr);
    field->SetValue(text);
  }
  static void SelectRow(wxListCtrl& list, long row) {
    // The first argument gives the new state and the second the bits that may change; both name
    // selected and focused, so both are switched on. The pumping lets the selection handlers run
    // before a button is checked.
    list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    pvguitest::PumpEvents();
  }

};

TEST_F(PanesTest, TheResultsPaneListsTheMessagesAndGoToMovesTheCaret) {
  PVShellDocEditor* editor = Start("invalid.xml");
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(gActiveEditor, editor);
  PVDocument& document = *editor->GetDocument();
  const std::u16string path = pvFromUtf8(dir_ + "/invalid.xml");
  // The document is invalid on purpose, so false is the expected answer, and the messages stay
  // with the document for the pane to list.
  EXPECT_FALSE(document.Validate(path.c_str(), false, nullptr, nullptr, true));
  ASSERT_NE(document.GetValidationErrors(), nullptr);
  const PVValidationErrors& messages = *document.GetValidationErrors();

  auto* pane = dynamic_cast<PVResultsPane*>(static_cast<PVPane*>(app_->ReportToResultsPane(document.GetValidationErrors())));
  ASSERT_NE(pane, nullptr);
  pvguitest::PumpEvents();
  // Neither static_cast is checked at run time, so the null check below catches a missing window
  // but not one of another class.
  auto* face = static_cast<PVWxResultsFace*>(static_cast<wxWindow*>(pane->window));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsShownOnScreen());
  wxListCtrl& list = *face->GetList();
  ASSERT_EQ(list.GetItemCount(), messages.Count());
  EXPECT_EQ(list.GetItemText(0), wxString(pvToUtf8(messages.Item(0)->message)));
  wxListItem item;
  item.SetId(0);
  // The mask tells GetItem which fields to fill in; without the image bit the index would not be
  // fetched. The image index is the message's level itself, so a message of level 2 must show
  // image 2.
  item.SetMask(wxLIST_MASK_IMAGE);
  ASSERT_TRUE(list.GetItem(item));
  EXPECT_EQ(item.GetImage(), messages.Item(0)->level);
  EXPECT_FALSE(face->FindWindow(PVResultsPane::kCmdGoTo)->IsEnabled());

  // The caret is parked at the start of the root, so that finding it at the message's place
  // afterwards is the work of Go To.
  const PVSpan start(static_cast<PVNode*>(document.GetRoot()), 0, 0);
  editor->SetSelection(PVCaretPos(start, editor, false));
  // The first message that names a place.
  PVInt32 row = 0;
  while (row < messages.Count() && !messages.Item(row)->place) ++row;
  // Stops the test if no message names a place: with three such messages the loop ends at row 3,
  // and 3 < 3 fails before Item(row) is read.
  ASSERT_LT(row, messages.Count());
  SelectRow(list, row);
  EXPECT_TRUE(face->FindWindow(PVResultsPane::kCmdGoTo)->IsEnabled());
  Click(*face, PVResultsPane::kCmdGoTo);
  const PVSpan& place = *messages.Item(row)->place;
  EXPECT_EQ(editor->GetSelection()->GetContainer(), place.GetContainer());
  EXPECT_EQ(editor->GetSelection()->GetStart(), place.GetStart());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "validation_results_pane").empty());

  // Cancel hides the pane but must keep its objects, as both pane and face are still asked for
  // their state.
  Click(*face, wxID_CANCEL);
  EXPECT_FALSE(pane->IsShown());
  EXPECT_FALSE(face->IsShownOnScreen());
}

TEST_F(PanesTest, ATextEntityIsDeclaredAndDeletedInItsPane) {
  PVShellDocEditor* editor = Start("notes.xml");
  ASSERT_NE(editor, nullptr);
  auto* pane = dynamic_cast<PVEntityDeclPane*>(gPaneTable.ShowPane(PVExtTextEntityPane::kPaneType, true));
  ASSERT_NE(pane, nullptr);
  pvguitest::PumpEvents();
  auto* face = static_cast<PVWxEntityFace*>(static_cast<wxWindow*>(pane->window));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsShownOnScreen());
  ASSERT_EQ(face->GetList()->GetItemCount(), 1);
  EXPECT_EQ(face->GetList()->GetItemText(0), "chapter");

  Type(*face, 301, "appendix");
  Type(*face, 303, "appendix.xml");
  Type(*face, 304, "");
  Click(*face, PVEntityDeclPane::kCmdDeclare);
  // Held by reference, so the same table shows the declaration, the deletion and the undo in turn.
  const PVEntityTable& table = editor->GetDocument()->GetEntityTable();
  const PVUInt16 id = table.Lookup(u"appendix");
  ASSERT_NE(id, PVEntityTable::kNoId);
  EXPECT_EQ(std::u16string(table.GetSystemId(id)), u"appendix.xml");
  EXPECT_EQ(face->GetList()->GetItemCount(), 2);
  EXPECT_TRUE(editor->GetChangeCount() > 0);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "text_entity_pane").empty());

  // No row is picked first, so the delete has to act on the entity just declared.
  Click(*face, PVEntityDeclPane::kCmdDelete);
  EXPECT_EQ(table.Lookup(u"appendix"), PVEntityTable::kNoId);
  EXPECT_EQ(face->GetList()->GetItemCount(), 1);

  // Undo brings the declaration back, and the pane follows at idle.
  PVCommand undo(PVDocCmdTarget::kCmdUndo, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*editor, undo));
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  ASSERT_NE(table.Lookup(u"appendix"), PVEntityTable::kNoId);
  // The name is looked up afresh instead of reusing id, so the check does not depend on undo
  // restoring the same number.
  EXPECT_EQ(std::u16string(table.GetSystemId(table.Lookup(u"appendix"))), u"appendix.xml");
  EXPECT_EQ(face->GetList()->GetItemCount(), 2);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "text_entity_pane_undone").empty());
  gPaneTable.ShowPane(PVExtTextEntityPane::kPaneType, false);
  pvguitest::PumpEvents();
  EXPECT_FALSE(face->IsShownOnScreen());
}

TEST_F(PanesTest, ADataEntityTakesANotationOfTheDocumentType) {
  PVShellDocEditor* editor = Start("notes.xml");
  ASSERT_NE(editor, nullptr);
  auto* pane = dynamic_cast<PVEntityDeclPane*>(gPaneTable.ShowPane(PVExtDataEntityPane::kPaneType, true));
  ASSERT_NE(pane, nullptr);
  pvguitest::PumpEvents();
  auto* face = static_cast<PVWxEntityFace*>(static_cast<wxWindow*>(pane->window));
  ASSERT_NE(face, nullptr);
  // The cast gives null both for a missing window and for one that is no combo box. The document
  // type offers two notations with gif shown first, so choosing png below proves that the choice
  // is what gets stored.
  auto* notation = dynamic_cast<wxComboBox*>(face->FindWindow(701));
  ASSERT_NE(notation, nullptr);
  EXPECT_EQ(notation->GetCount(), 2u);
  EXPECT_EQ(notation->GetValue(), "gif");

  Type(*face, 301, "banner");
  Type(*face, 303, "banner.png");
  notation->SetValue("png");
  Click(*face, PVEntityDeclPane::kCmdDeclare);
  const PVEntityTable& table = editor->GetDocument()->GetEntityTable();
  const PVUInt16 id = table.Lookup(u"banner");
  ASSERT_NE(id, PVEntityTable::kNoId);
  EXPECT_EQ(std::u16string(table.GetNotationName(id)), u"png");
  EXPECT_EQ(face->GetList()->GetItemCount(), 2);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "data_entity_pane").empty());
  gPaneTable.ShowPane(PVExtDataEntityPane::kPaneType, false);
  pvguitest::PumpEvents();
  EXPECT_FALSE(face->IsShownOnScreen());
}

}  // namespace

namespace {

TEST_F(PanesTest, TheDocumentTypesIconSetsComeWithItsDocument) {
  // The notes type carries one set; its strip is a built-in strip's copy.
  std::ofstream(dir_ + "/notes.icons") << "[icon sets]\n1=Note Pens\n";
  // The list of sets above is complete on disk by now, since its temporary stream closes at the
  // end of the statement. The folder must exist before the copy, and everything must be in place
  // before Start.
  std::filesystem::create_directories(dir_ + "/notes");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Icons/set1row1.bmp", dir_ + "/notes/pens-row1.bmp");
  PVShellDocEditor* editor = Start("notes.xml");
  ASSERT_NE(editor, nullptr);
  const PVIconSetManager::Set* pens = pvIconSets().FindSetByName(u"Note Pens");
  ASSERT_NE(pens, nullptr);
  // Rows count from 0 here but from 1 in the file name: pens-row1.bmp fills rowLoaded[0].
  EXPECT_TRUE(pens->rowLoaded[0]);
  auto* frame = dynamic_cast<PVMainFrame*>(front_.GetFrame());
  ASSERT_NE(frame, nullptr);
  for (int column = 0; column < 10; ++column)
    EXPECT_TRUE(frame->GetToolbars()->GetImages().Find(PVIconSetManager::MakeImageId(pens->number, 0, column)).IsOk())
        << column;
  // The reference names the set, then row and column: "~Note Pens;0:3" is row 0, column 3 of that
  // set, the same image the loop found at column 3.
  EXPECT_EQ(pvIconSets().ParseImageRef(u"~Note Pens;0:3"), PVIconSetManager::MakeImageId(pens->number, 0, 3));
}

TEST_F(PanesTest, TheToolsMenuOpensBothExternalEntityPanes) {
  // A display sheet beside the DTD: the document shows in its editing view.
  std::ofstream(dir_ + "/notes.css") << "* { display: block }\n";
  // Opening the stream truncated the sheet written by SetUp, so the start reads this rule instead.
  PVShellDocEditor* editor = Start("notes.xml");
  ASSERT_NE(editor, nullptr);
  wxFrame* frame = front_.GetFrame();
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  for (const int command : {20601, 20602}) {
    ASSERT_NE(frame->GetMenuBar()->FindItem(command), nullptr) << command;
    // Asked in each round, so the document must still be editable after the first pane has opened.
    EXPECT_TRUE(editor->IsStructureEditable());
    EXPECT_TRUE(app_->RouteCommand(command)) << command;
    pvguitest::PumpEvents();
  }
  for (const int type : {PVExtTextEntityPane::kPaneType, PVExtDataEntityPane::kPaneType}) {
    // Asked before GetPane, to tell a pane that was never made from one of another class, which
    // the cast below turns into null.
    ASSERT_TRUE(gPaneTable.HasPane(type)) << type;
    auto* pane = dynamic_cast<PVEntityDeclPane*>(gPaneTable.GetPane(type));
    ASSERT_NE(pane, nullptr);
    auto* face = static_cast<wxWindow*>(pane->window);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->IsShownOnScreen()) << type;
  }
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "entity_panes_from_menu").empty());
  // gPaneTable is global and outlives the test body, so both panes are hidden before the test
  // ends.
  for (const int type : {PVExtTextEntityPane::kPaneType, PVExtDataEntityPane::kPaneType})
    gPaneTable.ShowPane(type, false);
  pvguitest::PumpEvents();
}

TEST(ResultsPrintout, ALongListIsPagedOnTheContextAndEveryPagePrints) {
  // The bitmap is declared before the context that draws on it, and so outlives it.
  wxBitmap paper(600, 800);
  wxMemoryDC dc(paper);
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"Error:\t\tIn the document, line " + pvFromUtf8(std::to_string(i)) + u": a message.\n";
  PVWxTextPrintout printout(text, "Quenta");
  // Context, resolution and page size are set before OnPreparePrinting, so that paging has them to
  // work with. The page is 800 pixels high and the text has 200 lines; one page would hold them
  // only at 4 pixels a line, hence more than one page is expected.
  printout.SetDC(&dc);
  printout.SetPPIPrinter(72, 72);
  printout.SetPageSizePixels(600, 800);
  printout.OnPreparePrinting();
  int first = 0, last = 0, from = 0, to = 0;
  printout.GetPageInfo(&first, &last, &from, &to);
  EXPECT_EQ(first, 1);
  EXPECT_GT(last, 1);
  for (int page = first; page <= last; ++page) EXPECT_TRUE(printout.OnPrintPage(page));
  EXPECT_FALSE(printout.HasPage(last + 1));
  // The context is only lent to the printout, which lets go of it here before both are destroyed.
  printout.SetDC(nullptr);
}

}  // namespace
