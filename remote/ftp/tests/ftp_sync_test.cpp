/*
 * Runs the synchronisation engine to its end with a scripted view in the user's place, then checks
 * the end code, the engine's log and the folders on both sides. The engine calls the view while
 * the test pumps the task queue, and the run is over once the view has been given an end code. The
 * server must be started before a run, because the options refer to it by its configured name. Two
 * further groups work without a server: one compares times and maps paths between the sides, the
 * other checks how unchecked rows change the plan of actions.
 */
#include "remote/ftp/sync/pvsyncconfirm.h"
#include "remote/ftp/sync/pvsyncengine.h"
#include "remote/ftp/tests/ftp_session_fixture.h"

#include <sys/stat.h>

#include <cstdlib>

// Remote synchronisation against the FTP test server: a local folder and a
// folder of the server brought in step, in each direction.

namespace {

namespace fs = std::filesystem;

// Answers as the author would and keeps what the run showed.
struct SyncRecorder : PVSyncView {
  void ShowAction(std::u16string_view text) override { actions.emplace_back(text); }
  void ShowBytes(std::u16string_view) override {}
  void ShowCopied(std::uint64_t copied, std::uint64_t total, int percent, bool starting) override {
    lastCopied = copied, lastTotal = total, lastPercent = percent;
    // The hook is left out for the report that opens a transfer, so a test that acts in it does so
    // while the copy is under way.
    if (!starting && onProgress) onProgress();
  }
  void ShowCount(std::size_t started, std::size_t count) override { counts.emplace_back(started, count); }
  void SetOverall(std::size_t, std::size_t) override {}
  void SetFilePercent(int) override {}
  bool AskContinue(std::u16string_view text) override {
    questions.emplace_back(text);
    // False unless a test changes it, so a failed step ends the run after one question.
    return goOn;
  }
  bool Confirm(PVSyncActions& plan, std::u16string&) override {
    ++confirmations;
    // The plan is changed in place before the answer is given, and the engine then carries out
    // what is left in it.
    if (shorten) shorten(plan);
    return accept;
  }
  void End(int code) override { result = code; }

