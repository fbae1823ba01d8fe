/*
 * Serves other programs' calls on this process's objects. Each connection has a reader thread that
 * only sorts incoming messages: ordinarily a request is posted to the call queue and runs in
 * Handle on the queue's thread, which also writes the reply. When that thread is itself blocked in
 * Call, waiting for a client's answer, messages go to an inbox that Call empties, since posted
 * work could not run. The server lists its connections, joins finished readers when a new client
 * arrives, and on Stop shuts down, joins and disconnects them all.
 */
#include "platform/com/remote/pvautomationserver.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvrunningobjects.h"
#include "platform/com/remote/pvremotepeer.h"
#include "platform/com/remote/pvremotewire.h"
#include "platform/instance/pvruntimedir.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A call handed to the queue: whichever comes first, its start or the busy
// timeout, decides it.
struct QueuedCall {
  enum State { kQueued, kStarted, kDropped };
  std::atomic<int> state{kQueued};
  // Only one caller can succeed, because the exchange requires kQueued. If the reader's drop and
  // the queue's start come together, the loser gets false and leaves the call alone, so it is
  // never both answered as busy and run.
  bool Claim(State to) {
    int expected = kQueued;
    return state.compare_exchange_strong(expected, to);
  }
};

}  // namespace

class PVAutomationServer::Connection final : public PVRemotePeer {
public:
  Connection(int fd, PVAutomationCallQueue& calls, const Options& options)
      : fd_(fd), calls_(calls), options_(options) {}
  // The reader must have ended before the descriptor is closed, or it could poll a number the
  // system has since given to another file.
  ~Connection() override {
    Join();
    close(fd_);
  }

  void Start() { reader_ = std::thread([this] { Read(); }); }
  // Wakes the reader out of poll but leaves the descriptor number taken; only the destructor
  // closes it.
  void Shutdown() { shutdown(fd_, SHUT_RDWR); }
  void Join() {
    // A thread cannot join itself, so the call is skipped on the reader's own thread.
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) reader_.join();
  }
  bool IsFinished() const { return finished_; }

  // A call of one of the client's objects, from the queue's thread: the
  // client's own calls that arrive meanwhile run here, inside the wait.
  bool Call(const PVFrameWriter& request, std::vector<std::uint8_t>& reply) override {
    std::unique_lock lock(inboxMutex_);
    // Raised before the request is written: the client may call back before it replies, and the
    // reader must already see that such a request belongs in the inbox. It is a count because
    // calls nest: 1 in an outer call, 2 when Handle below leads to another.
    ++waiting_;
    lock.unlock();
    bool answered = false;
    if (Write(pvRequestMessage(request))) {
      for (;;) {
        lock.lock();
        inboxReady_.wait(lock, [this] { return !replies_.empty() || !requests_.empty() || IsClosed(); });
        if (!replies_.empty()) {
          reply.assign(replies_.front().begin() + 1, replies_.front().end());
          replies_.pop_front();
          answered = true;
          break;
        }
        // Awake with both queues empty means the connection closed, so the call returns false.
        // Both breaks leave the loop with the lock held.
        if (requests_.empty()) break;
        std::vector<std::uint8_t> message = std::move(requests_.front());
        requests_.pop_front();
        lock.unlock();
        // Runs without the lock, since the object served may enter Call again and the reader must
        // be able to add messages.
        Handle(message);
      }
      lock.unlock();
    }
    lock.lock();
    --waiting_;
    return answered;
  }

  void Send(const PVFrameWriter& message) override { Write(message); }

protected:
  HRESULT MakeObject(std::uint8_t operation, std::u16string_view name, IDispatch** object) override {
    CLSID clsid{};
    HRESULT hr = pvClassIdFromText(name, clsid);
    if (FAILED(hr)) return hr;
    if (operation == pvremote::kCreate)
      return CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(object));
    PVComPtr<IUnknown> active;
    hr = GetActiveObject(clsid, nullptr, active.Put());
    if (FAILED(hr)) return hr;
    return active->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object));
  }

