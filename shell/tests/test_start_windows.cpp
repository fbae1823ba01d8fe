// The splash screen's closing rules, the tips file, and the companion
// server client against a fake agent.
#include <sys/time.h>
#include <utime.h>

#include <fstream>
#include <random>

#include "../../engine/tests/editor_test_support.h"
#include "app_fakes.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/registry/pvregistry.h"
#include "platform/registry/pvappprofile.h"
#include "shell/bars/pvcommandids.h"
#include "shell/servers/pvcompanion.h"
#include "shell/startup/pvsplash.h"
#include "shell/startup/pvtips.h"

namespace {

// Records what the splash code asks of its window. No timer runs here, so a test sends the elapsed
// event by hand, and destroying just sets a flag because the object lives on the stack.
class FakeSplash : public PVSplashWindow {
public:
  void RestartTimer(int milliseconds) override { timers.push_back(milliseconds); }
  void DestroyWindow() override { destroyed = true; }
  std::vector<int> timers;
  bool destroyed = false;
};

// One row: the events sent in order, the timer lengths they should ask for, and whether the window
// should be gone afterwards. As the rows show, 0 is a close request, 1 the long delay, 2 a click,
// 3 the elapsed timer and 4 no longer wanted.
struct SplashCase {
  const char* name;
  std::vector<int> events;
  std::vector<int> timers;
  bool destroyed;
};

TEST(Splash, ClosesOnTheFirstConditionThatHolds) {
  const SplashCase cases[] = {
      {"a click closes after the short delay", {2}, {100}, false},
      {"... when that delay has elapsed", {2, 3}, {100}, true},
      {"the long delay alone", {1}, {2000}, false},
      {"the long delay, then elapsed", {1, 3}, {2000}, true},
      {"elapsed alone while wanted", {3}, {}, false},
      {"a close request", {0}, {}, true},
      {"no longer wanted", {4}, {}, true},
      {"an unknown event", {9}, {}, false},
  };
  for (const SplashCase& c : cases) {
    // The splash state is global, so without this a row would begin with what the one before left
    // behind, such as a splash no longer wanted after event 4.
    pvResetSplashState();
    FakeSplash splash;
    pvSetSplashWindow(&splash);
    for (int event : c.events) PVSplashNotify(event);
    EXPECT_EQ(splash.timers, c.timers) << c.name;
    EXPECT_EQ(splash.destroyed, c.destroyed) << c.name;
    // The registered window has to be forgotten exactly when it is destroyed, or later events
    // would go to a dead object.
    EXPECT_EQ(pvGetSplashWindow() == nullptr, c.destroyed) << c.name;
  }
  pvResetSplashState();
}

TEST(Splash, EventsWithoutAWindowAreKeptForNoOne) {
  pvResetSplashState();
  PVSplashNotify(kSplashNotWanted);
  EXPECT_FALSE(pvIsSplashWanted());
  FakeSplash late;
  pvSetSplashWindow(&late);
  // By itself this event leaves a wanted splash open, as the row with event 3 alone shows. It
  // closes this one because the earlier notice was remembered while there was no window.
  PVSplashNotify(kSplashDelayElapsed);  // a window made after all is closed by the next event
  EXPECT_TRUE(late.destroyed);
  pvResetSplashState();
}

class TipsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_tips_XXXXXX";
    // mkdtemp writes the folder's real name over the X characters in place, so it needs the
    // string's own buffer.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    // The registry file lies in the temporary folder, so each test begins with no stored tip
    // position and leaves the user's settings alone.
    registry_ = std::make_unique<PVRegistry>(dir_ + "/registry.dat");
    profile_ = std::make_unique<PVAppProfile>(*registry_, u"Quenta 4.0");
    path_ = dir_ + "/tips.tip";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // Sets the modification time by hand because PVTipsFile uses it to tell a replaced file from the
  // one it knew. The stream is a temporary that closes at the end of its statement, so its writing
  // cannot change the time after utime has set it.
  void Write(const std::string& text, time_t modified) {
    std::ofstream(path_, std::ios::binary) << text;
    const utimbuf times{modified, modified};
    ASSERT_EQ(utime(path_.c_str(), &times), 0);
  }

