#pragma once

#include "platform/com/remote/pvremotewire.h"
#include "platform/instance/pvlocalsocket.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Runs the calls of other programs on the thread whose apartment the
// objects live in: between window messages, one at a time, and never while
// that thread runs a modal loop (the work waits until the loop ends).
class PVAutomationCallQueue {
public:
  virtual void Post(std::function<void()> work) = 0;

protected:
  ~PVAutomationCallQueue() = default;
};

// The editor as an automation server for other programs of the same user:
// one socket, a reader thread per connection, the calls run through the
// call queue. Creation requests are answered by the class objects registered
// in this process, requests for the active object by its running object
// table. A call the queue does not start within the busy timeout is answered
// RPC_E_SERVERCALL_RETRYLATER and dropped. When a connection closes, every
// reference its client held is released.
class PVAutomationServer {
public:
  struct Options {
    std::chrono::milliseconds busyTimeout{8000};
    std::size_t frameLimit = pvremote::kFrameLimit;
  };

  PVAutomationServer(PVAutomationCallQueue& calls, Options options);
  PVAutomationServer(const PVAutomationServer&) = delete;
  PVAutomationServer& operator=(const PVAutomationServer&) = delete;
  ~PVAutomationServer();

  // Listens at socketPath (mode 0600, in a folder private to the user).
  bool Start(const std::string& socketPath, std::string* error = nullptr);
  // Serves a connected socket of this user, which it owns from now on.
  void Serve(int fd);
  // Stops listening, closes every connection and releases what their
  // clients held; on the queue's thread.
  void Stop();
  // The objects lent to clients now, over all connections.
  std::size_t LentCount() const;

  class Connection;

private:
  void DropFinished();

  PVAutomationCallQueue& calls_;
  Options options_;
  PVSocketListener listener_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Connection>> connections_;
};

// The automation socket of the user's editor: "automation" in the runtime
// folder of the single-instance channel. Empty, the reason in *error, when
// that folder cannot be had.
std::string pvAutomationSocketPath(std::string* error = nullptr);
