/*
 * Starts several applications over one runtime folder and checks how a later one passes its
 * command line to the first. The fixture's instance delivers into an inbox, while StartLater
 * builds another application on the same folder and keeps what its InitApplication returned.
 * Delivery and carrying out are checked apart: a test takes the received command line from the
 * inbox and gives it to TakeHandedOverCommandLine itself. The first application has to get through
 * InitInstance, not just InitApplication, before a later start can hand anything over.
 */
#include "shell/startup/pvsingleinstance.h"
#include "shell/tests/app_fakes.h"

#include <algorithm>
#include <mutex>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Command lines delivered on the listener's thread.
class Inbox {
public:
  PVSingleInstance::Deliver Deliver() {
    return [this](const PVCommandLineInfo& commandLine) {
      std::lock_guard<std::mutex> guard(lock_);
      received_.push_back(commandLine);
    };
  }
  // Returns a copy made under the lock, so a test can walk the list while the listener's thread is
  // still free to add to it.
  std::vector<PVCommandLineInfo> Received() {
    std::lock_guard<std::mutex> guard(lock_);
    return received_;
  }

private:
  std::mutex lock_;
  std::vector<PVCommandLineInfo> received_;
};

// The first instance is the fixture's application; later starts are
// applications of their own on the same runtime folder.
class SingleInstanceTest : public AppTest {
protected:
  // The base set-up goes first because dir_ is used here. The run folder is named but not made,
  // and the folder test below relies on that when it expects its own mkdir to succeed. The options
  // have to point at first_ before a test makes the application.
  void SetUp() override {
    AppTest::SetUp();
    runtimeDir_ = dir_ + "/run";
    first_ = std::make_unique<PVSingleInstance>(inbox_.Deliver(), runtimeDir_);
    options_.singleInstance = first_.get();
  }
  // Stops the listener before the base class clears up. One test has already stopped first_ by
  // then, so Stop has to bear a second call.
  void TearDown() override {
    first_->Stop();
    AppTest::TearDown();
  }

  // A later start of the program: true when start-up went on.
  struct Later {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // application goes before the instance, the front end and the journal it works with.
    Journal journal;
    FakeFrontEnd front{journal};
    std::unique_ptr<PVSingleInstance> instance;
    std::unique_ptr<PVApp> app;
  };
  // Runs InitApplication on the calling thread and goes no further into start-up. The tests read
  // the inbox straight after this returns, so they count on delivery being complete by then. A
  // short gateWait keeps a test quick when it expects the gate to stay shut.
  std::unique_ptr<Later> StartLater(std::vector<std::string> words, std::chrono::milliseconds gateWait = 5s) {
    auto later = std::make_unique<Later>();
    later->instance = std::make_unique<PVSingleInstance>(Inbox().Deliver(), runtimeDir_, gateWait);
    PVApp::Options options = options_;
    options.singleInstance = later->instance.get();
    later->app = std::make_unique<PVApp>(later->front, std::make_unique<FakeEngine>(later->journal), options);
    // The program's name comes first, as in a real command line, so an empty list of words still
    // gives one word.
    words.insert(words.begin(), "quenta4");
    started_ = later->app->InitApplication(words);
    return later;
  }

  std::string runtimeDir_;
  // Declared before first_ and so destroyed after it: the delivering function holds a pointer to
  // this inbox.
  Inbox inbox_;
  std::unique_ptr<PVSingleInstance> first_;
  // The result of the latest StartLater; the next call overwrites it.
  bool started_ = false;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsFileToTheFirstWhichOpensItInFront) {
  ASSERT_TRUE(Start());
  const auto later = StartLater({"docs/b.xml"});
  EXPECT_FALSE(started_);
  EXPECT_TRUE(later->app->IsHandedOver());
  EXPECT_FALSE(later->front.exists);

  const std::vector<PVCommandLineInfo> received = inbox_.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].shellCommand, PVCommandLineInfo::kFileOpen);
  // The later start's current folder makes the path whole: the first instance has its own.
  EXPECT_EQ(received[0].fileName.front(), u'/');
  EXPECT_TRUE(received[0].fileName.ends_with(u"/docs/b.xml"));

  // Clears out the start-up entries, so the comparison below sees just what the handed-over
  // command line caused.
  journal.clear();
  app->TakeHandedOverCommandLine(received[0]);
  EXPECT_EQ(journal, (Journal{"frame raised"}));
  EXPECT_EQ(app->GetRequestedFiles(), (std::vector<std::u16string>{received[0].fileName}));
}