private:
  bool Write(const PVFrameWriter& message) {
    const std::vector<std::uint8_t> frame = message.Frame(pvremote::kMagic);
    std::lock_guard lock(writeMutex_);
    return !IsClosed() && pvWriteAll(fd_, frame.data(), frame.size());
  }

  // A request or a release of the client's, on the queue's thread.
  void Handle(const std::vector<std::uint8_t>& message) {
    // Work posted before the connection closed may run after it, and is then dropped.
    if (IsClosed()) return;
    PVFrameReader in(message.data() + 1, message.size() - 1);
    if (message[0] == pvremote::kRelease) {
      TakeRelease(in);
      return;
    }
    const std::optional<PVFrameWriter> reply = Serve(in);
    if (reply)
      Write(*reply);
    else
      Shutdown();
  }

  void Read() {
    std::shared_ptr<QueuedCall> queued;
    std::chrono::steady_clock::time_point deadline;
    for (;;) {
      int timeout = -1;
      if (queued && queued->state == QueuedCall::kQueued) {
        // Rounded up so that poll cannot end early: with 0.4 ms left it waits 1 ms, where cutting
        // off would give 0. A deadline already past gives 0, and -1 above waits without limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        timeout = static_cast<int>(std::max<std::int64_t>(0, left.count()));
      }
      pollfd watched{fd_, POLLIN, 0};
      const int ready = poll(&watched, 1, timeout);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) break;
      if (ready == 0) {
        // If the claim fails, the call has started and Handle will send its reply, so nothing is
        // written here. Either way the deadline no longer matters.
        if (queued && queued->Claim(QueuedCall::kDropped)) {
          PVFrameWriter busy;
          pvWriteReplyHead(busy, RPC_E_SERVERCALL_RETRYLATER);
          Write(busy);
        }
        queued.reset();
        continue;
      }
      std::vector<std::uint8_t> message;
      if (!pvReadFrame(fd_, pvremote::kMagic, options_.frameLimit, message) || message.empty()) break;
      const std::uint8_t kind = message[0];
      if (kind != pvremote::kRequest && kind != pvremote::kReply && kind != pvremote::kRelease) break;
      {
        // waiting_ is tested and the message stored under one lock, so Call cannot stop waiting
        // between the two.
        std::lock_guard lock(inboxMutex_);
        if (kind == pvremote::kReply || waiting_ > 0) {
          (kind == pvremote::kReply ? replies_ : requests_).push_back(std::move(message));
          inboxReady_.notify_all();
          continue;
        }
      }
      auto self = std::static_pointer_cast<Connection>(shared_from_this());
      if (kind == pvremote::kRelease) {
        calls_.Post([self, message = std::move(message)] { self->Handle(message); });
        continue;
      }
      // Shared by this thread and the posted work, as either may be the last to look at it.
      queued = std::make_shared<QueuedCall>();
      deadline = std::chrono::steady_clock::now() + options_.busyTimeout;
      calls_.Post([self, queued, message = std::move(message)] {
        if (queued->Claim(QueuedCall::kStarted)) self->Handle(message);
      });
    }
    // The client learns at once that its connection is over.
    Shutdown();
    {
      // Closing under the inbox lock means a Call that has just tested its condition cannot miss
      // the wakeup and sleep on.
      std::lock_guard lock(inboxMutex_);
      MarkClosed();
      inboxReady_.notify_all();
    }
    // What the client held goes on the objects' own thread.
    calls_.Post([self = std::static_pointer_cast<Connection>(shared_from_this())] { self->Disconnect(); });
    // The last thing this thread does: the server may now let the connection go.
    finished_ = true;
  }

  int fd_;
  PVAutomationCallQueue& calls_;
  Options options_;
  std::thread reader_;
  std::atomic<bool> finished_{false};
  std::mutex writeMutex_;
  std::mutex inboxMutex_;
  std::condition_variable inboxReady_;
  std::deque<std::vector<std::uint8_t>> replies_;
  std::deque<std::vector<std::uint8_t>> requests_;
  int waiting_ = 0;
};

PVAutomationServer::PVAutomationServer(PVAutomationCallQueue& calls, Options options)
    : calls_(calls), options_(options) {}

PVAutomationServer::~PVAutomationServer() { Stop(); }

bool PVAutomationServer::Start(const std::string& socketPath, std::string* error) {
  return listener_.Start(socketPath, [this](int fd) { Serve(fd); }, error);
}

void PVAutomationServer::Serve(int fd) {
  // A closed connection stays in the list until the next client arrives or the server stops.
  DropFinished();
  auto connection = std::make_shared<Connection>(fd, calls_, options_);
  {
    std::lock_guard lock(mutex_);
    connections_.push_back(connection);
  }
  connection->Start();
}

void PVAutomationServer::DropFinished() {
  std::vector<std::shared_ptr<Connection>> finished;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(connections_, [&](const std::shared_ptr<Connection>& connection) {
      if (!connection->IsFinished()) return false;
      finished.push_back(connection);
      return true;
    });
  }
  // Joined outside the lock; finished_ is the last thing a reader sets, so the wait is short.
  for (const std::shared_ptr<Connection>& connection : finished) connection->Join();
}

void PVAutomationServer::Stop() {
  // Listening ends before the list is taken. Each reader is then woken and joined before
  // Disconnect releases the client's objects on this thread, without relying on the work the
  // reader posted for that.
  listener_.Stop();
  std::vector<std::shared_ptr<Connection>> connections;
  {
    std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  for (const std::shared_ptr<Connection>& connection : connections) {
    connection->Shutdown();
    connection->Join();
    connection->Disconnect();
  }
}

std::size_t PVAutomationServer::LentCount() const {
  std::lock_guard lock(mutex_);
  std::size_t count = 0;
  for (const std::shared_ptr<Connection>& connection : connections_) count += connection->LentCount();
  return count;
}

std::string pvAutomationSocketPath(std::string* error) {
  const std::string folder = pvInstanceRuntimeDir(error);
  // An empty folder stays an empty path instead of becoming "/automation", and Connect takes an
  // empty path as no server.
  return folder.empty() ? std::string() : folder + "/automation";
}
