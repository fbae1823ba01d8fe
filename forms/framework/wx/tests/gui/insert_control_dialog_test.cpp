// The Insert Control dialog on the toolkit over a class registry of the
// test's own: its rows and pictures, the server path, and OK.
#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/tests/larkclassregistryfixture.h"
#include "forms/framework/wx/larkwxinsertobjectdialog.h"
#include "forms/framework/wx/larkwxinsertocxdialog.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace insert_control_dialog_test {

// Registers two controls in a test registry, one with a server path and one with a toolbox
// picture, and runs the insert dialogs over it. The dialog window shows rows and pictures, while
// CInsertOcxDlg holds the selection, the loading state and the result, so the checks look at both.
// Pictures arrive after the dialog is shown, hence the waits on IsLoadingPictures.
constexpr char16_t kPlain[] = u"{11111111-0000-4000-8000-000000000001}";
constexpr char16_t kPictured[] = u"{11111111-0000-4000-8000-000000000002}";

class InsertControlDialog : public LarkClassRegistryTest {
protected:
  void SetUp() override {
    // The base class goes first: the folder and the registry used below come from it.
    LarkClassRegistryTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkPixels pixels;
    pixels.width = 32;
    pixels.height = 16;
    // Two 16 by 16 tiles side by side: the left in one flat colour, the right grey with diagonal
    // stripes where x + y divides by 4.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) pixels.colors.push_back(x < 16 ? 0x0000FF : (x + y) % 4 ? 0xC0C0C0 : 0x008000);
    CDib dib;
    ASSERT_TRUE(dib.CreateFromPixels(pixels));
    const std::string tiles = (folder_ / "tools.bmp").string();
    ASSERT_TRUE(dib.WriteFile(tiles));
    AddClass(kPlain, u"Plain Control", {{u"Control", u""}, {u"InprocServer32", u"/opt/none/plain.so"}});
    // The path is quoted to keep it apart from the number after the comma.
    AddClass(kPictured, u"Pictured Control", {{u"Control", u""}, {u"ToolboxBitmap32", pvFromUtf8("\"" + tiles + "\",2")}});
  }
};

TEST_F(InsertControlDialog, ListsTheControlsAndLoadsTheirPicturesAfterShowing) {
  CInsertOcxDlg logic(registry_.get());
  auto* dialog = new LarkWxInsertOcxDialog(nullptr, logic);
  dialog->Show();
  wxListCtrl& list = dialog->List();
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(0), "Plain Control");
  EXPECT_EQ(dialog->Images().GetImageCount(), 8) << "the default pictures";
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !logic.IsLoadingPictures(); }));
  EXPECT_EQ(dialog->Images().GetImageCount(), 9) << "one control has a picture of its own";
  EXPECT_EQ(logic.GetControls()[0].m_nImage, CObjectData::kControlWithServer);
  // The eight default pictures take indexes 0 to 7, so the added one is 8.
  EXPECT_EQ(logic.GetControls()[1].m_nImage, 8);

  list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return logic.GetSelectedRow() == 0; }));
  EXPECT_EQ(wxDynamicCast(dialog->FindWindow(CInsertOcxDlg::kServerPath), wxTextCtrl)->GetValue(), "/opt/none/plain.so");
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  dialog->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "forms_insert_control").empty());
  dialog->Destroy();
}

TEST_F(InsertControlDialog, OKOnAControlThatCannotBeMadeWarnsAndCancels) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  CInsertOcxDlg logic(registry_.get());
  LarkWxInsertOcxDialog dialog(nullptr, logic);
  // A double click on the first row acts as OK; the control's library is not there.
  wxTimer clicker;
  clicker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (!dialog.IsShownOnScreen() || logic.IsLoadingPictures()) return;
    // ShowModal blocks the test, so the click comes from this timer once the dialog is on screen
    // and loading is over. Stopping it first keeps a later tick from sending a second double
    // click.
    clicker.Stop();
    wxRect row;
    dialog.List().GetItemRect(0, row);
    const wxPoint at = dialog.List().ClientToScreen(row.GetPosition() + wxPoint(20, row.height / 2));
    EXPECT_TRUE(pvpointer::Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click --repeat 2 --delay 80 1",
                               [&] { return !ui_.shown().empty(); }));
  });
  clicker.Start(50);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(logic.m_nResultImage, -1);
}

TEST_F(InsertControlDialog, TheInsertObjectDialogSaysWhenNothingCanBeEmbedded) {
  // Both registered classes are marked as controls and neither as insertable, so the chooser
  // returns false and shows one message.
  EXPECT_FALSE(LarkWxChooseInsertable(nullptr, *registry_));
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text, u"No insertable objects are registered on this system.");
  EXPECT_EQ(ui_.shown()[0].caption, u"Insert Object");
}

}  // namespace insert_control_dialog_test
