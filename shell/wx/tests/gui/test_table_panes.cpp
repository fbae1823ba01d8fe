// The table dialogs and the Edit Table sheets in the program: each opens
// from its command without parameters, and their buttons edit the table
// at the caret; the clicks on the structure view's icons.
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvcontentnode.h"
#include "model/writer/pvdocwriter.h"
#include "base/streams/pvmemstream.h"
#include "panes/pvpanetable.h"
#include "panes/tables/pvedittablepane.h"
#include "panes/tables/pvtabledialogpanes.h"
#include "panes/wx/pvwxtabledialog.h"
#include "panes/wx/pvwxtablesheet.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/flow/pviconitems.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxdisplaywindow.h"

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Opens table dialogs and Edit Table sheets by command number and checks the result in the written
// markup or in the controls. A test calls Start with a document, puts the caret in an element by
// its text with CaretIn, then sends a command. These windows do not block, so the test carries on
// while they are shown and fetches the pane and its window from the pane table with Shown. Idle
// handling and pending events are run by hand after a command, because panes and views may catch
// up only then. The last test clicks icons found by probing the layout of the structure view.
class TablePanesTest : public DocWindowsTest {
protected:
  void SetUp() override {
    DocWindowsTest::SetUp();
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/tables/props-html.xml", dir_ + "/table.xhtml");
    std::filesystem::copy_file("/usr/share/doc/docbook-xml/examples/test-4.5.xml", dir_ + "/test-4.5.xml");
    // The documents are laid out with their types' sheets: one without a
    // sheet would be edited as plain text.
    std::filesystem::create_directory(dir_ + "/Display");
    for (const auto& sheet : std::filesystem::directory_iterator(std::string(QN_DATA_DIR) + "/Display"))
      std::filesystem::copy_file(sheet.path(), dir_ + "/Display/" + sheet.path().filename().string());
  }
  PVShellDocEditor* Start(const char* name) {
    // Both steps must succeed, and exactly one document must be open afterwards; otherwise the
    // result is nullptr, which the tests check before anything else.
    if (!app_->InitApplication({"quenta4", dir_ + "/" + name}) || !app_->InitInstance()) return nullptr;
    pvguitest::PumpEvents();
    PVDocManager& manager = documents_->GetManager();
    editor_ = manager.GetCount() == 1 ? manager.GetDocument(0)->GetEditor() : nullptr;
    return editor_;
  }
  void CaretIn(const char16_t* type, const std::string& text) {
    PVDocument& document = *editor_->GetDocument();
    // An explicit stack replaces recursion. Children are pushed first to last and popped from the
    // end, so when several siblings match, the last of them is found first.
    std::vector<PVNode*> stack{reinterpret_cast<PVNode*>(document.GetRoot())};
    while (!stack.empty()) {
      PVNode* node = stack.back();
      stack.pop_back();
      for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) stack.push_back(child);
      // Only elements have a name in the document type; other nodes get nullptr and are skipped
      // once their children are on the stack.
      const PVWChar* name = node->IsElement() ? document.GetDocType()->ElementName(node->GetElementId()) : nullptr;
      if (!name || std::u16string(name) != type) continue;
      const PVWChar* own = static_cast<PVContentNode*>(node)->GetText();
      // Spaces and line breaks at both ends are dropped for the comparison, so indented source
      // still matches. An element without text of its own compares as empty.
      std::string trimmed = own ? pvToUtf8(own) : "";
      while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' ')) trimmed.pop_back();
      while (!trimmed.empty() && (trimmed.front() == '\n' || trimmed.front() == ' ')) trimmed.erase(0, 1);
      if (trimmed == text) {
        // The caret goes to offset 1, behind the first character: in "c2" it stands between c and
        // 2, which is where an inserted table splits the text.
        editor_->SetSelection(PVCaretPos(PVSpan(node, 1, 1), editor_, false));
        return;
      }
    }
    // Reached when no element matches; it ends this helper only, not the test that called it.
    FAIL() << text;
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    const bool done = pvDispatchCommand(*editor_, command);
    // Idle work is done before the pending events, so what the command put off is finished when
    // the test goes on.
    app_->OnIdle(0);
    pvguitest::PumpEvents();
    return done;
  }
  // The window of the pane the command showed.
  template <class Pane>
  std::pair<Pane*, wxDialog*> Shown(int type) {
    // The cast gives nullptr if the pane of that number is of another class. A pane that has no
    // face yet is returned with a null window, so callers check the window first.
    auto* pane = dynamic_cast<Pane*>(gPaneTable.GetPane(type));
    if (!pane || !pane->GetFace()) return {pane, nullptr};
    return {pane, static_cast<PVWxTableFace*>(pane->GetFace())->GetWindow()};
  }
  std::string Markup() {
    // Writes the whole document to memory, so two results can be compared as text to show that
    // nothing else changed.
    PVDocWriter writer(*editor_->GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return pvToUtf8(out.GetText());
  }
  static void Click(wxWindow& window, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    // The button must exist in the window, since the event is sent through it.
    click.SetEventObject(window.FindWindow(id));
    window.FindWindow(id)->ProcessWindowEvent(click);
    pvguitest::PumpEvents();
  }

  PVShellDocEditor* editor_ = nullptr;
};

