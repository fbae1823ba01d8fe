// The property window as a modal dialog of its own, the dialog editors its
// rows open, the font dialog's Apply and the grid dialog, on the toolkit.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/wx/properties/larkwxgriddialog.h"
#include "forms/designer/wx/properties/larkwxpinbutton.h"
#include "forms/designer/wx/properties/larkwxpropertydialog.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/designer/wx/properties/larkwxviewpropertyowner.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/designer/wx/tests/gui/whenshown.h"
#include "forms/framework/props/larkcolortable.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/framework/wx/larkwxchoicefmtdialog.h"
#include "forms/framework/wx/larkwxchoosers.h"
#include "forms/framework/wx/larkwxextdibdlg.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The tool moves the real pointer, so the client position is turned into screen coordinates first.
// A true result says that the click was sent, not that the window has handled it; callers wait for
// the effect with WaitUntil.
bool clickAt(wxWindow& window, wxPoint at) {
  at = window.ClientToScreen(at);
  return xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)) && xdotool("click 1");
}

bool clickOn(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  return clickAt(window, wxPoint(size.x / 2, size.y / 2));
}

// Builds a property list over the fixture's own members and a frame to own the dialogs. The rows
// follow the order of list_: 0 name, 1 number, 2 choices, 3 picture, 4 font, 5 colour. The tests
// address rows by these indices, so a new property belongs at the end.
class PropertyDialogsX : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
    // The splitter position is static and would otherwise carry over from an earlier test,
    // shifting the columns that the clicks aim at.
    CLarkPropListModel::SplitterPosition() = 0;
    LarkGetSettings()->m_bDockingBar = 0;
    box_ = Add("Box1", {10, 10, 80, 40});
    // The properties are given the addresses of box_ and the fixture's members, so a test can see
    // an applied edit directly in the member, as with number_ and colour_.
    list_.push_back(std::make_unique<CPropCodeStr>(27142, &box_->m_strName, box_));
    list_.push_back(std::make_unique<CPropInt>(27160, &number_));
    auto choices = std::make_unique<CPropChoice>(&choices_, 27300);
    choices->m_strLabel = "Choices";
    list_.push_back(std::move(choices));
    auto picture = std::make_unique<CPropBitmap>(27301, &picture_);
    picture->m_strLabel = "Picture";
    list_.push_back(std::move(picture));
    auto font = std::make_unique<CPropFont>(27150, &font_);
    font->m_strLabel = "Font";
    list_.push_back(std::move(font));
    auto colour = std::make_unique<CPropCustColor>(27154, &colour_);
    colour->m_strLabel = "Colour";
    list_.push_back(std::move(colour));
    font_.m_logFont.lfHeight = -12;
    font_.m_logFont.lfFaceName = "Sans";
    // The window whose queue carries the messages to the view.
    host_ = new wxFrame(nullptr, wxID_ANY, "Design view", wxPoint(500, 20), wxSize(200, 100));
    owner_ = std::make_unique<LarkWxViewPropertyOwner>(view_, *host_);
  }
  void TearDown() override {
    host_->Destroy();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
  }
  // Prepares the dialog without showing it. A caller either enters RunModal, with a script to act
  // inside it, or shows the dialog modeless and drives it from the test body.
  std::unique_ptr<CLarkWxPropertyDialog> MakeDialog() {
    auto dialog = std::make_unique<CLarkWxPropertyDialog>(host_, owner_.get());
    dialog->Dialog().SetModal(true);
    dialog->Dialog().SetObject(&list_, box_, "Box1");
    return dialog;
  }
  std::string LastMessage() const { return ui_.shown().empty() ? "" : pvToUtf8(ui_.shown().back().text); }

  PVHeadlessUserInterface ui_{false};
  LarkTestBox* box_ = nullptr;
  CPropObArray list_;
  PVInt32 number_ = 50;
  CChoiceFmt choices_;
  CExtDib picture_;
  CLarkFont font_;
  // Starts at a value the colour test can tell from a taken colour: it waits until this is no
  // longer -1.
  PVInt32 colour_ = -1;
  wxFrame* host_ = nullptr;
  std::unique_ptr<LarkWxViewPropertyOwner> owner_;
};

