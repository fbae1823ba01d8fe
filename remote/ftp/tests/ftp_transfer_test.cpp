/*
 * Drives PVFtpTransferBatch through uploads, downloads, a stop and a failed copy against a test
 * server, and checks both the files that arrive and what the batch tells its view. Each test
 * starts the server, lays out its files, then hands Run a callback that starts the batch. Run
 * pumps events until the recorder's Finished has stored a result, so the assertions read a
 * completed record. Served and local folders are both reachable through the file system, which
 * lets a test inspect either end without FTP.
 */
#include "remote/ftp/transfer/pvftptransferbatch.h"
#include "remote/ftp/tests/ftp_session_fixture.h"

// The transfer dialog's batch against the FTP test server.

namespace {

namespace fs = std::filesystem;

// Copies each text it is shown, so the views need not outlive the call. One recorder serves one
// run: its lists only grow and code is not reset, so a second run would end its wait at once on
// the old result.
struct TransferRecorder : PVFtpTransferView {
  void ShowAction(std::u16string_view text) override { actions.emplace_back(text); }
  void ShowDetail(std::u16string_view text) override { details.emplace_back(text); }
  void ShowCounts(std::u16string_view text) override { counts.emplace_back(text); }
  void SetFilePercent(int percent) override { percents.push_back(percent); }
  void SetBatch(std::size_t value, std::size_t range) override { batch.emplace_back(value, range); }
  void ShowError(std::u16string_view text) override { errors.emplace_back(text); }
  void Finished(int result) override { code = result; }

  std::vector<std::u16string> actions, details, counts, errors;
  std::vector<int> percents;
  std::vector<std::pair<std::size_t, std::size_t>> batch;
  // -1 means not finished; Run takes any value from 0 up as the end, so 550 ends the wait just as
  // 0 does.
  int code = -1;
};

bool contains(const std::vector<std::u16string>& lines, std::u16string_view line) {
  return std::ranges::find(lines, line) != lines.end();
}

}  // namespace

class FtpTransferTest : public FtpSessionTest {
protected:
  void Run(TransferRecorder& view, const std::function<void(PVFtpTransferBatch&)>& start) {
    PVFtpSession& session = NewSession(u"passive");
    // This pointer keeps the batch alive while events are pumped. The batch works on the caller's
    // view, which therefore has to outlive Run.
    auto batch = std::make_shared<PVFtpTransferBatch>(session, view);
    batch_ = batch;
    start(*batch);
    EXPECT_TRUE(PumpUntil([&] { return view.code >= 0; }));
  }
  std::weak_ptr<PVFtpTransferBatch> batch_;
};

TEST_F(FtpTransferTest, AFolderDroppedOnARemoteFolderIsMadeFirstThenItsFilesStored) {
  StartServer();
  WriteBytes(folder_ + "/up/docs/a.txt", "aaa");
  WriteBytes(folder_ + "/up/docs/b.txt", "");
  fs::create_directory(ServedPath("drop"));
  // The second pass repeats the upload over the first one's result, so a refused MKD must not stop
  // the files or leave an error.
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "the folder exists: MKD answers 550" : "first upload");
    TransferRecorder view;
    Run(view, [&](PVFtpTransferBatch& batch) { batch.StartUpload({pvFromUtf8(folder_ + "/up/docs")}, u"/drop/"); });
    EXPECT_EQ(view.code, 0);
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(readFileBytes(ServedPath("drop/docs/a.txt")), "aaa");
    EXPECT_TRUE(fs::exists(ServedPath("drop/docs/b.txt")));
    EXPECT_TRUE(contains(view.counts, u"Total of 1 directories and 2 files added to the list."));
    // An upload counts the folder as a step: 1 directory and 2 files make 3. The number shown is
    // of steps already done, so the last progress is 2 of 3.
    for (const char16_t* line : {u"0 of 3 files copied.", u"1 of 3 files copied.", u"2 of 3 files copied."})
      EXPECT_TRUE(contains(view.counts, line)) << pvToUtf8(line);
    EXPECT_EQ(view.batch.back(), (std::pair<std::size_t, std::size_t>{2, 3}));
    // The sources hold 3 and 0 bytes, yet the total reads 1KB.
    EXPECT_TRUE(contains(view.details, u"Copied 0 of 1KB (0% complete)."));
  }
}

