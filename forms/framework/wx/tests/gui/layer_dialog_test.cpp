// The layer dialog on the toolkit: its buttons, check boxes and double
// clicks over a design view, and its picture.
#include "forms/framework/layers/larklayercommands.h"
#include "forms/framework/tests/larktestdesigner.h"
#include "forms/framework/wx/larkwxlayerdialog.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

namespace layer_dialog_test {

// Works the layer dialog without a pointer or keyboard: the helpers find a control by id, put it
// in its new state where it has one, and send the matching event straight to its handler. The
// dialog edits entries held by its logic object, and the designer's layers are checked after OK
// has written them back. A test designer and a headless user interface stand in for the
// application, so the effects of a command can be counted.
void press(wxDialog& dialog, int id) {
  auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
  ASSERT_NE(button, nullptr);
  // An event sent by hand reaches the handler even when the button is disabled, so that is ruled
  // out first.
  ASSERT_TRUE(button->IsEnabled()) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

void check(wxDialog& dialog, int id, bool on) {
  auto* box = wxDynamicCast(dialog.FindWindow(id), wxCheckBox);
  ASSERT_NE(box, nullptr);
  // SetValue sends no event, so the handler is called by one built here; its int carries the new
  // state.
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
}

void doubleClick(wxWindow& window, wxPoint at) {
  wxMouseEvent click(wxEVT_LEFT_DCLICK);
  click.SetEventObject(&window);
  click.SetPosition(at);
  window.GetEventHandler()->ProcessEvent(click);
}

class LayerDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    pvSetUserInterface(&ui_);
  }
  // The global pointer must not outlive ui_, which goes with the fixture.
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVHeadlessUserInterface ui_{false};
  LarkTestDesigner designer_;
};

TEST_F(LayerDialog, LayersAreMadeSwitchedAndKeptWithOK) {
  auto* dialog = new LarkWxLayerDialog(nullptr, designer_.Layers(), designer_);
  const CLayerFmtDlg& logic = dialog->Logic();
  dialog->Show();
  EXPECT_EQ(dialog->List().GetItemCount(), 1u);
  EXPECT_FALSE(dialog->FindWindow(CLayerFmtDlg::kName)->IsEnabled()) << "the default layer keeps its name";
  EXPECT_FALSE(dialog->FindWindow(CLayerFmtDlg::kCmdDelete)->IsEnabled());
  EXPECT_EQ(wxDynamicCast(dialog->FindWindow(CLayerFmtDlg::kTitleName), wxStaticText)->GetLabel(), "Default");

  press(*dialog, CLayerFmtDlg::kCmdNew);
  press(*dialog, CLayerFmtDlg::kCmdNew);
  EXPECT_EQ(dialog->List().GetItemCount(), 3u);
  EXPECT_EQ(dialog->List().GetSelection(), 2);
  auto* name = wxDynamicCast(dialog->FindWindow(CLayerFmtDlg::kName), wxTextCtrl);
  EXPECT_EQ(name->GetValue(), "Layer2");
  name->SetValue("Front");
  check(*dialog, CLayerFmtDlg::kLocked, true);
  EXPECT_EQ(logic.GetEntries()[2]->m_strName, "Front") << "saved with the check box";
  EXPECT_FALSE(dialog->FindWindow(CLayerFmtDlg::kCmdSelectObjects)->IsEnabled()) << "a locked layer";

  // A double click on the visible mark's column toggles the layer.
  dialog->List().SetSelection(1);
  // Selecting by code sends no event either; without this one the logic would stay on row 2.
  wxCommandEvent select(wxEVT_LISTBOX, CLayerFmtDlg::kList);
  select.SetEventObject(&dialog->List());
  select.SetInt(1);
  dialog->List().GetEventHandler()->ProcessEvent(select);
  // One text height plus 4 down falls in the second row, and x 5 in the visible mark's column.
  doubleClick(dialog->List(), wxPoint(5, dialog->List().GetCharHeight() + 4));
  EXPECT_FALSE(logic.GetEntries()[1]->m_bVisible);
  EXPECT_FALSE(wxDynamicCast(dialog->FindWindow(CLayerFmtDlg::kVisible), wxCheckBox)->GetValue());

  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  dialog->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "forms_layer_dialog").empty());

  // The locked column's mark: every layer takes the toggled switch.
  wxWindow* lockedColumn = dialog->FindWindow(CLayerFmtDlg::kLockedColumn);
  // The layer at index 2 was locked already and stays so: the click gives all layers one value
  // instead of flipping each by itself.
  doubleClick(*lockedColumn, wxPoint(2, 2));
  for (const auto& entry : logic.GetEntries()) EXPECT_TRUE(entry->m_bLocked);

  press(*dialog, wxID_OK);
  EXPECT_FALSE(dialog->IsShown());
  const CLayerFmt& layers = designer_.Layers();
  ASSERT_EQ(layers.GetCount(), 3u);
  EXPECT_EQ(layers.m_items[2].m_strName, "Front");
  // Two layers were added to the default one, so the next free number is 3, and the current index
  // is the row selected last.
  EXPECT_EQ(layers.m_nNextID, 3);
  EXPECT_EQ(layers.m_nCurrentIndex, 1);
  EXPECT_EQ(designer_.selectTools, 1) << "the current layer is hidden";
  dialog->Destroy();
}

TEST_F(LayerDialog, ACharacterTypedInTheListGoesToTheName) {
  auto* dialog = new LarkWxLayerDialog(nullptr, designer_.Layers(), designer_);
  dialog->Show();
  auto* name = wxDynamicCast(dialog->FindWindow(CLayerFmtDlg::kName), wxTextCtrl);
  const auto type = [&](wxChar character) {
    wxKeyEvent key(wxEVT_CHAR);
    // Both codes are set, so the handler finds the character whichever it reads.
    key.m_uniChar = character;
    key.m_keyCode = character;
    key.SetEventObject(&dialog->List());
    dialog->List().GetEventHandler()->ProcessEvent(key);
  };
  type('x');
  EXPECT_EQ(name->GetValue(), "Default") << "the default layer's name cannot be edited";
  press(*dialog, CLayerFmtDlg::kCmdNew);
  type('T');
  EXPECT_EQ(name->GetValue(), "T") << "typing over the list starts a new name";
  dialog->Destroy();
}

TEST_F(LayerDialog, TheInstalledRunnerOpensItModally) {
  LarkWxInstallLayerDialog();
  // Cancel as soon as the modal loop runs.
  wxTimer closer;
  // The command makes the dialog itself and blocks in its modal loop, so a timer looks for it
  // among the top-level windows. IsModal is asked first because EndModal is valid just for a modal
  // dialog.
  closer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<LarkWxLayerDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  closer.Start(50);
  EXPECT_FALSE(LarkOnLayersCommand(designer_));
  EXPECT_TRUE(designer_.recorded.empty());
  LarkSetLayerDialogRunner(nullptr);
}

}  // namespace layer_dialog_test