TEST_F(PropertyDialogsX, TheModalWindowIsADialogOfItsOwnThatThePinKeepsOpen) {
  auto dialog = MakeDialog();
  // RunModal blocks until the dialog ends, so the steps are registered beforehand and run while
  // its loop is going. Ran() afterwards proves that the script was reached at all.
  WhenShown<CLarkWxPropertyDialog> script([&](CLarkWxPropertyDialog& shown) {
    CLarkWxPropertyPanel& panel = shown.Panel();
    CLarkPropertyDlg& logic = shown.Dialog();
    EXPECT_FALSE(pvguitest::SaveScreenshot(shown, "property_dialog_modal").empty());
    EXPECT_TRUE(panel.PinButton().IsShown());
    EXPECT_FALSE(logic.GetKeepOpen());
    EXPECT_EQ(shown.FindWindow(27648)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << "the selector's font is bold";
    EXPECT_EQ(static_cast<wxChoice*>(shown.FindWindow(27648))->GetStringSelection(), "Box1");

    ASSERT_TRUE(clickOn(panel.PinButton()));
    // Clicks arrive asynchronously. Waiting for the logic's flag and the button's state together
    // makes sure that OK is not pressed before the pin has taken effect.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return logic.GetKeepOpen() && panel.PinButton().GetState(); }));
    ASSERT_TRUE(clickOn(*shown.FindWindow(wxID_OK)));
    // The focus coming back to the list marks OK as handled. Without this wait, IsModal could be
    // true merely because the click had not arrived yet.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.List().HasFocus(); }));
    pvguitest::PumpEvents();
    EXPECT_TRUE(shown.IsModal()) << "OK with the pin pressed keeps the window";

    // With the pin released, the same OK button now ends the dialog, and RunModal below returns
    // wxID_OK.
    ASSERT_TRUE(clickOn(panel.PinButton()));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return !logic.GetKeepOpen(); }));
    ASSERT_TRUE(clickOn(*shown.FindWindow(wxID_OK)));
  });
  EXPECT_EQ(dialog->RunModal(), wxID_OK);
  EXPECT_TRUE(script.Ran());
}

TEST_F(PropertyDialogsX, EscapeWithoutAnEditorUndoesTheAppliedEditsAndCloses) {
  auto dialog = MakeDialog();
  WhenShown<CLarkWxPropertyDialog> script([&](CLarkWxPropertyDialog& shown) {
    CLarkWxPropertyPanel& panel = shown.Panel();
    CLarkPropertyDlg& logic = shown.Dialog();
    const wxRect row = panel.List().GetItemRect(1);
    // 30 pixels to the right of the splitter lies in the value column; row 1 is the number.
    ASSERT_TRUE(clickAt(panel.List(), wxPoint(logic.ListModel().GetSplitter() + 30, row.y + row.height / 2)));
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.EditBox().HasFocus(); }));
    // Ctrl+A selects the old 50 so that typing replaces it; otherwise the digits could be added to
    // it.
    ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+a") && xdotool("type --delay 30 '77'") && xdotool("key Tab"));
    // The wait also keeps Escape from overtaking the commit. Escape in an open editor concerns
    // that editor's text, whereas here it has to reach the window itself.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return number_ == 77; })) << "Tab commits and applies";
    ASSERT_TRUE(xdotool("key Escape"));
  });
  EXPECT_EQ(dialog->RunModal(), wxID_CANCEL);
  EXPECT_TRUE(script.Ran());
  // The number went from 50 to 77 while the dialog was open and is back at 50 after the cancel.
  EXPECT_EQ(number_, 50);
}

