// The product's forms: FormFuncs.CreateFormDlg by the file's extension, a
// form's script with the editor's global objects, errors naming the form,
// and the code view's frame left to a closing workspace.
#include "cmdbars/pvcmdbarmgr.h"
#include "formsdata/fakes/pvfakeqftforms.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengineerrordlg.h"
#include "script/forms/slformdriver.h"
#include "script/forms/tests/fakedesignview.h"
#include "script/host/forms/pvformdlg.h"
#include "script/host/forms/pvformfuncs.h"
#include "script/host/forms/pvformsscripthost.h"
#include "script/module/slengineclass.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using ProductFormDlg = PVFormDlgOn<FakeFormDlg>;

// The log lines come in a fixed order that the globals test compares whole. The last one calls
// IsObjectSet without FormFuncs in front, so it appears only if the members of FormFuncs can be
// called unqualified.
constexpr char16_t kSeesTheGlobals[] =
    u"Sub FormDriver_OnInitialize()\r\n"
    u"  Application.Log \"application\"\r\n"
    u"  ActiveDocument.Log \"document\"\r\n"
    u"  If FormFuncs.IsObjectSet(FormDriver) Then Application.Log \"driver\"\r\n"
    u"  If IsObjectSet(TextBox1) Then Application.Log \"FormFuncs as global members\"\r\n"
    u"End Sub\r\n";

// The division parses and fails when the handler runs, so the error arises while the form starts
// and not in a syntax check.
constexpr char16_t kFailsAtStart[] =
    u"Sub FormDriver_OnInitialize()\r\n"
    u"  Dim n\r\n"
    u"  n = 1 / 0\r\n"
    u"End Sub\r\n";

class ProductFormsTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    pvSetUserInterface(&ui_);
    // Answers kEnd in place of a user and keeps the message, so a script error lands in errors_
    // and no test waits on a dialog.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      errors_.push_back(pvToUtf8(dialog.GetMessage()));
      return CSLEngineErrorDlg::kEnd;
    });
    dir_ = std::filesystem::path(::testing::TempDir()) / "productforms129";
    std::filesystem::create_directories(dir_);
    pvSetFormFileFolders({dir_});
    // Both objects log into the same vector, which keeps the order of calls across them.
    pvAddLogMember(application_, lines_);
    pvAddLogMember(document_, lines_);
    host_ = std::make_unique<PVFormsScriptHost>();
    host_->AddGlobalObject(u"Application", &application_);
    host_->AddGlobalObject(u"ActiveDocument", &document_);
    ASSERT_TRUE(host_->LoadLanguage(u"vbscript"));
    // The maker returns a bare pointer that the fixture does not keep; a test gets the dialog back
    // from its driver through DialogOf.
    pvSetFormDlgMaker([](PVScriptHost* host) -> CSLFormDlg* { return new ProductFormDlg(host); });
  }
  void TearDown() override {
    pvSetFormDlgMaker(nullptr);
    // A test's command bars are a local of its body and already gone here, so the pointer is
    // cleared before the host is destroyed.
    pvSetFormsCommandBars(nullptr);
    host_.reset();
    pvSetFormFileFolders({});
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    pvRevokeFormsClasses();
    PVScriptEngineTest::TearDown();
  }

  // A form file named as given with a text box and the script, its form named OrderForm.
  std::filesystem::path FormFile(const char* name, std::u16string_view script) {
    // Makes the file the way a designer would: a module takes the script as its general
    // declarations, attaches to a form window in design mode, gains one text box and is written to
    // an archive.
    FakeFormDlg designer;
    designer.CreateDialogWindow();
    CSLFormModule module(&kSLVBScriptEngineClass);
    module.GetScriptText().SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"",
                                        script, u"");
    module.SetFormName(u"OrderForm");
    EXPECT_TRUE(module.AttachFormWindow(&designer));
    designer.ControlWindow().SetDesignMode(true);
    // The scripts know this control as TextBox1.
    designer.GetForm()->Frame().Add(PVFmKind::TextBox);
    CSLArchiveWriter writer;
    module.SerializeForm(writer);
    // The window is let go after the form has been written, and before the module and the
    // designer, both locals, are destroyed.
    module.DetachFormWindow();
    const std::filesystem::path path = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned. Binary mode keeps the archive's bytes from newline translation.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(writer.Bytes().data()), std::streamsize(writer.Bytes().size()));
    return path;
  }
  // The dialog behind a FormDriver that CreateFormDlg answered, deleted (its window never goes here).
  static std::unique_ptr<ProductFormDlg> DialogOf(IDispatch* driver) {
    // The static_cast needs a non-null driver that really is a CSLFormWndDriver. The dynamic_cast
    // gives null for a window of another class, so callers can test the result.
    auto* window = static_cast<CSLFormWndDriver*>(driver)->GetFormWnd();
    return std::unique_ptr<ProductFormDlg>(dynamic_cast<ProductFormDlg*>(window));
  }

  PVHeadlessUserInterface ui_{false};
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
  PVFakeDispatch application_;
  PVFakeDispatch document_;
  std::filesystem::path dir_;
  std::unique_ptr<PVFormsScriptHost> host_;
};

