#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Unix-domain stream sockets between the processes of one user.

// A connected socket (close-on-exec) to the listener at `path`, or -1. Sends
// and receives time out after `timeout`.
int pvConnectLocalSocket(const std::string& path, std::chrono::milliseconds timeout);
// Whether the process at the other end runs as this process's user.
bool pvPeerIsThisUser(int fd);
// The process id of the other end, or -1.
int pvPeerProcess(int fd);
// Zero: no time limit.
void pvSetSocketTimeouts(int fd, std::chrono::milliseconds receive, std::chrono::milliseconds send);
bool pvReadAll(int fd, std::uint8_t* bytes, std::size_t size);
bool pvWriteAll(int fd, const std::uint8_t* bytes, std::size_t size);
// Reads one frame with `magic` (platform/instance/pvframing.h) into
// `payload`; false at the end of the stream, on a read failure, on a header
// that is not ours or one announcing more than `frameLimit`.
bool pvReadFrame(int fd, std::string_view magic, std::size_t frameLimit, std::vector<std::uint8_t>& payload);

// Listens on a socket file (mode 0600; a stale file that no process answers
// is replaced) and hands every accepted connection of this user to a
// handler on the listener's own thread; connections of other users are
// closed unheard.
class PVSocketListener {
public:
  // Owns the connection it is given.
  using Accept = std::function<void(int fd)>;

  PVSocketListener() = default;
  PVSocketListener(const PVSocketListener&) = delete;
  PVSocketListener& operator=(const PVSocketListener&) = delete;
  ~PVSocketListener();

  // False, with the reason in *error, when the path is in use or cannot be bound.
  bool Start(const std::string& socketPath, Accept accept, std::string* error = nullptr);
  // Stops listening and removes the socket file.
  void Stop();
  bool IsRunning() const { return listenFd_ >= 0; }

private:
  void Listen();

  std::string path_;
  Accept accept_;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::thread thread_;
};
