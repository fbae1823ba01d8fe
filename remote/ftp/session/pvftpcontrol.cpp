// The control connection of an FTP session: connecting and logging in,
// commands and their replies, the listing parser and remote paths.
#include "remote/ftp/session/pvftpsession.h"

#include "base/core/pvmessages.h"
#include "base/memory/pvtextedits.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/session/pvftpcodec.h"
#include "remote/ftp/session/pvftplookup.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpreply.h"
#include "remote/ftp/session/pvftpsocket.h"
#include "remote/ftp/session/pvftpwinsock.h"

#include <arpa/inet.h>
#include <chrono>

namespace {

constexpr std::size_t kReceiveBlock = 255;

std::u16string dotted(in_addr address) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address, text, sizeof text);
  return pvFromUtf8(text);
}

// The prompt's answer, asked on the owner's thread while the worker waits;
// an abort of the session stops the wait.
std::optional<std::u16string> askPassword(const std::u16string& prompt, const std::atomic<bool>& abort) {
  // Held by shared_ptr on both sides, so a prompt answered after the wait was given up still
  // writes into live memory.
  struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    bool done = false;
    std::optional<std::u16string> password;
  };
  auto answer = std::make_shared<Answer>();
  // Posted before the mutex is taken: with no poster installed the task runs right here and locks
  // the same mutex itself.
  pvFtpPost([answer, prompt] {
    std::optional<std::u16string> password =
        pvUserInterface().AskPassword(prompt, pvU16View(pvLoadMessage(ftpmsg::kPasswordTitle)));
    const std::lock_guard lock(answer->mutex);
    answer->password = std::move(password);
    answer->done = true;
    answer->given.notify_all();
  });
  std::unique_lock lock(answer->mutex);
  // Abort does not signal this condition, so the wait wakes once a second to look at the flag; an
  // abort is noticed after about a second at the latest.
  while (!answer->given.wait_for(lock, std::chrono::seconds(1), [&] { return answer->done; }))
    if (abort) return std::nullopt;
  return answer->password;
}

}  // namespace

// Leaves the control connection logged in with a listing parser chosen, whether the socket was
// already connected or is dialled here. On failure the result code is set and false is returned.
bool PVFtpSession::EnsureConnected() {
  sockaddr_in peer{};
  if (control_->PeerAddress(peer)) {
    // A connected socket counts as logged in, so only the parser may be missing, as after
    // Configure has dropped it.
    if (!parser_) ReadSystemType();
    return true;
  }
  // Only a socket that was never connected leads on to dialling; another error is reported as it
  // is.
  if (control_->LastError() != kFtpErrorNotConnected) return Fail(control_->LastError());
  // Kinds -1 and 3 dial the server itself, the others the firewall. Kind 3 still sends the
  // firewall's login first, in RunLoginMethod.
  const bool direct = settings_.firewallKind == -1 || settings_.firewallKind == 3;
  std::u16string host = direct ? settings_.host : settings_.firewallHost;
  if (!Connect(host, direct ? settings_.port : settings_.firewallPort)) return false;
  pvFtpSendConnectionNotice(settings_.serverName);
  // The greeting arrives unasked and must be read before the first command, because SendCommand
  // throws away whatever waits on the socket.
  const int greeting = ReadReply();
  if (!pvFtpSucceeded(greeting)) {
    control_->Close();
    return Fail(greeting);
  }
  if (!RunLoginMethod()) {
    // A socket left open without a login would pass the PeerAddress test at the next request and
    // be taken for ready.
    control_->Close();
    return false;
  }
  ReadSystemType();
  PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
  // The home directory is asked once per server; later connections find it in the pool, where
  // ResolvePath reads it too.
  if (pool && pool->GetHomeDirectory(settings_.serverName).empty()) {
    if (!RunPresentDirectory()) return false;
    pool->SetHomeDirectory(settings_.serverName, resultText_);
    // The directory came back in the result text, which must be empty again or it would show up as
    // the outcome of the request being run.
    resultText_.clear();
  }
  return true;
}

bool PVFtpSession::Connect(const std::u16string& hostName, int port) {
  // A copy, because LookupHost replaces the name by the dotted address that the next log line
  // shows.
  std::u16string host = hostName;
  in_addr address{};
  if (!LookupHost(host, address)) return false;
  Log(u"Connecting to " + host + u"\r\n");
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<std::uint16_t>(port));
  target.sin_addr = address;
  // Bytes left from an earlier connection would otherwise be read as the new server's greeting.
  receiveBuffer_.clear();
  if (control_->Connect(target)) return true;
  const int error = control_->LastError();
  control_->Close();  // a pooled slot gets a fresh socket at its next use
  return Fail(error);
}

