// Buttons dragged between the frame's toolbars with the pointer (driven by
// xdotool, as the author drags them): in customize mode and with Alt held
// outside it; the model bars and the windows must agree after each drop.
#include "shell/wx/tests/gui/mainframefixture.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvcommandspage.h"
#include "cmdbars/pvtoolbars.h"
#include "cmdbars/pvtoolbarspage.h"
#include "cmdbars/wx/pvcustomizesheet.h"
#include "cmdbars/wx/pvnewtoolbardialog.h"
#include "cmdbars/wx/pvwxcategorybar.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "shell/wx/frame/pvwxdockingview.h"

#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// The two control numbers are command ids, which ToWindowId turns into the ids a toolbar window
// knows. The two bar numbers are messages: nameOf loads their text, and that text is what both the
// windows and the model bars are looked up by.
constexpr int kBold = 20403;
constexpr int kStyleCombo = 20417;
constexpr int kStandardBar = 7100;
constexpr int kFormattingBar = 7101;

// The cast keeps sixteen bits, so a message id must lie between 0 and 65535.
std::u16string nameOf(int message) { return pvLoadMessage(static_cast<PVUInt16>(message)); }

std::string pointText(const wxPoint& point) { return std::to_string(point.x) + " " + std::to_string(point.y); }

// Runs the whole program on screen for each test. Start is called from the test body rather than
// from SetUp, so a test without xdotool is skipped before the program starts, and a test that
// opens a document can pass its own arguments instead.
class BarCustomizeTest : public MainFrameTest {
protected:
  PVMainFrame& Start() {
    // The icons are in the test's folder before the program starts. Without skip_existing the copy
    // would throw at the first file that is already there.
    std::filesystem::copy(std::string(QN_DATA_DIR) + "/Icons", dir_ + "/Icons",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    EXPECT_TRUE(app_->InitApplication({"quenta4"}));
    EXPECT_TRUE(app_->InitInstance());
    // The drags use screen positions taken from the windows, so these must be shown and painted
    // before any position is read.
    pvguitest::WaitUntilShownWindowsPainted();
    return *front_.GetFrame();
  }
  // The order matters: Close(true) closes the frame without letting a handler refuse, pumping the
  // events lets its deferred destruction happen, and only then does the application exit. The null
  // checks cover a skipped test, which reaches this with no frame made.
  void TearDown() override {
    if (front_.GetFrame()) front_.GetFrame()->Close(true);
    pvguitest::PumpEvents();
    if (app_) app_->ExitInstance();
    MainFrameTest::TearDown();
  }
  // Lays the frame out again and waits for the paint, so that tool rectangles and screenshots read
  // afterwards match the toolbars as they are after a drop.
  static void Settle(wxWindow& frame) {
    frame.SendSizeEvent();
    frame.Refresh();
    pvguitest::WaitUntilPainted(frame);
  }
  // Drags with the left button held, through a point on the way, with the
  // keys (such as "alt") held down throughout.
  static void Drag(const wxPoint& from, const wxPoint& to, const std::string& keys = {}) {
    // The stop makes the window see movement with the button down instead of one jump onto the
    // target. From (100, 40) to (300, 20) the pointer rests at (200, 30).
    const wxPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    // With "alt" the script begins "keydown alt sleep 0.2 mousemove 100 40" and ends "mouseup 1
    // sleep 0.2 keyup alt"; with no keys both additions are empty. The key is released after the
    // button, so it is still down at the moment of the drop.
    const std::string down = keys.empty() ? "" : "keydown " + keys + " sleep 0.2 ";
    const std::string up = keys.empty() ? "" : " sleep 0.2 keyup " + keys;
    const std::string script = down + "mousemove " + pointText(from) + " sleep 0.3 mousedown 1 sleep 0.3 " +
                               "mousemove " + pointText(middle) + " sleep 0.3 mousemove " + pointText(to) +
                               " sleep 0.3 mouseup 1" + up;
    // A failure here returns from Drag alone, not from the test that called it, so the tests go on
    // to check for themselves where the button ended up.
    ASSERT_TRUE(pvpointer::Run(script));
  }
  // The tool's rectangle is in the toolbar's own coordinates, while the pointer needs the
  // screen's. A tool at (60, 2) of 24 x 22 pixels has its centre at (72, 13), which is then
  // converted. The id is the window id, not the model's command id.
  static wxPoint CentreOfTool(wxAuiToolBar& toolbar, int windowId) {
    return toolbar.ClientToScreen(toolbar.GetToolRect(windowId).GetPosition() + toolbar.GetToolRect(windowId).GetSize() / 2);
  }
  // Just before the end of the toolbar's last tool: a drop there goes after it.
  static wxPoint EndOfToolbar(wxAuiToolBar& toolbar) {
    // The toolbar must have at least one tool, as the last one is found by index count - 1.
    // GetRight is the last column inside the rectangle: a tool at 200 that is 24 wide ends at 223,
    // so the drop is at 221, still on the tool but past its middle.
    const wxRect last = toolbar.GetToolRect(toolbar.FindToolByIndex(static_cast<int>(toolbar.GetToolCount()) - 1)->GetId());
    return toolbar.ClientToScreen(wxPoint(last.GetRight() - 2, last.GetTop() + last.GetHeight() / 2));
  }
  // Waits until the toolbar shows the tool (or no longer shows it).
  static bool WaitForTool(wxAuiToolBar& toolbar, int windowId, bool present) {
    // Looks the tool up anew in each round, because a drop changes the toolbar's tools. With
    // present false, a null result gives false == false and ends the wait.
    return pvguitest::WaitUntil([&] { return (toolbar.FindTool(windowId) != nullptr) == present; });
  }
  // The toolbar shows exactly the buttons of its model bar's visible controls.
  static void ExpectWindowShowsModel(PVMainFrame& frame, wxAuiToolBar& toolbar, const PVCmdBar& bar) {
    const std::vector<PVKitButton> buttons = pvButtonsOfControls(bar.Controls());
    // The counts must agree before the loop pairs tools with buttons by index. As in Drag, a
    // failed assertion leaves only this helper.
    ASSERT_EQ(toolbar.GetToolCount(), buttons.size()) << pvToUtf8(bar.GetName());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const wxAuiToolBarItem* tool = toolbar.FindToolByIndex(static_cast<int>(i));
      // A separator stands for no command, so only its kind is compared; for a button the model's
      // command id is converted to the window id first.
      if (buttons[i].separator) EXPECT_EQ(tool->GetKind(), wxITEM_SEPARATOR) << i;
      else EXPECT_EQ(tool->GetId(), frame.ToWindowId(buttons[i].id)) << i;
    }
  }
  // Asks the model and not the window, so it compares with the plain command id. It reads the same
  // button list as ExpectWindowShowsModel.
  static bool ShowsBold(const PVCmdBar& bar) {
    for (const PVKitButton& button : pvButtonsOfControls(bar.Controls()))
      if (button.id == kBold) return true;
    return false;
  }
};