TEST_F(TablePanesTest, TheHtmlDialogsOpenFromTheirCommandsAndTheSheetAppliesACellColour) {
  ASSERT_NE(Start("table.xhtml"), nullptr);
  CaretIn(u"td", "a2");
  // Each row gives the command, the number of the pane it shows and the name of the screenshot.
  const struct {
    PVInt32 command;
    int pane;
    const char* picture;
  } dialogs[] = {{20723, 21, "table_insert_rows_columns"}, {20716, 20, "table_move_row_column"},
                 {20708, 22, "table_merge_cells"}, {20707, 27, "table_insert_html"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.picture);
    ASSERT_TRUE(Send(d.command));
    // PVTablePane is asked for because one loop handles several kinds of pane and needs only what
    // they share.
    auto [pane, window] = Shown<PVTablePane>(d.pane);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShownOnScreen());
    EXPECT_FALSE(pvguitest::SaveScreenshot(*window, d.picture).empty());
    Click(*window, wxID_CANCEL);
    // Cancel hides the pane but does not remove it: the pointer is still used here, and pane 20 is
    // opened a second time below.
    EXPECT_FALSE(pane->IsShown());
  }
  // Move from the first row of two columns: up is not offered.
  ASSERT_TRUE(Send(20716));
  auto [move, moveWindow] = Shown<PVTableOptionPane>(20);
  ASSERT_NE(moveWindow, nullptr);
  EXPECT_FALSE(moveWindow->FindWindow(1036)->IsEnabled());
  EXPECT_TRUE(moveWindow->FindWindow(1037)->IsEnabled());
  Click(*moveWindow, wxID_CANCEL);

  // Kept for two later checks, that one undo restores the document and that Cancel changes
  // nothing.
  const std::string before = Markup();
  ASSERT_TRUE(Send(20722));
  auto [edit, window] = Shown<PVEditTablePane>(28);
  ASSERT_NE(window, nullptr);
  auto& sheet = *static_cast<PVWxTableSheet*>(window);
  // Fatal on a mismatch, because pages 0 and 3 are used by index below.
  ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 4u);
  EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 3);  // the cell page
  EXPECT_FALSE(pvguitest::SaveScreenshot(sheet, "table_sheet_html_cell").empty());
  auto* border = dynamic_cast<wxChoice*>(sheet.GetPagePanel(0)->GetControl(3));
  ASSERT_NE(border, nullptr);
  // The sheet fills its controls from the document, whose table has border="1".
  EXPECT_EQ(border->GetStringSelection(), "1");
  auto* colour = dynamic_cast<wxTextCtrl*>(sheet.GetPagePanel(3)->GetControl(0));
  ASSERT_NE(colour, nullptr);
  colour->SetValue("#00FF00");
  // Apply edits the document and leaves the sheet open, so the same controls can be read again
  // afterwards.
  Click(sheet, PVWxTableDialog::kApplyId);
  app_->OnIdle(0);
  pvguitest::PumpEvents();
  EXPECT_NE(Markup().find("<td bgcolor=\"#00FF00\">a2</td>"), std::string::npos) << Markup();
  EXPECT_EQ(colour->GetValue(), "#00FF00");  // read back from the document
  EXPECT_NE(Markup().find("<table border=\"1\">"), std::string::npos);  // the rest as it was
  sheet.GetBookCtrl()->SetSelection(0);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(sheet, "table_sheet_html_table").empty());
  ASSERT_TRUE(Send(PVDocCmdTarget::kCmdUndo));
  // A single undo takes the whole Apply back.
  EXPECT_EQ(Markup(), before);

  // The cell page's alignment shows the picture of its choice only.
  sheet.GetBookCtrl()->SetSelection(3);
  PVWxTablePagePanel& cell = *sheet.GetPagePanel(3);
  // The index of the alignment control on the cell page, which is also the index of its pictures.
  constexpr std::size_t kAlign = 5;
  auto* align = dynamic_cast<wxChoice*>(cell.GetControl(kAlign));
  ASSERT_NE(align, nullptr);
  // Pictures and choices are numbered alike, so the picture shown must carry the index of the
  // selected entry.
  EXPECT_EQ(cell.GetShownPicture(kAlign), align->GetSelection());
  for (const int choice : {2, 3, 0}) {
    // Setting the selection from code sends no event, so the event below, carrying the same index,
    // is what switches the picture.
    align->SetSelection(choice);
    wxCommandEvent chosen(wxEVT_CHOICE, align->GetId());
    chosen.SetEventObject(align);
    chosen.SetInt(choice);
    align->ProcessWindowEvent(chosen);
    EXPECT_EQ(cell.GetShownPicture(kAlign), choice);
  }
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(sheet, "table_sheet_html_cell_aligned").empty());
  Click(sheet, wxID_CANCEL);
  EXPECT_FALSE(edit->IsShown());
  // The alignment was changed in the sheet but not applied, so closing with Cancel must leave the
  // markup as it was.
  EXPECT_EQ(Markup(), before) << "Cancel applies nothing";
}

