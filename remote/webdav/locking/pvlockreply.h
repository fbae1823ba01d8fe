#pragma once

#include <string>
#include <string_view>

// What a LOCK answer's body says about the lock: its token and how long it
// lasts. Read without the network, a DTD or entity substitution.
struct PVLockReply {
  enum class Outcome {
    kNoToken,   // no lock token: nothing was granted that could be used
    kUnusable,  // a token, but a timeout that cannot be read: the lock cannot be kept
    kRead,      // token and timeout
  };
  // A lock without a time limit ("Infinite") needs no refresh.
  static constexpr int kInfinite = -1;
  // Taken when the server names no timeout: the time the lock request asks for.
  static constexpr int kRequestedSeconds = 900;

  Outcome outcome = Outcome::kNoToken;
  std::u16string token;
  // The timeout element's text less its "Second-"; "Infinite" for no limit.
  std::u16string timeout;
  // The timeout in seconds, or kInfinite.
  int seconds = 0;
};

// The lock discovery of a reply: with a prefixed root element the path
// P:prop/P:lockdiscovery/P:activelock/P:locktoken/P:href (P bound to "DAV:"),
// without one the children lockdiscovery, activelock, locktoken and href of
// the root, matched by local name.
PVLockReply pvParseLockReply(std::string_view body);
