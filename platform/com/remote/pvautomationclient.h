#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/remote/pvremotepeer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

// A program's connection to a running editor's automation server. Calls are
// made one at a time (a thread's calls wait for another's); while a call
// waits for its reply, the editor's calls of this program's objects (event
// sinks) run on the waiting thread. The connection stays open while any
// proxy of the editor's objects lives.
class PVAutomationConnection final : public PVRemotePeer {
public:
  // The server listening at socketPath, when it answers, runs as this user
  // and is another process; else null and *hr says why.
  static std::shared_ptr<PVAutomationConnection> Connect(const std::string& socketPath, HRESULT* hr = nullptr);
  // A connected socket, owned from now on.
  static std::shared_ptr<PVAutomationConnection> Adopt(int fd);

  explicit PVAutomationConnection(int fd) : fd_(fd) {}
  ~PVAutomationConnection() override;

  // A new object of the class named by its ProgID or "{CLSID}", as the
  // server's registered class object makes it.
  HRESULT Create(std::u16string_view name, IDispatch** object);
  // The server's active object of the class.
  HRESULT GetActive(std::u16string_view name, IDispatch** object);

  bool Call(const PVFrameWriter& request, std::vector<std::uint8_t>& reply) override;
  void Send(const PVFrameWriter& message) override;

private:
  HRESULT Ask(std::uint8_t operation, std::u16string_view name, IDispatch** object);
  bool Write(const PVFrameWriter& message);

  int fd_;
  std::recursive_mutex callMutex_;
  std::mutex writeMutex_;
};

// Lets CoCreateInstance of a class registered with LocalServer32 reach the
// user's running editor, or start the registered program with
// "-Automation" and wait for its socket (bounded by `startWait`), and lets
// GetActiveObject reach the running editor's running object table.
void pvUseAutomationServers(std::chrono::milliseconds startWait = std::chrono::seconds(30));
