// The property window on the toolkit over a form's objects, driven with
// the real mouse and keyboard (xdotool): clicks in the name and value
// columns, Tab into and out of the editors, Escape, a double click on an
// open choice and a push-button row; with screenshots of the modal and the
// docked window.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/wx/properties/larkwxpinbutton.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/designer/wx/properties/larkwxviewpropertyowner.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A box with a choice and a file among its properties.
class PropertyWindowX : public DesignViewTest {
protected:
  // Builds one property of each kind that the tests edit. The rows are 0 name, 1 number, 2 choice,
  // 3 colour, 4 file and 5 read-only, and the tests click them by these indices.
  void SetUp() override {
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
    // Static, so a position left by an earlier test would move the value column.
    CLarkPropListModel::SplitterPosition() = 0;
    box_ = Add("Box1", {10, 10, 80, 40});
    list_ = std::make_unique<CPropObArray>();
    list_->push_back(std::make_unique<CPropCodeStr>(27142, &box_->m_strName, box_));
    auto number = std::make_unique<CPropInt>(27160, &number_);
    // The limits leave room for both the starting 50 and the 64 typed later.
    number->m_min = 0, number->m_max = 100;
    list_->push_back(std::move(number));
    auto choice = std::make_unique<CPropCombo>(27382, &choice_);
    // choice_ starts at 2, the second entry, so one step forward commits 3.
    choice->AddChoice("first", 1), choice->AddChoice("second", 2), choice->AddChoice("third", 3);
    list_->push_back(std::move(choice));
    list_->push_back(std::make_unique<CPropColor>(&colour_, 27154));
    auto file = std::make_unique<CPropFile>(27200, &file_);
    file->m_strLabel = "Picture & file";
    list_->push_back(std::move(file));
    auto fixed = std::make_unique<CPropInt>(27161, &fixed_);
    fixed->m_bReadOnly = true;
    fixed->m_strLabel = "Read-only";
    list_->push_back(std::move(fixed));
  }
  void TearDown() override {
    // top_ is null when a test has not called Open. Destroying the window takes the panel with it
    // as its child, so panel_ is not deleted separately.
    if (top_) top_->Destroy();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    LarkGetSettings()->m_bDockingBar = 0;
    DesignViewTest::TearDown();
  }
  // The window in a frame (docked) or a dialog (the modal window's look, shown modeless here).
  CLarkWxPropertyPanel& Open(bool docked) {
    // Set before the window is built so that the panel finds the wanted mode from the start;
    // TearDown sets it back to 0.
    LarkGetSettings()->m_bDockingBar = docked;
    if (docked)
      top_ = new wxFrame(nullptr, wxID_ANY, "Docked properties", wxPoint(20, 20), wxSize(420, 360));
    else
      top_ = new wxDialog(nullptr, wxID_ANY, "Properties", wxPoint(20, 20), wxSize(420, 360),
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // The panel is given a pointer to the owner, so the owner is made first.
    owner_ = std::make_unique<LarkWxViewPropertyOwner>(view_, *top_);
    panel_ = new CLarkWxPropertyPanel(top_, owner_.get());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel_, 1, wxEXPAND);
    top_->SetSizer(sizer);
    panel_->Dialog().SetModal(!docked);
    panel_->Dialog().SetObject(list_.get(), box_, "Box1");
    top_->Show();
    top_->Layout();
    // EXPECT and not ASSERT, because a fatal assertion can be used only in a function returning
    // void and this one returns the panel.
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*top_));
    panel_->Open();
    panel_->Dialog().SetObjectSelector({box_}, view_.GetViewObject(), 0, false);
    top_->Raise();
    pvguitest::PumpEvents();
    return *panel_;
  }
  // A click at x of the row in the list.
  void Click(int row, int x, bool twice = false) {
    CLarkPropList& list = panel_->List();
    // The row gives the height of the click and the caller the column: 20 for the name, ValueX()
    // for the value.
    const wxRect rect = list.GetItemRect(std::size_t(row));
    const wxPoint at = list.ClientToScreen(wxPoint(x, rect.y + rect.height / 2));
    // The sync option waits until the pointer has really moved, so the button press lands on the
    // new position.
    ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)));
    ASSERT_TRUE(xdotool(twice ? "click --repeat 2 --delay 60 1" : "click 1"));
  }
  // The value column starts at the splitter. The position is read anew on each call, so it follows
  // a splitter that has moved.
  int ValueX() const { return panel_->Dialog().ListModel().GetSplitter() + 30; }
  std::string Shot(const std::string& name) {
    // Asks for a fresh paint and waits for it, so the picture shows the current state and not an
    // earlier one.
    top_->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*top_));
    pvguitest::PumpEvents();
    return pvguitest::SaveScreenshot(*top_, name);
  }

  PVHeadlessUserInterface ui_{false};
  LarkTestBox* box_ = nullptr;
  std::unique_ptr<CPropObArray> list_;
  PVInt32 number_ = 50, choice_ = 2, colour_ = 0x0000FF, fixed_ = 7;
  std::string file_ = "logo.bmp";
  wxTopLevelWindow* top_ = nullptr;
  CLarkWxPropertyPanel* panel_ = nullptr;
  std::unique_ptr<LarkWxViewPropertyOwner> owner_;
};