TEST_F(PropertyDialogsX, ButtonRowsOpenTheirDialogsAndTheFontDialogsApplyCommits) {
  auto dialog = MakeDialog();
  // Shown modeless so that the test body stays in control and can go from row to row.
  dialog->Show();
  dialog->Open();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  CLarkWxPropertyPanel& panel = dialog->Panel();
  CLarkPropertyDlg& logic = dialog->Dialog();
  const auto clickValue = [&](int row) {
    const wxRect rect = panel.List().GetItemRect(std::size_t(row));
    return clickAt(panel.List(), wxPoint(logic.ListModel().GetSplitter() + 30, rect.y + rect.height / 2));
  };

  {
    // The script must exist before the click that opens the dialog. It ends the dialog with
    // cancel, since the modal loop would otherwise keep waiting for a user. The braces limit each
    // script to its own dialog.
    WhenShown<LarkWxChoiceFmtDialog> choices([&](LarkWxChoiceFmtDialog& shown) {
      EXPECT_FALSE(pvguitest::SaveScreenshot(shown, "property_dialog_choices").empty());
      shown.EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(clickValue(2));
    EXPECT_TRUE(pvguitest::WaitUntil([&] { return choices.Ran(); })) << "the choices row opens the choice dialog";
  }
  {
    WhenShown<CExtDibDlg> picture([&](CExtDibDlg& shown) { shown.EndModal(wxID_CANCEL); });
    ASSERT_TRUE(clickValue(3));
    EXPECT_TRUE(pvguitest::WaitUntil([&] { return picture.Ran(); })) << "the picture row opens the picture dialog";
  }

  // The colour row's button opens the colour popup at the cell; a colour taken there is committed.
  ASSERT_TRUE(clickValue(5));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.IsColorPopupOpen(); }));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "property_dialog_colour_popup").empty());
  ASSERT_TRUE(xdotool("key Down"));
  pvguitest::PumpEvents();
  // The arrow key has to move within the popup and leave it open, or Return would go to another
  // window.
  ASSERT_TRUE(panel.IsColorPopupOpen());
  ASSERT_TRUE(xdotool("key Return"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return colour_ != -1; })) << "a colour of the popup is taken";
  // Which colour the arrow key reaches is left open; it has to be one of the standard table.
  EXPECT_NE(std::find(kLarkStandardColors.begin(), kLarkStandardColors.end(), colour_), kLarkStandardColors.end());
  // The value must be in both places: in the property, which shows it was committed, and in
  // colour_, which shows it was applied.
  EXPECT_EQ(static_cast<CPropColor&>(*list_[5]).m_value, colour_);

  // The font row current, its dialog's Apply commits the font the dialog shows and applies it.
  const wxRect fontRow = panel.List().GetItemRect(4);
  // x = 10 falls in the name column, so the font row becomes current without its button opening a
  // font dialog.
  ASSERT_TRUE(clickAt(panel.List(), wxPoint(10, fontRow.y + fontRow.height / 2)));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return logic.GetCurrentRow() == 4; }));
  LarkLogFont other = font_.m_logFont;
  other.lfHeight = -20;
  other.lfWeight = 700;
  // This font dialog is never shown. Its Apply event goes straight to the button's handler, and
  // because ProcessEvent returns after the handlers have run, the checks below need no wait.
  CLarkFontDlg fontDialog(&panel, other, &panel);
  wxCommandEvent apply(wxEVT_BUTTON, CLarkFontDlg::kApply);
  apply.SetEventObject(fontDialog.FindWindow(CLarkFontDlg::kApply));
  fontDialog.FindWindow(CLarkFontDlg::kApply)->GetEventHandler()->ProcessEvent(apply);
  // Compared with what the dialog reports, not with other, because the dialog's controls may
  // change a font they are given. The weight is then checked on its own.
  EXPECT_EQ(font_.m_logFont, fontDialog.GetLogFont());
  EXPECT_EQ(font_.m_logFont.lfWeight, 700);
  dialog->Hide();
}

// Tests the grid dialog by itself, without a design view or a parent window. Messages go to the
// headless interface, which keeps them in order for the tests to read.
class GridDialogX : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  // Sends the button's event directly instead of a real click, so the validation has run when
  // ProcessEvent returns. The pumping lets a focus change settle before the caller checks the
  // focus.
  void PressOK(CLarkWxGridDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    pvguitest::PumpEvents();
  }
  std::string LastMessage() const { return ui_.shown().empty() ? "" : pvToUtf8(ui_.shown().back().text); }
  PVHeadlessUserInterface ui_{false};
};

