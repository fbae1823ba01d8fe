// The design view's Layers command in a design window: the layer dialog
// opens modally over it, and what OK keeps is one undo step.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayercommands.h"
#include "forms/framework/layers/larklayerfmtdlg.h"
#include "forms/framework/wx/larkwxlayerdialog.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/timer.h>

namespace {

// The modal layer dialog, once it runs.
LarkWxLayerDialog* modalLayerDialog() {
  // A dialog that exists but has not entered its modal loop yet is passed over, since a button
  // that ends the modal loop needs that loop to be running.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<LarkWxLayerDialog*>(window); dialog && dialog->IsModal()) return dialog;
  return nullptr;
}

// Sends the button's command event straight to its handler, without the pointer. Command events
// travel up to the parent, so the dialog's own handlers see it, and they have run by the time this
// returns.
void press(wxWindow& dialog, int id) {
  auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

class LayersCommand : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    ASSERT_TRUE(host_.Open(view_, "Layers", {wxDefaultPosition, wxSize(360, 300)}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
    // The runner is set through a free function and is not held by the fixture, so it is cleared
    // here and does not carry over into the next test.
    LarkSetLayerDialogRunner(nullptr);
  }
  // Runs the command while a timer works the dialog once it is up.
  void RunCommandWith(const std::function<void(LarkWxLayerDialog&)>& work) {
    // OnDesignCommand does not return while the modal dialog is up, so the work has to come from a
    // timer that fires inside the dialog's event loop. The work must end the dialog, or the
    // command never comes back.
    wxTimer worker;
    worker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      LarkWxLayerDialog* dialog = modalLayerDialog();
      // A tick that comes too early does nothing; the next one, 50 ms later, looks again.
      if (!dialog || !dialog->IsShownOnScreen()) return;
      // Stopped before the work, which may handle events itself: a further tick would work the
      // dialog a second time.
      worker.Stop();
      work(*dialog);
    });
    worker.Start(50);
    view_.OnDesignCommand(LarkDesignCommand::kLayers);
    // Covers a command that returned without the dialog having been worked.
    worker.Stop();
  }

  PVHeadlessUserInterface ui_{false};
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

TEST_F(LayersCommand, OpensTheLayerDialogAndKeepsWhatOKKeepsAsOneUndoStep) {
  ASSERT_EQ(view_.Layers().GetCount(), 1u);
  ASSERT_EQ(view_.GetUndoTop(), nullptr);
  // Cancel goes first, while the form still has its single layer and no undo step, so anything it
  // left behind would show in both counts.
  RunCommandWith([](LarkWxLayerDialog& dialog) { press(dialog, wxID_CANCEL); });
  EXPECT_EQ(view_.Layers().GetCount(), 1u) << "Cancel keeps the layers";
  EXPECT_EQ(view_.GetUndoTop(), nullptr) << "and records nothing";

  RunCommandWith([](LarkWxLayerDialog& dialog) {
    press(dialog, CLayerFmtDlg::kCmdNew);
    press(dialog, wxID_OK);
  });
  ASSERT_EQ(view_.Layers().GetCount(), 2u);
  EXPECT_EQ(view_.Layers().m_items[1].m_strName, "Layer1");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), 26678) << "the layers' undo step";
}

}  // namespace