  std::string dir_, path_;
  std::unique_ptr<PVRegistry> registry_;
  std::unique_ptr<PVAppProfile> profile_;
};

// Comment lines, indented lines and empty lines are passed over, which leaves One, Two and Three.
// The first session ends while showing Two, the second begins with Three, and its NextTip goes
// round to One.
TEST_F(TipsTest, TipsComeInTurnAcrossSessionsAndRoundTheEnd) {
  Write("; comment\nOne\n skipped\n\tskipped\n\nTwo\nThree\n", 1000000);
  {
    PVTipsFile tips(*profile_, path_);
    ASSERT_TRUE(tips.IsOpen());
    EXPECT_EQ(tips.GetTip(), u"One");
    tips.NextTip();
    EXPECT_EQ(tips.GetTip(), u"Two");
  }
  PVTipsFile next(*profile_, path_);  // the next session goes on where this one stopped
  EXPECT_EQ(next.GetTip(), u"Three");
  next.NextTip();
  EXPECT_EQ(next.GetTip(), u"One");
}

TEST_F(TipsTest, AReplacedFileStartsAtItsFirstTip) {
  Write("One\nTwo\nThree\n", 1000000);
  { PVTipsFile tips(*profile_, path_); tips.NextTip(); }
  // The text is the same and just the time differs. Without the time check the stored position
  // would give Three, since the first session had moved on to Two.
  Write("One\nTwo\nThree\n", 2000000);
  PVTipsFile replaced(*profile_, path_);
  EXPECT_EQ(replaced.GetTip(), u"One");
}

// The two failures have separate messages: 8836 for a file that cannot be opened, 8837 for one
// that opens but holds no tips.
TEST_F(TipsTest, AMissingFileOrOneWithoutTipsSaysSo) {
  PVTipsFile missing(*profile_, dir_ + "/none.tip");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.GetTip(), std::u16string(pvLoadMessage(8836)));
  Write("; only comments\n  and indented lines\n", 1000000);
  PVTipsFile empty(*profile_, path_);
  EXPECT_TRUE(empty.IsOpen());
  EXPECT_EQ(empty.GetTip(), std::u16string(pvLoadMessage(8837)));
}

TEST_F(TipsTest, TheShippedFileHoldsTips) {
  PVTipsFile tips(*profile_, std::string(QN_TESTDATA) + "/../data/Quenta.tip");
  ASSERT_TRUE(tips.IsOpen());
  // The profile is fresh, so this is the file's first tip. Putting another tip at the top of the
  // shipped file breaks the check below.
  const std::u16string first = tips.GetTip();
  EXPECT_NE(first.find(u"structure view"), std::u16string::npos);
  tips.NextTip();
  EXPECT_NE(tips.GetTip(), first);
}

TEST_F(TipsTest, ALongLineIsCutAtTheTipLength) {
  // The line has to stay longer than kMaxTipLength for a cut to happen. The letter x is one byte
  // in the file and one unit in the tip, so the two lengths can be compared directly.
  Write(std::string(1500, 'x') + "\n", 1000000);
  PVTipsFile tips(*profile_, path_);
  EXPECT_EQ(tips.GetTip().size(), static_cast<std::size_t>(PVTipsFile::kMaxTipLength));
}

