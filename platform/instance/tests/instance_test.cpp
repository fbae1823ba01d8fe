/*
 * Tries the private folder check, the start-up gate and the instance channel with real files,
 * sockets, threads and processes. The fixture gives each test a folder of its own, where lock
 * files and sockets are made. Channel tests start a server with a handler that records or counts
 * its calls, send it records or raw bytes, and compare the answer with what reached the handler.
 * The last one forks to get a client with another user id.
 */
#include "platform/instance/pvinstancechannel.h"
#include "platform/instance/pvruntimedir.h"
#include "platform/instance/pvstartupgate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class InstanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side out of each other's folder;
    // leftovers under the same name are removed before the folder is made.
    dir_ = fs::temp_directory_path() / ("qn-instance-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    ASSERT_TRUE(pvEnsurePrivateDir(dir_.string()));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

sockaddr_un addressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  return address;
}

PVHandOverRecord openRecord(const char16_t* file) {
  PVHandOverRecord record;
  record.shellCommand = PVHandOverRecord::kOpen;
  record.fileName = file;
  return record;
}

}  // namespace

TEST_F(InstanceTest, PrivateFolderRefusesWhatOthersCouldEnterOrRedirect) {
  std::string error;
  EXPECT_TRUE(pvEnsurePrivateDir(path("fresh"), &error)) << error;
  struct stat info {};
  ASSERT_EQ(stat(path("fresh").c_str(), &info), 0);
  // The usual umask does not alter this result: 0700 with 022 cleared is still 0700.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  fs::create_directory(path("open"));
  // Set explicitly, because the umask limits the mode that create_directory gives.
  fs::permissions(path("open"), fs::perms::all);
  EXPECT_FALSE(pvEnsurePrivateDir(path("open"), &error));
  // The text shows that the mode caused the refusal, not some earlier check.
  EXPECT_NE(error.find("other users"), std::string::npos);

  // The target passed the check above, so only the link itself can be the reason for refusal.
  fs::create_directory_symlink(path("fresh"), path("link"));
  EXPECT_FALSE(pvEnsurePrivateDir(path("link"), &error));
  std::ofstream(path("file")) << "x";
  EXPECT_FALSE(pvEnsurePrivateDir(path("file"), &error));
}

TEST_F(InstanceTest, GateLetsOneStartThroughAtATime) {
  auto first = PVStartupGate::Acquire(path(kStartupGateFile), 1s);
  ASSERT_TRUE(first);
  // flock belongs to the open file, not to the process. Acquire opens the file anew each time, so
  // two gates in one process exclude each other just as two processes would.
  EXPECT_FALSE(PVStartupGate::Acquire(path(kStartupGateFile), 100ms)) << "the wait is bounded";
  std::atomic<bool> through{false};
  std::thread waiting([&] { through = PVStartupGate::Acquire(path(kStartupGateFile), 5s).has_value(); });
  // Gives the thread time to reach the held gate; its 5 s limit leaves ample room for the release
  // that follows.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(through);
  first->Open();
  waiting.join();
  EXPECT_TRUE(through);
}

TEST_F(InstanceTest, SecondStartHandsOverToTheRunningInstance) {
  std::mutex lock;
  std::vector<PVHandOverRecord> received;
  PVInstanceServer server;
  std::string error;
  ASSERT_TRUE(server.Start(path(kInstanceSocketFile), [&](const PVHandOverRecord& record) {
    // The handler may run on a thread of the server, so the list is guarded while hand-overs can
    // arrive.
    std::lock_guard<std::mutex> guard(lock);
    received.push_back(record);
    return true;
  }, &error)) << error;
  struct stat info {};
  ASSERT_EQ(stat(path(kInstanceSocketFile).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"/tmp/a.xml"), 1s),
            PVHandOverResult::kHandedOver);
  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"/tmp/b.xml"), 1s),
            PVHandOverResult::kHandedOver);
  // The list is read without the mutex from here on, which relies on the server making no more
  // handler calls after Stop.
  server.Stop();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], openRecord(u"/tmp/a.xml"));
  EXPECT_EQ(received[1].fileName, u"/tmp/b.xml");
  // Stop also removes the socket file, and a later start then finds no instance.
  EXPECT_FALSE(fs::exists(path(kInstanceSocketFile)));
  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"/tmp/c.xml"), 1s),
            PVHandOverResult::kNoInstance);
}

