// Recording a macro on a fresh profile, as the author does it: Tools >
// Record Macro, a few keys, Tools > Stop Recording, and the dialog's OK.
#include "cmdbars/wx/pvwxmacrosdialog.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacroset.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"
#include "shell/bars/pvcommandids.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/tests/gui/authorfixture.h"

#include <algorithm>
#include <fstream>

#include <wx/app.h>
#include <wx/choice.h>

namespace {

constexpr int kTargetCombo = 1024;  // the dialog's "Store in" choice

class RecordedMacroTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    AuthorRoadTest::SetUp();
    // No built-in key clashes with the one chosen here.
    pvInstallWxMacroDialogs([](bool, bool, bool, std::u16string_view) { return 0; });
    StartWith(std::string(QN_TESTDATA) + "/sample/book.xml", "book.xml");
  }
  void TearDown() override {
    pvSetMacroDialogs(nullptr);
    AuthorRoadTest::TearDown();
  }
  static PVWxNewMacroDialog* OpenNewMacroDialog() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<PVWxNewMacroDialog*>(window); dialog && dialog->IsModal()) return dialog;
    return nullptr;
  }
  static void PressOk(wxDialog& dialog) {
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    press.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(press);
  }
};

TEST_F(RecordedMacroTest, OkStoresTheMacroInTheUsersFileMadeWithItsFolderOrSaysWhyAndStays) {
  // The user's own file of the application's macros, in the per-user folder.
  PVEngineMacros* macros = pvEngineMacros();
  ASSERT_NE(macros, nullptr);
  const PVMacroFile* own = macros->GetAppMacroSet()->FindFileByName(pvLoginName());
  ASSERT_NE(own, nullptr);
  const std::filesystem::path userFile(pvToUtf8(own->GetPath()));
  const std::filesystem::path userFolder = userFile.parent_path();
  EXPECT_EQ(userFolder, std::filesystem::path(pvToUtf8(pvPerUserFolder())));
  ASSERT_FALSE(std::filesystem::exists(userFile)) << "a fresh profile";
  // As in an installed program, the shared file cannot be made: only the
  // user's file takes the macro.
  const std::filesystem::path sharedFolder =
      std::filesystem::path(pvToUtf8(macros->GetAppMacroSet()->GetFirstFilePath())).parent_path();
  ASSERT_FALSE(std::filesystem::exists(sharedFolder));
  std::ofstream(sharedFolder) << "in the shared folder's way";

  auto* title = pvNodeCast<PVContentNode>(docroad::findText(Editor().GetDocument()->GetRoot(), u"Getting started"));
  ASSERT_NE(title, nullptr);
  Editor().SetSelection(PVCaretPos(PVSpan(title, 0, 0), &Editor(), false));
  Choose(pvcmd::kRecordMacro);
  Type(Display(), u"Hi ");

  // While the dialog is up: the first OK meets a folder that cannot be made
  // (a file lies in its place), the second one a place that takes it.
  std::string target;
  bool stayedOpen = false;
  std::vector<std::u16string> boxes;
  wxTheApp->CallAfter([&] {
    PVWxNewMacroDialog* dialog = OpenNewMacroDialog();
    if (!dialog) return;
    pvguitest::SaveScreenshot(*dialog, "recorded_macro_dialog");
    target = static_cast<wxChoice*>(dialog->FindWindow(kTargetCombo))->GetStringSelection().ToStdString();
    dialog->ShowFields({u"Macro1", true, true, false, u"M"}, true);
    // A file in the place of the first folder of the path that is not there yet.
    std::filesystem::path blocked = userFolder;
    while (!std::filesystem::exists(blocked.parent_path())) blocked = blocked.parent_path();
    ASSERT_FALSE(std::filesystem::exists(blocked));
    std::ofstream(blocked) << "in the folder's way";
    PressOk(*dialog);
    stayedOpen = dialog->IsModal();
    for (const auto& shown : ui_.shown()) boxes.push_back(shown.text);
    std::filesystem::remove(blocked);
    if (stayedOpen) PressOk(*dialog);
    if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  Choose(pvcmd::kRecordMacro);

  EXPECT_EQ(target, "Application Macros");
  EXPECT_TRUE(stayedOpen) << "the dialog stays when the macro cannot be stored";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(u"could not be saved"), std::u16string::npos) << pvToUtf8(boxes[0]);
  ASSERT_TRUE(std::filesystem::exists(userFile));
  const std::string stored = docroad::readFile(userFile.string());
  EXPECT_NE(stored.find("name=\"Macro1\""), std::string::npos) << stored;
  EXPECT_NE(stored.find("key=\"Ctrl+Alt+M\""), std::string::npos) << stored;
  EXPECT_EQ(stored.find("Macro1", stored.find("Macro1") + 1), std::string::npos) << "stored once";

  // Tools > Macros lists it.
  PVMacroList list;
  list.Fill(macros->GetDocMacroSet(nullptr), macros->GetAppMacroSet());
  EXPECT_TRUE(std::any_of(list.Rows().begin(), list.Rows().end(),
                          [](const PVMacroListRow& row) { return row.name == u"Macro1" && row.key == u"Ctrl+Alt+M"; }));
  Shoot("recorded_macro_stored");
}

}  // namespace
