// The toolkit's resizable dialog of the forms toolkit remembers its size,
// and a docking bar that hosts one window keeps its child filling it.
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/wx/bars/sizingcontrolbar2.h"
#include "forms/framework/wx/larkwxflexdialog.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <filesystem>

#include <unistd.h>

namespace {

// The number becomes part of the section name in the profile, DLGRES27960, so the two must be
// changed together.
constexpr PVUInt32 kTemplate = 27960;

CLarkFlexDialog* openDialog() {
  auto* dialog = new CLarkFlexDialog(nullptr, kTemplate, "Layers");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxListBox(dialog, wxID_ANY), 1, wxEXPAND);
  // Fits the dialog to its contents first; the saved size is applied after that, or the fit would
  // overwrite it.
  dialog->SetSizerAndFit(sizer);
  dialog->ApplySavedSize();
  dialog->Show();
  return dialog;
}

TEST(FormDialogSizes, AResizedDialogReopensAtItsSize) {
  // The process number keeps test runs side by side from sharing one registry.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("lark-dlgres-gui-" + std::to_string(::getpid()))).string();
  PVRegistry registry(path);
  PVAppProfile profile(registry, u"Quenta");
  // The profile is set for the whole forms framework by pointer, so it must be taken back before
  // this local object ends.
  LarkSetFormsProfile(&profile);
  LarkForgetDialogSizes();

  CLarkFlexDialog* first = openDialog();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*first));
  // Showing the dialog also brings size events; they must not be saved as if the user had resized
  // it.
  EXPECT_FALSE(profile.HasValue(u"DLGRES27960", u"Width")) << "opened, never resized";
  first->SetClientSize(360, 280);
  // Saving follows the size event, so the value is polled; -1 stands for not yet written.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return profile.GetInt(u"DLGRES27960", u"Width", -1) == 360; }));
  EXPECT_EQ(profile.GetInt(u"DLGRES27960", u"Height", -1), 280);
  first->Destroy();
  pvguitest::PumpEvents();

  // Drops the sizes held in memory, so the second dialog can only get its size from the profile.
  LarkForgetDialogSizes();  // as in the next run of the program
  CLarkFlexDialog* second = openDialog();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return second->GetClientSize() == wxSize(360, 280); }))
      << second->GetClientSize().x << "x" << second->GetClientSize().y;
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*second));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*second, "forms_flex_dialog_360x280").empty());
  second->Destroy();
  pvguitest::PumpEvents();
  // Taken back here because profile and registry are locals that end with the test.
  LarkSetFormsProfile(nullptr);
  std::filesystem::remove(path);
}

TEST(FormDialogSizes, TheHostBarsChildFillsItsPane) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Designer", wxDefaultPosition, wxSize(600, 400));
  wxAuiManager manager(frame);
  auto* bar = new CSizingControlBar2(frame, wxID_ANY, wxString());
  manager.AddPane(bar, wxAuiPaneInfo().Left().BestSize(200, 300).Caption("Properties"));
  manager.AddPane(new wxPanel(frame), wxAuiPaneInfo().CenterPane());
  manager.Update();
  // Made as a child of the frame on purpose: SetChild has to move it under the bar, which the
  // parent check below confirms.
  auto* child = new wxListBox(frame, wxID_ANY);
  bar->SetChild(child);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_EQ(child->GetParent(), bar);
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return child->GetSize() == bar->GetClientSize(); }));
  // Widening the bar by 30 pixels shows that the child follows later sizes and not just the first
  // one.
  bar->SetSize(bar->GetSize() + wxSize(30, 0));
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return child->GetSize() == bar->GetClientSize(); }));
  // The manager must let go of the frame before the frame is destroyed.
  manager.UnInit();
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
