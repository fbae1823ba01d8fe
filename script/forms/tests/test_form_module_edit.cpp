// The forms module with its design and code views: the objects a form's
// script sees, the code view shown, hidden and swapped in one frame, the
// test run on a copy of the form, and a script stopped at an error.
#include "fakedesignview.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypelib.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "script/engine/slengineerrordlg.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformmoduleedit.h"
#include "script/module/slengineclass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The start handler leaves traces that tests look for: the text "changed", a left edge of 200
// where the designed one is 10, and a caption. The caption is moved to the window title and
// emptied, so a click afterwards writes just "clicked" and not "Runningclicked".
constexpr char16_t kEditedScript[] =
    u"Sub CommandButton1_Click()\r\n"
    u"  TextBox1.Text = UserForm.Caption & \"clicked\"\r\n"
    u"End Sub\r\n"
    u"Sub FormDriver_OnInitialize()\r\n"
    u"  TextBox1.Text = \"changed\"\r\n"
    u"  TextBox1.Left = 200\r\n"
    u"  UserForm.Caption = \"Running\"\r\n"
    u"End Sub\r\n";

// The script starts without trouble, because the division by zero is reached only when the button
// is clicked. The failing line is the fourth, so a caret left on the first line would be noticed.
constexpr char16_t kStoppingScript[] =
    u"Dim count\r\n"
    u"Sub CommandButton1_Click()\r\n"
    u"  count = 1\r\n"
    u"  count = count / 0\r\n"
    u"End Sub\r\n";

// Each test gets its own registry object, script engines, form classes and user interface,
// installed as process-wide settings and taken out again afterwards. Script errors are collected
// in errors_ instead of being shown.
class FormModuleEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / "formedit129";
    std::filesystem::create_directories(dir_);
    registry_ = std::make_unique<PVRegistry>((dir_ / "registry.dat").string());
    // The registry has to be current before the engines and form classes are registered. If one of
    // these assertions fails, the test body is skipped but TearDown still runs.
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    pvSetUserInterface(&ui_);
    // Stands in for the error dialog: it keeps the message and answers that the script should end,
    // so no test waits for a user.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      errors_.push_back(dialog.GetMessage());
      return CSLEngineErrorDlg::kEnd;
    });
  }
  // The dialog hook and the error runner hold references to a test's locals or to this fixture, so
  // both are cleared before those go away. The classes and engines are revoked while the registry
  // is still current, and the registry pointer is cleared before registry_ is destroyed.
  void TearDown() override {
    FakeFormDlg::onNewDialog = nullptr;
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    pvRevokeFormsClasses();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
  }

  // A module editing a form with a text box and a button, the form designed.
  std::unique_ptr<CSLFormModuleEdit> Edit(FakeDesignView& view, std::u16string_view script = kEditedScript) {
    // The module keeps using the view it is given, so the view must outlive it. The tests ensure
    // this by declaring the view first, which destroys the module before it.
    auto module = std::make_unique<CSLFormModuleEdit>(&kSLVBScriptEngineClass);
    module->GetScriptText().SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"",
                                         script, u"");
    // The design view is set before the form window is attached, and the controls are added only
    // once the form is in design mode, as an author would add them.
    module->SetDesignView(&view);
    EXPECT_TRUE(module->AttachFormWindow(&view.form));
    view.form.ControlWindow().SetDesignMode(true);
    PVFmFrame& frame = view.form.GetForm()->Frame();
    // The form names controls by kind and number, so these two become TextBox1 and CommandButton1,
    // the names the scripts and tests use. The left edge of 10 is what the test run must leave
    // unchanged.
    frame.Add(PVFmKind::TextBox)->SetLeft(10);
    frame.Add(PVFmKind::CommandButton)->SetTop(40);
    return module;
  }
  static PVFmControl* Control(FakeDesignView& view, std::u16string_view name) {
    return view.form.GetForm()->Frame().Find(name);
  }

  std::filesystem::path dir_;
  std::unique_ptr<PVRegistry> registry_;
  PVHeadlessUserInterface ui_{false};
  std::vector<std::u16string> errors_;
};