TEST_F(BarCustomizeTest, InCustomizeModeBoldGoesToTheStandardBarThenOffEveryBar) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  // Each bar is held twice, as a window and as a model bar, and the shared name joins the two. The
  // checks after each drop compare these pairs.
  wxAuiToolBar* formatting = toolbars.FindToolbar(nameOf(kFormattingBar));
  wxAuiToolBar* standard = toolbars.FindToolbar(nameOf(kStandardBar));
  PVCmdBar* formattingBar = toolbars.GetCommandBars().FindBar(nameOf(kFormattingBar));
  PVCmdBar* standardBar = toolbars.GetCommandBars().FindBar(nameOf(kStandardBar));
  ASSERT_TRUE(formatting && standard && formattingBar && standardBar);
  const int bold = frame.ToWindowId(kBold);
  ASSERT_NE(formatting->FindTool(bold), nullptr);
  // The Customize sheet's way in, without the sheet: the docking views
  // wait while the author customizes.
  ASSERT_FALSE(frame.GetDockingViews().empty());
  // Any docking view will do as a witness: it is disabled on entering customize mode and must be
  // enabled again on leaving it.
  const wxWindow* view = frame.GetDockingViews().front()->GetWindow();
  ASSERT_NE(view, nullptr);
  toolbars.GetToolBarManager().OnEnterCustomize();
  EXPECT_FALSE(view->IsThisEnabled());
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "bar_customize_before").empty());

  Drag(CentreOfTool(*formatting, bold), EndOfToolbar(*standard));
  // Fatal, because the second drag picks Bold up from the standard toolbar and has nothing to hold
  // if the first drop failed.
  ASSERT_TRUE(WaitForTool(*standard, bold, true));
  // The wait above looks at one toolbar only. Both are laid out again before they are compared and
  // before the next drag reads Bold's new rectangle.
  Settle(frame);
  EXPECT_EQ(formatting->FindTool(bold), nullptr);
  EXPECT_FALSE(ShowsBold(*formattingBar));
  EXPECT_TRUE(ShowsBold(*standardBar));
  // Controls are numbered from 1, so the item at Count() is the last one, where a drop at the
  // toolbar's end must put the button.
  EXPECT_EQ(standardBar->Controls().Item(standardBar->Controls().Count())->GetId(), kBold);
  ExpectWindowShowsModel(frame, *formatting, *formattingBar);
  ExpectWindowShowsModel(frame, *standard, *standardBar);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "bar_customize_on_standard").empty());

  // Let go over the documents' area, which is on no bar.
  const wxWindow* documents = frame.GetClientWindow();
  ASSERT_NE(documents, nullptr);
  // Taken in screen coordinates, as the pointer needs them; the middle of the area is well away
  // from the toolbars at the frame's edges.
  const wxRect area = documents->GetScreenRect();
  Drag(CentreOfTool(*standard, bold), wxPoint(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2));
  ASSERT_TRUE(WaitForTool(*standard, bold, false));
  Settle(frame);
  EXPECT_FALSE(ShowsBold(*standardBar));
  EXPECT_FALSE(ShowsBold(*formattingBar));
  // The formatting bar is checked as well: a button let go over no bar must not return to the bar
  // it first came from.
  ExpectWindowShowsModel(frame, *standard, *standardBar);
  ExpectWindowShowsModel(frame, *formatting, *formattingBar);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "bar_customize_off_every_bar").empty());
  // Customize mode is left before the frame closes, and the view disabled at the start must take
  // input again.
  toolbars.GetToolBarManager().OnLeaveCustomize();
  EXPECT_TRUE(view->IsThisEnabled());
}

