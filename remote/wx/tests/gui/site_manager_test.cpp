/*
 * Opens the site manager's sheet and its mapping dialog over a temporary profile and checks
 * fields, enabled states and what Apply stores. The fixture adds two sites and one URL mapping,
 * saves them and then drops the data in memory, so the windows start from what was saved. The
 * tests create each dialog on the heap, reach controls by id, send button events to their
 * handlers, and finish with Destroy and a pump of the event loop.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/tests/site_profile_fixture.h"
#include "remote/sites/urlmap/pvurlmap.h"
#include "remote/wx/sitemanager/pvurlmaplist.h"
#include "remote/wx/sitemanager/pvwxsitesheet.h"
#include "remote/wx/sitemanager/pvwxurlmappage.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

// The site manager's windows over a profile of their own.

namespace {

class SiteManagerWindowTest : public SiteProfileTest {
protected:
  SiteManagerWindowTest() {
    pvSetSitePasswordStore(&passwords_);
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    PVSite& site = AddSite(u"Example", u"ftp-secret", u"wall-secret", u"web-secret");
    site.Values().remoteDir = u"public_html";
    AddSite(u"Second", u"pw", {}, {});
    // Makes Example the current site, which the sheet is expected to open with.
    pvSetCurrentSite(u"Example", false);
    PVSiteLookup entry;
    entry.SetSiteName(u"Example");
    entry.FindHttpSite(u"http://www.example.org/", false);
    // [None] fills the FTP side of a mapping that has none; it comes back as the text of that
    // column.
    entry.FindFtpSite(u"[None]", false);
    entry.SetLocalDir(u"/home/author/www");
    pvAddUrlMapEntry(entry);
    pvSaveSiteNames();
    EXPECT_TRUE(pvSaveSites());
    pvSaveUrlMap();
    // Comes after the three saves; forgetting earlier would lose what has not been written yet.
    pvForgetSiteData();
  }

  template <typename T>
  static T& Find(wxWindow& in, int id) {
    // The dynamic cast also catches a control of another type under the expected id.
    auto* window = dynamic_cast<T*>(in.FindWindow(id));
    EXPECT_NE(window, nullptr) << id;
    return *window;
  }

  MemoryPasswordStore passwords_;
};

TEST_F(SiteManagerWindowTest, TheFivePagesShowTheSiteWithPasswordsMasked) {
  int helpTopic = 0;
  // The callback refers to a local variable, so the dialog has to be gone before the test returns.
  auto* dialog = new SiteTableDlog(nullptr, false, [&](int topic) { helpTopic = topic; });
  dialog->Show();
  wxNotebook& pages = *dialog->Notebook();
  ASSERT_EQ(pages.GetPageCount(), 5u);
  EXPECT_EQ(Find<wxComboBox>(*dialog, PVSiteListPanel::kSites).GetValue(), "Example");
  const char* names[] = {"site-manager-ftp", "site-manager-firewall", "site-manager-http", "site-manager-url-map",
                         "site-manager-filters"};
  // Topics follow the page order: page 0 asks for 152, page 1 for 153, up to 156 for page 4.
  const int topics[] = {152, 153, 154, 155, 156};
  for (std::size_t i = 0; i < 5; ++i) {
    pages.SetSelection(i);
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
    pvguitest::PumpEvents();
    pvguitest::SaveScreenshot(*dialog, names[i]);
    wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
    dialog->FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(help);
    EXPECT_EQ(helpTopic, topics[i]);
  }
  for (std::size_t page : {0u, 1u, 2u}) {
    // Three pages use the same id, so the search starts at the page; from the dialog it would stop
    // at the first match.
    auto& password = Find<wxTextCtrl>(*pages.GetPage(page), 1015);
    EXPECT_TRUE(password.HasFlag(wxTE_PASSWORD)) << page;
  }
  // The password style hides the text on screen only; GetValue still returns it.
  EXPECT_EQ(Find<wxTextCtrl>(*pages.GetPage(0), PVSiteFtpPage::kPassword).GetValue(), "ftp-secret");
  // Asked twice, here of the window and next of the page's own Controls(), so that the two cannot
  // differ unnoticed.
  EXPECT_TRUE(pages.GetPage(2)->FindWindow(PVSiteHttpPage::kFirstMode + 2)->IsEnabled());
  EXPECT_TRUE(dialog->Sheet().HttpPage().Controls().Enabled(PVSiteHttpPage::kFirstMode + 2));
  auto& rows = static_cast<PVWxUrlMapPage*>(pages.GetPage(3))->Rows();
  ASSERT_EQ(rows.GetItemCount(), 1);
  EXPECT_EQ(rows.GetItemText(0, 1), "[None]");
  // Filling the pages and turning through them must not count as an edit.
  EXPECT_FALSE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
  dialog->Destroy();
  pvguitest::PumpEvents();
}

TEST_F(SiteManagerWindowTest, TypingIntoTheFieldsMarksTheSheetAndApplyStoresIt) {
  auto* dialog = new SiteTableDlog(nullptr, false, {});
  dialog->Show();
  wxWindow& ftp = *dialog->Notebook()->GetPage(0);
  auto& host = Find<wxTextCtrl>(ftp, PVSiteFtpPage::kHost);
  host.SetValue("ftp.changed.example");  // sends the text event as typing does
  EXPECT_TRUE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
  auto& user = Find<wxTextCtrl>(ftp, PVSiteFtpPage::kUser);
  // User and password are both emptied; Apply is expected to turn this into an anonymous login and
  // to tick its box.
  user.SetValue("");
  Find<wxTextCtrl>(ftp, PVSiteFtpPage::kPassword).SetValue("");
  wxCommandEvent apply(wxEVT_BUTTON, wxID_APPLY);
  dialog->FindWindow(wxID_APPLY)->GetEventHandler()->ProcessEvent(apply);
  EXPECT_EQ(user.GetValue(), "anonymous");
  EXPECT_TRUE(Find<wxCheckBox>(ftp, PVSiteFtpPage::kAnonymous).GetValue());
  dialog->Destroy();
  pvguitest::PumpEvents();
  RoundTrip();
  EXPECT_EQ(pvFindSite(u"Example")->Values().host, u"ftp.changed.example");
  // The seeded password must not be readable among the stored bytes.
  EXPECT_EQ(FileBytes().find("ftp-secret"), std::string::npos);
}

TEST_F(SiteManagerWindowTest, TheMappingDialogEnablesThePartsThatAreOn) {
  PVUrlMapEntryForm form(pvUrlMapEntryLabel(u"public_html"));
  // The second value switches the FTP part off, so its field is disabled, while the folder in the
  // third leaves Browse enabled.
  form.ShowRow({u"http://www.example.org/", u"[None]", u"/home/author/www/"});
  auto* dialog = new PVUrlMapEntryDlg(nullptr, form);
  dialog->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  pvguitest::SaveScreenshot(*dialog, "site-manager-mapping-dialog");
  EXPECT_FALSE(dialog->FindWindow(PVUrlMapEntryForm::kFtp)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(PVUrlMapEntryForm::kBrowse)->IsEnabled());
  // The folder was passed as public_html; the label adds the leading slash.
  EXPECT_EQ(dialog->FindWindow(PVUrlMapEntryForm::kLabel)->GetLabel(), "\"/public_html\"):");
  dialog->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
