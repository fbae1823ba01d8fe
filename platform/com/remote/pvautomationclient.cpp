/*
 * Connects a program to the running editor and lets COM activation go through that connection. An
 * Activator finds or opens the one shared connection, starting the editor when a class object is
 * asked for and none answers, and hands out a RemoteClassObject that creates objects over it. Each
 * creation is a request frame sent by Call, which then reads the socket on the calling thread
 * until the reply comes, serving the editor's own requests in between. The Activator keeps only a
 * weak pointer, so the connection's life is decided by those who hold it strongly, such as the
 * class objects.
 */
#include "platform/com/remote/pvautomationclient.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvguid.h"
#include "platform/com/remote/pvautomationserver.h"
#include "platform/com/remote/pvremotewire.h"
#include "platform/instance/pvlocalsocket.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds kConnectTimeout{2000};
constexpr std::chrono::milliseconds kStartPoll{100};

}  // namespace

std::shared_ptr<PVAutomationConnection> PVAutomationConnection::Connect(const std::string& socketPath, HRESULT* hr) {
  HRESULT why = CO_E_SERVER_EXEC_FAILURE;
  // An empty path leaves fd at -1, so no branch below applies and the caller gets
  // CO_E_SERVER_EXEC_FAILURE, just as when nobody listens.
  const int fd = socketPath.empty() ? -1 : pvConnectLocalSocket(socketPath, kConnectTimeout);
  if (fd >= 0 && !pvPeerIsThisUser(fd))
    why = E_ACCESSDENIED;
  else if (fd >= 0 && pvPeerProcess(fd) == getpid())
    why = CO_E_SERVER_EXEC_FAILURE;  // this process's own server would wait for this very thread
  else if (fd >= 0) {
    // Calls may run as long as the editor needs; only sending is bounded.
    pvSetSocketTimeouts(fd, std::chrono::milliseconds(0), kConnectTimeout);
    return Adopt(fd);
  }
  // Reached only when the connection is refused; an accepted descriptor has gone to Adopt, whose
  // object closes it.
  if (fd >= 0) close(fd);
  if (hr) *hr = why;
  return nullptr;
}

std::shared_ptr<PVAutomationConnection> PVAutomationConnection::Adopt(int fd) {
  return std::make_shared<PVAutomationConnection>(fd);
}

PVAutomationConnection::~PVAutomationConnection() { close(fd_); }

// The frame is built before the lock is taken, so only the socket write is serialized. This lock
// is separate from callMutex_ because Send must get through while another thread sits in Call
// waiting for a reply. After a failed write the connection counts as closed: part of a frame may
// have gone out, and the receiver could not find the start of the next one.
bool PVAutomationConnection::Write(const PVFrameWriter& message) {
  const std::vector<std::uint8_t> frame = message.Frame(pvremote::kMagic);
  std::lock_guard lock(writeMutex_);
  if (IsClosed()) return false;
  if (pvWriteAll(fd_, frame.data(), frame.size())) return true;
  MarkClosed();
  return false;
}

void PVAutomationConnection::Send(const PVFrameWriter& message) { Write(message); }

// Replies carry no number: one belongs to the innermost call still waiting. callMutex_ keeps other
// threads' requests out until then, and it is recursive because Serve may run an object that calls
// the editor again on this thread. That inner Call reads its own reply and returns before the
// outer loop reads on.
bool PVAutomationConnection::Call(const PVFrameWriter& request, std::vector<std::uint8_t>& reply) {
  std::lock_guard lock(callMutex_);
  if (!Write(pvRequestMessage(request))) return false;
  std::vector<std::uint8_t> message;
  while (pvReadFrame(fd_, pvremote::kMagic, pvremote::kFrameLimit, message) && !message.empty()) {
    // The first byte is the kind of message. The loop condition has ruled out an empty message, so
    // size() - 1 cannot wrap around.
    PVFrameReader in(message.data() + 1, message.size() - 1);
    switch (message[0]) {
      case pvremote::kReply:
        reply.assign(message.begin() + 1, message.end());
        return true;
      case pvremote::kRelease:
        TakeRelease(in);
        continue;
      case pvremote::kRequest:
        if (const std::optional<PVFrameWriter> answer = Serve(in)) {
          // Only an answer that was written keeps the loop going. No answer, a failed write or an
          // unknown kind falls out to Disconnect, since the two sides no longer agree on what
          // comes next.
          if (Write(*answer)) continue;
        }
        break;
      default:
        break;
    }
    break;
  }
  // Also drops the references held for the editor, which can send no more releases over this
  // connection.
  Disconnect();
  return false;
}

// Sends the operation and the class name, then reads a reply head followed, on success, by one
// value. *object is null on every failure after the pointer check.
HRESULT PVAutomationConnection::Ask(std::uint8_t operation, std::u16string_view name, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  PVFrameWriter request;
  request.PutByte(operation);
  request.PutString(name);
  std::vector<std::uint8_t> reply;
  if (!Call(request, reply)) return RPC_E_DISCONNECTED;
  PVFrameReader in(reply);
  HRESULT hr = E_UNEXPECTED;
  if (!pvReadReplyHead(in, hr)) return E_UNEXPECTED;
  if (FAILED(hr)) return hr;
  VARIANT value;
  const HRESULT read = ReadValue(in, value);
  if (FAILED(read)) return read;
  // Success must bring an object that is not null, so anything else is freed and refused. The
  // reference in the accepted variant passes to the caller, which is why that variant is not
  // cleared.
  if (value.vt != VT_DISPATCH || !value.pdispVal) {
    VariantClear(&value);
    return E_UNEXPECTED;
  }
  *object = value.pdispVal;
  return S_OK;
}

