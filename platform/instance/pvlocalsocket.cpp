/*
 * Connects, reads, writes and listens on Unix-domain sockets. The listener runs one thread that
 * polls the listening socket together with a pipe; Stop writes to the pipe to end that thread and
 * then cleans up. Connections are handled on that thread, so a slow handler delays both the next
 * connection and Stop.
 */
#include "platform/instance/pvlocalsocket.h"

#include "platform/instance/pvframing.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool makeAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The path needs room for its terminating zero, so a length equal to the array's size is already
  // too long.
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Splits into whole seconds and microseconds: 2500 ms become 2 s and 500000 us.
timeval timeValue(std::chrono::milliseconds timeout) {
  timeval value{};
  value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  value.tv_usec = static_cast<suseconds_t>(timeout.count() % 1000 * 1000);
  return value;
}

// A socket file that no process answers is left over from a process that
// ended without removing it.
bool isStaleSocket(const std::string& path) {
  struct stat info {};
  // lstat does not follow a symbolic link, so a link at the path is not taken for a socket and is
  // left in place.
  if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != geteuid()) return false;
  const int fd = pvConnectLocalSocket(path, std::chrono::milliseconds(500));
  // Only a refused connection proves that nobody listens; after a timeout or another error the
  // file stays and bind reports the path as in use.
  if (fd < 0) return errno == ECONNREFUSED;
  close(fd);
  return false;
}

}  // namespace

void pvSetSocketTimeouts(int fd, std::chrono::milliseconds receive, std::chrono::milliseconds send) {
  const timeval receiveValue = timeValue(receive);
  const timeval sendValue = timeValue(send);
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &receiveValue, sizeof(receiveValue));
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendValue, sizeof(sendValue));
}

int pvConnectLocalSocket(const std::string& path, std::chrono::milliseconds timeout) {
  sockaddr_un address;
  if (!makeAddress(path, address)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  pvSetSocketTimeouts(fd, timeout, timeout);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    // close may overwrite errno, and isStaleSocket reads it after this returns.
    const int why = errno;
    close(fd);
    errno = why;
    return -1;
  }
  return fd;
}

bool pvPeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

int pvPeerProcess(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? static_cast<int>(peer.pid) : -1;
}

// False when the stream ends early or a receive times out; bytes that had arrived by then stay in
// the buffer. A size of 0 succeeds without a receive.
bool pvReadAll(int fd, std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t got = recv(fd, bytes, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool pvWriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE would by default
    // end the process.
    const ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

bool pvReadFrame(int fd, std::string_view magic, std::size_t frameLimit, std::vector<std::uint8_t>& payload) {
  std::uint8_t header[kFrameHeaderSize];
  if (!pvReadAll(fd, header, sizeof(header))) return false;
  const std::optional<std::size_t> length = pvFramePayloadLength(header, sizeof(header), magic, frameLimit);
  if (!length) return false;
  payload.resize(*length);
  return pvReadAll(fd, payload.data(), payload.size());
}

PVSocketListener::~PVSocketListener() { Stop(); }

bool PVSocketListener::Start(const std::string& socketPath, Accept accept, std::string* error) {
  Stop();
  sockaddr_un address;
  if (!makeAddress(socketPath, address)) return fail(error, socketPath + ": the path is too long for a socket");
  if (isStaleSocket(socketPath)) unlink(socketPath.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(error, std::strerror(errno));
  // Masking with 0177 leaves 0600 on the new socket file. The mask belongs to the whole process,
  // so it is put back right after bind.
  const mode_t previous = umask(0177);
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  umask(previous);
  if (!bound || listen(fd, 8) != 0 || pipe2(stopPipe_, O_CLOEXEC) != 0) {
    // The text is built first because the cleanup calls below can change errno.
    const std::string why = socketPath + ": " + std::strerror(errno);
    close(fd);
    // Only a file this call created is removed; after a failed bind the path may belong to another
    // listener.
    if (bound) unlink(socketPath.c_str());
    return fail(error, why);
  }
  // Everything Listen uses is set before the thread starts.
  path_ = socketPath;
  accept_ = std::move(accept);
  listenFd_ = fd;
  thread_ = std::thread([this] { Listen(); });
  return true;
}

void PVSocketListener::Stop() {
  // listenFd_ marks the running state, which makes a repeated Stop harmless. Stop must not be
  // called from the accept handler, as the thread would then join itself.
  if (listenFd_ < 0) return;
  const std::uint8_t wake = 1;
  (void)!write(stopPipe_[1], &wake, 1);
  // Joined before the descriptors are closed, so that Listen never polls a closed or reused
  // number.
  thread_.join();
  close(listenFd_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
  listenFd_ = stopPipe_[0] = stopPipe_[1] = -1;
  unlink(path_.c_str());
}

void PVSocketListener::Listen() {
  pollfd watched[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  for (;;) {
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The pipe is looked at first, so a stop request wins over a connection that is waiting.
    if (watched[1].revents) return;
    if (!(watched[0].revents & POLLIN)) continue;
    const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    if (pvPeerIsThisUser(client))
      accept_(client);
    else
      close(client);
  }
}