TEST_F(FormModuleEditTest, TheFormItsControlsAndItsDriverAreEventSourcesAndTheDriverFollowsRenames) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view);
  ASSERT_TRUE(module->Run());
  EXPECT_FALSE(view.form.IsDesignMode()) << "running leaves design mode";
  CSLEngine* engine = module->GetEngine();
  for (const char16_t* name : {u"UserForm", u"TextBox1", u"CommandButton1", u"FormDriver"}) {
    const SLNAMEDITEMINFO* item = engine->FindNamedItem(name);
    ASSERT_NE(item, nullptr) << pvToUtf8(name);
    EXPECT_EQ(item->flags, DWORD(SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE)) << pvToUtf8(name);
  }
  EXPECT_EQ(engine->FindNamedItem(u"FormFuncs"), nullptr) << "none is published";
  // The start handler has already run by the time Run returns.
  EXPECT_EQ(Control(view, u"TextBox1")->Text(), u"changed");
  // The shared pointer holds a reference of its own, so the control stays alive while its event
  // handler runs.
  const PVComPtr<PVFmControl> button = PVComPtr<PVFmControl>::Share(Control(view, u"CommandButton1"));
  button->FireEvent(kPVFmEventClick);
  EXPECT_EQ(Control(view, u"TextBox1")->Text(), u"clicked") << "the caption went to the title";
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(errors_.empty()) << pvToUtf8(errors_.front());

  // The driver is already attached here, so the new name has to be passed on to it while the
  // script runs.
  module->SetFormName(u"Orders");
  EXPECT_EQ(view.form.GetDriver()->GetFormName(), u"Orders");
  module->Stop();
  module->Close();
  EXPECT_EQ(module->GetEngine(), nullptr);
}

TEST_F(FormModuleEditTest, AFormsLibraryThatIsRegisteredButCannotBeAddedIsReported) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view, u"Dim x\r\n");
  ASSERT_TRUE(module->Run());
  EXPECT_TRUE(ui_.shown().empty()) << "the stand-in's library loads";
  module->Stop();

  // The text box's class names a library that is not there.
  CLSID textBox{};
  ASSERT_EQ(pvClassIdFromText(u"Forms.TextBox.1", textBox), S_OK);
  // The class itself stays registered and only its library entry is changed, so the control still
  // works while its type library cannot be found.
  registry_->SetString(pvClassKey(textBox) + u"\\Typelib", u"", u"{7A000012-2222-4C2A-9E55-0A1B2C3D4E01}");
  // The first run took the form out of design mode, so it is put back and the second run starts
  // from the same state as the first.
  module->SetDesignMode(true);
  ASSERT_TRUE(module->Run());
  // The missing library is reported once and does not keep the script from running.
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"Microsoft Forms 2.0"), std::u16string::npos) << pvToUtf8(ui_.shown()[0].text);
  module->Stop();
}

TEST_F(FormModuleEditTest, TogglingTheCodeWithNothingSelectedShowsTheFormsOwnCode) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view);
  SLCommandState state;
  // The same state object serves every query in this test, so the later checks also show that the
  // handler clears the mark again and does not only set it.
  ASSERT_TRUE(module->OnUpdateCommand(kSLFormToggleCodeCommand, state));
  EXPECT_FALSE(state.checked);
  // No code view exists until now; this first toggle creates it in a frame of its own.
  ASSERT_TRUE(module->OnCommand(kSLFormToggleCodeCommand));
  ASSERT_TRUE(view.code);
  EXPECT_EQ(view.code->ShownObject(), u"UserForm");
  EXPECT_TRUE(view.codeFrame.visible);
  EXPECT_TRUE(view.codeViewState.enabled);
  EXPECT_FALSE(view.code->IsReadOnly());
  module->OnUpdateCommand(kSLFormToggleCodeCommand, state);
  EXPECT_TRUE(state.checked);
  SLOBJECTINFO driver;
  EXPECT_TRUE(view.code->LookupObject(u"FormDriver", driver)) << "the object list holds the form's objects";

  ASSERT_TRUE(module->OnCommand(kSLFormToggleCodeCommand));
  EXPECT_FALSE(view.codeFrame.visible);
  // Hiding the code refreshes the code document once; opening it did not.
  EXPECT_EQ(view.codeRefreshes, 1);
  module->OnUpdateCommand(kSLFormToggleCodeCommand, state);
  EXPECT_FALSE(state.checked);

  // With a control selected (the designer's double click), its code.
  view.form.GetForm()->Frame().Select(Control(view, u"TextBox1"));
  ASSERT_TRUE(module->OnCommand(kSLFormShowCodeCommand));
  EXPECT_EQ(view.code->ShownObject(), u"TextBox1");
  EXPECT_TRUE(view.codeFrame.visible);

  // A control added in the designer joins the code view's objects.
  view.form.GetForm()->Frame().Add(PVFmKind::TextBox);
  SLOBJECTINFO added;
  // The code view's object list is not live: the new control, named TextBox2 as the second of its
  // kind, appears only after the refresh.
  EXPECT_FALSE(view.code->LookupObject(u"TextBox2", added));
  module->RefreshCodeView(true);
  EXPECT_TRUE(view.code->LookupObject(u"TextBox2", added));

  // Edits in the code view reach the module's text.
  module->SyncText();
  EXPECT_NE(module->GetText().find(u"CommandButton1_Click"), std::u16string::npos);

  // A closed code frame leaves its place to the next one.
  const SLWindowPlacement moved{1, {30, 40, 700, 500}};
  // Set directly on the record, as if the user had moved the frame.
  view.codeFrame.placement = moved;
  // Called while the frame still has its placement, because the module has to read it before the
  // view is destroyed.
  module->OnCodeFrameClosing();
  view.code.reset();
  // The destroyed view reported its end from its destructor, and the module dropped its pointer in
  // response.
  EXPECT_EQ(module->GetCodeView(), nullptr);
  ASSERT_TRUE(module->OnCommand(kSLFormShowCodeCommand));
  ASSERT_TRUE(view.code);
  // CreateCodeFrame resets the frame record, so this placement can only have come from the module.
  EXPECT_EQ(view.codeFrame.placement, moved);
  module->Close();
  EXPECT_FALSE(view.code) << "the code frame goes with the module";
  EXPECT_EQ(module->GetCodeView(), nullptr);
}

