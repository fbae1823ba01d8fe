#pragma once

#include <atomic>
#include <cstddef>
#include <netinet/in.h>

// A stream socket of the FTP client. Every wait (connect, accept, receive,
// send) runs in one-second slices: it is cancelled when no progress came for
// the time-out or when the abort flag it watches is set, and then fails with
// the socket error 10004. Failures keep the socket error number of the
// protocol's first client (pvftpwinsock.h) as LastError.
class PVFtpSocket {
public:
  PVFtpSocket(int timeoutSeconds, const std::atomic<bool>* abort);
  ~PVFtpSocket();
  PVFtpSocket(const PVFtpSocket&) = delete;
  PVFtpSocket& operator=(const PVFtpSocket&) = delete;

  // A new IPv4 stream socket bound to the local address (any when null) and
  // port (0: any); set the reuse flag first to bind a port in use.
  bool Create(int port, const in_addr* localAddress = nullptr);
  void SetReuseAddress() { reuseAddress_ = true; }
  bool Listen();
  // Adopts a socket, connected or not; Detach gives it back unclosed.
  void Attach(int handle);
  int Detach();
  int Handle() const { return handle_; }
  bool HasSocket() const { return handle_ >= 0; }
  void Close();

  bool LocalAddress(sockaddr_in& address) const;
  bool PeerAddress(sockaddr_in& address) const;

  bool Connect(const sockaddr_in& address);
  // Takes one connection into the other socket; with a peer, a connection
  // from any other address is closed and the wait goes on.
  bool Accept(PVFtpSocket& into, const in_addr* onlyFrom);
  // The bytes received (at most size), 0 when the peer closed, -1 on failure.
  long Receive(void* buffer, std::size_t size);
  // Sends every byte; false on failure.
  bool SendAll(const void* bytes, std::size_t size);
  // The bytes waiting to be read; -1 when that cannot be asked.
  int BytesAvailable() const;

  int LastError() const { return lastError_; }

private:
  enum class Wait { kReady, kFailed };
  // Waits for the events in one-second slices; kFailed sets the error.
  Wait WaitFor(short events);
  bool Fail(int errnoValue);

  int timeoutSeconds_;
  const std::atomic<bool>* abort_;
  bool reuseAddress_ = false;
  int handle_ = -1;
  int lastError_ = 0;
};

// The socket error of the calling thread's last failed socket call; what
// the error text of code -1 reads.
int pvFtpLastSocketError();
