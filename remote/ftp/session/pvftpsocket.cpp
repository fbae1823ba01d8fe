#include "remote/ftp/session/pvftpsocket.h"

#include "remote/ftp/session/pvftpwinsock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

thread_local int lastSocketError = 0;

constexpr int kSliceMs = 1000;

void makeNonBlocking(int handle) {
  const int flags = ::fcntl(handle, F_GETFL);
  if (flags >= 0) ::fcntl(handle, F_SETFL, flags | O_NONBLOCK);
}

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

int pvFtpLastSocketError() { return lastSocketError; }

PVFtpSocket::PVFtpSocket(int timeoutSeconds, const std::atomic<bool>* abort)
    : timeoutSeconds_(timeoutSeconds), abort_(abort) {}

PVFtpSocket::~PVFtpSocket() { Close(); }

bool PVFtpSocket::Fail(int errnoValue) {
  lastError_ = pvFtpWinsockCode(errnoValue);
  lastSocketError = lastError_;
  return false;
}

bool PVFtpSocket::Create(int port, const in_addr* localAddress) {
  Close();
  const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (handle < 0) return Fail(errno);
  const int on = 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = localAddress ? localAddress->s_addr : htonl(INADDR_ANY);
  if ((reuseAddress_ && ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) ||
      ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(handle);
    return Fail(error);
  }
  handle_ = handle;
  return true;
}

bool PVFtpSocket::Listen() { return ::listen(handle_, 5) == 0 || Fail(errno); }

void PVFtpSocket::Attach(int handle) {
  Close();
  handle_ = handle;
  if (handle_ >= 0) makeNonBlocking(handle_);
}

int PVFtpSocket::Detach() {
  const int handle = handle_;
  handle_ = -1;
  return handle;
}

void PVFtpSocket::Close() {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
}

bool PVFtpSocket::LocalAddress(sockaddr_in& address) const {
  socklen_t length = sizeof address;
  if (handle_ < 0) return const_cast<PVFtpSocket*>(this)->Fail(ENOTSOCK);
  return ::getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ||
         const_cast<PVFtpSocket*>(this)->Fail(errno);
}

bool PVFtpSocket::PeerAddress(sockaddr_in& address) const {
  socklen_t length = sizeof address;
  if (handle_ < 0) return const_cast<PVFtpSocket*>(this)->Fail(ENOTSOCK);
  return ::getpeername(handle_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ||
         const_cast<PVFtpSocket*>(this)->Fail(errno);
}

PVFtpSocket::Wait PVFtpSocket::WaitFor(short events) {
  for (int secondsLeft = timeoutSeconds_;;) {
    pollfd watched{handle_, events, 0};
    const int ready = ::poll(&watched, 1, kSliceMs);
    if (ready > 0) return Wait::kReady;  // errors and hang-ups show in the call that follows
    if (ready < 0 && errno != EINTR) {
      Fail(errno);
      return Wait::kFailed;
    }
    if (ready == 0) --secondsLeft;
    if (secondsLeft <= 0 || (abort_ && abort_->load())) {
      Fail(EINTR);
      return Wait::kFailed;
    }
  }
}

bool PVFtpSocket::Connect(const sockaddr_in& address) {
  if (handle_ < 0) return Fail(ENOTSOCK);
  if (::connect(handle_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  if (errno != EINPROGRESS && errno != EINTR) return Fail(errno);
  if (WaitFor(POLLOUT) != Wait::kReady) return false;
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return Fail(errno);
  return error == 0 || Fail(error);
}

bool PVFtpSocket::Accept(PVFtpSocket& into, const in_addr* onlyFrom) {
  if (handle_ < 0) return Fail(ENOTSOCK);
  for (;;) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int handle = ::accept4(handle_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (handle >= 0) {
      if (!onlyFrom || peer.sin_addr.s_addr == onlyFrom->s_addr) {
        into.Attach(handle);
        return true;
      }
      ::close(handle);  // only the server the control connection talks to may connect
      continue;
    }
    if (!wouldBlock(errno) && errno != ECONNABORTED) return Fail(errno);
    if (WaitFor(POLLIN) != Wait::kReady) return false;
  }
}

long PVFtpSocket::Receive(void* buffer, std::size_t size) {
  if (handle_ < 0) return Fail(ENOTSOCK), -1;
  for (;;) {
    const ssize_t count = ::recv(handle_, buffer, size, 0);
    if (count >= 0) return count;
    if (!wouldBlock(errno)) return Fail(errno), -1;
    if (WaitFor(POLLIN) != Wait::kReady) return -1;
  }
}

bool PVFtpSocket::SendAll(const void* bytes, std::size_t size) {
  if (handle_ < 0) return Fail(ENOTSOCK);
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t count = ::send(handle_, next, size, MSG_NOSIGNAL);
    if (count > 0) {
      next += count;
      size -= static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && !wouldBlock(errno)) return Fail(errno);
    if (WaitFor(POLLOUT) != Wait::kReady) return false;
  }
  return true;
}

int PVFtpSocket::BytesAvailable() const {
  int count = 0;
  if (handle_ < 0 || ::ioctl(handle_, FIONREAD, &count) != 0) return -1;
  return count;
}