TEST_F(FormModuleEditTest, TheObjectsCommandStopsTheScriptAndRunsItWhenAsked) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view, u"Dim x\r\n");
  ASSERT_TRUE(module->Run());
  SLCommandState state;
  module->OnUpdateCommand(kSLFormObjectsCommand, state);
  EXPECT_FALSE(state.enabled) << "only while the form is designed";
  // Design mode is switched on directly on the control window, without stopping the module first.
  // The command becomes available, and the next step shows that it stops the script itself.
  view.form.ControlWindow().SetDesignMode(true);
  module->OnUpdateCommand(kSLFormObjectsCommand, state);
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(module->OnCommand(kSLFormObjectsCommand));
  EXPECT_EQ(view.objectDialogs, 1);
  EXPECT_FALSE(module->IsRunning());
  // The first dialog did not ask for a run, so the script stayed stopped. This one does, and the
  // same command starts it again.
  view.objectsDialogRuns = true;
  ASSERT_TRUE(module->OnCommand(kSLFormObjectsCommand));
  EXPECT_TRUE(module->IsRunning());
  module->Stop();
}

TEST_F(FormModuleEditTest, InOneFrameTheToggleSwapsTheViewsAndEachKeepsItsPlacement) {
  // With a single frame, designFrame carries the placement of whichever view is in front, so every
  // placement check below reads that record.
  FakeDesignView view(false);
  const SLWindowPlacement designed{1, {10, 10, 400, 300}};
  const SLWindowPlacement coding{1, {50, 60, 900, 700}};
  view.designFrame.placement = designed;
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view);
  EXPECT_TRUE(module->IsSharedFrame());
  EXPECT_TRUE(module->IsSingleFrame());

  ASSERT_TRUE(module->OnCommand(kSLFormToggleCodeCommand));
  ASSERT_TRUE(view.code);
  // The visible view takes the first pane and the other moves to the second, hidden and disabled.
  EXPECT_EQ(view.codeViewState.paneId, kSLPaneFirst);
  EXPECT_EQ(view.designViewState.paneId, kSLPaneSecond);
  EXPECT_TRUE(view.codeViewState.shown && view.codeViewState.enabled);
  EXPECT_FALSE(view.designViewState.shown || view.designViewState.enabled);
  EXPECT_EQ(view.active, SLFormView::kCode);
  EXPECT_EQ(view.designFrame.placement, designed) << "the code starts where the form was";

  view.designFrame.placement = coding;  // the author moves the frame while coding
  ASSERT_TRUE(module->OnCommand(kSLFormToggleCodeCommand));
  EXPECT_EQ(view.designViewState.paneId, kSLPaneFirst);
  EXPECT_EQ(view.codeViewState.paneId, kSLPaneSecond);
  EXPECT_TRUE(view.designViewState.shown && !view.codeViewState.shown);
  EXPECT_EQ(view.active, SLFormView::kDesign);
  // The frame stood at the coding placement a moment ago. The toggle stored that for the code and
  // brought back the form's own.
  EXPECT_EQ(view.designFrame.placement, designed);
  EXPECT_TRUE(view.designFrame.visible) << "one frame: it stays";

  ASSERT_TRUE(module->OnCommand(kSLFormToggleCodeCommand));
  // The code view returns to where the author left it, while the form's placement is kept in the
  // module for the next swap.
  EXPECT_EQ(view.designFrame.placement, coding);
  EXPECT_EQ(module->DesignPlacement(), designed);
  module->Close();
}

