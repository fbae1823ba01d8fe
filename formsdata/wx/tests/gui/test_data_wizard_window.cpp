// The selection wizard's three pages on the screen over the SQLite data
// source: each shown and kept as a screenshot, Next through to Finish with
// the sample of the chosen table.
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "formsdata/wx/pvwxdatawizard.h"
#include "platform/guitest/pvguitest.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>
#include <wx/wizard.h>

// The SQLite ODBC driver's allocations (suppressed by the test main) are
// only recognised on stacks of the slow unwinder: the driver keeps no frame
// pointers.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace {

std::vector<std::string> gShots;
int gHeaderPictures = 0;

void press(wxWizard& sheet, int id) {
  wxWindow* button = sheet.FindWindow(id);
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// Each page shown with its header picture, kept as a screenshot.
void shoot(wxWizard& sheet, const std::string& name) {
  for (wxWindow* child : sheet.GetCurrentPage()->GetChildren()) {
    auto* picture = dynamic_cast<wxStaticBitmap*>(child);
    if (picture && picture->GetBitmap().IsOk() && picture->IsShownOnScreen()) ++gHeaderPictures;
  }
  sheet.Refresh();
  sheet.Update();
  pvguitest::PumpEvents();
  pvguitest::WaitUntilShownWindowsPainted();
  gShots.push_back(pvguitest::SaveScreenshot(sheet, name));
}

// Page by page: screenshot, then Next; Finish on the last.
void walk(wxWizard& sheet) {
  EXPECT_TRUE(sheet.GetBitmap().IsOk()) << "the watermark beside the pages";
  shoot(sheet, "data_wizard_1_source");
  press(sheet, wxID_FORWARD);
  sheet.CallAfter([&sheet] {
    shoot(sheet, "data_wizard_2_table");
    press(sheet, wxID_FORWARD);
    sheet.CallAfter([&sheet] {
      shoot(sheet, "data_wizard_3_sample");
      wxListCtrl* list = nullptr;
      for (wxWindow* page = sheet.GetCurrentPage(); page && !list; page = nullptr)
        for (wxWindow* child : page->GetChildren())
          if ((list = dynamic_cast<wxListCtrl*>(child))) break;
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->GetColumnCount(), 2);
      EXPECT_EQ(list->GetItemCount(), 2);
      EXPECT_EQ(list->GetItemText(0, 1), "a&amp;b");
      press(sheet, wxID_FORWARD);
    });
  });
}

TEST(DataWizardWindow, ThreePagesShownThroughToFinish) {
  pvLoadDefaultResourceCatalog();
  odbctest::SqliteDsn dsn;
  if (!dsn.Make("CREATE TABLE people (id INTEGER, name TEXT);\nINSERT INTO people VALUES (1, 'a&b');\n"
                "INSERT INTO people VALUES (2, 'Bo');\n"))
    GTEST_SKIP() << "the SQLite ODBC driver or sqlite3 is not installed";
  PVDataWizardModel model({u"tcdsn", u"", u"", u"", u"people", u""});
  EXPECT_EQ(pvRunWxDataWizardSheet(model, nullptr, walk), PVWizardEnd::kFinish);
  EXPECT_EQ(model.Working().tableName, u"people");
  EXPECT_EQ(model.Working().driverDescription, u"TCSQLite3");
  ASSERT_EQ(gShots.size(), 3u);
  EXPECT_EQ(gHeaderPictures, 3) << "every page's header has its picture";
  for (const std::string& shot : gShots) EXPECT_FALSE(shot.empty());
}

}  // namespace