TEST_F(InstanceTest, StaleSocketIsReplacedAndALiveOneIsNot) {
  {
    // bind creates the socket file and close does not remove it, which leaves the state of a
    // program that ended without cleaning up.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = addressOf(path(kInstanceSocketFile));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);  // the file stays, nobody listens
  }
  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"x"), 1s),
            PVHandOverResult::kNoInstance);
  // The first server has to replace the dead file. The second meets a live socket and must fail
  // without disturbing it, which the hand-over at the end confirms.
  PVInstanceServer first;
  ASSERT_TRUE(first.Start(path(kInstanceSocketFile), [](const PVHandOverRecord&) { return true; }));
  PVInstanceServer second;
  std::string error;
  EXPECT_FALSE(second.Start(path(kInstanceSocketFile), [](const PVHandOverRecord&) { return true; }, &error));
  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"x"), 1s),
            PVHandOverResult::kHandedOver);
}

TEST_F(InstanceTest, GarbageNeverReachesTheHandler) {
  std::atomic<int> calls{0};
  PVInstanceServer server;
  // The comma expression counts the call and then returns true.
  ASSERT_TRUE(server.Start(path(kInstanceSocketFile), [&](const PVHandOverRecord&) { return ++calls, true; }));
  for (const std::string& bytes : {std::string("hello"), std::string("QNHO\xff\xff\xff\x7f", 8), std::string()}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = addressOf(path(kInstanceSocketFile));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Ends the sending direction, so the server sees the end of the input; the other direction
    // stays open for the answer.
    shutdown(fd, SHUT_WR);
    // Starts at a value other than the expected 0, so a byte that was not received cannot pass for
    // a refusal.
    char answer = 9;
    EXPECT_EQ(recv(fd, &answer, 1, 0), 1);
    EXPECT_EQ(answer, 0);
    close(fd);
  }
  EXPECT_EQ(calls, 0);
  // Bad connections must not stop the server from taking the next good record.
  EXPECT_EQ(pvHandOverToRunningInstance(path(kInstanceSocketFile), openRecord(u"ok"), 1s),
            PVHandOverResult::kHandedOver);
  EXPECT_EQ(calls, 1);
}

// Run as root, a child that becomes another user reaches the socket (in a
// folder it may enter) and is refused by the peer check.
TEST_F(InstanceTest, AnotherUsersProcessIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to start a process of another user";
  const fs::path shared = dir_ / "shared";
  fs::create_directory(shared);
  // Gives mode 0701: others may pass through the folder to a known name but cannot list it.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(shared, fs::perms::all);
  const std::string socketPath = (shared / kInstanceSocketFile).string();
  std::atomic<int> calls{0};
  PVInstanceServer server;
  ASSERT_TRUE(server.Start(socketPath, [&](const PVHandOverRecord&) { return ++calls, true; }));
  // With the socket file open to all users, its mode no longer turns the child away before the
  // peer check is reached.
  chmod(socketPath.c_str(), 0666);
  const pid_t child = fork();
  if (child == 0) {
    // The group changes first, since the process may no longer change it once it has given up
    // root. Exit code 3 tells a failed switch from a wrong result, which gives 1.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const auto result = pvHandOverToRunningInstance(socketPath, openRecord(u"/etc/shadow"), 1s);
    // _exit skips the exit handlers and destructors that the child inherited from the test
    // process.
    _exit(result == PVHandOverResult::kRefused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The server and its handler run in the parent, so the parent's counter is the one that matters.
  EXPECT_EQ(calls, 0);
}
