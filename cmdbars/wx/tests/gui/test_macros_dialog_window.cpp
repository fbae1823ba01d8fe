// The Macros dialog's window over real macros files: the list, a typed key
// made upper case, a header click sorting, a deletion, and the new-macro
// dialog's proposed name and target.
#include "cmdbars/wx/pvwxmacrosdialog.h"

#include "base/tests/temp_folder.h"
#include "cmdbars/pviconsets.h"
#include "cmdbars/wx/pvbuttonimagedialog.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacroset.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

class MacrosDialogWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    gMacroListSortClicks = {};
    folder.Write("shared.mcr", "<Macros><Macro name=\"beta\" key=\"Ctrl+B\" lang=\"JScript\">1;</Macro>"
                               "<Macro name=\"Alpha\" lang=\"JScript\">2;</Macro></Macros>");
    folder.Write("user.mcr", "<Macros><Macro name=\"Macro1\" lang=\"JScript\">3;</Macro></Macros>");
    application.AddFileNamed(folder.Wide("shared.mcr"), true);
    application.AddFile(folder.Wide("user.mcr"), u"tester", true);
    context.application = &application;
    context.askYesNo = [](const std::u16string&) { return true; };
  }
  void TearDown() override { gMacroListSortClicks = {}; }

  static std::vector<std::string> ListedNames(wxListCtrl& list) {
    std::vector<std::string> names;
    for (long i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItemText(i).ToStdString());
    return names;
  }

  // While the button-image dialog is open: picks the image, or cancels with 0.
  static void PickImageLater(int image) {
    wxTheApp->CallAfter([image] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<PVButtonImageDialog*>(window)) {
          if (image == 0) {
            dialog->EndModal(wxID_CANCEL);
            return;
          }
          dialog->ShowCategory(0);
          wxCommandEvent click(wxEVT_TOOL, image);
          dialog->GetPicker().GetEventHandler()->ProcessEvent(click);
        }
    });
  }
  static void Press(wxWindow& window, int id) {
    wxCommandEvent press(wxEVT_BUTTON, id);
    window.FindWindow(id)->GetEventHandler()->ProcessEvent(press);
  }
  // A grey square for every image id.
  static wxBitmap ImageOf(int) {
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxGREY_BRUSH);
    dc.Clear();
    return bitmap;
  }

  TempFolder folder;
  PVMacroSet application{u"Application Macros", u"", 2};
  PVMacroDialogContext context;
};

TEST_F(MacrosDialogWindowTest, TheListSortsTypedKeysTurnUpperCaseAndDeletingRefillsIt) {
  PVMacrosDialog dialog(context);
  PVWxMacrosDialog window(nullptr, dialog, context);
  window.Show();
  pvguitest::PumpEvents();
  wxListCtrl& list = window.GetList();
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"beta", "Alpha", "Macro1"}));
  EXPECT_EQ(list.GetItemText(0, 1), "Ctrl+B");
  EXPECT_EQ(list.GetItemText(2, 3), "tester");
  EXPECT_EQ(window.GetFields().name, u"beta");
  EXPECT_TRUE(window.GetFields().ctrl);

  // "q" typed in the key combo becomes "Q"; the row shows the new key.
  window.GetKeyCombo().SetValue("q");
  pvguitest::PumpEvents();
  EXPECT_EQ(window.GetKeyCombo().GetValue(), "Q");
  EXPECT_EQ(list.GetItemText(0, 1), "Ctrl+Q");
  EXPECT_FALSE(pvguitest::SaveScreenshot(window, "macros_dialog").empty());

  // The first click on the name column sorts ascending, the selection follows.
  wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
  click.SetEventObject(&list);
  click.m_col = 0;
  list.GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"Alpha", "beta", "Macro1"}));
  EXPECT_EQ(dialog.GetSelection(), 1);

  // Delete takes the selected macro out; the list is filled again from the files.
  wxCommandEvent press(wxEVT_BUTTON, 1067);
  window.FindWindow(1067)->GetEventHandler()->ProcessEvent(press);
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"Alpha", "Macro1"}));
  EXPECT_EQ(window.GetFields().name, u"Macro1");
  dialog.Cancel();
}

TEST_F(MacrosDialogWindowTest, TheNewMacroDialogProposesAFreeNameAndStoresTheMacroInTheChosenFile) {
  PVNewMacroDialog dialog(context, u"tester");
  PVWxNewMacroDialog window(nullptr, dialog, context, u"Selection.Text = 1;");
  window.Show();
  pvguitest::PumpEvents();
  EXPECT_EQ(window.GetFields().name, u"Macro2");
  auto* target = dynamic_cast<wxChoice*>(window.FindWindow(1024));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetCount(), 2u);
  EXPECT_EQ(target->GetStringSelection(), "Application Macros (Macros)");
  EXPECT_FALSE(pvguitest::SaveScreenshot(window, "new_macro_dialog").empty());
  target->SetSelection(1);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  window.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  const PVMacro* made = application.FindMacroByName(u"Macro2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetFile().GetName(), u"tester");
}

// With the buttons' images the list shows each macro's image and Change
// Image gives the selected macro the picked one (Cancel leaves it); the
// new-macro dialog stores the picked image with the macro. Without images
// neither dialog offers the button.
TEST_F(MacrosDialogWindowTest, ChangeImageGivesTheMacroThePickedImage) {
  {
    PVMacrosDialog dialog(context);
    PVWxMacrosDialog plain(nullptr, dialog, context);
    EXPECT_EQ(plain.FindWindow(1026), nullptr);
    EXPECT_EQ(plain.GetList().GetColumnWidth(0), 128);
    dialog.Cancel();
  }
  PVMacrosDialog dialog(context);
  PVWxMacrosDialog window(nullptr, dialog, context, ImageOf);
  window.Show();
  pvguitest::PumpEvents();
  ASSERT_NE(window.FindWindow(1026), nullptr);
  EXPECT_EQ(window.GetList().GetColumnWidth(0), 180);
  ASSERT_NE(window.GetList().GetImageList(wxIMAGE_LIST_SMALL), nullptr);
  EXPECT_EQ(window.GetList().GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 3);
  const std::u16string before = application.FindMacroByName(u"beta")->GetId();
  PickImageLater(0);
  Press(window, 1026);
  EXPECT_EQ(application.FindMacroByName(u"beta")->GetId(), before);
  PickImageLater(57603);
  Press(window, 1026);
  EXPECT_EQ(application.FindMacroByName(u"beta")->GetId(), pvIconSets().ImageIdToHexText(57603));
  EXPECT_FALSE(pvguitest::SaveScreenshot(window, "macros_dialog_images").empty());
  dialog.Cancel();

  PVNewMacroDialog adding(context, u"tester");
  PVWxNewMacroDialog added(nullptr, adding, context, u"1;", ImageOf);
  added.Show();
  pvguitest::PumpEvents();
  PickImageLater(57600);
  Press(added, 1026);
  Press(added, wxID_OK);
  const PVMacro* made = application.FindMacroByName(u"Macro2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetId(), pvIconSets().ImageIdToHexText(57600));
}

}  // namespace
