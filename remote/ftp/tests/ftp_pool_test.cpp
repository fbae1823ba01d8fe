#include "platform/buildpaths/pvbuildpaths.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/tests/ftp_config_fixture.h"
#include "remote/ftp/tests/ftp_server_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

// The connection pool against a real FTP server (pyftpdlib on 127.0.0.1)
// that writes down every command it receives and every disconnection.

namespace {

using namespace std::chrono_literals;

std::atomic<int> noticeCount{0};
void countNotice(std::u16string_view) { ++noticeCount; }


bool hasPeer(int socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  return socket >= 0 && ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}


}  // namespace

class FtpPoolTest : public FtpConfigTest {
protected:
  FtpPoolTest() {
    ::signal(SIGPIPE, SIG_IGN);
    noticeCount = 0;
    pvSetFtpConnectionNotice(countNotice);
  }
  ~FtpPoolTest() override {
    while (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->RemoveUser();
    pvSetFtpConnectionNotice(nullptr);
  }

  // Starts the server and makes the pool over a configuration with the
  // server "pooled" (two connections) and "single" (a count of 0 stored).
  PVFtpConnMgrWnd& StartPool(const char* serverIdleSeconds) {
    server_ = std::make_unique<FtpServerProcess>(folder_, serverIdleSeconds, folder_ + "/server.log");
    const std::string host = "<Host Name=\"127.0.0.1\" Port=\"" + std::to_string(server_->Port()) + "\"/>";
    WriteConfig("<FtpNeighborhood><FtpFolder Name=\"Here\"><FtpServer Name=\"pooled\">" + host +
                "<Connection Count=\"2\" IdleDisconnect=\"600\"/></FtpServer></FtpFolder>"
                "<FtpServer Name=\"single\">" + host + "<Connection Count=\"0\"/></FtpServer></FtpNeighborhood>");
    return *new PVFtpConnMgrWnd();
  }

  // Connects the slot's socket to the server and reads its greeting.
  void Connect(const PVFtpConnSlot& slot) const {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(server_->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(slot.socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    char greeting[4] = {};
    ASSERT_EQ(::recv(slot.socket, greeting, 3, MSG_WAITALL), 3);
    EXPECT_STREQ(greeting, "220");
  }

  std::unique_ptr<FtpServerProcess> server_;
};

TEST_F(FtpPoolTest, TwoSlotsAtOnceAndAThirdWaitsForARelease) {
  PVFtpConnMgrWnd& pool = StartPool("60");
  PVFtpConnSlot* first = nullptr;
  PVFtpConnSlot* second = nullptr;
  std::thread a([&] { first = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs); });
  std::thread b([&] { second = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs); });
  a.join();
  b.join();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->inUse && second->inUse);
  EXPECT_GE(first->socket, 0);
  EXPECT_EQ(pool.Acquire(u"pooled", 50), nullptr);  // the session's 10000 ms, shortened
  PVFtpConnSlot* third = nullptr;
  std::thread waiter([&] { third = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs); });
  pool.ReleaseSlot(second);
  waiter.join();
  EXPECT_EQ(third, second);
  EXPECT_EQ(pool.Acquire(u"unknown", 50), nullptr);
  EXPECT_FALSE(pool.AddServer(u"unknown"));
}

TEST_F(FtpPoolTest, AStoredCountBelowOneGivesOneSlot) {
  PVFtpConnMgrWnd& pool = StartPool("60");
  EXPECT_NE(pool.Acquire(u"single", 50), nullptr);
  EXPECT_EQ(pool.Acquire(u"single", 50), nullptr);
}

TEST_F(FtpPoolTest, TheServerClosingAnIdleConnectionEmptiesTheSlot) {
  PVFtpConnMgrWnd& pool = StartPool("1");
  PVFtpConnSlot* slot = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_NE(slot, nullptr);
  Connect(*slot);
  pool.ReleaseSlot(slot);
  EXPECT_TRUE(pool.IsConnected(u"pooled"));
  ASSERT_TRUE(eventually([&] { return noticeCount > 0; }));
  EXPECT_FALSE(pool.IsConnected(u"pooled"));
  EXPECT_EQ(noticeCount, 1);
  PVFtpConnSlot* again = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_EQ(again, slot);  // the first free slot, with a new socket that is not connected
  EXPECT_GE(again->socket, 0);
  EXPECT_FALSE(hasPeer(again->socket));
}

