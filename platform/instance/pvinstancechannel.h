#pragma once

#include "platform/instance/pvhandover.h"
#include "platform/instance/pvlocalsocket.h"

#include <chrono>
#include <functional>
#include <string>

// The running instance listens on a Unix-domain socket of the runtime folder;
// a second start connects, sends its hand-over record in one frame and reads
// a one-byte answer. Only processes of the same user are heard: the server
// checks each peer's uid, and the client checks the server's.
class PVInstanceServer {
public:
  // Called on the server's own thread for each accepted record; the answer
  // goes back to the sender. A window system handler passes the record on to
  // its own thread and answers at once.
  using Handler = std::function<bool(const PVHandOverRecord&)>;

  PVInstanceServer() = default;
  PVInstanceServer(const PVInstanceServer&) = delete;
  PVInstanceServer& operator=(const PVInstanceServer&) = delete;
  ~PVInstanceServer();

  // Binds the socket (mode 0600; a stale socket file that no process answers
  // is replaced) and starts the server thread. False, with the reason in
  // *error, when the path is in use or cannot be bound.
  bool Start(const std::string& socketPath, Handler handler, std::string* error = nullptr);
  void Stop();
  bool IsRunning() const { return listener_.IsRunning(); }

private:
  void Answer(int client);

  Handler handler_;
  PVSocketListener listener_;
};

enum class PVHandOverResult {
  kNoInstance,  // no process listens: this start is the first instance
  kHandedOver,  // the running instance took the record
  kRefused,     // a process answered but did not take it (or is another user's)
};

// Sends the record to the instance listening on socketPath, waiting at most
// `timeout` for each step.
PVHandOverResult pvHandOverToRunningInstance(const std::string& socketPath, const PVHandOverRecord& record,
                                             std::chrono::milliseconds timeout);

// The name of the socket in the runtime folder.
inline constexpr const char* kInstanceSocketFile = "instance.sock";