  std::vector<std::u16string> actions, questions;
  std::vector<std::pair<std::size_t, std::size_t>> counts;
  std::uint64_t lastCopied = 0, lastTotal = 0;
  int lastPercent = 0;
  bool goOn = false, accept = true;
  std::function<void(PVSyncActions&)> shorten;
  std::function<void()> onProgress;
  int confirmations = 0;
  // Sync pumps until this is no longer negative. Each run therefore needs a new recorder: a used
  // one still holds the old code and would end the pumping at once.
  int result = -1;
};

// The relative paths of every file and folder below the folder (folders end in "/").
std::set<std::string> treeOf(const std::string& folder) {
  // Paths are taken relative to the root, so trees under different roots can be compared directly.
  // Folders are entered too, which makes an empty leftover folder show up as a difference.
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    paths.insert(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
  return paths;
}

void setModified(const std::string& path, std::time_t when) {
  // The first entry is the access time and the second the modification time; both get the same
  // whole second.
  const timespec times[2] = {{when, 0}, {when, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

class FtpSyncTest : public FtpSessionTest {
protected:
  FtpSyncTest() {
    local_ = folder_ + "/local";
    fs::create_directories(local_);
    fs::create_directories(ServedPath("site"));
  }

  PVSyncOptions Options(PVSyncOptions::Direction direction) const {
    PVSyncOptions options;
    options.direction = direction;
    options.serverName = u"passive";
    options.remotePath = u"/site";
    options.localFolder = pvFromUtf8(local_);
    return options;
  }
  // Runs the engine to its end; its log.
  std::u16string Sync(const PVSyncOptions& options, SyncRecorder& view) {
    // This pointer keeps the engine alive through the pumping and the two reads after it. The
    // member is only a weak reference, through which a view's hook can reach the running engine
    // without prolonging its life.
    auto engine = std::make_shared<PVSyncEngine>(options, view);
    engine_ = engine;
    engine->Start();
    EXPECT_TRUE(PumpUntil([&] { return view.result >= 0; }));
    differential_ = engine->TimeDifferential();
    return engine->Log();
  }

  std::string local_;
  std::int64_t differential_ = 0;
  std::weak_ptr<PVSyncEngine> engine_;
};

TEST_F(FtpSyncTest, AServerClockAnHourBehindIsMeasuredAndAllowedFor) {
  // The server lists in GMT; this process's clock reads one hour east of it.
  const char* zone = std::getenv("TZ");
  // The text is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable. In the POSIX form used below the sign counts westwards, so -1 means one hour
  // ahead of GMT.
  const std::string saved = zone ? zone : "";
  ::setenv("TZ", "<+01>-1", 1);
  ::tzset();
  StartServer();
  WriteBytes(local_ + "/page.htm", "p");
  SyncRecorder view;
  const std::string log = pvToUtf8(Sync(Options(PVSyncOptions::kUpload), view));
  EXPECT_NE(log.find("The time differential is 01:00:"), std::string::npos) << log;
  EXPECT_NE(log.find("(the remote host is slower)"), std::string::npos);
  // The listing shows minutes but no seconds: a file made at 12:30:45 here is listed as 11:30,
  // which gives 3645. The bounds leave two minutes for this rounding and for delays, and the log
  // text above leaves the seconds open for the same reason.
  EXPECT_GE(differential_, 3600);
  EXPECT_LT(differential_, 3600 + 120);
  // Without the allowance the uploaded page would look an hour older than the local one and would
  // be sent again.
  SyncRecorder again;
  const std::string second = pvToUtf8(Sync(Options(PVSyncOptions::kUpload), again));
  EXPECT_NE(second.find("Up-to-date: " + local_ + "/page.htm\r\n"), std::string::npos) << second;
  // The zone belongs to the whole process, so tests that run later would see shifted times if it
  // stayed. Where none was set before, the variable is removed again.
  if (zone) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();
}

TEST_F(FtpSyncTest, CancellingDuringATransferEndsTheRunWithoutAQuestion) {
  StartServer();
  // At 8 MiB the file takes many blocks, so progress is reported while most of it is still to be
  // sent.
  WriteBytes(local_ + "/big.bin", std::string(8 * 1024 * 1024, 'b'));
  SyncRecorder view;
  view.onProgress = [this] {
    if (const auto engine = engine_.lock()) engine->Cancel();
  };
  Sync(Options(PVSyncOptions::kUpload), view);
  EXPECT_EQ(view.result, PVSyncEngine::kCancelled);
  // Cancelling breaks off a transfer, but this must not be treated as a failed step, for which the
  // view would be asked whether to go on.
  EXPECT_TRUE(view.questions.empty());
}

TEST_F(FtpSyncTest, UploadingWithDeleteOrphansLeavesTheServerAsTheLocalFolder) {
  StartServer();
  WriteBytes(local_ + "/a.txt", "a");
  WriteBytes(local_ + "/sub/b.txt", "bb");
  WriteBytes(ServedPath("site/old.txt"), "old");
  WriteBytes(ServedPath("site/gone/c.txt"), "c");
  PVSyncOptions options = Options(PVSyncOptions::kUpload);
  options.deleteOrphans = true;
  SyncRecorder view;
  const std::string log = pvToUtf8(Sync(options, view));
  EXPECT_EQ(view.result, PVSyncEngine::kFinished) << log;
  EXPECT_EQ(view.confirmations, 1);
  // One comparison covers the whole result: the new folder was made, both orphans are gone, and
  // the folder that held one of them is gone too.
  EXPECT_EQ(treeOf(ServedPath("site")), treeOf(local_)) << log;
  EXPECT_EQ(readFileBytes(ServedPath("site/sub/b.txt")), "bb");
  // Actions are logged with a number in brackets, as in "(1) Upload:". The search begins at the
  // closing bracket, so the position in the plan does not matter.
  EXPECT_NE(log.find(") Upload: " + local_ + "/a.txt\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(") Delete: ftp://127.0.0.1/site/gone/\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("The time differential is"), std::string::npos);
  // The clocks are compared by means of a probe file of this name, which must be left behind on
  // neither side.
  EXPECT_FALSE(fs::exists(local_ + "/TimeSync.dat"));
  EXPECT_FALSE(fs::exists(ServedPath("site/TimeSync.dat")));
  // The folder's contents went before the folder.
  EXPECT_LT(log.find("Deleting ftp://127.0.0.1/site/gone/c.txt"), log.find("Deleting ftp://127.0.0.1/site/gone/ "));

  SyncRecorder again;
  EXPECT_NE(pvToUtf8(Sync(options, again)).find("Nothing to synchronize.\r\n"), std::string::npos);
  EXPECT_EQ(again.result, PVSyncEngine::kFinished);
  // With nothing to do the run ends as finished without showing a plan to confirm.
  EXPECT_EQ(again.confirmations, 0);
}

TEST_F(FtpSyncTest, DownloadingWithDeleteOrphansRemovesLocalLeftoversAndKeepsTheServersTimes) {
  StartServer();
  WriteBytes(ServedPath("site/x.txt"), "x");
  WriteBytes(ServedPath("site/d/y.txt"), "y");
  // A file and a folder with nearly the same name: the search for "extra ." further down matches
  // the folder's line and not the one for "extra.txt".
  WriteBytes(local_ + "/extra.txt", "e");
  WriteBytes(local_ + "/extra/z.txt", "z");
  PVSyncOptions options = Options(PVSyncOptions::kDownload);
  options.deleteOrphans = true;
  SyncRecorder view;
  const std::string log = pvToUtf8(Sync(options, view));
  EXPECT_EQ(view.result, PVSyncEngine::kFinished) << log;
  EXPECT_EQ(treeOf(local_), (std::set<std::string>{"d/", "d/y.txt", "x.txt"})) << log;
  EXPECT_LT(log.find("Deleting " + local_ + "/extra/z.txt"), log.find("Deleting " + local_ + "/extra ."));
  SyncRecorder again;
  const std::string second = pvToUtf8(Sync(options, again));
  EXPECT_NE(second.find("Nothing to synchronize.\r\n"), std::string::npos) << second;
  // The up-to-date line of a download names the remote file and has a blank before the line end,
  // which the line for an upload does not have.
  EXPECT_NE(second.find("Up-to-date: ftp://127.0.0.1/site/x.txt \r\n"), std::string::npos) << second;
}

TEST_F(FtpSyncTest, BothWaysCopiesEachFileTowardsItsOlderSideAndLeavesOneSidedFiles) {
  StartServer();
  const std::time_t now = std::time(nullptr);
  WriteBytes(local_ + "/mine.txt", "local news");
  WriteBytes(ServedPath("site/mine.txt"), "old");
  // Two hours is far beyond the one minute within which times count as equal, so the rounding of
  // listed times cannot change the direction. The local copy of this file is the newer one and
  // goes up; for "theirs.txt" it is the other way round.
  setModified(ServedPath("site/mine.txt"), now - 7200);
  WriteBytes(local_ + "/theirs.txt", "old");
  setModified(local_ + "/theirs.txt", now - 7200);
  WriteBytes(ServedPath("site/theirs.txt"), "remote news");
  WriteBytes(local_ + "/only-here.txt", "h");
  WriteBytes(ServedPath("site/only-there.txt"), "t");
  SyncRecorder view;
  const std::string log = pvToUtf8(Sync(Options(PVSyncOptions::kBoth), view));
  EXPECT_EQ(view.result, PVSyncEngine::kFinished) << log;
  EXPECT_EQ(readFileBytes(ServedPath("site/mine.txt")), "local news");
  EXPECT_EQ(readFileBytes(local_ + "/theirs.txt"), "remote news");
  EXPECT_NE(log.find("No remote equivalent: " + local_ + "/only-here.txt\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("No local equivalent: ftp://127.0.0.1/site/only-there.txt\r\n"), std::string::npos) << log;
  // A file found on one side only is logged in this mode and neither copied nor deleted.
  EXPECT_FALSE(fs::exists(local_ + "/only-there.txt"));
}

TEST_F(FtpSyncTest, PatternsPreviewIgnoreDatesAndExistingOnlyAsked) {
  StartServer();
  WriteBytes(local_ + "/keep.txt", "k");
  WriteBytes(local_ + "/skip.bak", "b");
  WriteBytes(ServedPath("site/remote.bak"), "r");
  WriteBytes(ServedPath("site/keep.txt"), "older");
  {
    PVSyncOptions options = Options(PVSyncOptions::kUpload);
    // The semicolon at the end must not yield an empty pattern that fits everything, or "keep.txt"
    // would be skipped as well.
    options.patterns = u"*.bak;";
    options.ignoreDates = true;
    options.previewOnly = true;
    // "remote.bak" has no local counterpart and would count as an orphan, but the pattern is
    // applied to the server's files too and takes it out.
    options.deleteOrphans = true;
    SyncRecorder view;
    const std::string log = pvToUtf8(Sync(options, view));
    EXPECT_EQ(view.result, PVSyncEngine::kFinished);
    EXPECT_NE(log.find("Skipping file (pattern): " + local_ + "/skip.bak\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Skipping file (pattern): ftp://127.0.0.1/site/remote.bak\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("(1) Upload: " + local_ + "/keep.txt\r\n"), std::string::npos) << "ignore dates uploads";
    EXPECT_EQ(view.confirmations, 0);
    EXPECT_EQ(readFileBytes(ServedPath("site/keep.txt")), "older") << "a preview transfers nothing";
    // The count covers the server's whole log, so it is taken before the next run, which looks at
    // dates and may store a probe.
    EXPECT_EQ(ServerCount("STOR"), 0) << "no probe without dates";
  }
  {
    // These options start afresh without a pattern. The remote file is now considered, and it
    // stays where it is because only files that already exist locally may be fetched.
    PVSyncOptions options = Options(PVSyncOptions::kDownload);
    options.existingOnly = true;
    SyncRecorder view;
    const std::string log = pvToUtf8(Sync(options, view));
    EXPECT_NE(log.find("No local equivalent: ftp://127.0.0.1/site/remote.bak\r\n"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(local_ + "/remote.bak"));
  }
}

TEST_F(FtpSyncTest, ARefusedConfirmationCancelsAndAShortenedPlanRunsWhatIsLeft) {
  StartServer();
  WriteBytes(local_ + "/one.txt", "1");
  WriteBytes(local_ + "/two.txt", "2");
  SyncRecorder refusing;
  refusing.accept = false;
  Sync(Options(PVSyncOptions::kUpload), refusing);
  EXPECT_EQ(refusing.result, PVSyncEngine::kCancelled);
  // The tree would also show a forgotten probe file, so an empty one means that the refused run
  // left nothing behind.
  EXPECT_TRUE(treeOf(ServedPath("site")).empty());
  SyncRecorder shortening;
  shortening.shorten = [](PVSyncActions& plan) {
    std::erase_if(plan.uploads, [](const std::u16string& path) { return path.ends_with(u"two.txt"); });
  };
  Sync(Options(PVSyncOptions::kUpload), shortening);
  EXPECT_EQ(shortening.result, PVSyncEngine::kFinished);
  EXPECT_EQ(treeOf(ServedPath("site")), (std::set<std::string>{"one.txt"}));
  // The total is 1 and not 2: the steps are counted after the view has shortened the plan.
  EXPECT_EQ(shortening.counts.back(), (std::pair<std::size_t, std::size_t>{0, 1}));
}

TEST_F(FtpSyncTest, AnAuthorsOwnTimeSyncFileStaysAndAFailedStepAsksToGoOn) {
  StartServer();
  WriteBytes(local_ + "/TimeSync.dat", "the author's");
  WriteBytes(local_ + "/a.txt", "a");
  PVSyncOptions options = Options(PVSyncOptions::kUpload);
  WriteBytes(ServedPath("site/file.txt"), "f");
  options.remotePath = u"/site/file.txt/sub";  // no folder can be made below a file
  SyncRecorder view;
  const std::string log = pvToUtf8(Sync(options, view));
  EXPECT_EQ(readFileBytes(local_ + "/TimeSync.dat"), "the author's");
  ASSERT_EQ(view.questions.size(), 1u) << log;
  // The expected sentence is 28 characters long; what follows it in the question is left
  // unchecked.
  EXPECT_EQ(view.questions[0].substr(0, 28), u"Error in creating base path.");
  // Declining to go on after an error has its own end code, different from the one for a cancelled
  // run.
  EXPECT_EQ(view.result, PVSyncEngine::kStopped);
}

TEST(FtpSyncSides, TimesWithinAMinuteAreUpToDateAndRemoteNamesStayInside) {
  PVSyncOptions options;
  options.serverName = u"srv";
  options.remotePath = u"/site";
  options.localFolder = u"/home/u/web";
  const PVSyncSides sides(options, 3600);
  // The differential is taken from the first time before comparing: 13659 - 3600 - 10000 = 59
  // still counts as equal, while 60 makes the first side newer and -60 makes it older.
  EXPECT_EQ(sides.Compare(10000 + 3600 + 59, 10000), 0);
  EXPECT_EQ(sides.Compare(10000 + 3600 - 59, 10000), 0);
  EXPECT_EQ(sides.Compare(10000 + 3600 + 60, 10000), 1);
  EXPECT_EQ(sides.Compare(10000 + 3600 - 60, 10000), -1);
  EXPECT_EQ(sides.RemoteUrlOf(u"/home/u/web/a/b.htm", false), u"ftp://srv/site/a/b.htm");
  // The flag marks a folder. Its URL ends in a slash, while its local path has none.
  EXPECT_EQ(sides.RemoteUrlOf(u"/home/u/web/a", true), u"ftp://srv/site/a/");
  EXPECT_EQ(sides.LocalPathOf(u"ftp://srv/site/a/b.htm", false), u"/home/u/web/a/b.htm");
  EXPECT_EQ(sides.LocalPathOf(u"ftp://srv/site/a/", true), u"/home/u/web/a");
  // The first two climb above "/site": in "a/../../y" the first ".." cancels "a" and the second
  // leaves the folder. The third lies in another folder from the start. Each must give no path, so
  // that a name from the server cannot lead to a file outside the local folder.
  for (const char16_t* outside : {u"ftp://srv/site/../x", u"ftp://srv/site/a/../../y", u"ftp://srv/other/z"})
    EXPECT_FALSE(sides.LocalPathOf(outside, false)) << pvToUtf8(outside);
}

class FtpSyncConfirmationTest : public FtpSessionTest {
protected:
  FtpSyncConfirmationTest() {
    local_ = folder_ + "/web";
    // A plan holds local folders without a slash at the end, so the path's text does not tell them
    // from files. This tree makes every local path used in the first plan below a real file or
    // folder.
    WriteBytes(local_ + "/old/inner/keep.txt", "k");
    WriteBytes(local_ + "/old/inner/drop.txt", "d");
    WriteBytes(local_ + "/new/only.txt", "o");
    WriteBytes(local_ + "/b.txt", "b");
  }
  std::u16string L(const std::string& relative) const { return pvFromUtf8(local_ + "/" + relative); }
  std::string local_;
};

TEST_F(FtpSyncConfirmationTest, UncheckedFilesKeepTheirFoldersAndFoldersNoFileNeedsLeaveThePlan) {
  PVSyncActions plan;
  plan.uploads = {L("new"), L("new/only.txt"), L("b.txt")};
  plan.localDeletions = {L("old"), L("old/inner"), L("old/inner/keep.txt"), L("old/inner/drop.txt")};
  PVSyncConfirmation confirmation(plan, u"srv");
  // The plan has seven entries, three of them folders: "new", "old" and "old/inner". That leaves
  // four rows.
  ASSERT_EQ(confirmation.Rows().size(), 4u) << "folders have no row";
  EXPECT_EQ(confirmation.Text(0, PVSyncConfirmation::kAction), u"Delete (Local)") << "sorted by action";
  for (std::size_t row = 0; row < confirmation.Rows().size(); ++row) {
    // Rows are found by name because their positions follow the sort order. The loop counts on
    // Flip leaving that order as it is.
    const std::u16string name = confirmation.Text(row, PVSyncConfirmation::kName);
    if (name == u"keep.txt" || name == u"only.txt") confirmation.Flip(row);
  }
  // Apply changes the plan that was passed to the constructor, so the plan has to outlive the
  // confirmation.
  const std::u16string log = confirmation.Apply();
  // Keeping "keep.txt" means that "old/inner" and "old" must stay as well, which leaves one
  // deletion.
  EXPECT_EQ(plan.localDeletions, std::vector<std::u16string>{L("old/inner/drop.txt")});
  EXPECT_EQ(plan.uploads, std::vector<std::u16string>{L("b.txt")}) << "the new folder is not made for nothing";
  EXPECT_NE(log.find(u"Removed " + L("old/inner/keep.txt") + u" from the action list.\r\n"), std::u16string::npos);
}

TEST_F(FtpSyncConfirmationTest, RowsSortByAColumnAndTurnDescendingOnASecondClick) {
  PVSyncActions plan;
  plan.uploads = {L("b.txt")};
  plan.downloads = {u"ftp://srv/site/a.txt", u"ftp://srv/site/sub/"};
  plan.remoteDeletions = {u"ftp://srv/site/gone/", u"ftp://srv/site/gone/c.txt"};
  PVSyncConfirmation confirmation(plan, u"srv");
  ASSERT_EQ(confirmation.Rows().size(), 3u);
  confirmation.SortBy(PVSyncConfirmation::kName);
  EXPECT_EQ(confirmation.Text(0, PVSyncConfirmation::kName), u"a.txt");
  EXPECT_FALSE(confirmation.Descending());
  // Sorting again by the same column turns the order round, so the rows are now c.txt, b.txt,
  // a.txt, and the selection of rows 0 and 1 below takes the first two.
  confirmation.SortBy(PVSyncConfirmation::kName);
  EXPECT_TRUE(confirmation.Descending());
  EXPECT_EQ(confirmation.Text(0, PVSyncConfirmation::kName), u"c.txt");
  confirmation.ToggleSelected({0, 1});
  EXPECT_EQ(confirmation.ImageOf(0), PVSyncConfirmation::kUnchecked);
  EXPECT_EQ(confirmation.ImageOf(1), PVSyncConfirmation::kUnchecked);
  EXPECT_EQ(confirmation.ImageOf(2), PVSyncConfirmation::kCheckedCopy);
  confirmation.Apply();
  EXPECT_TRUE(plan.remoteDeletions.empty()) << "the kept file keeps its folder";
  EXPECT_TRUE(plan.uploads.empty());
  // "sub/" goes out as well, though it was never unchecked, because no file in the plan is to be
  // downloaded into it.
  EXPECT_EQ(plan.downloads, std::vector<std::u16string>{u"ftp://srv/site/a.txt"});
}
