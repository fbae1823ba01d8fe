#pragma once
#include "platform/buildpaths/pvbuildpaths.h"

// The download tests' servers (scripts beside this header), run as child
// processes on 127.0.0.1.

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A test server script run as a child process; it prints its port first.
class TestServer {
public:
  TestServer(const char* script, std::vector<std::string> args = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, 2);
      std::vector<std::string> words = {"/usr/bin/python3", std::string(QN_DOWNLOAD_TEST_SERVERS) + "/" + script};
      words.insert(words.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      execv("/usr/bin/python3", argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* stream = fdopen(out[0], "r");
    if (stream && std::fscanf(stream, "%d", &port_) != 1) port_ = 0;
    if (stream) std::fclose(stream);
  }
  ~TestServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  int Port() const { return port_; }

private:
  pid_t pid_ = -1;
  int port_ = 0;
};
