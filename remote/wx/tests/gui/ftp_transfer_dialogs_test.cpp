/*
 * Runs the transfer dialog and the synchronisation dialogs against a test server and checks both
 * the files that arrive and what the controls show. Each test starts its own server, since the
 * upload needs a limited rate. Completions come through the event loop, so the tests wait for a
 * state of a control or for the finish callback before they look. Controls are found by their
 * numeric ids.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/session/pvftpfetch.h"
#include "remote/ftp/tests/ftp_session_fixture.h"
#include "remote/wx/pvwxftpsessions.h"
#include "remote/wx/pvwxftptransferdlg.h"
#include "remote/wx/pvwxsyncdialogs.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

// The FTP transfer and synchronisation dialogs against the FTP test server,
// their completions delivered through the event loop as in the program.

namespace {

namespace fs = std::filesystem;

class FtpDialogsTest : public FtpSessionTest {
protected:
  FtpDialogsTest() {
    pvInstallWxFtpSessions();
    // Screenshots show the controls' final states, not a transition.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
  }
  ~FtpDialogsTest() override { pvSetFtpWait(nullptr); }
};

TEST_F(FtpDialogsTest, TheTransferDialogShowsAnUploadAsItGoes) {
  StartServer({"--max-rate", std::to_string(8 * 1024 * 1024)});  // slow enough to look at
  // The size and the rate limit belong together: a smaller file or a faster server could finish
  // before the checks made in mid-upload.
  WriteBytes(folder_ + "/big.bin", std::string(20 * 1024 * 1024, 'u'));
  fs::create_directory(ServedPath("drop"));
  PVFtpSession& session = NewSession(u"passive");
  // -1 stands for not finished; the waits below take any value from 0 up as the end.
  int finished = -1;
  auto* dialog = new PVWxFtpTransferDlg(nullptr, session, [&](int code, const std::u16string&) { finished = code; });
  // The remote folder is given with its closing slash, as the tree's drop handler also passes it.
  dialog->StartUpload({pvFromUtf8(folder_ + "/big.bin")}, u"/drop/");
  auto* bar = static_cast<wxGauge*>(dialog->FindWindow(PVWxFtpProgressLines::kFileBar));
  // The wait also ends when the upload does, so one too quick to be seen fails at the next
  // assertion instead of at the time limit.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return bar->GetValue() > 0 || finished >= 0; }));
  ASSERT_EQ(finished, -1) << "the upload is still going";
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  pvguitest::SaveScreenshot(*dialog, "ftp-transfer-upload");
  const wxString detail = dialog->FindWindow(PVWxFtpProgressLines::kDetail)->GetLabel();
  EXPECT_TRUE(detail.StartsWith("Copied ")) << detail;
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return finished >= 0; }));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(fs::file_size(ServedPath("drop/big.bin")), 20u * 1024 * 1024);
  EXPECT_EQ(dialog->FindWindow(PVWxFtpProgressLines::kCounts)->GetLabel(), "0 of 1 files copied.");
  delete dialog;  // before the session it uses
}

TEST_F(FtpDialogsTest, ASynchronisationRunsInItsDialogAndThePlanShowsItsRows) {
  StartServer();
  const std::string local = folder_ + "/web";
  WriteBytes(local + "/index.htm", "<p/>");
  WriteBytes(local + "/pics/a.png", "png");
  fs::create_directory(ServedPath("site"));
  PVSyncOptions options;
  options.serverName = u"passive";
  options.remotePath = u"/site";
  options.localFolder = pvFromUtf8(local);
  // ShowModal has to return by itself here, as nobody is there to answer a confirmation.
  options.skipConfirmation = true;
  {
    // The block ends the dialog before the copied files are examined.
    PVWxSyncRunDlg run(nullptr, options);
    EXPECT_EQ(run.ShowModal(), PVSyncEngine::kFinished) << pvToUtf8(run.Log());
  }
  EXPECT_EQ(readFileBytes(ServedPath("site/pics/a.png")), "png");

  // This plan is only displayed and not run, so the remote files it names need not exist.
  PVSyncActions plan;
  plan.uploads = {pvFromUtf8(local + "/index.htm")};
  plan.downloads = {u"ftp://passive/site/new.htm"};
  plan.remoteDeletions = {u"ftp://passive/site/old.htm"};
  PVWxSyncConfirmDlg confirm(nullptr, plan, u"passive");
  confirm.Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(confirm));
  auto* list = static_cast<wxListCtrl*>(confirm.FindWindow(28273));
  ASSERT_EQ(list->GetItemCount(), 3);
  // The remote deletion heads the rows although it was put into the plan last, so the dialog
  // arranges them itself.
  EXPECT_EQ(list->GetItemText(0, 1), "Delete (Remote)");
  EXPECT_EQ(list->GetItemText(2, 2), pvToWx(pvFromUtf8(local)));
  pvguitest::SaveScreenshot(confirm, "ftp-sync-confirmation");
}

TEST_F(FtpDialogsTest, TheOptionsDialogAllowsTheOneWayOptionsOnlyOneWay) {
  StartServer();
  AddTestSite(u"mysite", [](PVSiteValues& values) { values.filters = {u"*.bak"}; });
  // Built by hand instead of from a listing: it starts as the site's server item and is turned
  // into a directory that keeps the server name.
  PVFtpItem folder(u"mysite", PVFtpItem::kServer);
  folder.kind = PVFtpItem::kRemoteDirectory;
  folder.remotePath = u"/site";
  PVWxSyncOptionsDlg dialog(nullptr, folder, pvFromUtf8(folder_));
  dialog.Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  EXPECT_EQ(dialog.FindWindow(28252)->GetLabel(), "ftp://127.0.0.1/site");
  EXPECT_FALSE(dialog.FindWindow(28265)->IsEnabled()) << "no service knows which documents link to a file";
  EXPECT_TRUE(static_cast<wxCheckBox*>(dialog.FindWindow(28266))->GetValue()) << "the site has filters";
  auto* both = static_cast<wxRadioButton*>(dialog.FindWindow(28256));
  // SetValue on a radio button sends no event, so the event is sent by hand below for the dialog
  // to react to the choice.
  both->SetValue(true);
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, 28256);
  chosen.SetEventObject(both);
  both->GetEventHandler()->ProcessEvent(chosen);
  // The id is printed on failure, since the loop would otherwise not tell which box stayed
  // enabled.
  for (const int box : {28258, 28259, 28260}) EXPECT_FALSE(dialog.FindWindow(box)->IsEnabled()) << box;
  dialog.Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  pvguitest::SaveScreenshot(dialog, "ftp-sync-options");
  dialog.Hide();
}

}  // namespace