TEST_F(SingleInstanceTest, ALaterStartsPrintRequestIsCarriedOutByTheFirst) {
  ASSERT_TRUE(Start());
  // Every file opens, as the first instance's window opens it.
  struct OpeningDocuments : PVAppDocuments {
    int Open(std::u16string_view) override { return 0; }
  } documents;
  // The application outlives this local object, so the pointer is taken back at the end of the
  // test.
  app->SetDocuments(&documents);
  const std::string file = dir_ + "/memo.xml";
  // Each returned start is dropped at the end of its statement, so one later application is gone
  // before the next begins. The three command lines arrive in this order and are carried out below
  // by index.
  StartLater({"-pt", file, "Office", "driver", "port"});
  StartLater({"-pt", file});
  StartLater({"/p", file});
  const std::vector<PVCommandLineInfo> received = inbox_.Received();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].shellCommand, PVCommandLineInfo::kFilePrintTo);
  EXPECT_EQ(received[0].printerName, u"Office");

  EXPECT_TRUE(app->TakeHandedOverCommandLine(received[0]));
  EXPECT_EQ(front.printRequests, (std::vector<std::u16string>{u"Office"}));
  EXPECT_TRUE(front.ui.shown().empty());
  // Without its printer's name -pt says how it is written and prints nothing.
  EXPECT_FALSE(app->TakeHandedOverCommandLine(received[1]));
  ASSERT_EQ(front.ui.shown().size(), 1u);
  EXPECT_NE(front.ui.shown().back().text.find(u"-pt FILE PRINTER"), std::u16string::npos);
  EXPECT_EQ(front.printRequests.size(), 1u);
  // -p takes the default printer; what went wrong there is said.
  front.printAnswer = {{}, {}, u"No printer is set up."};
  // The print request is still made, with an empty printer name for the default printer, and the
  // result is false because the answer carries an error text.
  EXPECT_FALSE(app->TakeHandedOverCommandLine(received[2]));
  EXPECT_EQ(front.printRequests, (std::vector<std::u16string>{u"Office", u""}));
  ASSERT_EQ(front.ui.shown().size(), 2u);
  EXPECT_EQ(front.ui.shown().back().text, u"No printer is set up.");
  app->SetDocuments(nullptr);
}

TEST_F(SingleInstanceTest, ALaterStartWithoutAFileOnlyBringsTheFirstToTheFront) {
  ASSERT_TRUE(Start());
  StartLater({});
  const std::vector<PVCommandLineInfo> received = inbox_.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].shellCommand, PVCommandLineInfo::kFileNothing);
  journal.clear();
  // False does not mean that nothing happened: the frame is raised although there was no file to
  // open or print.
  EXPECT_FALSE(app->TakeHandedOverCommandLine(received[0]));
  EXPECT_EQ(journal, (Journal{"frame raised"}));
  EXPECT_TRUE(app->GetRequestedFiles().empty());
}

TEST_F(SingleInstanceTest, LaterStartsWaitUntilTheFirstHasItsWindowAndThenPassInTurn) {
  Make();
  // InitApplication without InitInstance leaves the first start half done, which is the state in
  // which it holds the gate.
  ASSERT_TRUE(app->InitApplication({"quenta4"}));
  // The first instance is still starting: it holds the gate.
  StartLater({"a.xml"}, 200ms);
  EXPECT_FALSE(started_);
  EXPECT_TRUE(inbox_.Received().empty());

  ASSERT_TRUE(app->InitInstance());
  const auto second = StartLater({"/b.xml"}, 200ms);
  EXPECT_TRUE(second->app->IsHandedOver());
  const auto third = StartLater({"/c.xml"}, 200ms);
  EXPECT_TRUE(third->app->IsHandedOver());
  const std::vector<PVCommandLineInfo> received = inbox_.Received();
  // Two and not three: the refused a.xml was not put aside for delivery once the gate opened.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].fileName, u"/b.xml");
  EXPECT_EQ(received[1].fileName, u"/c.xml");
}