// Resolves the name while staying open to Abort, which reaches the running lookup through lookup_
// under lookupMutex_. On success the host becomes its dotted address.
bool PVFtpSession::LookupHost(std::u16string& host, in_addr& address) {
  Log(u"Looking up " + host + u"\r\n");
  const std::optional<std::string> name = codec_->Encode(host);
  if (!name) return Fail(kLookupFailed, u"Name lookup has failed.\r\n");
  std::shared_ptr<PVFtpLookup> lookup = pvFtpStartLookup(*name);
  {
    const std::lock_guard lock(lookupMutex_);
    lookup_ = lookup;
  }
  // An Abort that ran before lookup_ was set found nothing to cancel, but had already raised the
  // flag; without this second look the wait would last until the resolver ends.
  if (abort_) pvFtpCancelLookup(lookup.get());
  const std::optional<in_addr> found = pvFtpAwaitLookup(*lookup);
  {
    const std::lock_guard lock(lookupMutex_);
    lookup_.reset();
  }
  // Tested before the result, so that a cancelled lookup is reported as aborted and not as failed.
  if (abort_) return Fail(kLookupAborted, u"Name lookup was aborted.\r\n");
  if (!found) return Fail(kLookupFailed, u"Name lookup has failed.\r\n");
  address = *found;
  host = dotted(address);
  return true;
}

// Each kind is a chain that stops at its first failing step, whose code stays as the result. With
// user "ann" and host "files", kind 1 logs in to the firewall and then sends USER ann@files on the
// same connection.
bool PVFtpSession::RunLoginMethod() {
  const Settings& s = settings_;
  const std::u16string& h = s.host;
  const std::u16string& fh = s.firewallHost;
  const std::u16string userAtHost = s.user + u"@" + h;
  switch (s.firewallKind) {
    case 0:
      return Login(fh, s.firewallUser, s.firewallPassword, {}) && MustSucceed(SendCommandWith(u"SITE", h)) &&
             Login(h, s.user, s.password, s.account);
    case 1:
      return Login(fh, s.firewallUser, s.firewallPassword, {}) && Login(h, userAtHost, s.password, s.account);
    case 2: return MustSucceed(SendCommandWith(u"OPEN", h)) && Login(h, s.user, s.password, s.account);
    case 3: return Login(fh, s.firewallUser, s.firewallPassword, {}) && Login(h, s.user, s.password, s.account);
    case 4: return Login(h, userAtHost, s.password, s.account);
    case 5:
      return Login(fh, s.firewallUser + u"@" + h, s.firewallPassword, {}) && Login(h, s.user, s.password, s.account);
    // The firewall password travels as the account, so it goes out only when the server asks for
    // one with 332. It is asked for up front because Login prompts for the password alone.
    case 6: {
      std::u16string firewallPassword = s.firewallPassword;
      return EnsurePassword(firewallPassword, fh) &&
             Login(h, userAtHost + u" " + s.firewallUser, s.password, firewallPassword);
    }
    case 7: {
      std::u16string password = s.password, firewallPassword = s.firewallPassword;
      // Both passwords are settled here under their own host names. The joined one holds at least
      // the "@", so Login never prompts and needs no host to show. User "ann", firewall user
      // "gate" and host "files" give USER ann@gate@files.
      return EnsurePassword(password, h) && EnsurePassword(firewallPassword, fh) &&
             Login({}, s.user + u"@" + s.firewallUser + u"@" + h, password + u"@" + firewallPassword, s.account);
    }
    default: return Login(h, s.user, s.password, s.account);
  }
}

// Walks USER, PASS and ACCT only as far as the server asks, and is done at the first reply of
// class 2.
bool PVFtpSession::Login(std::u16string_view shownHost, std::u16string_view user, std::u16string_view password,
                         std::u16string_view account) {
  int reply = SendCommandWith(u"USER", user);
  if (pvFtpSucceeded(reply)) return true;
  if (!pvFtpAsksForMore(reply)) return Fail(reply);
  if (reply == 331) {
    std::u16string typed(password);  // a prompted password serves this login only
    if (!EnsurePassword(typed, shownHost)) return false;
    reply = SendCommandWith(u"PASS", typed);
    if (pvFtpSucceeded(reply)) return true;
    if (!pvFtpAsksForMore(reply)) return Fail(reply);
  }
  // Not an else of the 331 branch: 332 may answer USER directly or follow PASS.
  if (reply == 332) {
    reply = SendCommandWith(u"ACCT", account);
    if (pvFtpSucceeded(reply)) return true;
  }
  // Also reached by a class 3 reply that fits neither step, such as a second 331 after PASS.
  return Fail(reply);
}