TEST_F(BarCustomizeTest, AltDragMovesAButtonOutsideCustomizeMode) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  wxAuiToolBar* formatting = toolbars.FindToolbar(nameOf(kFormattingBar));
  wxAuiToolBar* standard = toolbars.FindToolbar(nameOf(kStandardBar));
  PVCmdBar* formattingBar = toolbars.GetCommandBars().FindBar(nameOf(kFormattingBar));
  PVCmdBar* standardBar = toolbars.GetCommandBars().FindBar(nameOf(kStandardBar));
  ASSERT_TRUE(formatting && standard && formattingBar && standardBar);
  const int bold = frame.ToWindowId(kBold);
  // The mode must be off, or the plain drag below would move the button and prove nothing about
  // Alt.
  ASSERT_FALSE(toolbars.GetToolBarManager().IsCustomizing());
  Settle(frame);

  // Without Alt a press is the button's own click: nothing moves.
  Drag(CentreOfTool(*formatting, bold), EndOfToolbar(*standard));
  // Here nothing is expected to change, so there is no condition to wait for; the events are
  // handled and the frame painted before the toolbars are looked at.
  Settle(frame);
  EXPECT_NE(formatting->FindTool(bold), nullptr);
  EXPECT_EQ(standard->FindTool(bold), nullptr);

  // The very same drag as before, so the held key is the only difference between the button
  // staying and moving.
  Drag(CentreOfTool(*formatting, bold), EndOfToolbar(*standard), "alt");
  ASSERT_TRUE(WaitForTool(*standard, bold, true));
  Settle(frame);
  // The quick drag lasts for the one drag and must be over after the drop, even though customize
  // mode was never entered.
  EXPECT_FALSE(toolbars.GetToolBarManager().IsQuickDrag());
  EXPECT_EQ(formatting->FindTool(bold), nullptr);
  EXPECT_FALSE(ShowsBold(*formattingBar));
  EXPECT_TRUE(ShowsBold(*standardBar));
  ExpectWindowShowsModel(frame, *formatting, *formattingBar);
  ExpectWindowShowsModel(frame, *standard, *standardBar);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "bar_customize_alt_drag").empty());
}

