// The style sheet editor as the Tools menu starts it on Debian's DocBook
// sample: 20823 opens the editor on the sheet the document is drawn with,
// OK writes the user's copy and redraws; 20842 (which first asks for a
// selector) and Cancel leave everything as it was.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdochistory.h"
#include "platform/text/pvutf.h"
#include "shell/wx/tests/gui/authorfixture.h"
#include "styleeditor/wx/pvwxcsseditor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kLaunchSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

class StyleEditorLaunchTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    AuthorRoadTest::SetUp();
    if (!std::filesystem::exists(kLaunchSample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
    StartWith(kLaunchSample, "test-4.5.xml");
    shipped_ = dir_ + "/Display/docbookx.css";
    shippedText_ = readFile(shipped_);
    copy_ = pvToUtf8(pvPerUserFolder()) + "/docbookx.css";
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Dispatch(int id) {
    PVCommand command(id, nullptr);
    pvDispatchCommand(Editor(), command);
    pvguitest::PumpEvents();
  }

  std::string shipped_, shippedText_, copy_;
};

TEST_F(StyleEditorLaunchTest, CurrentElementEditsTheUsersCopyOfTheDisplaySheet) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    wxDialog* editor = PVWxCssEditor::GetRunning();
    ASSERT_NE(editor, nullptr);
    ran = true;
    auto* text = dynamic_cast<wxTextCtrl*>(editor->FindWindow(PVWxCssEditor::kTextId));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetValue().Find("para"), wxNOT_FOUND) << "the sheet's own text";
    text->AppendText("\npara { color: red }\n");
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*editor, "css_editor_20823").empty());
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(editor->FindWindow(wxID_OK));
    editor->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
  });
  Dispatch(20823);
  ASSERT_TRUE(ran) << "the editor did not open";
  EXPECT_EQ(readFile(shipped_), shippedText_) << "the program's sheet is left alone";
  EXPECT_NE(readFile(copy_).find("para { color: red }"), std::string::npos) << copy_;
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr) << "nothing is recorded";
  Shoot("css_editor_20823_red_para");
}

TEST_F(StyleEditorLaunchTest, CancelAndTheSelectorRunsLeaveNoCopyBehind) {
  wxTheApp->CallAfter([] {
    if (wxDialog* editor = PVWxCssEditor::GetRunning()) editor->EndModal(wxID_CANCEL);
  });
  Dispatch(20823);
  for (int id : {20842, 20422}) Dispatch(id);  // cancelled: no selector can be asked for yet
  EXPECT_EQ(readFile(shipped_), shippedText_);
  EXPECT_FALSE(std::filesystem::exists(copy_));
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr);
}

}  // namespace
