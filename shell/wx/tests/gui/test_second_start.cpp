/*
 * Checks that a second start of the program passes its file to the instance already running and
 * then ends. The fixture plays the first instance inside the test process, while later starts are
 * real child processes that find it through the shared runtime folder. A test waits for the
 * child's exit code first and then pumps events, because the request reaches the application on
 * the user interface thread.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "shell/startup/pvsingleinstance.h"
#include "shell/wx/frame/pvwxapp.h"
#include "shell/wx/tests/gui/mainframefixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The first instance runs in the test; later starts are the program itself,
// on the same runtime folder.
class SecondStartTest : public MainFrameTest {
protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    const std::string runtime = dir_ + "/runtime";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    // Set before the instance is made and before a child starts, since the child copies this
    // environment.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The application is looked up at the moment of delivery, because it does not exist yet here;
    // MakeApp creates it below.
    instance_ = std::make_unique<PVSingleInstance>(pvDeliverOnUiThread([this] { return app_.get(); }),
                                                   runtime + "/quenta");
    options_.singleInstance = instance_.get();
    MakeApp();
    ASSERT_TRUE(app_->InitApplication({"quenta4"}));
    ASSERT_TRUE(app_->InitInstance());
  }
  void TearDown() override {
    // Stopped first, so that no request is delivered while the base fixture takes the application
    // down.
    instance_->Stop();
    MainFrameTest::TearDown();
    unsetenv("XDG_RUNTIME_DIR");
  }

  // Starts the program with the word; its pid.
  static pid_t StartProgram(std::string word) {
    // The toolkit's own allocations live as long as the process.
    std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
    // An inherited ASAN_OPTIONS is left out, so the entry put in front is the only one.
    for (char** entry = environ; *entry; ++entry)
      if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0) environment.emplace_back(*entry);
    std::vector<char*> envp;
    // The pointers are taken once the list is complete: adding a string could move the others and
    // leave them dangling.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = QN_QUENTA4;
    char* argv[] = {program.data(), word.data(), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
      execve(argv[0], argv, envp.data());
      // Reached only if execve failed. _exit leaves without running the exit handlers copied from
      // the test process.
      _exit(127);
    }
    return pid;
  }
  // The exit code, or -1 when the program has not ended within the limit.
  static int WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Clock::now() > end) {
        kill(pid, SIGKILL);
        // Collects the killed child so that it does not stay behind as a zombie.
        waitpid(pid, nullptr, 0);
        return -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs the event loop until the first instance has been asked for `count` files.
  bool PumpUntilRequested(std::size_t count) {
    const auto end = Clock::now() + 10s;
    while (app_->GetRequestedFiles().size() < count && Clock::now() < end) {
      pvguitest::PumpEvents();
      std::this_thread::sleep_for(10ms);
    }
    return app_->GetRequestedFiles().size() >= count;
  }

  std::unique_ptr<PVSingleInstance> instance_;
};

TEST_F(SecondStartTest, ASecondStartHandsItsFileOverAndEnds) {
  PVMainFrame* frame = front_.GetFrame();
  // Iconized beforehand, so the last check can tell that the request brought the window back.
  frame->Iconize(true);
  pvguitest::PumpEvents();
  const std::string file = dir_ + "/given.xml";
  const auto started = Clock::now();
  const pid_t second = StartProgram(file);
  EXPECT_EQ(WaitForExit(second, 20s), 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  RecordProperty("second_start_ms", static_cast<int>(took.count()));
  ASSERT_TRUE(PumpUntilRequested(1));
  EXPECT_EQ(app_->GetRequestedFiles()[0], std::u16string(file.begin(), file.end()));
  EXPECT_FALSE(frame->IsIconized());
}

TEST_F(SecondStartTest, QuickStartsOneAfterAnotherAllHandOver) {
  const pid_t second = StartProgram("/tmp/second.xml");
  const pid_t third = StartProgram("/tmp/third.xml");
  EXPECT_EQ(WaitForExit(second, 20s), 0);
  EXPECT_EQ(WaitForExit(third, 20s), 0);
  ASSERT_TRUE(PumpUntilRequested(2));
  std::vector<std::u16string> files = app_->GetRequestedFiles();
  // The two starts race each other, so the order of arrival is not fixed.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::u16string>{u"/tmp/second.xml", u"/tmp/third.xml"}));
}

}  // namespace
