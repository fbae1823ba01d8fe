// Form dialogs on the toolkit: FormFuncs opens a form file with a text box
// and a button, the button's script fills the text box, the modal run
// answers what ended it, and a fixed position holds.
#include "script/forms/wx/slwxformdlg.h"

#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvclassobjects.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/guitest/pvguitest.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/ui/pvmessageboxes.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformfuncs.h"
#include "script/forms/slformmodule.h"
#include "script/forms/wx/slwxformpanel.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <filesystem>

namespace {

// Gives each test its own class registry, form classes and FormFuncs object, all set up through
// process-wide calls that TearDown has to undo.
class FormDialog : public ::testing::Test {
protected:
  void SetUp() override {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "formdialog";
    std::filesystem::create_directories(dir);
    // Kept in a file under the test's temporary folder, and made current before the script engines
    // and form classes are registered.
    registry_ = std::make_unique<PVRegistry>((dir / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    // Quiet mode is set for the run, as nobody is there to answer a message box.
    pvMessageBoxMode().quiet = true;
    pvSetFormFileFolders({std::filesystem::path(qnbuild::TESTDATA) / "forms"});
    slUseWxFormDialogs();
    funcs_ = new CSLFormFuncs();
    funcs_->AddRef();
  }
  void TearDown() override {
    funcs_->Release();
    // Lets pending events run while the form classes and script engines are still registered.
    pvguitest::PumpEvents();
    slSetFormDlgFactory(nullptr);
    pvSetFormFileFolders({});
    pvRevokeFormsClasses();
    pvRevokeScriptEngines();
    // registry_ is freed with the fixture after this, so the global pointer to it is cleared
    // first.
    pvSetClassRegistry(nullptr);
  }

  // The fixture opened by FormFuncs: its driver (a reference of the caller's) and its dialog.
  CSLWxFormDlg* Open(PVComPtr<IDispatch>& driver) {
    const std::string path = std::string(qnbuild::TESTDATA) + "/forms/buttonform.hhf";
    // Widens the path byte by byte, which is right for plain ASCII paths.
    driver = PVComPtr<IDispatch>(funcs_->CreateFormDlg(std::u16string(path.begin(), path.end())));
    if (!driver) return nullptr;
    // Gives null if the driver's window is of another type, which the tests catch with their
    // ASSERT_NE.
    auto* dialog = dynamic_cast<CSLWxFormDlg*>(static_cast<CSLFormWndDriver*>(driver.Get())->GetFormWnd());
    pvguitest::PumpEvents();
    return dialog;
  }

  template <class T>
  static T* Child(wxWindow& parent) {
    // Looks at direct children, which is enough because the panel is the parent of all its
    // widgets. Hidden ones are passed over, since a rebuild leaves old widgets hidden until they
    // are deleted.
    for (wxWindow* child : parent.GetChildren())
      if (auto* found = dynamic_cast<T*>(child); found && found->IsShown()) return found;
    return nullptr;
  }

  // Runs the action from a timer while a modal loop (which sends no idle events) runs.
  static void Soon(std::function<void()> action) {
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, action](wxTimerEvent&) {
      action();
      timer->Stop();
      // The timer cannot be deleted inside its own handler, so it is left to the application.
      wxTheApp->ScheduleForDestruction(timer);
    });
    timer->StartOnce(50);
  }