// Random bytes (NULs, lone CRs, long and empty lines, high bytes) and stored
// positions anywhere, before and past the end: every tip read is a tip of at
// most the tip length, and the reader never loses its place for good.
TEST_F(TipsTest, ArbitraryFilesAndStoredPositionsGiveBoundedTips) {
  // A fixed seed gives the same files in each run, so a failing round can be repeated. The
  // engine's output is defined by the standard, and plain remainders keep it so, where the
  // library's distributions may differ between implementations.
  std::mt19937 random(20261215);
  // An array of single characters and not a string literal, so sizeof gives 12 with no extra
  // terminator and the NUL is there on purpose. C3 and A9 together make one UTF-8 letter, but the
  // random choice also leaves them apart.
  const char alphabet[] = {'a', 'b', ' ', ';', '\t', '\n', '\r', '\0', '\xC3', '\xA9', '\xFF', 'x'};
  for (int round = 0; round < 200; ++round) {
    std::string text;
    // Every tenth round may reach 4999 bytes, the others at most 299. A size of 0 is possible, so
    // empty files are tried too.
    const std::size_t size = random() % (round % 10 == 0 ? 5000 : 300);
    for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % sizeof alphabet];
    Write(text, 1000000 + round);
    { PVTipsFile first(*profile_, path_); }  // records the file's time stamp
    // The position runs from -50 to size + 49: for an empty file, from -50 to 49. The cast comes
    // before the subtraction, so the result can be negative. It is written after the file has been
    // opened once, because a changed time stamp would make the reader start at the first tip and
    // ignore it.
    profile_->WriteInt(u"Tip", u"FilePos", static_cast<int>(random() % (size + 100)) - 50);
    PVTipsFile tips(*profile_, path_);
    for (int n = 0; n < 5; ++n) {
      EXPECT_LE(tips.GetTip().size(), static_cast<std::size_t>(PVTipsFile::kMaxTipLength));
      tips.NextTip();
    }
  }
}

TEST_F(TipsTest, TheShowAtStartUpChoiceIsKeptAsItsNegation) {
  Write("One\n", 1000000);
  {
    PVTipsFile tips(*profile_, path_);
    EXPECT_TRUE(tips.GetShowAtStartup());
    tips.SetShowAtStartup(false);
    tips.StoreShowAtStartup();
  }
  // The stored value says that the tips are off, so a profile without the entry shows them. The
  // default passed here is 0, so a missing entry could not pass for the 1.
  EXPECT_EQ(profile_->GetInt(u"Tip", u"StartUp", 0), 1);
  EXPECT_FALSE(PVTipsFile(*profile_, path_).GetShowAtStartup());
}

// Plays both the server's object and its request interface. With takesRequests false it still
// connects but offers no interface; otherwise each request is kept as its two texts joined by a
// bar.
class FakeRequest : public PVCompanionRequest, public PVCompanionObject {
public:
  explicit FakeRequest(bool takesRequests) : takesRequests_(takesRequests) {}
  void Request(std::u16string_view a, std::u16string_view b) override { calls.push_back(std::u16string(a) + u"|" + std::u16string(b)); }
  PVCompanionRequest* GetRequestInterface() override { return takesRequests_ ? this : nullptr; }
  std::vector<std::u16string> calls;

private:
  bool takesRequests_;
};

class FakeAgent : public PVCompanionFinder, public PVCompanionConnection {
public:
  // The caller owns what it gets, but the agent belongs to the test, so a small forwarding
  // connection is handed out instead of the agent itself. The calls still end up in the agent,
  // which has to outlive the connection.
  std::unique_ptr<PVCompanionConnection> FindRunning() override {
    if (!running) return nullptr;
    struct Forward : PVCompanionConnection {
      explicit Forward(FakeAgent& agent) : agent_(agent) {}
      int Connect(long number, std::shared_ptr<PVCompanionObject>* object) override {
        return agent_.Connect(number, object);
      }
      FakeAgent& agent_;
    };
    return std::make_unique<Forward>(*this);
  }
  int Connect(long number, std::shared_ptr<PVCompanionObject>* object) override {
    // The number is noted before the status is looked at, so refused connections are recorded too.
    // The object is filled in for kConnected alone, and the caller may pass null for it.
    numbers.push_back(number);
    if (object && status == kConnected) *object = server;
    return status;
  }
  bool running = true;
  int status = kConnected;
  std::shared_ptr<FakeRequest> server = std::make_shared<FakeRequest>(true);
  std::vector<long> numbers;
};

