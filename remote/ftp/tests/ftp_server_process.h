#pragma once

#include "platform/buildpaths/pvbuildpaths.h"
#include "remote/ftp/tests/ftp_test_files.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The FTP test server (ftp_test_server.py, pyftpdlib on 127.0.0.1) as a
// child process: it stops when its standard input closes, or when killed.
class FtpServerProcess {
public:
  FtpServerProcess(const std::string& root, const char* idleSeconds, std::string log,
                   std::vector<std::string> options = {})
      : log_(std::move(log)) {
    int input[2], output[2];
    // Close-on-exec: a second server must not hold this one's input open.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
    std::vector<std::string> words{"python3", QN_FTP_SERVER, root, idleSeconds, log_};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      for (int end : {input[0], input[1], output[0], output[1]}) ::close(end);
      ::execv("/usr/bin/python3", argv.data());
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    std::string line;
    char c;
    while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(output[0]);
    port_ = std::atoi(line.c_str());
  }
  ~FtpServerProcess() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  FtpServerProcess(const FtpServerProcess&) = delete;
  FtpServerProcess& operator=(const FtpServerProcess&) = delete;

  int Port() const { return port_; }
  std::string Log() const { return readFileBytes(log_); }
  // Freezes the server (it stops answering), or ends it at once.
  void Freeze() const { ::kill(pid_, SIGSTOP); }
  void Kill() const { ::kill(pid_, SIGKILL); }

private:
  std::string log_;
  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
};

// Waits for the state with a limit only a hang reaches.
inline bool eventually(const std::function<bool()>& state) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!state()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