TEST_F(BarCustomizeTest, InCustomizeModeTheStyleComboIsDraggedByItsFieldLikeAButton) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  wxAuiToolBar* formatting = toolbars.FindToolbar(nameOf(kFormattingBar));
  wxAuiToolBar* standard = toolbars.FindToolbar(nameOf(kStandardBar));
  PVCmdBar* formattingBar = toolbars.GetCommandBars().FindBar(nameOf(kFormattingBar));
  PVCmdBar* standardBar = toolbars.GetCommandBars().FindBar(nameOf(kStandardBar));
  ASSERT_TRUE(formatting && standard && formattingBar && standardBar);
  const int combo = frame.ToWindowId(kStyleCombo);
  // This item belongs to the formatting toolbar and is used only up to the drag. Afterwards the
  // combo is looked up again on the standard toolbar.
  wxAuiToolBarItem* tool = formatting->FindTool(combo);
  ASSERT_TRUE(tool && tool->GetWindow());
  // Without a document the combo is off, and the toolkit gives an inactive
  // control no presses: as with a document open, it takes them.
  tool->GetWindow()->Enable();
  toolbars.GetToolBarManager().OnEnterCustomize();
  Settle(frame);

  // The press lands on the combo's own field, left of its list's arrow.
  const wxRect field = tool->GetWindow()->GetScreenRect();
  Drag(wxPoint(field.GetLeft() + 12, field.GetTop() + field.GetHeight() / 2), EndOfToolbar(*standard));
  ASSERT_TRUE(WaitForTool(*standard, combo, true));
  Settle(frame);
  // The wait above has shown that the standard toolbar has the tool, so the lookup in the next
  // check cannot give null.
  EXPECT_EQ(formatting->FindTool(combo), nullptr);
  ASSERT_NE(standard->FindTool(combo)->GetWindow(), nullptr);  // a combo again, not a plain button
  ExpectWindowShowsModel(frame, *formatting, *formattingBar);
  ExpectWindowShowsModel(frame, *standard, *standardBar);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "bar_customize_style_combo").empty());
  toolbars.GetToolBarManager().OnLeaveCustomize();
}

