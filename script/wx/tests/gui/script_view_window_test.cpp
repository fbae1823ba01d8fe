// The script editor view as a window: a VBScript module with two objects,
// the combo boxes drawn bold and italic, the flag margin, and the completion
// list that never takes the focus from the control.
#include "script/sltextparser.h"
#include "script/slvbscriptformater.h"
#include "script/wx/slscriptcombo.h"
#include "script/wx/slscriptviewwnd.h"
#include "script/wx/sltoolbutton.h"
#include "script/wx/srcompletionpopup.h"
#include "script/wx/srlinemarginwnd.h"
#include "script/wx/srscripteditwnd.h"
#include "script/wx/srscriptimages.h"

#include "automation/pvtypelibrary.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvutf.h"
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

namespace {

// Button1_Click and Label1_Click handle events of the fixture's objects, while Button1_Helper has
// the form of a handler but names no event. The combo tests rest on this difference.
constexpr std::u16string_view kModule =
    u"Sub Button1_Click()\r\n"
    u"\tMsgBox \"Hello, \" & Label1.Caption\r\n"
    u"\tcount = count + 1\r\n"
    u"End Sub\r\n"
    u"\r\n"
    u"Sub Button1_Helper()\r\n"
    u"\tx = Mid(\"abc\", 2)\r\n"
    u"End Sub\r\n"
    u"\r\n"
    u"Sub Label1_Click()\r\n"
    u"\tBeep\r\n"
    u"End Sub\r\n";

// The screen over the window's place, pop-ups included (they are windows of their own).
std::string SaveScreenArea(wxWindow& window, const std::string& name) {
  // This picture of the window alone supplies the path and remains as the result when the import
  // tool is absent.
  const std::string path = pvguitest::SaveScreenshot(window, name);
  const wxRect area = window.GetScreenRect();
  // The geometry is width x height + left + top, such as 620x320+10+20, in screen coordinates
  // because the picture is cut from the root window.
  const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                           std::to_string(area.x) + "+" + std::to_string(area.y);
  if (!path.empty() && std::system("command -v import >/dev/null 2>&1") == 0)
    std::system(("import -window root -crop " + crop + " '" + path + "'").c_str());
  return path;
}

// A shown frame with the script view, two objects and the module text. vbscript is handed over by
// address, so the destructor destroys the frame and pumps events while that member still exists.
struct ScriptViewWindow : ::testing::Test {
  ScriptViewWindow() {
    EXPECT_TRUE(pvLoadDefaultResourceCatalog());
    srSetScriptImageFolder(QN_DATA_DIR);
    frame = new wxFrame(nullptr, wxID_ANY, "script view", wxDefaultPosition, wxSize(620, 320));
    view = new CSLScriptViewWnd(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    frame->SetSizer(sizer);
    CSRScriptEditCtrl& edit = view->Editor().Script();
    edit.Initialize(false);
    edit.SetEditFont(u"DejaVu Sans Mono", -13);
    view->SetFormatter(&vbscript);
    view->SetDefaultEventName(u"Click");
    view->ResetContent();
    view->SetReadOnly(false);
    // The listed events decide how procedures look later: Button1 has three, of which the module
    // handles only Click. Label1 also carries a mark.
    view->AddObject(u"Button1", kSLObjectNameList, {u"Click", u"DblClick", u"MouseMove"}, nullptr, 0);
    view->AddObject(u"Label1", kSLObjectNameList, {u"Click", u"Change"}, nullptr, kSLObjectMark1);
    // The text is split into procedures by the VBScript parser before the view receives it.
    CSLScriptText script;
    script.SetText(kModule, CSLVBScriptTextParser{});
    view->SetScriptText(script);
    frame->Show();
    frame->Layout();
    pvguitest::PumpEvents();
  }
  ~ScriptViewWindow() override {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  // The index that ComboItemLook expects for the procedure.
  int procedureItem(const char16_t* name) { return view->ProcedureCombo().Find(name, false); }

  CSLVBScriptFormater vbscript;
  wxFrame* frame = nullptr;
  CSLScriptViewWnd* view = nullptr;
};

TEST_F(ScriptViewWindow, AModuleWithTwoObjectsAndABookmark) {
  // Nothing has been chosen yet: the view starts at the first object and at the default event set
  // in the fixture.
  ASSERT_EQ(view->ShownObject(), u"Button1");
  ASSERT_EQ(view->ShownProcedure(), u"Click");
  CSRScriptEditCtrl& edit = view->Editor().Script();
  edit.MarkLine(1);
  edit.ModifyLineFlags(2, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  EXPECT_EQ(edit.GetLineFlags(1), CSRScriptEditCtrl::kBookmark);

  // The procedures of Button1: its events, and the procedure that is none.
  const auto look = [&](const char16_t* name) {
    return view->ComboItemLook(CSLScriptViewBase::kProcedureCombo, procedureItem(name));
  };
  // Bold marks an event that has a procedure, italic a procedure that matches no event, and plain
  // an event without a procedure.
  EXPECT_TRUE(look(u"Click").bold);
  EXPECT_TRUE(look(u"Helper").italic);
  EXPECT_FALSE(look(u"DblClick").bold || look(u"DblClick").italic);
  // Three events and Helper.
  EXPECT_EQ(view->Combo(CSLScriptViewBase::kProcedureCombo).GetCount(), 4u);
  EXPECT_EQ(view->Combo(CSLScriptViewBase::kObjectCombo).GetValue(), "Button1");
  EXPECT_TRUE(view->Button(CSLScriptViewBase::kProcedureDisplay).IsChecked());

  // The margin sits left of the control, the control one pixel after it.
  const wxRect margin = view->Editor().Margin().GetRect();
  EXPECT_EQ(margin.width, CSRScriptEditCtrl::kMarginWidth);
  // GetRight is the last column inside the margin, so adding 2 leaves one column free. A margin
  // from 0 with width 20 would end at 19 and the control would start at 21.
  EXPECT_EQ(view->Editor().GetPosition().x, margin.GetRight() + 2);

  // The list is a window of its own, so the picture is taken from the screen while it is open, and
  // it is closed again before the fixture destroys the frame.
  view->Combo(CSLScriptViewBase::kProcedureCombo).Popup();
  pvguitest::PumpEvents();
  EXPECT_FALSE(SaveScreenArea(*frame, "script_view_procedures").empty());
  view->Combo(CSLScriptViewBase::kProcedureCombo).Dismiss();
}

TEST_F(ScriptViewWindow, ChoosingInTheCombosNavigatesAndTheModeButtonsSwitch) {
  auto& objects = view->Combo(CSLScriptViewBase::kObjectCombo);
  // The handlers are called directly in the order of a user's action, first the focus and then the
  // choice.
  view->OnComboFocus(CSLScriptViewBase::kObjectCombo);
  view->OnComboChosen(CSLScriptViewBase::kObjectCombo, view->ObjectCombo().Find(u"Label1", false));
  pvguitest::PumpEvents();
  EXPECT_EQ(view->ShownObject(), u"Label1");
  EXPECT_EQ(objects.GetValue(), "Label1");
  // A press runs the button's command at once.
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  view->Button(CSLScriptViewBase::kModuleDisplay).GetEventHandler()->ProcessEvent(press);
  EXPECT_EQ(view->DisplayMode(), CSLScriptViewBase::kModuleMode);
  // The two mode buttons work as a pair: pressing one releases the other.
  EXPECT_TRUE(view->Button(CSLScriptViewBase::kModuleDisplay).IsChecked());
  EXPECT_FALSE(view->Button(CSLScriptViewBase::kProcedureDisplay).IsChecked());
  // In module display the control holds the whole script, not just the shown procedure.
  EXPECT_EQ(std::u16string(view->Editor().Script().TextBlock().Text()), view->ScriptText().GetText());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "script_view_module").empty());
}

TEST_F(ScriptViewWindow, TheContextMenuGreysTheBreakpointCommandsWhileTheyAreDisabled) {
  CSRScriptEditWnd& editor = view->Editor();
  // Switched off before the menu is made, so that the menu is built from the new state.
  editor.Script().EnableBreakpoints(false);
  std::unique_ptr<wxMenu> menu(editor.MakeContextMenu());
  ASSERT_TRUE(menu);
  // Asks by control command; MenuItemId gives the id of the matching menu item.
  const auto enabled = [&](int command) { return menu->IsEnabled(editor.MenuItemId(command)); };
  EXPECT_FALSE(enabled(CSRScriptEditCtrl::kToggleBreakpointCommand));
  EXPECT_FALSE(enabled(CSRScriptEditCtrl::kClearBreakpointsCommand));
  EXPECT_TRUE(enabled(CSRScriptEditCtrl::kToggleBookmarkCommand));
  EXPECT_TRUE(enabled(CSRScriptEditCtrl::kListWordsCommand));
  // F2 goes to the next bookmark, Ctrl+Space lists the words.
  EXPECT_EQ(editor.Script().TranslateKey(0x71, false, false, false), CSRScriptEditCtrl::kNextBookmarkCommand);
  EXPECT_EQ(editor.Script().TranslateKey(' ', false, true, false), CSRScriptEditCtrl::kListWordsCommand);
}

TEST_F(ScriptViewWindow, AnEditMarksTheViewsDocumentAndTheEndOfTheViewIsTold) {
  int modified = 0;
  // Both callbacks refer to locals of this test. The view is destroyed before the test ends, so
  // neither can run after those locals are gone.
  view->m_onDocumentModified = [&] { ++modified; };
  std::vector<int> codes;
  view->SetNotifyCallback([&](int code) { codes.push_back(code); });
  CSRScriptEditCtrl& edit = view->Editor().Script();
  // Equal ends mean a caret without a selection, so the typed character replaces nothing and
  // counts as one change.
  edit.SetSel(edit.LineIndex(1), edit.LineIndex(1));
  edit.OnChar(u'x');
  EXPECT_EQ(modified, 1);
  // Destroys the view ahead of its frame. The view takes itself out of the frame's children, so
  // the fixture can still destroy the frame, but the view pointer must not be used from here on.
  view->Destroy();
  pvguitest::PumpEvents();
  // Both codes must come, once each and in this order.
  EXPECT_EQ(codes, (std::vector<int>{CSLScriptViewBase::kDestroyed, CSLScriptViewBase::kDeleted}));
}

TEST_F(ScriptViewWindow, ClickingTheCompletionListKeepsTheFocusInTheControl) {
  wxUIActionSimulator simulator;
  // Without a window manager the keyboard focus follows the pointer; the
  // pop-up opens below the caret's line, away from it.
  simulator.MouseMove(view->Editor().GetScreenRect().GetBottomRight() - wxPoint(20, 20));
  pvguitest::PumpEvents();
  view->Editor().SetFocus();
  pvguitest::PumpEvents();
  CSRScriptEditCtrl& edit = view->Editor().Script();
  edit.SetSel(edit.LineIndex(2), edit.LineIndex(2));
  // The two letters are the start of a word for the list to work from; "Mid" stands elsewhere in
  // the module.
  for (char16_t ch : std::u16string_view(u"Mi")) edit.OnChar(ch);
  edit.OnCommand(CSRScriptEditCtrl::kListWordsCommand);
  pvguitest::PumpEvents();
  CSRCompletionPopup& popup = view->Editor().Popup();
  // The control's list and the window that shows it are separate objects, so both are checked; a
  // failure prints the number of entries.
  ASSERT_TRUE(edit.CompletionList().Shown()) << edit.CompletionList().Count();
  ASSERT_TRUE(popup.IsShown());
  EXPECT_FALSE(SaveScreenArea(*frame, "script_view_completion").empty());
  // A press on the second row, as the list hears it.
  const int row = static_cast<int>(popup.List().GetVisibleRowsBegin()) + 1;
  const wxRect rowRect = popup.List().GetItemRect(static_cast<size_t>(row));
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  // A point well inside the row: 30 pixels from its left edge and half its height down.
  press.SetPosition(rowRect.GetPosition() + wxPoint(30, rowRect.height / 2));
  press.SetEventObject(&popup.List());
  popup.List().GetEventHandler()->ProcessEvent(press);
  pvguitest::PumpEvents();
  // The press has to reach the control's own selection, not just the row highlighted in the
  // window.
  EXPECT_EQ(edit.CompletionList().Selection(), row);
  EXPECT_TRUE(popup.IsShown());
  // The point of the test: after the press the keyboard still belongs to the editor, so typing can
  // go on while the list is open.
  EXPECT_EQ(wxWindow::FindFocus(), &view->Editor());
}

TEST_F(ScriptViewWindow, TypingADeclarationInModuleDisplayCreatesTheProcedureAndFillsTheCombos) {
  CSLVBScriptTextParser parser;
  view->SetTextParser(&parser);
  // Must come before the text is read below, because the offset found there counts from the start
  // of the whole module.
  view->SetDisplayMode(CSLScriptViewBase::kModuleMode);
  CSRScriptEditCtrl& edit = view->Editor().Script();
  const std::u16string text(edit.TextBlock().Text());
  // "count + 1" is 9 characters long, so this is the end of that line, just before its line end
  // and still inside Button1_Click.
  const int lineEnd = static_cast<int>(text.find(u"count + 1")) + 9;
  edit.SetSel(lineEnd, lineEnd);
  // Each \r acts as the Enter key: the first opens a new line, the second finishes the declaration
  // and sets off the creation of the procedure.
  for (char16_t ch : std::u16string_view(u"\rSub Foo\r")) edit.OnChar(ch);
  pvguitest::PumpEvents();
  const std::u16string general = CSLScriptText::GeneralObjectName();
  // Foo has no object name in front, so it is listed under the general object.
  EXPECT_EQ(view->Combo(CSLScriptViewBase::kObjectCombo).GetValue(), pvToWx(general));
  EXPECT_EQ(view->Combo(CSLScriptViewBase::kProcedureCombo).GetValue(), "Foo");
  const std::u16string after(edit.TextBlock().Text());
  // The new procedure stands on its own with a tab on its first body line and a closing End Sub,
  // none of which was typed.
  EXPECT_NE(after.find(u"Sub Foo\r\n\t\r\nEnd Sub\r\n"), std::u16string::npos);
  EXPECT_NE(after.find(u"count + 1\r\nEnd Sub"), std::u16string::npos) << "the typed line went";
  // The text in the control and the script kept by the view must not drift apart after the
  // insertion.
  EXPECT_EQ(after, view->ScriptText().GetText());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "script_view_typed_procedure").empty());
}