TEST_F(PropertyWindowX, ClicksTabAndEscapeEditInPlace) {
  CLarkWxPropertyPanel& panel = Open(false);
  CLarkPropertyDlg& dialog = panel.Dialog();
  ASSERT_EQ(dialog.GetRows().size(), list_->size());
  Shot("property_window_modal");

  Click(1, 20);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetCurrentRow() == 1; }));
  // The row becomes current first; pumping the rest of the events gives an editor that should not
  // open the chance to show itself before the check.
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog.GetActiveEditor(), 0u) << "a click in the name column opens no editor";

  Click(2, ValueX());
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == kLarkDropList; }));
  EXPECT_TRUE(panel.DropList().IsShown());
  Shot("property_window_choice_open");
  ASSERT_TRUE(xdotool("key Escape"));  // the dropped-down list closes
  pvguitest::PumpEvents();

  Click(1, ValueX());
  // Keys go to whatever has the focus, so an active editor alone is not enough before typing.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == kLarkEditBox && panel.EditBox().HasFocus(); }));
  ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+a"));
  ASSERT_TRUE(xdotool("type --delay 30 '64'"));
  // Waits for both digits to arrive, so that a failure here is told apart from a failure of the
  // commit by Tab.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.EditBox().GetValue() == "64"; }));
  ASSERT_TRUE(xdotool("key Tab"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == 0 && number_ == 64; }))
      << "Tab commits and returns to the list: editor " << dialog.GetActiveEditor() << " number " << number_ << " text " << panel.EditBox().GetValue() << " ui " << ui_.shown().size();
  pvguitest::PumpEvents();
  // Checked again after the remaining events, since a Tab passed on from the closing editor to the
  // list would open the editor a second time.
  EXPECT_EQ(dialog.GetActiveEditor(), 0u) << "the same Tab does not reopen it";
  ASSERT_TRUE(xdotool("key Tab"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == kLarkEditBox; })) << "the next Tab opens it";

  ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.EditBox().HasFocus(); }));
  ASSERT_TRUE(xdotool("type --delay 30 '9'"));
  // Whether the 9 replaces the text or joins it does not matter; the text just has to differ from
  // 64 so that Escape has something to undo.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.EditBox().GetValue() != "64"; }));
  ASSERT_TRUE(xdotool("key Escape"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == 0; }));
  // Back to 64, the value committed last, and not to the 50 the test began with.
  EXPECT_EQ(panel.EditBox().GetValue(), "64") << "Escape restores the text";
  EXPECT_EQ(number_, 64);
  EXPECT_TRUE(top_->IsShown()) << "and leaves the window open";
}

