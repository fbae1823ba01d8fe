// FTP transfer speed: storing and retrieving one file through an FTP
// session (the client's 511- and 512-byte blocks) beside curl on the same
// server (pyftpdlib on 127.0.0.1) in the same run.
//
//   bench_ftp [--mb N] [--runs R]
//
// Prints the best of R runs of each direction in MB/s, curl's figure and
// the ratio; the target is at most 1.5 times curl's time.
#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/session/pvftpsession.h"
#include "remote/ftp/tests/ftp_server_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::u16string assetsFolder;

std::optional<std::u16string> lookUp(std::u16string_view name) {
  if (name == u"assets_path") return assetsFolder;
  return std::nullopt;
}

class Waiter : public PVFtpNotifyTarget {
public:
  void OnFtpCompletion(const PVFtpCompletion& completion) override {
    const std::lock_guard lock(mutex_);
    code_ = completion.code;
    done_ = true;
    ended_.notify_all();
  }
  int Wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
    done_ = false;
    return code_;
  }

private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  int code_ = 0;
};

double runCurl(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, "/usr/bin/curl", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

template <class Request>
double timeSession(const std::shared_ptr<Waiter>& waiter, Request request) {
  const auto start = Clock::now();
  if (!request() || waiter->Wait() != 0) return -1;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(const char* what, double megabytes, double ours, double curl) {
  std::printf("%-9s quenta %7.1f MB/s (%.3f s)  curl %7.1f MB/s (%.3f s)  time ratio %.2f (target <= 1.5)\n", what,
              megabytes / ours, ours, megabytes / curl, curl, ours / curl);
}

}  // namespace

int main(int argc, char** argv) {
  double megabytes = 50;
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--mb") == 0) megabytes = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  char pattern[] = "/tmp/qn-bench-ftp-XXXXXX";
  const std::string folder = mkdtemp(pattern) ? pattern : "/tmp";
  const std::string served = folder + "/served", local = folder + "/local.bin";
  fs::create_directories(served);
  fs::create_directories(folder + "/Assets");
  {
    std::mt19937 generator(1);
    std::string bytes(std::size_t(megabytes * 1024 * 1024), '\0');
    for (char& byte : bytes) byte = char(generator());
    std::ofstream(local, std::ios::binary) << bytes;
  }
  auto server = std::make_unique<FtpServerProcess>(served, "600", folder + "/server.log",
                                                   std::vector<std::string>{"--user", "bench:bench"});
  const std::string port = std::to_string(server->Port());
  std::ofstream(folder + "/Assets/FtpConfig.xml")
      << "<FtpNeighborhood><FtpServer Name=\"bench\"><Host Name=\"127.0.0.1\" Port=\"" << port
      << "\" Passive=\"1\"/><User Name=\"bench\" Password=\"" << pvToUtf8(pvFtpScramblePassword(u"bench"))
      << "\"/></FtpServer></FtpNeighborhood>";
  assetsFolder = pvFromUtf8(folder + "/Assets");
  pvSetConfigLookup(lookUp);

  double store = 1e9, retrieve = 1e9, curlStore = 1e9, curlRetrieve = 1e9;
  {
    PVFtpSession session;
    session.Configure(u"bench");
    auto waiter = std::make_shared<Waiter>();
    session.SetDirectCompletion();
    const std::string url = "ftp://bench:bench@127.0.0.1:" + port + "/";
    for (int run = 0; run < runs; ++run) {
      const double stored = timeSession(waiter, [&] {
        return session.StoreFile(waiter, 0, u"ours.bin", pvFromUtf8(local));
      });
      const double fetched = timeSession(waiter, [&] {
        return session.RetrieveFile(waiter, 0, u"ours.bin", pvFromUtf8(folder + "/back.bin"));
      });
      const double curlStored = runCurl({"curl", "-s", "-T", local, url + "curl.bin"});
      const double curlFetched = runCurl({"curl", "-s", "-o", folder + "/curl-back.bin", url + "curl.bin"});
      if (stored < 0 || fetched < 0 || curlStored < 0 || curlFetched < 0) {
        std::fprintf(stderr, "a transfer failed\n");
        return 1;
      }
      store = std::min(store, stored), retrieve = std::min(retrieve, fetched);
      curlStore = std::min(curlStore, curlStored), curlRetrieve = std::min(curlRetrieve, curlFetched);
    }
  }
  std::printf("%.0f MB file, best of %d runs, passive mode, pyftpdlib on 127.0.0.1\n", megabytes, runs);
  report("store", megabytes, store, curlStore);
  report("retrieve", megabytes, retrieve, curlRetrieve);
  PVFtpConfig::DeleteInstance();
  server.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