TEST_F(GridDialogX, OddAndOutOfRangeSpacingsKeepItOpenWithoutMarginsTheBoxesAreOff) {
  // The size packs two spacings: 12 in the high word, shown in field 27660, and 10 in the low
  // word, edited in field 27659. The options start as 0xFA, with bits beyond the dialog's own set
  // on purpose.
  PVUInt32 options = 0xF0 | 2 | 8, size = (12u << 16) | 10;
  CLarkWxGridDialog dialog(nullptr, options, size, nullptr);
  WhenShown<CLarkWxGridDialog> script([&](CLarkWxGridDialog& shown) {
    EXPECT_FALSE(pvguitest::SaveScreenshot(shown, "grid_dialog").empty());
    EXPECT_FALSE(shown.Field(27662).IsEnabled());
    EXPECT_EQ(shown.Field(27665).GetValue(), "0");
    EXPECT_FALSE(shown.Option(27666).IsEnabled()) << "the lock follows the snap box";
    EXPECT_EQ(shown.Field(27660).GetValue(), "12");
    // 15 is in range but odd, 1 is too small, 1002 is even but too large, and x is no number. 1 is
    // odd as well, yet it gets the range message, so the range is judged before the evenness.
    for (const char* refused : {"15", "1", "1002", "x"}) {
      // ChangeValue sets the text without sending a text event, so nothing but the OK below sets
      // off the validation.
      shown.Field(27659).ChangeValue(refused);
      PressOK(shown);
      EXPECT_TRUE(shown.IsModal()) << refused;
      EXPECT_TRUE(shown.Field(27659).HasFocus()) << refused;
    }
    // One message for each refusal, so the indices below follow the order of the loop.
    ASSERT_EQ(ui_.shown().size(), 4u);
    EXPECT_EQ(pvToUtf8(ui_.shown()[0].text), pvToUtf8(pvResourceString(27009).value_or(u"")));
    EXPECT_EQ(pvToUtf8(ui_.shown()[1].text), "Please enter an integer between 2 and 1000.");
    EXPECT_EQ(pvToUtf8(ui_.shown()[3].text), "Please enter an integer.");
    EXPECT_EQ(size, (12u << 16) | 10) << "nothing is written while it is refused";

    // The snap box validates first: with an odd spacing the lock keeps its state.
    const auto clickSnap = [&](bool tick) {
      // SetValue on a check box sends no event, so the click is built by hand; SetInt carries the
      // new state for a handler that asks the event.
      shown.Option(27658).SetValue(tick);
      wxCommandEvent click(wxEVT_CHECKBOX, 27658);
      click.SetEventObject(&shown.Option(27658));
      click.SetInt(tick);
      shown.Option(27658).GetEventHandler()->ProcessEvent(click);
    };
    // The script last typed x into the spacing, so ticking the box brings a fifth message and the
    // lock stays off.
    clickSnap(true);
    EXPECT_EQ(ui_.shown().size(), 5u);
    EXPECT_FALSE(shown.Option(27666).IsEnabled());
    shown.Field(27659).ChangeValue("16");
    clickSnap(true);
    // 16 is even and in range, so the count stays at five and the tick is accepted.
    EXPECT_EQ(ui_.shown().size(), 5u);
    EXPECT_TRUE(shown.Option(27666).IsEnabled()) << "the lock follows the ticked snap box";
    // The snap box ends unticked, so it adds no bit to the options checked at the end.
    clickSnap(false);
    EXPECT_FALSE(shown.Option(27666).IsEnabled());
    PressOK(shown);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(script.Ran());
  // The high word keeps its 12 while the low word goes from 10 to 16.
  EXPECT_EQ(size, (12u << 16) | 16);
  // 0xFA comes back as 0x0A: the bits of 0xF0 are dropped.
  EXPECT_EQ(options, 2u | 8u) << "only the three option bits come back";
}

}  // namespace
