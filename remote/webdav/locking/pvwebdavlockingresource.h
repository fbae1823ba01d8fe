#pragma once

#include "platform/net/pvhttpmessage.h"
#include "remote/webdav/locking/pvlockreply.h"
#include "remote/webdav/pvhttpresource.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A document on a WebDAV class 1 server, written under an exclusive write
// lock: the lock is asked for when an existing document is opened for
// editing (or once a PUT created a missing one), kept alive by a thread that
// refreshes it before it times out, sent with every PUT and released when
// the resource goes. Reads go through the plain resource it wraps.
class PVWebDavLockingResource final : public PVWebDavResource {
public:
  // Waits up to the time given on the refresh thread; true when the thread
  // is to stop. The default waits for StopRefresh.
  using Wait = std::function<bool(std::chrono::milliseconds)>;

  // Takes the plain resource over only when the server announces WebDAV
  // class 1; otherwise raises CreationException (message 8806) and leaves
  // `inner` with the caller.
  PVWebDavLockingResource(std::unique_ptr<PVHttpResource>& inner, bool lock, bool create, Wait wait = {});
  // Stops the refresh and releases a lock that was obtained.
  ~PVWebDavLockingResource() override;

  PVHttpConnection& GetConnection() override { return inner_->GetConnection(); }
  bool IsReadOnly() const override { return readOnly_; }
  bool IsLocked() const override { return locked_; }
  bool IsMissing() const override { return missing_; }
  std::optional<std::vector<std::uint8_t>> Get() override { return inner_->Get(); }
  // An existing document must be writable and locked (message 7000) with its
  // lock still kept (message 7002); a refused PUT raises IOException with
  // its status. A PUT that creates a missing document locks it.
  void Put(const std::vector<std::uint8_t>& bytes) override;
  std::u16string GetUrl() const override { return inner_->GetUrl(); }

  // The seconds until the next refresh; 0 when the refresh is to end (the
  // lock was refused, or the refresh was stopped).
  int RefreshLock();
  void StopRefresh();
  // True when the server released the lock (204).
  bool Unlock();
  // Whether the lock is still kept: without a time limit, or while its
  // refresh goes on.
  bool HoldsLock() const;
  // The token the requests send; empty without a lock.
  std::u16string Token() const;

  // The body of the lock request for the owner (escaped as XML text).
  static std::string LockBody(std::u16string_view owner);
  // The milliseconds the refresh thread waits after a refresh that gave these seconds.
  static std::chrono::milliseconds RefreshWait(int seconds);

private:
  bool Lock();
  bool TakeReply(const PVLockReply& reply);
  void Refresh();
  bool WaitForStop(std::chrono::milliseconds time);
  PVHttpResponse Send(const char* verb, PVHttpHeaders headers = {}, std::vector<std::uint8_t> body = {});

  std::unique_ptr<PVHttpResource> inner_;
  bool missing_;
  bool readOnly_;
  bool locked_ = false;
  Wait wait_;

  // Guards the running flag, the token and the timeout, and is held while a
  // refresh is sent.
  mutable std::mutex lockState_;
  bool running_ = false;
  std::u16string token_;
  std::u16string timeout_;
  int seconds_ = 0;

  std::mutex stopState_;
  std::condition_variable stopSignal_;
  bool stopRequested_ = false;
  std::atomic<bool> refreshing_ = false;
  std::thread refresher_;
};
