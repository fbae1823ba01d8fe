/*
 * Drives the real dialog through pvDownloadUrl with a local server: a stalled transfer has to
 * bring it up, a short one must not. The factory installed in SetUp is how the tests get hold of
 * the dialog, and a timer plays the user while the test's thread is inside pvDownloadUrl.
 */
#include "platform/guitest/pvguitest.h"
#include "shell/download/pvdownload.h"
#include "shell/download/pvurldownload.h"
#include "shell/download/tests/pvtestserver.h"
#include "shell/download/wx/pvwxdownloaddialog.h"

#include <gtest/gtest.h>

#include <chrono>

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace {

using Clock = std::chrono::steady_clock;

class DownloadDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_GT(server_.Port(), 0) << "the test server did not start";
    pvSetDownloadDialogFactory([this](PVDownloadProgress& progress) {
      auto dialog = std::make_unique<PVWxDownloadDialog>(progress);
      // A borrowed pointer: the dialog belongs to whoever called the factory, so it is used only
      // while the download runs.
      dialog_ = dialog.get();
      return std::unique_ptr<PVDownloadDialog>(std::move(dialog));
    });
  }
  // The factory captures this fixture and must not outlive it.
  void TearDown() override { pvSetDownloadDialogFactory(nullptr); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
  }

  TestServer server_{"http_test_server.py"};
  PVWxDownloadDialog* dialog_ = nullptr;
};

wxString labelOf(wxWindow& dialog, int id) { return wxStaticCast(dialog.FindWindow(id), wxStaticText)->GetLabel(); }

TEST_F(DownloadDialogTest, AStalledTransferShowsTheDialogAndCancelEndsItAtOnce) {
  wxTimer press;
  Clock::time_point pressedAt{};
  wxString status, name;
  bool wasModal = false;
  // Runs while pvDownloadUrl has not yet returned, so the values are copied out here and checked
  // afterwards, when the dialog may be gone.
  press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    ASSERT_NE(dialog_, nullptr);
    wasModal = dialog_->IsModal();
    status = labelOf(*dialog_, PVWxDownloadDialog::kStatusId);
    name = labelOf(*dialog_, PVWxDownloadDialog::kNameId);
    pvguitest::SaveScreenshot(*dialog_, "download_dialog");
    pressedAt = Clock::now();
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    // The event is handled before this call returns, so pressedAt is taken first and the measured
    // time includes the cancellation itself.
    dialog_->ProcessWindowEvent(cancel);
  });
  // The dialog comes up after the caller's wait of a second.
  press.StartOnce(1800);
  int status_code = -1;
  const std::vector<std::uint8_t> got = pvDownloadUrl(Url("/stall"), &status_code);
  const auto sinceCancel = Clock::now() - pressedAt;
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(status, "Downloading...");
  EXPECT_EQ(name, Url("/stall"));
  EXPECT_EQ(status_code, kDownloadHttpCancelled);
  EXPECT_TRUE(got.empty());
  // The server would stall for a minute: Cancel must not wait for it.
  EXPECT_LT(sinceCancel, std::chrono::seconds(10));
  RecordProperty("cancel_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceCancel).count()));
}

TEST_F(DownloadDialogTest, AShortTransferShowsNoDialog) {
  int status_code = -1;
  EXPECT_EQ(pvDownloadUrl(Url("/bytes/5000"), &status_code).size(), 5000u);
  EXPECT_EQ(status_code, kDownloadOk);
  // Still null, so the factory was never called.
  EXPECT_EQ(dialog_, nullptr);
}

}  // namespace