TEST_F(FtpPoolTest, AnIdleConnectionIsClosedByTheFirstTickPastItsLimit) {
  PVFtpConnMgrWnd& pool = StartPool("600");
  std::atomic<std::int64_t> now{1000};
  pool.SetClock([&] { return now.load(); });
  PVFtpConnSlot* slot = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_NE(slot, nullptr);
  Connect(*slot);
  pool.ReleaseSlot(slot);
  now = 1600;
  pool.Tick();
  EXPECT_TRUE(pool.IsConnected(u"pooled"));
  EXPECT_EQ(noticeCount, 0);
  now = 1601;
  pool.Tick();
  EXPECT_FALSE(pool.IsConnected(u"pooled"));
  EXPECT_EQ(noticeCount, 1);
  pool.Tick();
  EXPECT_EQ(noticeCount, 1);
}

TEST_F(FtpPoolTest, AServerInUseIsNotRemovedAndLosesItsHomeDirectoryWhenItIs) {
  PVFtpConnMgrWnd& pool = StartPool("60");
  pool.SetHomeDirectory(u"pooled", u"/home/ftp");
  PVFtpConnSlot* slot = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(pool.IsInUse(u"pooled"));
  EXPECT_TRUE(pvFtpServerBusy(u"pooled"));
  EXPECT_FALSE(pool.RemoveServer(u"pooled"));
  pool.ReleaseSlot(slot);
  EXPECT_FALSE(pvFtpServerBusy(u"pooled"));
  EXPECT_EQ(pool.GetHomeDirectory(u"pooled"), u"/home/ftp");
  EXPECT_TRUE(pool.RemoveServer(u"pooled"));
  EXPECT_EQ(pool.GetHomeDirectory(u"pooled"), u"");
  EXPECT_EQ(pool.Acquire(u"pooled", 50), nullptr);
  EXPECT_TRUE(pool.RemoveServer(u"pooled"));  // no pool: nothing to refuse
  EXPECT_TRUE(pool.AddServer(u"pooled"));
  EXPECT_NE(pool.Acquire(u"pooled", 50), nullptr);
}

TEST_F(FtpPoolTest, TheLastUserClosesEveryConnectionWithoutQuit) {
  PVFtpConnMgrWnd& pool = StartPool("60");
  pool.AddUser();
  PVFtpConnSlot* first = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  PVFtpConnSlot* second = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_TRUE(first && second);
  Connect(*first);
  Connect(*second);
  pool.ReleaseSlot(first);
  pool.ReleaseSlot(second);
  pool.Disconnect(u"pooled");
  EXPECT_FALSE(pool.IsConnected(u"pooled"));
  PVFtpConnSlot* third = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
  ASSERT_NE(third, nullptr);
  Connect(*third);
  pool.ReleaseSlot(third);
  ASSERT_TRUE(eventually([&] { return server_->Log().find("DISCONNECT\nDISCONNECT\n") != std::string::npos; }));
  pool.RemoveUser();
  EXPECT_EQ(PVFtpConnMgrWnd::Current(), &pool);
  pool.RemoveUser();
  EXPECT_EQ(PVFtpConnMgrWnd::Current(), nullptr);
  ASSERT_TRUE(eventually([&] { return server_->Log() == "DISCONNECT\nDISCONNECT\nDISCONNECT\n"; }))
      << server_->Log();
  EXPECT_EQ(noticeCount, 0);
}

TEST_F(FtpPoolTest, ManyRoundsOnFourThreadsNeverShareASlot) {
  PVFtpConnMgrWnd& pool = StartPool("60");
  std::mutex heldLock;
  std::set<PVFtpConnSlot*> held;
  std::atomic<int> shared{0}, missed{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        PVFtpConnSlot* slot = pool.Acquire(u"pooled", PVFtpConnMgrWnd::kSessionWaitMs);
        if (!slot) {
          ++missed;
          continue;
        }
        {
          const std::lock_guard lock(heldLock);
          if (!held.insert(slot).second) ++shared;
        }
        std::this_thread::yield();
        {
          const std::lock_guard lock(heldLock);
          held.erase(slot);
        }
        pool.ReleaseSlot(slot);
      }
    });
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(shared, 0);
  EXPECT_EQ(missed, 0);
  EXPECT_FALSE(pool.IsInUse(u"pooled"));
}
