#pragma once

#include "platform/text/pvutf.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/session/pvftpnotify.h"
#include "remote/ftp/session/pvftpsession.h"
#include "remote/ftp/tests/ftp_config_fixture.h"
#include "remote/ftp/tests/ftp_server_process.h"
#include "remote/sites/pvsite.h"
#include "remote/sites/pvsitelist.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Sessions against the real FTP test server: completions arrive through a
// queue the test pumps on its own thread, as the program's event loop does.
class FtpSessionTest : public FtpConfigTest {
protected:
  static constexpr int kMessage = 0x400 + 100;
  static constexpr const char* kUser = "tester";
  static constexpr const char* kPassword = "secret";

  struct Recorder : PVFtpNotifyTarget {
    void OnFtpCompletion(const PVFtpCompletion& completion) override { got.push_back(completion); }
    std::vector<PVFtpCompletion> got;
  };

  FtpSessionTest() {
    served_ = folder_ + "/served";
    std::filesystem::create_directory(served_);
    pvSetFtpPoster([this](std::function<void()> task) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_all();
    });
  }
  ~FtpSessionTest() override {
    sessions_.clear();
    pvSetFtpPoster(nullptr);
    PVFtpSession::SetSocketTimeoutForTests(0);
  }

  // Starts the server with the user tester and writes FtpConfig.xml with the
  // server under each name: "passive", "active", and "wrong" with another password.
  void StartServer(std::vector<std::string> options = {}, const char* idleSeconds = "60") {
    options.insert(options.begin(), {"--log-arguments", "--user", std::string(kUser) + ":" + kPassword});
    server_ = std::make_unique<FtpServerProcess>(served_, idleSeconds, folder_ + "/server.log", options);
    ASSERT_GT(server_->Port(), 0);
    WriteConfig("<FtpNeighborhood>" + ServerElement("passive", 1, kPassword) + ServerElement("active", 0, kPassword) +
                ServerElement("wrong", 1, "not-the-password") + ServerElement("nopassword", 1, "") +
                "</FtpNeighborhood>");
    Reload();
  }
  std::string ServerElement(const std::string& name, int passive, const std::string& password,
                            const std::string& user = kUser) const {
    return "<FtpServer Name=\"" + name + "\"><Host Name=\"127.0.0.1\" Port=\"" + std::to_string(server_->Port()) +
           "\" Passive=\"" + std::to_string(passive) + "\"/><User Name=\"" + user + "\" Password=\"" +
           pvToUtf8(pvFtpScramblePassword(pvFromUtf8(password))) + "\"/><Connection Count=\"1\"/></FtpServer>";
  }

  // A site on the test server with the user tester, in passive mode, with
  // its pool; the caller may change its values before it is stored.
  template <class Change = void (*)(PVSiteValues&)>
  void AddTestSite(std::u16string_view name, Change change = [](PVSiteValues&) {}) {
    pvAddSiteName(name);
    PVSite site{std::u16string(name)};
    site.Values().host = u"127.0.0.1";
    site.Values().port = pvFromUtf8(std::to_string(server_->Port()));
    site.Values().user = pvFromUtf8(kUser);
    site.Values().password = pvFromUtf8(kPassword);
    site.Values().passive = true;
    change(site.Values());
    site.AddToList();
  }

  PVFtpSession& NewSession(std::u16string_view server) {
    auto& session = *sessions_.emplace_back(std::make_unique<PVFtpSession>());
    PVFtpConnMgrWnd::Current()->AddServer(server);  // as the site list does for a new site
    session.Configure(server);
    session.SetLogCallback(&FtpSessionTest::Converse, this);
    return session;
  }

  // Runs the request and pumps the queue until its completion arrives.
  template <class Request>
  PVFtpCompletion Run(Request request) {
    const std::size_t before = recorder_->got.size();
    EXPECT_TRUE(request(Target()));
    return AwaitCompletion(before);
  }
  PVFtpCompletion AwaitCompletion(std::size_t before) {
    if (!PumpUntil([&] { return recorder_->got.size() > before; })) return {};
    return recorder_->got.back();
  }
  // Runs the posted tasks on this thread until the state holds.
  bool PumpUntil(const std::function<bool()>& state) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!state()) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        if (!posted_.wait_until(lock, limit, [this] { return !tasks_.empty(); })) {
          ADD_FAILURE() << "nothing came";
          return false;
        }
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
    return true;
  }
  PVFtpSession::Target Target() const { return recorder_; }

  std::string Conversation() {
    const std::lock_guard lock(mutex_);
    return conversation_;
  }
  // The server's log lines that start with the text.
  int ServerCount(const std::string& start) const {
    int count = 0;
    const std::string log = server_->Log();
    for (std::size_t at = 0; at < log.size();) {
      std::size_t end = log.find('\n', at);
      if (end == std::string::npos) end = log.size();
      if (log.compare(at, start.size(), start) == 0) ++count;
      at = end + 1;
    }
    return count;
  }
  std::string ServedPath(const std::string& relative) const { return served_ + "/" + relative; }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string served_;
  std::unique_ptr<FtpServerProcess> server_;
  std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
  std::vector<std::unique_ptr<PVFtpSession>> sessions_;

private:
  static void Converse(std::u16string_view text, void* context) {
    auto* self = static_cast<FtpSessionTest*>(context);
    const std::lock_guard lock(self->mutex_);
    self->conversation_ += pvToUtf8(text);
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
  std::string conversation_;
};
