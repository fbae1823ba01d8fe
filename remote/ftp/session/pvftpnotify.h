#pragma once

#include <functional>
#include <string>

class PVFtpListParser;

// The end of an FTP request as its caller learns it, on the caller's thread.
struct PVFtpCompletion {
  int message = 0;     // the number the caller chose for the request
  int code = 0;        // 0 success, else an FTP reply, a socket error or a client code
  std::u16string text; // the session's result text
  // After a successful List: the session's parser holding the listing,
  // valid until the session's next request starts.
  PVFtpListParser* parser = nullptr;
};

// What receives completions: a window, or a test's recorder. Requests hold
// it weakly: a target that is gone gets nothing.
class PVFtpNotifyTarget {
public:
  virtual ~PVFtpNotifyTarget() = default;
  virtual void OnFtpCompletion(const PVFtpCompletion& completion) = 0;
};

// Hands a task to the thread that owns the FTP windows: the program installs
// its event loop's queue, tests a queue they pump. Without one a task runs at
// once on the thread that posts it.
using PVFtpPoster = std::function<void(std::function<void()>)>;
void pvSetFtpPoster(PVFtpPoster poster);
void pvFtpPost(std::function<void()> task);
