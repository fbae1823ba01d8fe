#include "shell/download/pvdownload.h"
#include "shell/download/pvdownloadprogress.h"
#include "shell/download/pvurldownload.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/download/tests/pvtestserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Takes the place of the user interface while it lives and keeps the text of each message box. It
// answers at once, so a download that reports an error does not block the test.
class RecordingUi : public PVUserInterface {
public:
  RecordingUi() { pvSetUserInterface(this); }
  ~RecordingUi() override { pvSetUserInterface(nullptr); }
  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned) override {
    shown.push_back(pvToUtf8(text));
    return 1;
  }
  int ShowNotice(std::u16string_view, std::u16string_view, const std::vector<std::u16string>&) override { return 0; }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return true; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override {}
  void ShowStatusText(std::u16string_view) override {}
  std::vector<std::string> shown;
};

struct Fetched {
  int status;
  std::string message;
  std::size_t size;
};

// With no sink and no pool the item reports nowhere and IsCancelled stays false, so Run goes to
// its own end before the fields are read.
Fetched runDirectly(const std::string& url, bool checkOnly = false) {
  PVUrlDownload download(url, nullptr, PVInternetSessionOptions{}, checkOnly);
  download.Run();
  return {download.Status(), download.MessageText(), download.TakeResult().size()};
}

// The server starts once for the suite and is shared; if it did not start, each test stops in
// SetUp, before its body runs.
class HttpDownload : public ::testing::Test {
protected:
  static void SetUpTestSuite() { server_ = new TestServer("http_test_server.py"); }
  static void TearDownTestSuite() { delete server_; }
  void SetUp() override { ASSERT_GT(server_->Port(), 0) << "the test server did not start"; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->Port()) + path;
  }
  static TestServer* server_;
};
TestServer* HttpDownload::server_ = nullptr;

}  // namespace

// An expected length of 0 means unknown: the text then names only the bytes so far and the
// percentage is 0. The last row goes past 32 bits: 30 GiB is 30 * 1024 * 1024 = 31457280k, still
// 50 percent of 60 GiB.
TEST(DownloadDetail, ShowsKilobytesBytesOrTotalOnly) {
  const struct {
    std::int64_t total, expected;
    const char* detail;
    int percent;
  } cases[] = {
      {1024, 2048, "1k of 2k bytes downloaded", 50},
      {1024, 0, "1024 bytes downloaded", 0},
      {500, 1000, "500 of 1000 bytes downloaded", 50},
      {30LL << 30, 60LL << 30, "31457280k of 62914560k bytes downloaded", 50},
  };
  for (const auto& c : cases) {
    int percent = -1;
    EXPECT_EQ(pvDownloadDetail(c.total, c.expected, &percent), c.detail);
    EXPECT_EQ(percent, c.percent) << c.detail;
  }
}

// Of these answers only 404 gives kDownloadNotFound; the other refusals share kDownloadFailed, so
// the message alone tells them apart. 418 has no text of its own and gets the general one, which
// quotes the full URL instead of object and server.
TEST_F(HttpDownload, StatusesAndMessagesFollowTheAnswer) {
  const std::string server = "127.0.0.1";
  const struct {
    std::string path;
    int status;
    std::string message;
  } cases[] = {
      {"/bytes/5000", kDownloadOk, ""},
      {"/redirect", kDownloadOk, ""},
      {"/status/404", kDownloadNotFound, "Object \"/status/404\" not found on \"127.0.0.1\""},
      {"/status/401", kDownloadFailed, "Access to \"/status/401\" on \"127.0.0.1\" was denied"},
      {"/status/403", kDownloadFailed, "Access to \"/status/403\" on \"127.0.0.1\" was forbidden"},
      {"/status/408", kDownloadFailed,
       "An time out occurred during an attempt to\naccess \"/status/408\" on \"127.0.0.1\""},
      {"/status/500", kDownloadFailed, "HTTP Server error occurred on \"127.0.0.1\""},
      {"/status/418", kDownloadFailed, "Request for \"" + Url("/status/418") + "\" failed"},
  };
  for (const auto& c : cases) {
    const Fetched got = runDirectly(Url(c.path));
    EXPECT_EQ(got.status, c.status) << c.path;
    EXPECT_EQ(got.message, c.message) << c.path;
  }
  // The status alone would not show that the redirection was followed; the 100 bytes received do.
  EXPECT_EQ(runDirectly(Url("/bytes/5000")).size, 5000u);
  EXPECT_EQ(runDirectly(Url("/redirect")).size, 100u);
}

