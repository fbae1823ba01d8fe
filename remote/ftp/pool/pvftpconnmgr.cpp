#include "remote/ftp/pool/pvftpconnmgr.h"

#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <netinet/in.h>

struct PVFtpSlotPool {
  std::u16string serverName;
  std::vector<std::unique_ptr<PVFtpConnSlot>> slots;
  int freeCount = 0;
  std::condition_variable freed;
  bool removed = false;  // waiters leave empty-handed
};

namespace {

std::atomic<PVFtpConnectionNotice> connectionNotice{nullptr};
std::atomic<PVFtpConnMgrWnd*> currentPool{nullptr};

bool anyInUse(const PVFtpSlotPool& pool) {
  return std::ranges::any_of(pool.slots, [](const auto& slot) { return slot->inUse; });
}

bool isIdleWithSocket(const PVFtpConnSlot& slot) { return slot.socket >= 0 && !slot.inUse; }

bool hasPeer(int socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  return socket >= 0 && ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}

}  // namespace

void pvSetFtpConnectionNotice(PVFtpConnectionNotice notice) { connectionNotice = notice; }

void pvFtpSendConnectionNotice(std::u16string_view serverName) {
  if (const PVFtpConnectionNotice notice = connectionNotice) notice(serverName);
}

PVFtpConnMgrWnd::PVFtpConnMgrWnd() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  currentPool = this;
  LoadServers();
  watch_ = std::thread([this] { Watch(); });
}

PVFtpConnMgrWnd::~PVFtpConnMgrWnd() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  WakeWatch();
  watch_.join();
  const std::lock_guard lock(mutex_);
  for (auto& [name, pool] : pools_) {
    if (!anyInUse(*pool))
      for (auto& slot : pool->slots) CloseSlot(*slot);
    pool->removed = true;
    pool->freed.notify_all();
  }
  pools_.clear();
  if (wakeFd_ >= 0) ::close(wakeFd_);
  PVFtpConnMgrWnd* self = this;
  currentPool.compare_exchange_strong(self, nullptr);
}

PVFtpConnMgrWnd* PVFtpConnMgrWnd::Current() { return currentPool; }

void PVFtpConnMgrWnd::AddUser() {
  const std::lock_guard lock(mutex_);
  ++users_;
}

void PVFtpConnMgrWnd::RemoveUser() {
  bool last = false;
  {
    const std::lock_guard lock(mutex_);
    last = --users_ == 0;
  }
  if (last) delete this;
}

void PVFtpConnMgrWnd::LoadServers() {
  PVFtpConfig* config = PVFtpConfig::Instance();
  std::vector<std::u16string> folders{std::u16string(PVFtpConfig::kRootPath)};
  for (std::size_t i = 0; i < folders.size(); ++i) {
    std::vector<std::u16string> children;
    config->ListFolder(folders[i], children);
    for (auto& child : children)
      if (config->FindFolder(child))
        folders.push_back(std::move(child));
      else
        AddServer(child);
  }
}

bool PVFtpConnMgrWnd::AddServer(std::u16string_view serverName) {
  PVFtpServerInfo info;
  if (!pvFtpGetServerInfo(serverName, info)) return false;
  auto pool = std::make_shared<PVFtpSlotPool>();
  pool->serverName = serverName;
  // A stored count below 1 would make a pool that never lends a slot.
  pool->freeCount = std::max(info.connectionCount, 1);
  for (int i = 0; i < pool->freeCount; ++i) {
    auto slot = std::make_unique<PVFtpConnSlot>();
    slot->idleLimit = info.idleDisconnect;
    slot->pool = pool.get();
    pool->slots.push_back(std::move(slot));
  }
  const std::lock_guard lock(mutex_);
  pools_.try_emplace(std::u16string(serverName), std::move(pool));
  return true;
}

bool PVFtpConnMgrWnd::RemoveServer(std::u16string_view serverName) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = pools_.find(std::u16string(serverName));
    if (found != pools_.end()) {
      PVFtpSlotPool& pool = *found->second;
      if (anyInUse(pool)) return false;
      for (auto& slot : pool.slots) CloseSlot(*slot);
      pool.removed = true;
      pool.freed.notify_all();
      pools_.erase(found);
    }
    // The server's settings may change before it is added again.
    homeDirectories_.erase(std::u16string(serverName));
  }
  WakeWatch();
  return true;
}

bool PVFtpConnMgrWnd::IsInUse(std::u16string_view serverName) const {
  const std::lock_guard lock(mutex_);
  const auto found = pools_.find(std::u16string(serverName));
  return found != pools_.end() && anyInUse(*found->second);
}

bool PVFtpConnMgrWnd::IsConnected(std::u16string_view serverName) const {
  const std::lock_guard lock(mutex_);
  const auto found = pools_.find(std::u16string(serverName));
  if (found == pools_.end()) return false;
  return std::ranges::any_of(found->second->slots, [](const auto& slot) { return hasPeer(slot->socket); });
}