TEST_F(FtpTransferTest, SourcesFromSeveralFoldersEachLandInTheRemoteFolder) {
  StartServer();
  WriteBytes(folder_ + "/one/x.txt", "x");
  WriteBytes(folder_ + "/two/deeper/y.txt", "y");
  fs::create_directory(ServedPath("drop"));
  TransferRecorder view;
  Run(view, [&](PVFtpTransferBatch& batch) {
    batch.StartUpload({pvFromUtf8(folder_ + "/one/x.txt"), pvFromUtf8(folder_ + "/two/deeper/y.txt")}, u"/drop/");
  });
  EXPECT_EQ(view.code, 0);
  EXPECT_TRUE(fs::exists(ServedPath("drop/x.txt")));
  EXPECT_TRUE(fs::exists(ServedPath("drop/y.txt")));
}

TEST_F(FtpTransferTest, ARemoteFolderDraggedDownMakesItsFoldersBeforeItsFiles) {
  StartServer();
  WriteBytes(ServedPath("pub/tree/top.txt"), "t");
  WriteBytes(ServedPath("pub/tree/sub/inner.txt"), "inner");
  WriteBytes(ServedPath("pub/empty.bin"), "");
  const std::string target = folder_ + "/target";
  fs::create_directory(target);
  TransferRecorder view;
  Run(view, [&](PVFtpTransferBatch& batch) {
    batch.StartDownload({u"ftp://passive/pub/tree/", u"ftp://passive/pub/empty.bin"}, pvFromUtf8(target));
  });
  EXPECT_EQ(view.code, 0) << (view.errors.empty() ? "" : pvToUtf8(view.errors[0]));
  EXPECT_EQ(readFileBytes(target + "/tree/sub/inner.txt"), "inner");
  EXPECT_EQ(readFileBytes(target + "/tree/top.txt"), "t");
  EXPECT_TRUE(fs::exists(target + "/empty.bin"));
  EXPECT_TRUE(contains(view.counts, u"Total of 2 directories and 3 files added to the list."));
  // The 2 directories, tree and tree/sub, are on the list but not in the range, unlike in an
  // upload.
  EXPECT_EQ(view.batch.back().second, 3u) << "only files count";
  EXPECT_TRUE(contains(view.actions, u"Scanning directory: /pub/tree"));
  EXPECT_EQ(std::ranges::count_if(view.percents, [](int p) { return p != 0 && p != 100; }), 0)
      << "small files jump from 0 to their end";
}

TEST_F(FtpTransferTest, StoppingWhileTheListIsBuiltEndsWithoutAMessage) {
  StartServer();
  WriteBytes(ServedPath("pub/tree/a.txt"), "a");
  TransferRecorder view;
  Run(view, [&](PVFtpTransferBatch& batch) {
    batch.StartDownload({u"ftp://passive/pub/tree/"}, pvFromUtf8(folder_));
    // Stop comes before Run begins to pump. The batch must still call Finished, with a positive
    // result, or the wait in Run could not be met.
    batch.Stop();
  });
  EXPECT_NE(view.code, 0);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(FtpTransferTest, AFailedCopyIsReportedAndEndsTheBatch) {
  StartServer();
  // The parent folder exists, so only the file itself is missing.
  fs::create_directory(ServedPath("pub"));
  TransferRecorder view;
  Run(view, [&](PVFtpTransferBatch& batch) {
    batch.StartDownload({u"ftp://passive/pub/missing.txt"}, pvFromUtf8(folder_));
  });
  EXPECT_EQ(view.code, 550);
  // Fatal on purpose: the next check indexes errors[0].
  ASSERT_EQ(view.errors.size(), 1u);
  // The 24 characters are the fixed heading, 22 of text plus CR and LF; what follows is not
  // compared.
  EXPECT_EQ(view.errors[0].substr(0, 24), u"Error in copying file:\r\n");
}