// The Customize sheet's Commands page offers the Standard category's
// buttons: Save dragged from it lands on the author's new bar "Mine" and
// stays in the category; the bar is written to the user's copy at close.
TEST_F(BarCustomizeTest, SaveDraggedFromTheCommandsPageLandsOnANewBarOfTheAuthors) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  // The sheet's category bar holds Save under this plain number, while the frame's toolbars hold
  // it under ToWindowId(kSave). The two lookups below differ for that reason.
  constexpr int kSave = 57603;
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  // Filled in by the callback while the sheet is open and checked after it has closed.
  bool seen = false, landed = false, kept = false;
  // Queued before the command is sent, because the command does not return while the sheet is
  // open; the callback then runs inside the sheet's own event loop. The locals it captures by
  // reference outlive it, as this function waits in ProcessEvent.
  frame.CallAfter([&] {
    PVCustomizeSheet* sheet = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* found = dynamic_cast<PVCustomizeSheet*>(window)) sheet = found;
    if (!sheet) return;
    seen = true;
    // The same trick one level deeper: OnNew opens a modal dialog and returns only when that
    // closes, so the callback that names the bar and accepts the dialog has to be queued first.
    frame.CallAfter([&] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<PVNewToolbarDialog*>(window)) {
          for (wxWindow* child : dialog->GetChildren())
            if (auto* edit = dynamic_cast<wxTextCtrl*>(child)) edit->SetValue("Mine");
          dialog->EndModal(wxID_OK);
        }
    });
    sheet->GetToolbarsPage().OnNew();
    sheet->GetBook().SetSelection(1);
    sheet->GetCommandsPage().ShowCategory(0);
    // Puts the sheet in the frame's lower right corner, so that it does not cover the toolbar the
    // button is dropped on. With the frame's right edge at 1199 and a sheet 400 wide, its left
    // edge is at 789.
    sheet->Move(frame.GetScreenRect().GetRight() - sheet->GetSize().GetWidth() - 10,
                frame.GetScreenRect().GetBottom() - sheet->GetSize().GetHeight() - 10);
    Settle(*sheet);
    wxAuiToolBar* mine = toolbars.FindToolbar(u"Mine");
    wxAuiToolBar* category = nullptr;
    // The page may hold several toolbars; the one that is shown is the chosen category's.
    for (wxWindow* child : sheet->GetBook().GetPage(1)->GetChildren())
      if (auto* bar = dynamic_cast<wxAuiToolBar*>(child); bar && bar->IsShown()) category = bar;
    if (!mine || !category || !category->FindTool(kSave)) return;
    Settle(frame);
    // The new bar is still empty, so EndOfToolbar has no last tool to aim at and the drop goes to
    // the middle of the bar's window.
    const wxRect target = mine->GetScreenRect();
    Drag(CentreOfTool(*category, kSave), wxPoint(target.GetLeft() + target.GetWidth() / 2, target.GetTop() + target.GetHeight() / 2));
    landed = WaitForTool(*mine, frame.ToWindowId(kSave), true);
    // A category offers commands rather than owning them: the drag must copy Save, where a drag
    // between two bars moves it.
    kept = category->FindTool(kSave) != nullptr;
    Settle(frame);
    EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "customize_commands_drag_frame").empty());
    EXPECT_FALSE(pvguitest::SaveScreenshot(*sheet, "customize_commands_drag_sheet").empty());
    // Ends the sheet's event loop, which lets ProcessEvent below return.
    sheet->EndModal(wxID_OK);
  });
  wxCommandEvent customize(wxEVT_MENU, frame.ToWindowId(pvtoolbars::kCustomizeCommand));
  frame.GetEventHandler()->ProcessEvent(customize);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(landed);
  EXPECT_TRUE(kept);
  const PVCmdBar* mineBar = toolbars.GetCommandBars().FindBar(u"Mine");
  ASSERT_NE(mineBar, nullptr);
  // Only the dropped button may be there, so item 1 is both the first and the last.
  ASSERT_EQ(mineBar->Controls().Count(), 1);
  EXPECT_EQ(mineBar->Controls().Item(1)->GetId(), kSave);
}

// With Debian's DocBook example open, the Commands page names the document
// type's macro category by the set's label, never by the path of the
// compiled rules in the cache.
TEST_F(BarCustomizeTest, TheDocumentMacroCategoryIsNamedByItsDocumentType) {
  std::filesystem::copy_file("/usr/share/doc/docbook-xml/examples/test-4.5.xml", dir_ + "/test-4.5.xml");
  // Start is not used here, as it opens the program without a document.
  ASSERT_TRUE(app_->InitApplication({"quenta4", dir_ + "/test-4.5.xml"}));
  ASSERT_TRUE(app_->InitInstance());
  pvguitest::WaitUntilShownWindowsPainted();
  PVMainFrame& frame = *front_.GetFrame();
  std::vector<std::u16string> names;
  // As above, the callback is queued ahead of the command and runs while the sheet is open. The
  // names are copied out, since the categories are reached through the sheet.
  frame.CallAfter([&] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* sheet = dynamic_cast<PVCustomizeSheet*>(window)) {
        for (const PVCommandCategory& category : sheet->GetCommandsPage().Categories()) names.push_back(category.name);
        sheet->EndModal(wxID_OK);
      }
  });
  wxCommandEvent customize(wxEVT_MENU, frame.ToWindowId(pvtoolbars::kCustomizeCommand));
  frame.GetEventHandler()->ProcessEvent(customize);
  // The last name and the one before it are both read below, so two are needed.
  ASSERT_GE(names.size(), 2u);
  // The document's own category comes last in the list.
  const std::string documentCategory = pvToUtf8(names.back());
  EXPECT_EQ(documentCategory.find('/'), std::string::npos) << documentCategory;
  EXPECT_NE(documentCategory.find("Macros"), std::string::npos) << documentCategory;
  // Without a category for the document, the last name would be some other category's and could
  // pass the two checks above.
  EXPECT_NE(documentCategory, pvToUtf8(names[names.size() - 2])) << "no category of the document's own";
}

}  // namespace