void PVFtpConnMgrWnd::Disconnect(std::u16string_view serverName) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = pools_.find(std::u16string(serverName));
    if (found == pools_.end()) return;
    for (auto& slot : found->second->slots)
      if (!slot->inUse) CloseSlot(*slot);
  }
  WakeWatch();
}

void PVFtpConnMgrWnd::SetHomeDirectory(std::u16string_view serverName, std::u16string_view directory) {
  const std::lock_guard lock(mutex_);
  homeDirectories_[std::u16string(serverName)] = directory;
}

std::u16string PVFtpConnMgrWnd::GetHomeDirectory(std::u16string_view serverName) const {
  const std::lock_guard lock(mutex_);
  const auto found = homeDirectories_.find(std::u16string(serverName));
  return found == homeDirectories_.end() ? std::u16string() : found->second;
}

PVFtpConnSlot* PVFtpConnMgrWnd::Acquire(std::u16string_view serverName, int waitMs) {
  std::unique_lock lock(mutex_);
  const auto found = pools_.find(std::u16string(serverName));
  if (found == pools_.end()) return nullptr;
  const std::shared_ptr<PVFtpSlotPool> pool = found->second;
  const bool freed = pool->freed.wait_for(lock, std::chrono::milliseconds(std::max(waitMs, 0)),
                                          [&] { return pool->removed || pool->freeCount > 0; });
  if (!freed || pool->removed) return nullptr;
  const auto free = std::ranges::find_if(pool->slots, [](const auto& slot) { return !slot->inUse; });
  PVFtpConnSlot& slot = **free;
  --pool->freeCount;
  slot.inUse = true;
  if (slot.socket < 0) slot.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  return &slot;
}

void PVFtpConnMgrWnd::ReleaseSlot(PVFtpConnSlot* slot) {
  if (!slot) return;
  {
    const std::lock_guard lock(mutex_);
    if (!slot->inUse) return;
    slot->releasedAt = Now();
    slot->inUse = false;
    ++slot->pool->freeCount;
    slot->pool->freed.notify_one();
  }
  WakeWatch();
}

void PVFtpConnMgrWnd::Tick() {
  std::vector<std::u16string> closed;
  {
    const std::lock_guard lock(mutex_);
    const std::int64_t now = Now();
    for (auto& [name, pool] : pools_)
      for (auto& slot : pool->slots)
        if (isIdleWithSocket(*slot) && now - slot->releasedAt > slot->idleLimit) {
          CloseSlot(*slot);
          closed.push_back(name);
        }
  }
  Notify(closed);
}

void PVFtpConnMgrWnd::SetClock(std::function<std::int64_t()> clock) {
  const std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

std::int64_t PVFtpConnMgrWnd::Now() const { return clock_ ? clock_() : std::int64_t(std::time(nullptr)); }

void PVFtpConnMgrWnd::CloseSlot(PVFtpConnSlot& slot) {
  if (slot.socket >= 0) ::close(slot.socket);
  slot.socket = -1;
}

void PVFtpConnMgrWnd::Notify(const std::vector<std::u16string>& servers) const {
  if (const PVFtpConnectionNotice notice = connectionNotice)
    for (const auto& server : servers) notice(server);
}

void PVFtpConnMgrWnd::WakeWatch() {
  const std::uint64_t one = 1;
  if (wakeFd_ >= 0) [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

// Polls the idle connections for the server's hang-up (a server that ends
// an idle session sends 421 and then FIN) and runs the idle check each tick.
void PVFtpConnMgrWnd::Watch() {
  using Clock = std::chrono::steady_clock;
  auto nextTick = Clock::now() + std::chrono::seconds(kTickSeconds);
  for (;;) {
    std::vector<pollfd> watched{{wakeFd_, POLLIN, 0}};
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      for (const auto& [name, pool] : pools_)
        for (const auto& slot : pool->slots)
          // A socket never connected reads as hung up: it is kept for reuse, not watched.
          if (isIdleWithSocket(*slot) && hasPeer(slot->socket)) watched.push_back({slot->socket, POLLRDHUP, 0});
    }
    const auto untilTick = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now()).count();
    ::poll(watched.data(), watched.size(), int(std::max<std::int64_t>(untilTick, 0)));
    if (watched[0].revents & POLLIN) {
      std::uint64_t count = 0;
      [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
    }
    std::vector<std::u16string> closed;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      for (std::size_t i = 1; i < watched.size(); ++i) {
        if (!(watched[i].revents & (POLLRDHUP | POLLHUP | POLLERR))) continue;
        for (auto& [name, pool] : pools_)
          for (auto& slot : pool->slots)
            if (isIdleWithSocket(*slot) && slot->socket == watched[i].fd) {
              CloseSlot(*slot);
              closed.push_back(name);
            }
      }
    }
    Notify(closed);
    if (Clock::now() >= nextTick) {
      Tick();
      nextTick += std::chrono::seconds(kTickSeconds);
    }
  }
}

bool pvFtpServerBusy(std::u16string_view serverName) {
  const PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
  return pool && pool->IsInUse(serverName);
}