TEST_F(TablePanesTest, OkOnInsertTableInsertsTheTableItsFieldsDescribe) {
  ASSERT_NE(Start("table.xhtml"), nullptr);
  // A table inside a cell.
  CaretIn(u"td", "c2");
  ASSERT_TRUE(Send(20707));
  auto [pane, window] = Shown<PVInsertHtmlTablePane>(27);
  ASSERT_NE(window, nullptr);
  // Three rows here and four columns in the next field; the markup expected below has four cells
  // in a row.
  static_cast<wxSpinCtrl*>(window->FindWindow(404))->SetValue(3);
  static_cast<wxSpinCtrl*>(window->FindWindow(405))->SetValue(4);
  static_cast<wxTextCtrl*>(window->FindWindow(401))->SetValue("80");
  static_cast<wxTextCtrl*>(window->FindWindow(1040))->SetValue("2");
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window, "table_insert_html_filled").empty());
  // Taken after the fields are filled, so the comparison shows the effect of OK alone.
  const std::string before = Markup();
  Click(*window, wxID_OK);
  EXPECT_FALSE(pane->IsShown());
  const std::string after = Markup();
  EXPECT_NE(after, before);
  // The caret stood at offset 1 of "c2", so the table begins right behind the c. The width was
  // entered as a plain 80 and is written as 80%, the border of 2 as it is.
  EXPECT_NE(after.find("<td>c<table width=\"80%\" border=\"2\"><tr><td></td><td></td><td></td><td></td></tr>"), std::string::npos) << after;
  EXPECT_NE(after.find("<td></td><td></td><td></td><td></td>"), std::string::npos) << after;
}

TEST_F(TablePanesTest, TheCalsDialogAndSheetOpenOnTheDocBookExample) {
  ASSERT_NE(Start("test-4.5.xml"), nullptr);
  CaretIn(u"para", "foo");
  ASSERT_TRUE(Send(20707));
  // The same command 20707 that showed pane 27 for the XHTML page shows pane 18 here: the
  // document's kind of table decides. In the same way, 20722 leads to pane 19 instead of 28.
  auto [insert, insertWindow] = Shown<PVInsertCalsTablePane>(18);
  ASSERT_NE(insertWindow, nullptr);
  EXPECT_TRUE(insertWindow->FindWindow(wxID_OK)->IsEnabled());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*insertWindow, "table_insert_cals").empty());
  Click(*insertWindow, wxID_CANCEL);

  // The Edit Table sheet works on the table around the caret, so the caret moves from the
  // paragraph into a table entry first.
  CaretIn(u"entry", "foo");

  ASSERT_TRUE(Send(20722));
  auto [edit, window] = Shown<PVEditTablePane>(19);
  ASSERT_NE(window, nullptr);
  auto& sheet = *static_cast<PVWxTableSheet*>(window);
  ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 4u);
  EXPECT_FALSE(pvguitest::SaveScreenshot(sheet, "table_sheet_cals_cell").empty());
  sheet.GetBookCtrl()->SetSelection(1);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(sheet, "table_sheet_cals_column").empty());
  Click(sheet, wxID_CANCEL);
}

