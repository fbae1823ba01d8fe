/*
 * Carries one hand-over record from a second start to the running instance and a one-byte answer
 * back. The server lets its listener accept connections and answers them one after another on the
 * listener's thread, while the client side connects, checks the peer, writes and waits.
 */
#include "platform/instance/pvinstancechannel.h"

#include <unistd.h>

namespace {

// Limits each single receive or send, so a silent peer cannot hold up the connections behind it
// for good.
constexpr std::chrono::milliseconds kServerReadTimeout{2000};

}  // namespace

PVInstanceServer::~PVInstanceServer() { Stop(); }

bool PVInstanceServer::Start(const std::string& socketPath, Handler handler, std::string* error) {
  // Joins the old thread before handler_ is replaced, since that thread calls it.
  Stop();
  handler_ = std::move(handler);
  return listener_.Start(
      socketPath,
      [this](int client) {
        Answer(client);
        close(client);
      },
      error);
}

void PVInstanceServer::Stop() { listener_.Stop(); }

// One frame per connection; anything else is answered 0 without reaching the handler.
void PVInstanceServer::Answer(int client) {
  std::uint8_t answer = 0;
  pvSetSocketTimeouts(client, kServerReadTimeout, kServerReadTimeout);
  std::uint8_t header[kHandOverHeaderSize];
  if (pvReadAll(client, header, sizeof(header))) {
    if (const auto length = pvHandOverPayloadLength(header, sizeof(header))) {
      // The header is kept in front because pvDecodeHandOver checks a whole frame, magic and
      // length included.
      std::vector<std::uint8_t> frame(header, header + sizeof(header));
      frame.resize(sizeof(header) + *length);
      if (pvReadAll(client, frame.data() + sizeof(header), *length))
        if (const auto record = pvDecodeHandOver(frame.data(), frame.size())) answer = handler_(*record) ? 1 : 0;
    }
  }
  pvWriteAll(client, &answer, 1);
}

PVHandOverResult pvHandOverToRunningInstance(const std::string& socketPath, const PVHandOverRecord& record,
                                             std::chrono::milliseconds timeout) {
  const int fd = pvConnectLocalSocket(socketPath, timeout);
  if (fd < 0) return PVHandOverResult::kNoInstance;
  // Once connected, a foreign peer, a failed write, a timeout or an answer other than 1 all end as
  // kRefused.
  PVHandOverResult result = PVHandOverResult::kRefused;
  if (pvPeerIsThisUser(fd)) {
    const std::vector<std::uint8_t> frame = pvEncodeHandOver(record);
    std::uint8_t answer = 0;
    if (pvWriteAll(fd, frame.data(), frame.size()) && pvReadAll(fd, &answer, 1) && answer == 1)
      result = PVHandOverResult::kHandedOver;
  }
  close(fd);
  return result;
}
