// A form edited with its script in one frame (the main window is no
// multiple-document frame): the code toggle swaps the design and code
// views in the frame, each view keeping the frame's placement of its own.
#include "script/forms/wx/slwxformeditframe.h"

#include "platform/com/pvclassobjects.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/ui/pvmessageboxes.h"
#include "script/forms/slformmoduleedit.h"
#include "script/forms/wx/slwxformwnd.h"
#include "script/module/slengineclass.h"
#include "script/wx/slscriptviewwnd.h"

#include <gtest/gtest.h>

#include <wx/panel.h>

#include <filesystem>

namespace {

// SetUp points the global class registry at registry_ before it registers the script engines and
// the forms classes. TearDown clears that pointer while registry_ still lives, so the global never
// outlasts its target.
class FormEditFrame : public ::testing::Test {
protected:
  void SetUp() override {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "formeditframe";
    std::filesystem::create_directories(dir);
    registry_ = std::make_unique<PVRegistry>((dir / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    pvMessageBoxMode().quiet = true;
  }
  // Events are pumped first because a destroyed top-level window is deleted only once the event
  // loop turns. A frame still waiting goes while its classes are registered.
  void TearDown() override {
    pvguitest::PumpEvents();
    pvRevokeFormsClasses();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
  }

  std::unique_ptr<PVRegistry> registry_;
};

TEST_F(FormEditFrame, InAPlainFrameTheToggleSwapsTheViewsAndEachKeepsItsPlacement) {
  CSLFormModuleEdit module(&kSLVBScriptEngineClass);
  module.GetScriptText().SetEventText(u"CommandButton1", u"Click", u"Sub CommandButton1_Click()\r\n",
                                      u"\tTextBox1.Text = \"clicked\"\r\n", u"End Sub\r\n");
  // The frame refers to the module on this function's stack, so it has to be destroyed before the
  // function returns.
  auto* frame = new SLWxFormEditFrame(nullptr, module, "Order form");
  frame->SetSize(100, 80, 420, 300);
  frame->Show();
  module.SetDesignView(frame);
  ASSERT_TRUE(module.AttachFormWindow(&frame->FormWindow()));
  ASSERT_TRUE(module.IsSharedFrame()) << "the main window is no multiple-document frame";
  frame->FormWindow().ControlWindow().SetDesignMode(true);
  PVFmFrame& controls = frame->FormWindow().GetForm()->Frame();
  controls.Add(PVFmKind::TextBox)->SetLeft(10);
  controls.Add(PVFmKind::CommandButton)->SetTop(40);
  pvguitest::PumpEvents();
  // The rectangle is read after the events have run, not taken from the SetSize call, because a
  // window manager may place the frame elsewhere than asked.
  const wxRect designed = frame->GetRect();

  // One event object serves all three toggles, which go from design to code, back to design and to
  // code again.
  wxCommandEvent toggle(wxEVT_MENU, kSLFormToggleCodeCommand);
  frame->ProcessWindowEvent(toggle);
  pvguitest::PumpEvents();
  CSLScriptViewWnd* code = frame->CodeView();
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(frame->CodeFrame(), nullptr) << "no second frame";
  EXPECT_TRUE(code->IsShown());
  EXPECT_FALSE(frame->FormWindow().Window()->IsShown());
  // The two pane ids change places with the views: the view that is shown holds the first.
  EXPECT_EQ(frame->PaneIdOf(SLFormView::kCode), kSLPaneFirst);
  EXPECT_EQ(frame->PaneIdOf(SLFormView::kDesign), kSLPaneSecond);
  EXPECT_EQ(code->ShownObject(), u"UserForm") << "nothing selected: the form's own code";
  pvguitest::SaveScreenshot(*frame, "form_edit_frame_code");

  // Position and size both change, from 100, 80, 420, 300 to 160, 120, 640, 460, so a placement
  // that was not put back shows in the comparison.
  frame->SetSize(160, 120, 640, 460);  // the author makes the frame bigger to write code
  pvguitest::PumpEvents();
  const wxRect coding = frame->GetRect();
  frame->ProcessWindowEvent(toggle);
  pvguitest::PumpEvents();
  EXPECT_TRUE(frame->FormWindow().Window()->IsShown());
  EXPECT_FALSE(code->IsShown());
  EXPECT_EQ(frame->GetRect(), designed) << "the design view's placement comes back";
  pvguitest::SaveScreenshot(*frame, "form_edit_frame_design");

  frame->ProcessWindowEvent(toggle);
  pvguitest::PumpEvents();
  EXPECT_EQ(frame->GetRect(), coding) << "and the code view's";
  EXPECT_TRUE(code->IsShown());

  // The word stands only in the handler body given at the start, so finding it shows that the
  // script outlived the toggles.
  module.SyncText();
  EXPECT_NE(module.GetText().find(u"clicked"), std::u16string::npos);
  // Destroy only schedules the deletion. Once the events have run the frame is gone, and the
  // module must have let go of both its views.
  frame->Destroy();
  pvguitest::PumpEvents();
  EXPECT_EQ(module.GetDesignView(), nullptr);
  EXPECT_EQ(module.GetCodeView(), nullptr);
}

}  // namespace