// The interface of the editor's library that the name stands for.
PVComPtr<ITypeInfo> editorInterface(std::u16string_view name) {
  // Goes through the library's types until the name matches and returns an empty pointer when none
  // does, so callers must check the result.
  PVComPtr<ITypeLib> library;
  EXPECT_EQ(pvLoadTypeLibData(pvQuentaTypeLibrary(), library.Put()), S_OK);
  // A failed EXPECT does not stop the function, hence the test of library in the loop condition.
  for (UINT i = 0; library && i < library->GetTypeInfoCount(); ++i) {
    BSTR found = nullptr;
    library->GetDocumentation(static_cast<INT>(i), &found, nullptr, nullptr, nullptr);
    // Compared before the string is freed, because the view points into it.
    const bool match = pvU16View(found) == name;
    SysFreeString(found);
    PVComPtr<ITypeInfo> info;
    if (match && SUCCEEDED(library->GetTypeInfo(i, info.Put()))) return info;
  }
  return {};
}

TEST_F(ScriptViewWindow, ADotAfterSelectionListsItsMembersWithTheSelectedOnesQuickInfo) {
  PVComPtr<ITypeInfo> selection = editorInterface(u"Selection");
  // Stops the test here if the library has no such interface; the pointer is handed to the view
  // next.
  ASSERT_TRUE(selection);
  view->AddComObject(u"Selection", kSLObjectInterface, selection.Get(), nullptr, 0);
  CSRScriptEditCtrl& edit = view->Editor().Script();
  edit.SetSel(edit.LineIndex(2), edit.LineIndex(2));
  // Typing the dot is enough to open the list; no command is sent, unlike in the completion test
  // above.
  for (char16_t ch : std::u16string_view(u"\tSelection.")) edit.OnChar(ch);
  pvguitest::PumpEvents();
  ASSERT_TRUE(edit.CompletionList().Shown());
  std::vector<std::u16string> names;
  for (const SLMEMBERITEM& item : edit.CompletionList().Items()) names.push_back(item.name);
  const auto moveRight = std::find(names.begin(), names.end(), u"MoveRight");
  // Without this stop a missing name would give an index one past the last entry.
  ASSERT_NE(moveRight, names.end());
  // The distance from the start is the row number, as names was filled in the order of the list.
  edit.SelectListItem(static_cast<int>(moveRight - names.begin()));
  pvguitest::PumpEvents();
  EXPECT_TRUE(view->Editor().Popup().IsShown());
  // The quick info follows the selected entry, so it must mention MoveRight; the rest of its text
  // is left open.
  EXPECT_NE(edit.Tip().text.find(u"MoveRight"), std::u16string::npos) << pvToUtf8(edit.Tip().text);
  EXPECT_FALSE(SaveScreenArea(*frame, "script_view_selection_members").empty());
}

}  // namespace
