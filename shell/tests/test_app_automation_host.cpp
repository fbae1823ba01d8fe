// The host the application lends the Application object while its
// automation objects live.
#include "automation/application/pvapplicationhost.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/tests/app_fakes.h"
#include "shell/views/pvviewmodes.h"

namespace {

using AppAutomationHost = AppTest;

TEST_F(AppAutomationHost, TheApplicationAnswersForItsDropsSwitchesAndValidationUntilTheExit) {
  ASSERT_TRUE(Start());
  PVApplicationHost& host = pvApplicationHost();
  app->GetDropState().files = {u"/in/a.xml"};
  EXPECT_TRUE(host.GetDropFiles().empty());  // no drop runs
  app->GetDropState().inProgress = true;
  EXPECT_EQ(host.GetDropFiles(), (std::vector<std::u16string>{u"/in/a.xml"}));

  const PVViewFlags flags = gViewFlags;
  host.HideMiniContext();
  host.HideStructureView();
  EXPECT_FALSE(gViewFlags.miniContextAllowed);
  EXPECT_FALSE(gViewFlags.structureViewAllowed);
  gViewFlags = flags;

  pvValidationFlags() = PVValidationFlags{};
  host.MarkValidationFailed();
  host.StopValidation();
  EXPECT_FALSE(pvValidationFlags().valid);
  EXPECT_FALSE(pvValidationFlags().goOn);
  pvValidationFlags() = PVValidationFlags{};

  host.PostQuit();
  EXPECT_EQ(journal.back(), "close asked");
  ASSERT_TRUE(app->CloseMainFrame());
  app->ExitInstance();
  EXPECT_TRUE(pvApplicationHost().GetDropFiles().empty());
  app->GetDropState().inProgress = false;
}

}  // namespace
