/*
 * Downloads the file an ftp URL names and blocks the caller until the transfer has ended. A
 * session made for the one call does the work on its worker thread and reports to a Waiter, which
 * the calling thread watches. An installed wait function may run meanwhile, polling the Waiter and
 * able to abort the session. The result is read only after the completion has come in.
 */
#include "remote/ftp/session/pvftpfetch.h"

#include "base/urls/pvurl.h"
#include "base/urls/pvurlescape.h"
#include "platform/text/pvcase.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/session/pvftpsession.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex waitMutex;
PVFtpWait installedWait;

struct UrlParts {
  std::u16string host, path;
};

std::optional<UrlParts> ftpUrlParts(std::u16string_view url) {
  const PVUrl parsed(std::u16string(url).c_str());
  const PVWChar* scheme = parsed.GetScheme();
  const PVWChar* host = parsed.GetHost();
  if (!scheme || !host || !pvEqualNoCase(pvU16View(scheme), u"ftp")) return std::nullopt;
  std::u16string path = parsed.GetPath() ? std::u16string(pvU16View(parsed.GetPath())) : std::u16string(u"/");
  // Unescaping shortens the text inside its old buffer, "%20" becoming one character, so the
  // string is then cut at the new terminator.
  pvUnescapeInPlace(path.data());
  path.resize(pvU16Length(path.c_str()));
  return UrlParts{std::u16string(pvU16View(host)), std::move(path)};
}

// Receives the completion on the session's worker thread.
class Waiter : public PVFtpNotifyTarget {
public:
  void OnFtpCompletion(const PVFtpCompletion& completion) override {
    const std::lock_guard lock(mutex_);
    result_ = {completion.code, completion.text};
    done_ = true;
    ended_.notify_all();
  }
  bool Done() {
    const std::lock_guard lock(mutex_);
    return done_;
  }
  PVFtpFetchResult Wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
    return result_;
  }

private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  PVFtpFetchResult result_;
};

}  // namespace

std::u16string pvFtpServerOfUrl(std::u16string_view url) {
  const std::optional<UrlParts> parts = ftpUrlParts(url);
  PVFtpServerInfo info;
  if (!parts || !pvFtpGetServerInfo(parts->host, info)) return {};
  return parts->host;
}

void pvSetFtpWait(PVFtpWait wait) {
  const std::lock_guard lock(waitMutex);
  installedWait = std::move(wait);
}

PVFtpFetchResult pvFtpFetchFile(std::u16string_view url, std::u16string_view localPath) {
  const std::optional<UrlParts> parts = ftpUrlParts(url);
  if (!parts || pvFtpServerOfUrl(url).empty())
    return {PVFtpSession::kNoConnection, u"Unable to acquire an FTP connection.\r\n"};
  PVFtpSession session;
  // Completions must come straight from the worker: this thread is about to wait and could not run
  // a task posted to it.
  session.SetDirectCompletion();
  session.Configure(parts->host);
  // A site gets its pool at its first use; a known server keeps its own.
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->AddServer(parts->host);
  // The session holds its target weakly, so this pointer keeps the waiter alive until the end.
  auto waiter = std::make_shared<Waiter>();
  session.RetrieveFile(waiter, 0, parts->path, localPath);
  PVFtpWait wait;
  {
    const std::lock_guard lock(waitMutex);
    // Copied out so that the wait, which may last long, runs without the mutex.
    wait = installedWait;
  }
  if (wait) wait([&] { return waiter->Done(); }, url, [&] { session.Abort(); });
  // Also blocks after a cancel, until the aborted request has reported its end.
  return waiter->Wait();
}