TEST_F(PropertyWindowX, ADoubleClickStepsAnOpenChoiceAndAButtonRowOpensItsDialog) {
  CLarkWxPropertyPanel& panel = Open(true);
  CLarkPropertyDlg& dialog = panel.Dialog();
  Shot("property_window_docked");
  EXPECT_FALSE(panel.PinButton().IsShown()) << "docked, OK never closes the window: no pin";
  EXPECT_TRUE(top_->FindWindow(27648)->IsEnabled()) << "the selector of one object";
  Click(2, ValueX());
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == kLarkDropList; }));
  ASSERT_TRUE(xdotool("key Escape"));
  pvguitest::PumpEvents();
  // Read after Escape has closed the dropped-down list, so it is the entry the double click starts
  // from.
  const int before = panel.DropList().GetSelection();
  // Calls the dialog's handler directly, so no pointer position or click timing comes into it.
  dialog.OnListDoubleClick();  // the list's double click while the choice is open
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog.GetActiveEditor() == 0; }));
  // The step wraps round: from index 1 it goes to 2, and from 2 it would go to 0.
  EXPECT_EQ(panel.DropList().GetSelection(), (before + 1) % 3);
  EXPECT_EQ(choice_, 3) << "the next choice is committed";

  // The file row's button opens the file dialog; cancelling it empties the value.
  std::thread cancel([] {
    // Escape until the dialog has gone: the first may come before the dialog takes the keyboard.
    xdotool("search --sync --onlyvisible --name 'Choose a File' >/dev/null");
    // Repeats until the window is no longer found, for at most 200 tries with 50 ms between them,
    // so at least ten seconds of pauses before giving up. It runs in its own thread because the
    // file dialog's modal loop holds the main one, and it touches no toolkit objects.
    for (int tries = 0; tries < 200 && xdotool("search --onlyvisible --name 'Choose a File' >/dev/null"); ++tries) {
      xdotool("key Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  Click(4, ValueX());
  // The result is kept and checked after the join: a fatal assertion here would leave the test
  // with the thread still joinable, and its destructor would end the whole program.
  const bool emptied = pvguitest::WaitUntil([&] { return file_.empty(); });
  cancel.join();
  EXPECT_TRUE(emptied);
  EXPECT_EQ(dialog.GetCurrentRow(), 4);
}

TEST_F(PropertyWindowX, ARightClickOpensTheContextMenuWithItsCommandsStates) {
  CLarkWxPropertyPanel& panel = Open(true);
  // Counts the menu openings; the states are taken from the first one, and later openings are
  // passed over.
  int opened = 0;
  bool closed = false;
  // Each flag starts at the opposite of what is expected below, so a menu that did not open cannot
  // pass the checks.
  bool deleteEnabled = false, editForAllEnabled = true, sortCheckable = false;
  // Escape from inside the menu's own loop, again until the menu has taken the keyboard and gone.
  wxTimer closer;
  // A popup menu runs its own loop, and the test body does not continue until it closes. The timer
  // still fires inside that loop and can send the key from there.
  closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (closed) closer.Stop();
    else xdotool("key Escape");
  });
  panel.Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
    closed = true;
    // Skipping passes the event on, so the panel's own handlers still see it after this one.
    event.Skip();
  });
  panel.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    event.Skip();
    wxMenu* menu = event.GetMenu();
    if (!menu || opened++ > 0) return;
    deleteEnabled = menu->IsEnabled(int(CLarkPropertyDlg::kCmdDelete));
    editForAllEnabled = menu->IsEnabled(int(CLarkPropertyDlg::kCmdMultiCheck));
    if (wxMenuItem* sort = menu->FindItem(int(CLarkPropertyDlg::kCmdSortByName))) sortCheckable = sort->IsCheckable();
    // Started from the open event, so no Escape is sent before there is a menu to close; it then
    // repeats every 100 ms.
    closer.Start(100);
  });
  // Row 1 is made current with an ordinary click first, so the menu's commands are judged for a
  // known row.
  Click(1, 20);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return panel.Dialog().GetCurrentRow() == 1; }));
  const wxRect rect = panel.List().GetItemRect(1);
  // Not where the last click left the pointer: a synchronous move waits for the pointer to move.
  const wxPoint at = panel.List().ClientToScreen(wxPoint(30, rect.y + rect.height / 2));
  ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)) && xdotool("click 3"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return opened > 0 && closed; }));
  // Stopped before the events are pumped, so that no late Escape reaches the property window.
  closer.Stop();
  pvguitest::PumpEvents();
  EXPECT_TRUE(deleteEnabled) << "an object target can be deleted";
  EXPECT_FALSE(editForAllEnabled) << "only an undetermined row";
  EXPECT_TRUE(sortCheckable);
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return panel.List().HasFocus(); })) << "the rows keep the focus";
}

}  // namespace
