#pragma once

#include "remote/ftp/pool/pvftpconnslot.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

// Called, on the pool's watch thread, when a server's pooled connection was
// closed by the server or for being idle too long. The log holder installs it.
using PVFtpConnectionNotice = void (*)(std::u16string_view serverName);
void pvSetFtpConnectionNotice(PVFtpConnectionNotice notice);
// Sends the notice for the server: a session connected to it or lost its connection.
void pvFtpSendConnectionNotice(std::u16string_view serverName);

// The pool of logged-in control connections: a fixed number of slots per
// server of the ZAR Uzevuvidevoz, lent to sessions one request at a time and
// given back still connected. A watch thread closes idle connections that the
// server hangs up and, at each tick (60 s), those idle longer than their limit.
// One pool for the process, made by the first session and deleted when its
// last user leaves; every member may be called from any thread.
class PVFtpConnMgrWnd {
public:
  static constexpr int kSessionWaitMs = 10000;
  static constexpr int kTickSeconds = 60;

  // Makes the pool with one user and a pool for every server of FtpConfig.xml.
  PVFtpConnMgrWnd();
  PVFtpConnMgrWnd(const PVFtpConnMgrWnd&) = delete;
  PVFtpConnMgrWnd& operator=(const PVFtpConnMgrWnd&) = delete;

  // The pool of the process; null when none.
  static PVFtpConnMgrWnd* Current();

  void AddUser();
  // The last user's leaving deletes the pool, closing its connections without QUIT.
  void RemoveUser();

  // False when no site or FtpConfig.xml entry knows the server.
  bool AddServer(std::u16string_view serverName);
  // False while a slot of the server is in use; forgets its home directory too.
  bool RemoveServer(std::u16string_view serverName);
  bool IsInUse(std::u16string_view serverName) const;
  bool IsConnected(std::u16string_view serverName) const;
  void Disconnect(std::u16string_view serverName);

  void SetHomeDirectory(std::u16string_view serverName, std::u16string_view directory);
  std::u16string GetHomeDirectory(std::u16string_view serverName) const;

  // A free slot of the server, waiting at most waitMs for one; null when the
  // server has no pool or none was freed in time. A slot without a
  // connection comes with a new unconnected socket (or -1 when none could be made).
  PVFtpConnSlot* Acquire(std::u16string_view serverName, int waitMs);
  void ReleaseSlot(PVFtpConnSlot* slot);

  // The idle check the watch thread runs every kTickSeconds.
  void Tick();
  // Seconds since 1 January 1970 as the pool reads them (tests put in their own).
  void SetClock(std::function<std::int64_t()> clock);

private:
  ~PVFtpConnMgrWnd();
  void LoadServers();
  void Watch();
  void WakeWatch();
  // Closes the slot's connection; the caller holds the lock.
  static void CloseSlot(PVFtpConnSlot& slot);
  void Notify(const std::vector<std::u16string>& servers) const;
  std::int64_t Now() const;

  using Pools = std::unordered_map<std::u16string, std::shared_ptr<PVFtpSlotPool>>;
  mutable std::mutex mutex_;
  Pools pools_;
  std::unordered_map<std::u16string, std::u16string> homeDirectories_;
  std::function<std::int64_t()> clock_;
  int users_ = 1;
  bool stopping_ = false;
  int wakeFd_ = -1;
  std::thread watch_;
};

// True when a pooled connection of the server is in use.
bool pvFtpServerBusy(std::u16string_view serverName);