TEST_F(FormModuleEditTest, ATestRunLeavesTheDesignedFormAsItWas) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view);
  // The whole saved image is compared after the run, so a change to any saved property of the
  // designed form would show, not just those checked by name.
  const std::vector<std::uint8_t> designed = view.form.GetForm()->SaveState();
  bool ran = false;
  // The test run creates its own dialog, so the steps are planted through the hook. Capturing
  // locals by reference works because the command returns only after the modal loop has ended.
  FakeFormDlg::onNewDialog = [&](FakeFormDlg& dialog) {
    dialog.duringModalLoop = [&] {
      EXPECT_FALSE(view.designFrame.visible) << "the designer is hidden meanwhile";
      PVFmFrame& copy = dialog.GetForm()->Frame();
      // The copy has been through the start handler before its modal loop begins.
      EXPECT_EQ(copy.Find(u"TextBox1")->Text(), u"changed");
      copy.Find(u"CommandButton1")->FireEvent(kPVFmEventClick);
      // A change made only to the copy; if the copy shared its controls with the design, the saved
      // images would differ.
      copy.Find(u"TextBox1")->SetWidth(3);
      ran = true;
      dialog.EndModalLoop(1);
    };
  };
  SLCommandState state;
  ASSERT_TRUE(module->OnUpdateCommand(kSLFormTestRunCommand, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(module->OnCommand(kSLFormTestRunCommand));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(view.designFrame.visible);
  EXPECT_TRUE(view.form.IsDesignMode());
  EXPECT_FALSE(module->IsRunning());
  EXPECT_EQ(view.form.GetForm()->SaveState(), designed);
  // The start handler moved the copy's text box to 200, and the designed one is still at 10.
  EXPECT_EQ(Control(view, u"TextBox1")->Left(), 10);
  EXPECT_TRUE(errors_.empty()) << pvToUtf8(errors_.front());

  // While the form runs there is nothing to test-run.
  ASSERT_TRUE(module->Run());
  module->OnUpdateCommand(kSLFormTestRunCommand, state);
  EXPECT_FALSE(state.enabled);
  module->Stop();
}

TEST_F(FormModuleEditTest, AScriptStoppedAtAnErrorReturnsToDesignAndShowsTheErrorLine) {
  FakeDesignView view(true);
  const std::unique_ptr<CSLFormModuleEdit> module = Edit(view, kStoppingScript);
  ASSERT_TRUE(module->Run());
  ASSERT_FALSE(view.form.IsDesignMode());
  const PVComPtr<PVFmControl> button = PVComPtr<PVFmControl>::Share(Control(view, u"CommandButton1"));
  button->FireEvent(kPVFmEventClick);
  // The click raised one error, and the runner's answer ended the script. Everything checked below
  // follows from that, without a call to Stop.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(module->StoppedAtError());
  EXPECT_TRUE(view.form.IsDesignMode());
  ASSERT_TRUE(view.code);
  EXPECT_TRUE(view.codeFrame.visible);
  EXPECT_EQ(view.code->DisplayMode(), CSLScriptViewBase::kModuleMode);
  EXPECT_FALSE(view.code->IsReadOnly()) << "the ended script's error can be mended at once";
  // Looks at the text of the caret's line, so the check depends on the caret being on the failing
  // statement and not only on the code being shown.
  EXPECT_NE(view.CaretLineText().find(u"count / 0"), std::u16string::npos) << pvToUtf8(view.CaretLineText());
  module->Close();
}

TEST_F(FormModuleEditTest, AModuleThatDeletesItselfGoesWithItsDesignView) {
  FakeDesignView view(true);
  // The test gives up ownership because the module deletes itself when the view goes; a unique_ptr
  // would delete it a second time. The pointer must not be used after OnDesignViewGone.
  CSLFormModuleEdit* module = Edit(view).release();
  module->SetDeletesItself(true);
  module->OnDesignViewGone();  // the leak check would find it otherwise
}

}  // namespace