HRESULT PVAutomationConnection::Create(std::u16string_view name, IDispatch** object) {
  return Ask(pvremote::kCreate, name, object);
}

HRESULT PVAutomationConnection::GetActive(std::u16string_view name, IDispatch** object) {
  return Ask(pvremote::kGetActive, name, object);
}

namespace {

// The class object of a class whose server runs in the editor's process.
class RemoteClassObject final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  RemoteClassObject(std::shared_ptr<PVAutomationConnection> connection, REFCLSID clsid)
      : connection_(std::move(connection)), clsid_(clsid) {}

  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    PVComPtr<IDispatch> made;
    // The server always returns IDispatch; the interface the caller wants is asked of that object
    // here, and made drops its own reference on return.
    const HRESULT hr = connection_->Create(pvFormatGuid(clsid_), made.Put());
    return FAILED(hr) ? hr : made->QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  std::shared_ptr<PVAutomationConnection> connection_;
  CLSID clsid_;
};

class Activator final : public PVLocalServerActivator {
public:
  explicit Activator(std::chrono::milliseconds startWait) : startWait_(startWait) {}

  HRESULT GetClassObject(REFCLSID clsid, const std::u16string& program, REFIID riid, void** object) override {
    HRESULT hr = S_OK;
    std::shared_ptr<PVAutomationConnection> connection = Running(&hr);
    // E_ACCESSDENIED means a socket did answer but belongs to another user, so starting a program
    // would not help. Other failures are taken as no editor running.
    if (!connection && hr != E_ACCESSDENIED) connection = Start(pvToUtf8(program), hr);
    if (!connection) return hr;
    auto* factory = new RemoteClassObject(std::move(connection), clsid);
    // This reference keeps the factory alive during QueryInterface. After Release only the
    // caller's reference remains, or none if riid was refused.
    factory->AddRef();
    hr = factory->QueryInterface(riid, object);
    factory->Release();
    return hr;
  }

  HRESULT GetActiveObject(REFCLSID clsid, IUnknown** object) override {
    // Never starts the editor: a program just started could hold no object that was already
    // active.
    std::shared_ptr<PVAutomationConnection> connection = Running(nullptr);
    if (!connection) return MK_E_UNAVAILABLE;
    PVComPtr<IDispatch> active;
    const HRESULT hr = connection->GetActive(pvFormatGuid(clsid), active.Put());
    if (FAILED(hr)) return hr;
    return active->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(object));
  }

private:
  // The connection to the running editor, shared by every object reached.
  std::shared_ptr<PVAutomationConnection> Running(HRESULT* hr) {
    // Held while connecting too, so two threads that find no open connection do not each make one.
    std::lock_guard lock(mutex_);
    if (std::shared_ptr<PVAutomationConnection> open = connection_.lock(); open && !open->IsClosed()) return open;
    std::shared_ptr<PVAutomationConnection> made = PVAutomationConnection::Connect(pvAutomationSocketPath(), hr);
    connection_ = made;
    return made;
  }

  // Starts the program by its argument vector, in a session of its own and
  // with none of this program's standard streams (a pipe it held would stay
  // open for as long as the editor runs), and waits for its socket.
  std::shared_ptr<PVAutomationConnection> Start(const std::string& program, HRESULT& hr) {
    std::string path = program, option = "-Automation";
    char* arguments[] = {path.data(), option.data(), nullptr};
    posix_spawn_file_actions_t streams;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&streams);
    for (int stream = 0; stream <= 2; ++stream)
      posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &streams, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
      hr = CO_E_SERVER_EXEC_FAILURE;
      return nullptr;
    }
    // With the default wait of 30 seconds and a 100 ms pause, the socket is tried about 300 times
    // at most.
    const auto deadline = std::chrono::steady_clock::now() + startWait_;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // WNOHANG returns at once, with 0 while the child still runs. Getting the child's id back
      // means it has ended and its status is already collected.
      if (waitpid(child, &status, WNOHANG) == child) {
        hr = CO_E_SERVER_EXEC_FAILURE;  // it ended before it listened
        return nullptr;
      }
      if (std::shared_ptr<PVAutomationConnection> connection = Running(&hr)) {
        ReapWhenItEnds(child);
        return connection;
      }
      std::this_thread::sleep_for(kStartPoll);
    }
    hr = RPC_E_TIMEOUT;
    return nullptr;
  }

  // The editor outlives the call that started it: a waiting thread collects
  // its exit status, so that a long-lived client is left no defunct process.
  static void ReapWhenItEnds(pid_t child) {
    std::thread([child] {
      int status = 0;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }

  std::chrono::milliseconds startWait_;
  std::mutex mutex_;
  std::weak_ptr<PVAutomationConnection> connection_;
};

}  // namespace

void pvUseAutomationServers(std::chrono::milliseconds startWait) {
  // Built on the first call, so the startWait of that call holds from then on. Being static, it
  // outlives the call, as the pointer registered below needs.
  static Activator activator(startWait);
  pvSetLocalServerActivator(&activator);
}