TEST(CompanionClient, IsUsableOnlyWhenARunningServerConnects) {
  struct Case { bool running; int status; bool usable; int query; std::size_t requests; };
  const Case cases[] = {
      {false, 0, false, PVCompanionClient::kQueryFailed, 0},
      {true, 0, true, PVCompanionClient::kQueryConnected, 1},
      {true, 1, true, PVCompanionClient::kQueryConnectedWithoutObject, 0},  // usable, but requests need status 0
      {true, 7, false, PVCompanionClient::kQueryFailed, 0},
  };
  for (const Case& c : cases) {
    FakeAgent agent;
    agent.running = c.running;
    agent.status = c.status;
    PVCompanionClient client;
    client.Connect(agent, 4242);
    EXPECT_EQ(client.IsUsable(), c.usable) << c.status;
    EXPECT_EQ(client.Query(nullptr), c.query) << c.status;
    client.Send(u"rules.dtd", u"para");
    EXPECT_EQ(agent.server->calls.size(), c.requests) << c.status;
    // Without a running server no connection is made and the list of numbers is empty, so front()
    // must not be called on it.
    if (c.running) {
      EXPECT_EQ(agent.numbers.front(), 4242);
    }
  }
}

TEST(CompanionClient, AnObjectThatTakesNoRequestsIsLeftAlone) {
  FakeAgent agent;
  agent.server = std::make_shared<FakeRequest>(false);
  PVCompanionClient client;
  // The connection succeeds here; what is missing is the request interface, and Send has to check
  // for that as well as for the status.
  client.Connect(agent, 1);
  client.Send(u"a", u"b");
  EXPECT_TRUE(agent.server->calls.empty());
}

TEST(CompanionTexts, NameTheRulesAndTheElementAtTheSelection) {
  edtest::loadCatalogs();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  EXPECT_TRUE(pvCompanionElementText(editor).empty());  // no selection yet
  PVNode* para = edtest::find(*editor.GetDocument(), u"para", 1);
  ASSERT_NE(para, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(para, 2, 2), &editor, false));
  EXPECT_EQ(pvCompanionElementText(editor), u"para");
  EXPECT_NE(pvCompanionRulesText(editor).find(u"docbookx"), std::u16string::npos);
}

using StartWindowsTest = AppTest;

TEST_F(StartWindowsTest, TipsShowAtTheFirstIdleUntilTheUserTurnsThemOff) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "splash shown"), 1);
  EXPECT_TRUE(front.tipsShown.empty());
  // Starting alone shows no tips; the first idle call does. The second idle call must not show
  // them again.
  app->OnIdle(0);
  ASSERT_EQ(front.tipsShown.size(), 1u);
  app->OnIdle(1);
  EXPECT_EQ(front.tipsShown.size(), 1u);
  // A 1 turns the tips off at start-up. The command does not heed it, so the count still rises to
  // 2.
  app->GetProfile()->WriteInt(u"Tip", u"StartUp", 1);
  EXPECT_TRUE(app->RouteCommand(pvcmd::kTips));  // the command shows them all the same
  EXPECT_EQ(front.tipsShown.size(), 2u);
}

TEST_F(StartWindowsTest, AnAutomationStartShowsNoSplashAndNoTips) {
  ASSERT_TRUE(Start({"-Automation"}));
  app->OnIdle(0);
  EXPECT_TRUE(front.tipsShown.empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "splash shown"), 0);
}

TEST_F(StartWindowsTest, ARunningCompanionServerIsToldTheRulesOfTheActiveDocument) {
  FakeAgent agent;
  // Set before Start, because the application looks for the server while it starts up.
  options_.companionFinder = &agent;
  ASSERT_TRUE(Start());
  EXPECT_TRUE(app->IsCompanionServerUsable());
  void* server = nullptr;
  EXPECT_EQ(app->QueryCompanionServer(&server), 0);
  // FakeRequest has two base classes, whose parts lie at different addresses. The query gives back
  // a bare pointer, so it has to be compared with the PVCompanionObject part and not with the
  // address of the whole object.
  EXPECT_EQ(server, static_cast<PVCompanionObject*>(agent.server.get()));
  edtest::loadCatalogs();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  PVDocEditor* const previous = gActiveEditor;
  // The command works on the active editor. The old value is put back because this editor is local
  // and the global pointer would outlive it.
  gActiveEditor = &editor;
  EXPECT_TRUE(app->RouteCommand(pvcmd::kCompanionCheck));
  gActiveEditor = previous;
  ASSERT_EQ(agent.server->calls.size(), 1u);
  EXPECT_NE(agent.server->calls[0].find(u"docbookx"), std::u16string::npos);
}

}  // namespace