TEST_F(ProductFormsTest, CreateFormDlgChoosesTheProgramsDialogTheRuntimeOrNothingByTheExtension) {
  // The upper-case extension must lead to the same dialog as the lower-case .hhf of the other
  // tests.
  const std::u16string path = pvFromUtf8(FormFile("X.HHF", u"Dim x\r\n").string());
  PVFormFuncs& funcs = host_->FormFuncs();
  IDispatch* driver = funcs.CreateFormDlg(path);
  ASSERT_NE(driver, nullptr);
  {
    const std::unique_ptr<ProductFormDlg> dialog = DialogOf(driver);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->shown);
    EXPECT_TRUE(dialog->DeletesItself());
    EXPECT_EQ(dialog->GetScriptHost(), host_.get());
    auto* module = dynamic_cast<PVHHFormsModule*>(dialog->GetModule());
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->IsRunning());
    EXPECT_EQ(module->GetFormName(), u"OrderForm");
    EXPECT_NE(module->GetProductEngine(), nullptr);
    // The script is stopped first, then the caller's reference to the driver is given back; the
    // dialog itself goes at the end of this block.
    module->Stop();
    driver->Release();
  }
  EXPECT_EQ(funcs.CreateFormDlg(pvFromUtf8((dir_ / "missing.hhf").string())), nullptr);
  // X.HHF exists in this folder, so null here also shows that a missing extension is not filled
  // in.
  EXPECT_EQ(funcs.CreateFormDlg(pvFromUtf8((dir_ / "X").string())), nullptr) << "no extension";
  EXPECT_EQ(host_->StartForm(u"/forms/order.qft"), nullptr) << "no forms runtime";

  // The same StartForm call returned null just above and succeeds once these fake classes exist,
  // so they must be created after that check.
  PVFakeQFTClasses runtime;
  const PVComPtr<IDispatch> started(host_->StartForm(u"/forms/order.qft"));
  EXPECT_TRUE(started);
  ASSERT_EQ(runtime.forms.size(), 1u);
  EXPECT_EQ(runtime.forms[0]->calls, std::vector<std::string>{"StartForm /forms/order.qft 0"});
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ProductFormsTest, AFormsScriptSeesTheEditorsObjectsFormFuncsAndItsFormDriver) {
  IDispatch* driver = host_->StartForm(pvFromUtf8(FormFile("globals.hhf", kSeesTheGlobals).string()));
  ASSERT_NE(driver, nullptr);
  const std::unique_ptr<ProductFormDlg> dialog = DialogOf(driver);
  // The handler has run by the time StartForm returns, so the log is already complete.
  EXPECT_EQ(lines_, (std::vector<std::string>{"application", "document", "driver", "FormFuncs as global members"}));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  dialog->GetModule()->Stop();
  driver->Release();
}

TEST_F(ProductFormsTest, AScriptErrorInAFormNamesTheForm) {
  IDispatch* driver = host_->StartForm(pvFromUtf8(FormFile("failing.hhf", kFailsAtStart).string()));
  // A form whose script fails at start may give no driver. The test accepts either result, but
  // DialogOf must not be handed null.
  const std::unique_ptr<ProductFormDlg> dialog = driver ? DialogOf(driver) : nullptr;
  ASSERT_EQ(errors_.size(), 1u);
  // OrderForm is the name stored in the form; the file is called failing.hhf, so a message built
  // from the path would not match.
  EXPECT_NE(errors_[0].find("OrderForm"), std::string::npos) << errors_[0];
  errors_.clear();
  if (driver) driver->Release();
}

TEST_F(ProductFormsTest, AsAHostsModuleWithoutAFormItIsNamedAfterItselfAndRunsTextLikeAMacro) {
  PVHHFormsModule module(&kPVScriptEngineClass, host_.get());
  module.SetName(u"Orders");
  ASSERT_TRUE(module.Initialize(nullptr));
  // With no form attached, the form name falls back to the module's own name, which the error
  // message below must carry too.
  EXPECT_EQ(module.GetFormName(), u"Orders");
  EXPECT_NE(module.GetEngine()->FindNamedItem(u"Application"), nullptr);
  EXPECT_NE(module.GetEngine()->FindNamedItem(u"FormFuncs"), nullptr);
  module.SetText(u"Application.Log \"ran\"");
  // The text comes back with a line break in front of what SetText was given.
  EXPECT_EQ(module.GetText().substr(0, 2), u"\r\n");
  EXPECT_TRUE(module.Run());
  EXPECT_EQ(lines_, std::vector<std::string>{"ran"});
  // An If without a condition cannot be parsed, so the check fails and reports one error through
  // the runner, without running anything.
  EXPECT_FALSE(module.CheckSyntax(u"If Then"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Orders"), std::string::npos) << errors_[0];
  errors_.clear();
  module.Close();
}

TEST_F(ProductFormsTest, WhileTheWorkspaceClosesTheCodeFrameIsLeftToIt) {
  PVCmdBarMgr bars;
  pvSetFormsCommandBars(&bars);
  // The view and the module are made anew in each turn, so the second case does not inherit the
  // first one's frame.
  for (const bool closing : {true, false}) {
    FakeDesignView view(true);
    PVHHFormsModule module(&kPVScriptEngineClass, host_.get());
    module.SetDesignView(&view);
    ASSERT_TRUE(module.AttachFormWindow(&view.form));
    view.form.ControlWindow().SetDesignMode(true);
    ASSERT_TRUE(module.OnCommand(kSLFormToggleCodeCommand));
    ASSERT_TRUE(view.code);
    // The flag is raised just around Close, which reads the state of the workspace through the
    // bars set above.
    bars.SetWorkspaceClosing(closing);
    module.Close();
    bars.SetWorkspaceClosing(false);
    EXPECT_EQ(module.GetEngine(), nullptr);
    // With closing true the frame must outlive Close; with false the module must have removed it.
    // The engine is gone in both cases.
    EXPECT_EQ(view.code != nullptr, closing) << closing;
    // Deletes the frame that the closing case left behind; in the other case the pointer is
    // already null and this does nothing.
    view.code.reset();
  }
}

}  // namespace
