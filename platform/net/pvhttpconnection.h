#pragma once

#include "platform/net/pvhttpmessage.h"

#include <cstdint>
#include <memory>
#include <string>

// Asked by a connection when the server answers 401: fills in a user name
// and password and answers true when the request is to be sent again with them.
class PVHttpAuthHandler {
public:
  virtual ~PVHttpAuthHandler() = default;
  // `address` is the server as "http://host" or "http://host:port".
  virtual bool PromptForCredentials(const std::u16string& address, std::u16string& user,
                                    std::u16string& password) = 0;
};

// Asks the user-interface service for the user name and then the masked
// password; the headless interface answers neither, so the 401 stands.
class PVUiHttpAuthHandler final : public PVHttpAuthHandler {
public:
  bool PromptForCredentials(const std::u16string& address, std::u16string& user, std::u16string& password) override;
};

// A connection to one HTTP server and port. It keeps its connection to the
// server open between requests, and keeps credentials a log-in prompt gave
// in memory, for its own server only. Requests run on the calling thread;
// two threads may share a connection, their requests taking turns.
class PVHttpConnection {
public:
  virtual ~PVHttpConnection() = default;

  PVHttpRequest CreateRequest() const { return {}; }
  // Sends the request and answers the server's response; after a 401 the
  // credentials handler is asked and the request sent again while it gives
  // credentials. Throws IOException when the server cannot be reached or the
  // transfer fails.
  virtual PVHttpResponse Send(const PVHttpRequest& request) = 0;
  // The connection owns the handler from then on.
  void SetAuthHandler(std::unique_ptr<PVHttpAuthHandler> handler) { authHandler_ = std::move(handler); }

protected:
  PVHttpAuthHandler* AuthHandler() const { return authHandler_.get(); }

private:
  std::unique_ptr<PVHttpAuthHandler> authHandler_;
};

// A connection to the server over libcurl, with the proxy and agent of the
// internet_session_* variables. Throws CreationException (message 7005)
// when the network library cannot be used.
std::unique_ptr<PVHttpConnection> pvOpenHttpConnection(const std::u16string& server, std::uint16_t port);

// The server's address as messages and prompts name it: "http://host", with ":port" unless the port is 80.
std::u16string pvHttpServerAddress(const std::u16string& server, std::uint16_t port);