  std::unique_ptr<PVRegistry> registry_;
  CSLFormFuncs* funcs_ = nullptr;
};

TEST_F(FormDialog, FormFuncsOpensTheFileAndTheButtonScriptFillsTheTextBox) {
  PVComPtr<IDispatch> driver;
  CSLWxFormDlg* dialog = Open(driver);
  ASSERT_NE(dialog, nullptr);
  wxDialog* window = dialog->Window();
  ASSERT_TRUE(window && window->IsShown());
  // The caption the script gave the form is the title.
  EXPECT_EQ(window->GetTitle(), "Button form");
  auto* button = Child<wxButton>(*dialog->Panel());
  auto* text = Child<wxTextCtrl>(*dialog->Panel());
  ASSERT_TRUE(button && text);
  EXPECT_EQ(button->GetLabel(), "Press");
  // The event is made by hand and processed before ProcessEvent returns, so the text box can be
  // checked right after it with no wait.
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(text->GetValue(), "Hello from the button");
  pvguitest::PumpEvents();
  const std::string shot = pvguitest::SaveScreenshot(*window, "form_dialog_button_clicked");
  EXPECT_FALSE(shot.empty());
  window->Close();
}

TEST_F(FormDialog, DoModalAnswersEndModalAndTheCloseBoxCancels) {
  PVComPtr<IDispatch> driver;
  CSLWxFormDlg* dialog = Open(driver);
  ASSERT_NE(dialog, nullptr);
  auto& formDriver = *static_cast<CSLFormWndDriver*>(driver.Get());
  // Has to be set up before DoModal, which does not return until something ends the modal run. The
  // 5 given to EndModal must come back as its result.
  Soon([&] { formDriver.EndModal(5); });
  EXPECT_EQ(formDriver.DoModal(), 5);

  PVComPtr<IDispatch> second;
  CSLWxFormDlg* closing = Open(second);
  ASSERT_NE(closing, nullptr);
  wxDialog* window = closing->Window();
  // Closes the window as its close box would, with no result given by a script.
  Soon([window] { window->Close(); });
  auto& closingDriver = *static_cast<CSLFormWndDriver*>(second.Get());
  EXPECT_EQ(closingDriver.DoModal(), kSLFormCancelResult);
  EXPECT_FALSE(closing->GetModule()->IsRunning());
  window->Close();
  dialog->Window()->Close();
}

TEST_F(FormDialog, FixedPositionKeepsTheWindowWhereItIs) {
  PVComPtr<IDispatch> driver;
  CSLWxFormDlg* dialog = Open(driver);
  ASSERT_NE(dialog, nullptr);
  wxDialog* window = dialog->Window();
  const wxPoint before = window->GetPosition();
  dialog->SetFixedPosition(true);
  // Tries to move by (40, 30), which must leave the position as it was. The same move is made
  // again below once the position is free, to show that it was the setting that held the window.
  window->Move(before.x + 40, before.y + 30);
  EXPECT_EQ(window->GetPosition(), before);
  dialog->SetFixedPosition(false);
  window->Move(before.x + 40, before.y + 30);
  EXPECT_EQ(window->GetPosition(), wxPoint(before.x + 40, before.y + 30));
  window->Close();
}

TEST_F(FormDialog, DesignSurfaceSelectsByClickAndMovesByDrag) {
  PVComPtr<IDispatch> driver;
  CSLWxFormDlg* dialog = Open(driver);
  ASSERT_NE(dialog, nullptr);
  // From here the panel draws the button itself and handles the mouse, so the events below go to
  // the panel and not to a button widget.
  dialog->ControlWindow().SetDesignMode(true);
  PVFmForm* form = dialog->GetForm();
  PVFmControl* button = form->Frame().Find(u"CommandButton1");
  ASSERT_TRUE(button);
  const double left = button->Left(), top = button->Top();
  auto mouse = [&](wxEventType type, int x, int y, bool down) {
    wxMouseEvent event(type);
    event.SetPosition({x, y});
    // OnMotion asks event.Dragging(), which needs a button held down; without this flag the motion
    // would be ignored.
    event.m_leftDown = down;
    dialog->Panel()->GetEventHandler()->ProcessEvent(event);
  };
  // A point 10 pixels inside the top left corner hits the button but keeps away from its sizing
  // corner, so the drag moves it.
  const int x = SLWxFormPanel::ToPixels(left) + 10, y = SLWxFormPanel::ToPixels(top) + 10;
  mouse(wxEVT_LEFT_DOWN, x, y, true);
  EXPECT_EQ(form->Frame().Selected(), std::vector<PVFmControl*>{button});
  // 8 by 4 pixels at 3/4 point each make the 6 and 3 points expected below.
  mouse(wxEVT_MOTION, x + 8, y + 4, true);
  mouse(wxEVT_LEFT_UP, x + 8, y + 4, false);
  EXPECT_EQ(button->Left(), left + 6);
  EXPECT_EQ(button->Top(), top + 3);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog->Window(), "form_dialog_design").empty());
  // Running again shows the control where it is designed now.
  dialog->ControlWindow().SetDesignMode(false);
  // The form and the control are fetched again, not through the earlier pointers, so the check
  // holds for whatever form is shown after the switch.
  EXPECT_EQ(dialog->GetForm()->Frame().Find(u"CommandButton1")->Left(), left + 6);
  dialog->Window()->Close();
}

}  // namespace