TEST_F(HttpDownload, UnusableUrlsFailWithANonZeroStatus) {
  const Fetched https = runDirectly("https://127.0.0.1/x");
  EXPECT_EQ(https.status, kDownloadUnsupportedService);
  EXPECT_EQ(https.message, "Unsupported service \"https://127.0.0.1/x\"");
  const Fetched unparsable = runDirectly("http://[::1/x");
  EXPECT_EQ(unparsable.status, kDownloadFailed);
  EXPECT_EQ(unparsable.message, "Unable to parse \"http://[::1/x\"");
  // A redirection may not lead the program to a local file.
  const Fetched toFile = runDirectly(Url("/to-file"));
  // Any failure status will do here; what counts is that no bytes of the file come back.
  EXPECT_NE(toFile.status, kDownloadOk);
  EXPECT_EQ(toFile.size, 0u);
  // Nothing listens on port 1: a network error is a failure, with the library's text.
  const Fetched refused = runDirectly("http://127.0.0.1:1/x");
  EXPECT_EQ(refused.status, kDownloadFailed);
  EXPECT_FALSE(refused.message.empty());
}

TEST_F(HttpDownload, LengthsThatAreMissingOrFalseAreHandled) {
  const Fetched noLength = runDirectly(Url("/nolength/3000"));
  EXPECT_EQ(noLength.status, kDownloadOk);
  EXPECT_EQ(noLength.size, 3000u);
  // A terabyte announced reserves no terabyte; the short body is a failed transfer.
  const Fetched lie = runDirectly(Url("/lie/2000"));
  EXPECT_EQ(lie.status, kDownloadFailed);
  EXPECT_EQ(lie.size, 0u);
}

TEST_F(HttpDownload, CheckingReadsNoBody) {
  int status = -1;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(pvCheckUrl(Url("/stall"), &status));  // the body would take a minute
  // Well under kStallSeconds (60), so the stall limit cannot be what ended the check.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  EXPECT_EQ(status, kDownloadOk);
  EXPECT_FALSE(pvCheckUrl(Url("/missing"), &status));
  EXPECT_EQ(status, kDownloadNotFound);
}

TEST_F(HttpDownload, CancelEndsAStalledTransferWithoutAResult) {
  PVWorkerPool pool(1);
  PVDownloadProgress progress(pool);
  pool.SetObserver(&progress);
  // Destroyed before the pool, which holds only a pointer to it, so the item must have finished
  // when the test ends.
  PVUrlDownload download(Url("/stall"), &progress, PVInternetSessionOptions{}, false);
  pool.AddItem(&download);
  // The half second is expected to run out: it gives the server's headers time to arrive, so the
  // detail below already holds the announced length.
  EXPECT_FALSE(pool.WaitIdle(500ms));
  EXPECT_EQ(progress.GetProgress().detail, "0k of 976k bytes downloaded");
  const auto start = std::chrono::steady_clock::now();
  progress.CancelTransfer();
  // The stall limit would end the transfer after 60 seconds anyway, so an end within 10 shows that
  // the cancellation did it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "cancel must not wait for the server";
  EXPECT_TRUE(progress.IsFinished());
  EXPECT_EQ(download.Status(), kDownloadHttpCancelled);
  EXPECT_EQ(download.Size(), 0u);
}

TEST_F(HttpDownload, MessagesReachTheAuthorAfterTheWait) {
  RecordingUi ui;
  int status = -1;
  EXPECT_TRUE(pvDownloadUrl(Url("/status/404"), &status).empty());
  EXPECT_EQ(status, kDownloadNotFound);
  // Asserted rather than expected, since the next line reads the first element.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0], "Object \"/status/404\" not found on \"127.0.0.1\"");
  EXPECT_EQ(pvDownloadUrl(Url("/bytes/70000"), &status).size(), 70000u);
  EXPECT_EQ(status, kDownloadOk);
}

TEST(FtpDownload, FindsReadsAndMissesFiles) {
  const fs::path root = fs::temp_directory_path() / ("qn-ftp-" + std::to_string(getpid()));
  fs::create_directories(root);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // server starts.
  std::ofstream(root / "doc.xml") << "<doc>ftp</doc>";
  TestServer server("ftp_test_server.py", {root.string()});
  ASSERT_GT(server.Port(), 0) << "the FTP test server did not start (python3-pyftpdlib)";
  const std::string base = "ftp://127.0.0.1:" + std::to_string(server.Port());

  int status = -1;
  const std::vector<std::uint8_t> bytes = pvDownloadUrl(base + "/doc.xml", &status);
  EXPECT_EQ(status, kDownloadOk);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "<doc>ftp</doc>");
  EXPECT_TRUE(pvCheckUrl(base + "/doc.xml", &status));
  EXPECT_FALSE(pvCheckUrl(base + "/missing.xml", &status));
  EXPECT_EQ(status, kDownloadNotFound);
  const Fetched missing = runDirectly(base + "/missing.xml");
  EXPECT_EQ(missing.status, kDownloadNotFound);
  EXPECT_EQ(missing.message, "Object \"/missing.xml\" not found on \"127.0.0.1\"");
  fs::remove_all(root);
}