// Prompts only for an empty password. An answer that is itself empty is accepted; only a missing
// answer, from a dismissed prompt or an abort, fails.
bool PVFtpSession::EnsurePassword(std::u16string& password, std::u16string_view shownHost) {
  if (!password.empty()) return true;
  const std::optional<std::u16string> typed =
      askPassword(u"Please enter your password to _taccess " + std::u16string(shownHost), abort_);
  if (!typed) return Fail(kNoPassword, u"No password specified.\r\n");
  password = *typed;
  return true;
}

bool PVFtpSession::MustSucceed(int reply) { return pvFtpSucceeded(reply) || Fail(reply); }

// Returns the server's reply code or, when no reply was had, a client or socket error in its
// place, so callers test one number. The reply's text is left in lastReply_.
int PVFtpSession::SendCommand(std::u16string_view verb, std::u16string_view argument, bool withArgument) {
  // Tested before anything is sent, so a refused argument leaves the connection as it was.
  if (!pvFtpSafeArgument(argument)) {
    Fail(kUnsafeArgument, pvFtpOwnResultText(kUnsafeArgument));
    return kUnsafeArgument;
  }
  // Bytes already waiting belong to an earlier exchange and would be taken for the answer to this
  // command.
  for (char dropped[kReceiveBlock]; control_->BytesAvailable() > 0;)
    if (control_->Receive(dropped, sizeof dropped) <= 0) break;
  std::u16string line(verb);
  if (withArgument) line.append(u" ").append(argument);
  line += u"\r\n";
  // The whole line is encoded first, so a name the codec cannot express never goes out in part.
  const std::optional<std::string> bytes = codec_->Encode(line);
  if (!bytes) {
    Fail(kUnconvertibleName, pvFtpOwnResultText(kUnconvertibleName));
    return kUnconvertibleName;
  }
  if (!control_->SendAll(bytes->data(), bytes->size())) {
    const int error = control_->LastError();
    DropControlConnection();
    return error;
  }
  Log(pvFtpMaskedCommand(line));
  return ReadReply();
}

// Gathers lines until they form a whole reply. "230-Welcome" alone goes on reading, and "230 Done"
// then ends it. Bytes behind the last line stay in receiveBuffer_ for the next call.
int PVFtpSession::ReadReply() {
  lastReply_.clear();
  while (!pvFtpReplyComplete(lastReply_)) {
    // Lines are read as text only once whole, so no character is cut in two.
    const std::size_t end = receiveBuffer_.find("\r\n");
    if (end != std::string::npos) {
      lastReply_ += codec_->Decode(std::string_view(receiveBuffer_).substr(0, end + 2));
      receiveBuffer_.erase(0, end + 2);
      continue;
    }
    char block[kReceiveBlock];
    const long count = control_->Receive(block, sizeof block);
    if (count <= 0) {
      // A count of 0 is the peer closing in good order, which sets no socket error, so it gets a
      // code of its own.
      const int error = count == 0 ? int(kConnectionClosed) : control_->LastError();
      DropControlConnection();
      return error;
    }
    receiveBuffer_.append(block, static_cast<std::size_t>(count));
  }
  Log(lastReply_);
  return pvFtpReplyCode(lastReply_);
}

// A connection that broke, timed out or was aborted in the middle of an
// exchange is closed: its state is unknown, and a pooled slot then gets a
// fresh connection and login at its next use.
void PVFtpSession::DropControlConnection() {
  control_->Close();
  // Half a line kept here would be put in front of the next connection's first reply.
  receiveBuffer_.clear();
}

void PVFtpSession::ReadSystemType() {
  parser_.reset();
  const int reply = SendCommand(u"SYST");
  // The parser is chosen from the code and the text together, and the factory is asked even when
  // SYST failed.
  parser_ = pvMakeFtpListParser(reply, lastReply_);
}

// A root starting with "/" stands alone; another one hangs below the server's home directory. Home
// "/home/ann" and root "pub" give the base "/home/ann/pub", onto which the path is joined.
std::u16string PVFtpSession::ResolvePath(std::u16string_view path) const {
  const std::u16string& root = settings_.rootDirectory;
  std::u16string base;
  if (!root.empty() && root.front() == u'/') {
    base = root;
  } else {
    const PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
    base = pvEnsureTrailingChar(pool ? pool->GetHomeDirectory(settings_.serverName) : std::u16string(), u'/') + root;
  }
  return pvFtpJoinPath(pvStripTrailingSeparator(base), path);
}