// The structure view's icons in the program: the expand box of an element
// closes it as an undo step, and a leaf's picture selects its element.
TEST_F(TablePanesTest, TheStructureViewsIconsOpenCloseAndSelect) {
  std::filesystem::create_directories(dir_ + "/Icons");
  // Copied before Start, so that the pictures of the structure view are there when the program
  // lays out the document.
  std::filesystem::copy(std::string(QN_DATA_DIR) + "/Icons/Structure", dir_ + "/Icons/Structure");
  ASSERT_NE(Start("test-4.5.xml"), nullptr);
  front_.GetFrame()->SetSize(900, 640);
  pvguitest::PumpEvents();
  auto* child = dynamic_cast<PVWxDocFrame*>(front_.GetFrame()->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxStructView* view = child->GetViewHost()->GetStructView();
  ASSERT_NE(view, nullptr);
  PVDocDisplay& display = *view->GetDisplay();
  wxWindow& window = *view->GetDisplayWindow();
  // The first place of each icon kind, top to bottom.
  const auto findIcon = [&](PVInt32 kind, PVNode** owner) -> wxPoint {
    // Probes a grid of points, every 4 units down and every 2 across, within the upper left part
    // of the content. Row by row from the top, so the first match is the topmost icon of that
    // kind.
    for (int y = 2; y < display.GetContentHeight() && y < 400; y += 4)
      for (int x = 0; x < 120; x += 2) {
        const PVLayoutHit& hit = display.GetLayoutRoot()->HitTest(x, y, false);
        if (!hit.iconItem || hit.iconItem->GetSubKind() != kind) continue;
        const PVItemHit at{kind, hit.iconItem, true, hit.info.x, hit.info.y};
        // A hit on the layout item is not enough; the point has to lie on the icon itself for the
        // click to count.
        if (hit.iconItem->HitClass(at) != PVIconItem::kOnItem) continue;
        *owner = hit.iconOwner;
        return {x, y};
      }
    // Stands for not found. Real positions start at x = 0, so callers test for x >= 0 before using
    // the owner, which is set only on success.
    return {-1, -1};
  };
  const auto press = [&](wxPoint at) {
    // Press and release at the same point make up one click.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      // The search works in content coordinates and the mouse event in window coordinates, so the
      // scroll offset is taken off: content y 130 with the view scrolled by 50 is y 80 in the
      // window.
      event.SetPosition(at - wxPoint(display.GetScrollX(), display.GetScrollY()));
      event.SetEventObject(&window);
      window.ProcessWindowEvent(event);
    }
    app_->OnIdle(0);
    pvguitest::PumpEvents();
  };
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "structure_view_icons").empty());

  PVNode* leaf = nullptr;
  const wxPoint leafAt = findIcon(13, &leaf);
  ASSERT_GE(leafAt.x, 0);
  press(leafAt);
  // The selection lies in the parent and covers exactly the leaf, from its anchor to the next
  // position: a leaf at 2 gives the span 2 to 3.
  EXPECT_EQ(editor_->GetSelection()->GetContainer(), leaf->GetParent());
  EXPECT_EQ(editor_->GetSelection()->GetStart(), leaf->GetAnchor());
  EXPECT_EQ(editor_->GetSelection()->GetEnd(), leaf->GetAnchor() + 1);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "structure_view_leaf_selected").empty());

  PVNode* container = nullptr;
  const wxPoint boxAt = findIcon(15, &container);
  ASSERT_GE(boxAt.x, 0);
  // Read before the click, so the test only asks that the state flips and does not depend on how
  // the element started.
  const bool expanded = container->HasFlags(0x200);
  press(boxAt);
  EXPECT_NE(container->HasFlags(0x200), expanded);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "structure_view_toggled").empty());
  ASSERT_TRUE(Send(PVDocCmdTarget::kCmdUndo));
  // Opening or closing an element is a step of the history, so undo returns the flag to its
  // earlier state.
  EXPECT_EQ(container->HasFlags(0x200), expanded);
}

}  // namespace
