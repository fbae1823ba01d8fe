// The product's form dialog on the toolkit: the forms script host opens a
// ".hhf" file in it with the product's forms module, its script runs, and
// a modal run that the script ends leaves the window hidden.
#include "script/host/wx/pvwxformdlg.h"

#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/guitest/pvguitest.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/ui/pvmessageboxes.h"
#include "script/forms/slformdriver.h"
#include "script/forms/wx/slwxformdlg.h"
#include "script/host/forms/pvformdlg.h"
#include "script/host/forms/pvformsscripthost.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <filesystem>

namespace {

using WxProductFormDlg = PVFormDlgOn<CSLWxFormDlg>;

// Looks at direct children only, in the order wxWidgets lists them, and returns the first visible
// one whose dynamic type is T. A hidden match is passed over, and null means there is none.
template <class T>
T* shownChild(wxWindow& parent) {
  for (wxWindow* child : parent.GetChildren())
    if (auto* found = dynamic_cast<T*>(child); found && found->IsShown()) return found;
  return nullptr;
}

TEST(ProductFormDialog, TheHostOpensTheFormInTheProductsDialogAndAModalEndHidesIt) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "productformdialog";
  std::filesystem::create_directories(dir);
  PVRegistry registry((dir / "registry.dat").string());
  // The global class registry points at a local of this test, so the pointer is cleared again at
  // the end, before the local is destroyed.
  pvSetClassRegistry(&registry);
  ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
  ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
  pvMessageBoxMode().quiet = true;
  pvSetFormFileFolders({std::filesystem::path(qnbuild::TESTDATA) / "forms"});
  pvUseWxProductFormDialogs();
  {
    // The inner block ends the host and the driver reference before the form and engine classes
    // are revoked below.
    PVFormsScriptHost host;
    ASSERT_TRUE(host.LoadLanguage(u"vbscript"));
    const std::string path = std::string(qnbuild::TESTDATA) + "/forms/buttonform.hhf";
    // The path is widened one char at a time, which keeps it intact as long as it is plain ASCII.
    const PVComPtr<IDispatch> driver(host.StartForm(std::u16string(path.begin(), path.end())));
    ASSERT_TRUE(driver);
    auto& formDriver = *static_cast<CSLFormWndDriver*>(driver.Get());
    auto* dialog = dynamic_cast<WxProductFormDlg*>(formDriver.GetFormWnd());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetScriptHost(), &host);
    ASSERT_NE(dynamic_cast<PVHHFormsModule*>(dialog->GetModule()), nullptr);
    pvguitest::PumpEvents();
    wxDialog* window = dialog->Window();
    ASSERT_TRUE(window && window->IsShown());
    EXPECT_EQ(window->GetTitle(), "Button form");
    auto* button = shownChild<wxButton>(*dialog->Panel());
    auto* text = shownChild<wxTextCtrl>(*dialog->Panel());
    ASSERT_TRUE(button && text);
    // ProcessEvent runs the handlers before it returns, so the text box can be checked on the next
    // line without pumping events.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(text->GetValue(), "Hello from the button");
    pvguitest::SaveScreenshot(*window, "product_form_dialog");

    // The timer has to be started before DoModal, which blocks; it fires inside the modal loop and
    // ends it with 5, the value DoModal then returns. It lives on the heap and is scheduled for
    // destruction because its own handler is still running when it is done with.
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, &formDriver](wxTimerEvent&) {
      formDriver.EndModal(5);
      timer->Stop();
      wxTheApp->ScheduleForDestruction(timer);
    });
    timer->StartOnce(50);
    EXPECT_EQ(formDriver.DoModal(), 5);
    EXPECT_FALSE(window->IsShown()) << "the product's dialog hides when its modal run ends";
    window->Close();
    pvguitest::PumpEvents();
  }
  pvSetFormDlgMaker(nullptr);
  slSetFormDlgFactory(nullptr);
  pvSetFormFileFolders({});
  pvRevokeFormsClasses();
  pvRevokeScriptEngines();
  pvSetClassRegistry(nullptr);
}

}  // namespace