TEST_F(SingleInstanceTest, AStartAfterTheFirstHasEndedIsAFirstInstanceAgain) {
  ASSERT_TRUE(Start());
  first_->Stop();
  const auto later = StartLater({"a.xml"});
  EXPECT_TRUE(started_);
  EXPECT_FALSE(later->app->IsHandedOver());
  // StartLater stopped after InitApplication, so the test ends the start-up itself and then stops
  // the new listener.
  EXPECT_TRUE(later->instance->FinishStartup());
  later->instance->Stop();
}

TEST_F(SingleInstanceTest, ARuntimeFolderOthersMayEnterStopsStartUp) {
  // The umask can take bits away from 0755. The test needs some of the rights for others to remain
  // on the folder.
  ASSERT_EQ(mkdir(runtimeDir_.c_str(), 0755), 0);
  Make();
  EXPECT_FALSE(app->InitApplication({"quenta4", "a.xml"}));
  // InitApplication also returns false after a hand-over, so this check and the error text are
  // what tell a failure from one.
  EXPECT_FALSE(app->IsHandedOver());
  EXPECT_FALSE(first_->GetError().empty());
}

// The number in a record comes from another start, so it is mapped case by case. An unknown one
// such as 99 becomes kFileNothing, as do the new-file and register requests.
TEST(HandedOverCommandLine, OnlyOpenPrintDdeAndUnregisterAreCarriedOut) {
  const std::vector<std::pair<std::int32_t, PVCommandLineInfo::ShellCommand>> cases = {
      {PVHandOverRecord::kNewFile, PVCommandLineInfo::kFileNothing},
      {PVHandOverRecord::kOpen, PVCommandLineInfo::kFileOpen},
      {PVHandOverRecord::kPrint, PVCommandLineInfo::kFilePrint},
      {PVHandOverRecord::kPrintTo, PVCommandLineInfo::kFilePrintTo},
      {PVHandOverRecord::kDde, PVCommandLineInfo::kFileDde},
      {PVHandOverRecord::kRegister, PVCommandLineInfo::kFileNothing},
      {PVHandOverRecord::kUnregister, PVCommandLineInfo::kAppUnregister},
      {PVHandOverRecord::kNothing, PVCommandLineInfo::kFileNothing},
      {99, PVCommandLineInfo::kFileNothing},
  };
  for (const auto& [sent, carried] : cases) {
    PVHandOverRecord record;
    record.shellCommand = sent;
    EXPECT_EQ(pvCommandLineOf(record).shellCommand, carried) << sent;
  }
  // Both ways for what a start sends.
  PVCommandLineInfo commandLine;
  commandLine.shellCommand = PVCommandLineInfo::kFilePrintTo;
  commandLine.fileName = u"/x/../a.xml";
  commandLine.printerName = u"lp";
  commandLine.portName = u"port";
  const PVCommandLineInfo back = pvCommandLineOf(pvHandOverRecordOf(commandLine));
  EXPECT_EQ(back.shellCommand, PVCommandLineInfo::kFilePrintTo);
  // The path is made plain on the way: in /x/../a.xml the .. takes out x and leaves /a.xml.
  EXPECT_EQ(back.fileName, u"/a.xml");
  EXPECT_EQ(back.printerName, u"lp");
  EXPECT_EQ(back.portName, u"port");
  commandLine.shellCommand = PVCommandLineInfo::kFileNothing;
  EXPECT_EQ(pvHandOverRecordOf(commandLine).shellCommand, PVHandOverRecord::kNothing);
}

}  // namespace
