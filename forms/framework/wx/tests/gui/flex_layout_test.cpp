// The anchored layout of a resizable dialog on the screen: the X server
// resizes it (xdotool), and its controls stand where the layout says.
#include "forms/framework/wx/larkwxnsflexdialog.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kList = 101, kOk = wxID_OK, kKind = 103, kApply = CNSFlexDialog::kApplyNow;

class AnchoredDialog : public CNSFlexDialog {
public:
  explicit AnchoredDialog(const wxString& title) : CNSFlexDialog(nullptr, title) {
    new wxListBox(this, kList, wxPoint(10, 10), wxSize(200, 150));
    new wxButton(this, kOk, "OK", wxPoint(220, 10), wxSize(80, 30));
    new wxComboBox(this, kKind, "", wxPoint(10, 170), wxSize(200, -1));
    new wxButton(this, kApply, "Apply", wxPoint(220, 50), wxSize(80, 30));
    AddAnchor(kList, NSFlexHorzStretch, NSFlexVertStretch);
    AddAnchor(kOk, NSFlexHorzMove, NSFlexVertFixed);
    AddAnchor(kKind, NSFlexHorzStretch, NSFlexVertMove);
    SetClientSize(310, 210);
    InitLayout();
  }
  bool OnApply(PVUInt32) override { return ++applied, accept; }
  int applied = 0;
  bool accept = true;
};

bool hasXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

// Runs xdotool in its own process while the event loop goes on.
bool runXdotool(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>("xdotool")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  const bool ended = pvguitest::WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; });
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool near(const wxRect& actual, const LarkRect& expected) {
  return std::abs(actual.x - expected.left) <= 1 && std::abs(actual.y - expected.top) <= 1 &&
         std::abs(actual.GetRight() + 1 - expected.right) <= 1 && std::abs(actual.GetBottom() + 1 - expected.bottom) <= 1;
}

TEST(FlexDialogOnScreen, TheServersResizeLaysTheControlsOutAsTheHeadlessLayout) {
  if (!hasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  const std::string title = "Anchored " + std::to_string(getpid());
  auto* dialog = new AnchoredDialog(title);
  dialog->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  const wxSize start = dialog->GetClientSize();
  const wxRect list = dialog->FindWindow(kList)->GetRect();
  const wxSize outer = dialog->GetSize();
  EXPECT_FALSE(dialog->FindWindow(kApply)->IsEnabled()) << "nothing modified yet";

  const int width = outer.x + 60, height = outer.y + 40;
  ASSERT_TRUE(runXdotool({"search", "--name", "^" + title + "$", "windowsize", std::to_string(width), std::to_string(height)}));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog->GetClientSize().x >= start.x + 50; }))
      << dialog->GetClientSize().x;
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return dialog->FindWindow(kList)->GetRect() != list; }));
  pvguitest::PumpEvents();
  const wxSize client = dialog->GetClientSize();
  for (const auto& [id, expected] : dialog->GetLayout().Layout(client.x, client.y))
    EXPECT_TRUE(near(dialog->FindWindow(id)->GetRect(), expected))
        << id << ": " << dialog->FindWindow(id)->GetRect().x << "," << dialog->FindWindow(id)->GetRect().y << " "
        << dialog->FindWindow(id)->GetRect().width << "x" << dialog->FindWindow(id)->GetRect().height << " wanted "
        << expected.left << "," << expected.top << "-" << expected.right << "," << expected.bottom;
  EXPECT_EQ(dialog->FindWindow(kApply)->GetPosition(), wxPoint(220, 50)) << "an unregistered control stays";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "forms_anchored_dialog_grown").empty());

  ASSERT_TRUE(runXdotool({"search", "--name", "^" + title + "$", "windowsize", "100", "80"}));
  pvguitest::WaitUntil([&] { return dialog->GetClientSize().x < client.x; });
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog->GetMinSize(), outer) << "the window manager is asked never to make it smaller";
  EXPECT_EQ(dialog->FindWindow(kList)->GetRect(), list) << "below the start the controls stand as at the start";
  dialog->Destroy();
  pvguitest::PumpEvents();
}

TEST(FlexDialogOnScreen, ApplyAndOkGoThroughOnApply) {
  auto* dialog = new AnchoredDialog("Apply test");
  dialog->SetModified(true);
  EXPECT_TRUE(dialog->FindWindow(kApply)->IsEnabled());
  dialog->accept = false;
  wxCommandEvent apply(wxEVT_BUTTON, kApply);
  dialog->ProcessWindowEvent(apply);
  EXPECT_EQ(dialog->applied, 1);
  EXPECT_TRUE(dialog->IsModified()) << "a refused apply keeps the flag";
  dialog->accept = true;
  dialog->ProcessWindowEvent(apply);
  EXPECT_FALSE(dialog->IsModified());
  EXPECT_FALSE(dialog->FindWindow(kApply)->IsEnabled());
  dialog->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
