// The FTP operations that move data over a second connection: listings and
// file transfers.
#include "remote/ftp/session/pvftpsession.h"

#include "base/urls/pvfilefilter.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/session/pvftpcodec.h"
#include "remote/ftp/session/pvftplocalfile.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpreply.h"
#include "remote/ftp/session/pvftpsocket.h"

#include <arpa/inet.h>
#include <deque>
#include <set>
#include <thread>

namespace {

constexpr std::size_t kReceiveBlock = 511;
constexpr std::size_t kSendBlock = 512;

std::u16string number(unsigned value) { return pvFromUtf8(std::to_string(value)); }

// The server's absolute form of a path, as the loop guard of List All compares them.
std::u16string normalizedPath(std::u16string_view path) { return u"/" + *pvFtpResolveDots(path, true); }

}  // namespace

bool PVFtpSession::OpenDataPort() {
  if (settings_.dataMode == 2) {
    const int reply = SendCommand(u"PASV");
    if (!pvFtpSucceeded(reply)) return Fail(reply);
    const std::optional<PVFtpPassiveAddress> passive = pvFtpParsePassiveReply(lastReply_);
    sockaddr_in peer{};
    if (!passive) return Fail(reply, lastReply_);
    if (!control_->PeerAddress(peer)) return Fail(control_->LastError());
    // The reply's address is not trusted: data goes to the server the
    // control connection talks to, at the port the reply names.
    dataAddress_ = peer;
    dataAddress_.sin_port = htons(passive->port);
    return true;
  }
  if (!OpenListener(settings_.dataMode == 0)) return Fail(pvFtpLastSocketError());
  if (settings_.dataMode == 0) return true;  // the server connects to the control connection's own port
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (::getsockname(listening_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return Fail(pvFtpLastSocketError());
  const auto* host = reinterpret_cast<const std::uint8_t*>(&local.sin_addr.s_addr);
  const unsigned port = ntohs(local.sin_port);
  const std::u16string argument = number(host[0]) + u"," + number(host[1]) + u"," + number(host[2]) + u"," +
                                  number(host[3]) + u"," + number(port >> 8) + u"," + number(port & 0xFF);
  return MustSucceed(SendCommandWith(u"PORT", argument));
}

bool PVFtpSession::OpenListener(bool useControlPort) {
  if (listening_ >= 0) ::close(listening_);
  listening_ = -1;
  sockaddr_in local{};
  if (!control_->LocalAddress(local)) return false;
  PVFtpSocket listener(socketTimeout_, &abort_);
  if (useControlPort) listener.SetReuseAddress();
  if (!listener.Create(useControlPort ? ntohs(local.sin_port) : 0, &local.sin_addr) || !listener.Listen()) return false;
  listening_ = listener.Detach();
  return true;
}

bool PVFtpSession::OpenDataConnection(PVFtpSocket& data, DataOutcome& outcome) {
  bool connected = false;
  if (settings_.dataMode == 2) {
    connected = data.Create(0) && data.Connect(dataAddress_);
  } else {
    sockaddr_in peer{};
    PVFtpSocket listener(socketTimeout_, &abort_);
    listener.Attach(listening_);
    // Only the server the control connection talks to may connect.
    connected = control_->PeerAddress(peer) && listener.Accept(data, &peer.sin_addr);
    listener.Detach();
  }
  if (!connected) outcome.dataError = outcome.code = pvFtpLastSocketError();
  return connected;
}

PVFtpSession::DataOutcome PVFtpSession::TransferData(const Transfer& transfer, bool failIfExists) {
  DataOutcome outcome;
  PVFtpSocket data(socketTimeout_, &abort_);
  if (!OpenDataConnection(data, outcome)) return outcome;
  if (transfer.receiving)
    ReceiveData(data, transfer, failIfExists, outcome);
  else
    SendData(data, transfer, outcome);
  return outcome;  // closing the data connection ends an upload
}

void PVFtpSession::ReportProgress(std::uint64_t total) const {
  if (const ProgressCallback progress = callbacks_.progress) progress(total, callbacks_.progressContext);
}

void PVFtpSession::ReceiveData(PVFtpSocket& data, const Transfer& transfer, bool failIfExists, DataOutcome& outcome) {
  std::optional<PVFtpPartialFile> file =
      transfer.file.empty() ? std::nullopt : PVFtpPartialFile::Create(transfer.file, failIfExists);
  if (!transfer.file.empty()) {
    if (!file) {
      outcome.code = kCannotOpenFile;
      outcome.text = u"Unable to open file " + transfer.file + u" for writing.\r\n";
      outcome.dataError = -1;
      return;
    }
  }
  std::uint64_t total = 0;
  char block[kReceiveBlock + 1];
  while (!abort_) {
    const long count = data.Receive(block, kReceiveBlock);
    if (count == 0) break;
    if (count < 0) {
      outcome.dataError = outcome.code = data.LastError();
      break;
    }
    total += static_cast<std::uint64_t>(count);
    ReportProgress(total);
    if (!file) {
      outcome.received.append(block, static_cast<std::size_t>(count));
    } else if (!file->Write(block, static_cast<std::size_t>(count))) {
      outcome.code = kCannotWriteFile;
      outcome.text = u"Error in writing to file " + transfer.file + u".\r\n";
      outcome.dataError = -1;
      break;
    }
  }
  if (file && !file->Finish(outcome.partialFile) && outcome.dataError == 0) {
    outcome.code = kCannotWriteFile;
    outcome.text = u"Error in writing to file " + transfer.file + u".\r\n";
    outcome.dataError = -1;
  }
}

void PVFtpSession::SendData(PVFtpSocket& data, const Transfer& transfer, DataOutcome& outcome) {
  std::optional<PVFtpLocalReader> file = PVFtpLocalReader::Open(transfer.file);
  if (!file) {
    outcome.code = kCannotOpenFile;
    outcome.text = u"Unable to open file " + transfer.file + u" for reading.\r\n";
    outcome.dataError = -1;
    return;
  }
  std::uint64_t total = 0;
  char block[kSendBlock];
  while (!abort_) {
    const long count = file->Read(block, sizeof block);
    if (count < 0) {
      outcome.code = kCannotReadFile;
      outcome.text = u"Error in reading from file " + transfer.file + u".\r\n";
      outcome.dataError = -1;
      return;
    }
    if (count == 0) return;
    if (!data.SendAll(block, static_cast<std::size_t>(count))) {
      outcome.dataError = outcome.code = data.LastError();
      return;
    }
    total += static_cast<std::uint64_t>(count);
    ReportProgress(total);
  }
}

// After the connection and the operation's preparation: starts the data
// thread, sends the command and reads the reply that ends the transfer.
bool PVFtpSession::RunTransfer(const Transfer& transfer, DataOutcome& outcome) {
  const bool failIfExists = request_.failIfExists;
  std::thread data([&] { outcome = TransferData(transfer, failIfExists); });
  const int reply = SendCommand(transfer.verb, transfer.argument, transfer.withArgument);
  if (reply >= 300) {
    const std::u16string text = resultText_;
    abort_ = true;  // the data thread, still waiting for its connection, gives up
    data.join();
    abort_ = false;
    pvFtpDiscardPartialFile(outcome.partialFile);
    resultText_ = text;
    return Fail(reply);
  }
  data.join();
  if (abort_ || outcome.dataError != 0) {
    if (abort_) {
      resultCode_ = kAborted;
      resultText_ = transfer.abortText;
    } else {
      resultCode_ = outcome.code;
      resultText_ = outcome.text;
    }
    abort_ = false;
    pvFtpDiscardPartialFile(outcome.partialFile);
    const std::u16string text = resultText_;
    ReadReply();  // the transfer's last reply, whatever it says
    resultText_ = text;
    return false;
  }
  const int last = ReadReply();
  if (!pvFtpSucceeded(last)) {
    pvFtpDiscardPartialFile(outcome.partialFile);
    return Fail(last);
  }
  return true;
}

bool PVFtpSession::SetTransferType(std::u16string_view localPath) {
  const bool ascii = !settings_.asciiExtensions.empty() && pvMatchesFileFilter(settings_.asciiExtensions, localPath);
  return MustSucceed(SendCommandWith(u"TYPE", ascii ? u"A" : u"I"));
}

void PVFtpSession::ProbeLinks(const std::u16string& resolvedFolder, bool firstOnly) {
  std::vector<std::u16string> links;
  if (!parser_->CollectLinks(links)) return;
  if (firstOnly) {
    if (pvFtpSucceeded(SendCommandWith(u"CWD", resolvedFolder))) parser_->AddLinkedDirectory(links.front());
    return;
  }
  for (const std::u16string& name : links)
    if (pvFtpSucceeded(SendCommandWith(u"CWD", resolvedFolder + u"/" + name))) parser_->AddLinkedDirectory(name);
}

bool PVFtpSession::RunList(std::u16string_view path) {
  if (!EnsureConnected() || !OpenDataPort()) return false;
  const std::u16string resolved = ResolvePath(path);
  if (!MustSucceed(SendCommandWith(u"CWD", resolved)) || !MustSucceed(SendCommandWith(u"TYPE", u"A"))) return false;
  DataOutcome outcome;
  if (!RunTransfer({u"LIST", {}, false, u"List command has been aborted.\r\n", {}, true}, outcome)) return false;
  resultText_ = codec_->Decode(outcome.received);
  if (parser_) {
    parser_->SetListing(resultText_);
    if (parser_->IsUnreadable()) {
      Log(u"\r\n" + resultText_);
      return Fail(kUnreadableListing, pvFtpOwnResultText(kUnreadableListing));
    }
    ProbeLinks(resolved == u"/" ? std::u16string() : resolved, false);
  }
  Log(u"\r\n" + resultText_);
  return true;
}

bool PVFtpSession::RunListEntry(std::u16string_view path, std::vector<PVFtpItem>& list) {
  if (!EnsureConnected() || !OpenDataPort()) return false;
  if (!MustSucceed(SendCommandWith(u"TYPE", u"A"))) return false;
  const std::u16string resolved = ResolvePath(path);
  DataOutcome outcome;
  if (!RunTransfer({u"LIST", resolved, true, u"List command has been aborted.\r\n", {}, true}, outcome)) return false;
  resultText_ = codec_->Decode(outcome.received);
  if (parser_) {
    parser_->SetListing(resultText_);
    if (parser_->IsUnreadable()) {
      Log(u"\r\n" + resultText_);
      return Fail(kUnreadableListing, pvFtpOwnResultText(kUnreadableListing));
    }
    ProbeLinks(resolved, true);
    if (parser_->Next() && !parser_->IsDotEntry())
      list.emplace_back(settings_.serverName, pvFtpParentPath(path), *parser_);
  }
  Log(u"\r\n" + resultText_);
  return true;
}


// Breadth first over the tree below the path. A folder is listed once: a
// link that leads to a folder already walked (a loop, or a second way into
// the same folder) is listed as an entry but not walked again.
bool PVFtpSession::RunListAll(std::u16string_view path, std::vector<PVFtpItem>& list) {
  std::deque<std::u16string> queue{std::u16string(path)};
  std::set<std::u16string> visited{normalizedPath(ResolvePath(path))};
  for (; !queue.empty(); queue.pop_front()) {
    const std::u16string folder = queue.front();
    resultText_.clear();
    if (!RunList(folder)) return false;
    const std::u16string resolvedFolder = normalizedPath(ResolvePath(folder));
    while (parser_ && parser_->Next()) {
      if (parser_->IsDotEntry()) continue;
      const PVFtpItem& item = list.emplace_back(settings_.serverName, folder, *parser_);
      if (!item.isDirectory) continue;
      const std::u16string target = parser_->GetLinkTarget();
      const std::u16string real = normalizedPath(target.empty()       ? ResolvePath(item.remotePath)
                                                 : target.front() == u'/' ? target
                                                                          : resolvedFolder + u"/" + target);
      if (visited.insert(real).second) queue.push_back(item.remotePath);
    }
  }
  return true;
}

bool PVFtpSession::RunRetrieveFile(std::u16string_view remotePath, std::u16string_view localPath) {
  if (!EnsureConnected() || !OpenDataPort()) return false;
  const std::u16string resolved = ResolvePath(remotePath);
  if (!MustSucceed(SendCommandWith(u"CWD", pvFtpParentPath(resolved))) || !SetTransferType(localPath)) return false;
  const std::u16string name = pvFtpLastComponent(remotePath);
  const std::u16string local(localPath);
  DataOutcome outcome;
  if (!RunTransfer({u"RETR", name, true, u"RETR " + name + u" command has been aborted.\r\n", local, true}, outcome))
    return false;
  // Only a whole download takes the place of the local file.
  if (!pvFtpCommitPartialFile(outcome.partialFile, local, request_.failIfExists)) {
    if (request_.failIfExists && pvFtpLocalFileExists(local))
      return Fail(kCannotOpenFile, u"Unable to open file " + local + u" for writing.\r\n");
    return Fail(kCannotWriteFile, u"Error in writing to file " + local + u".\r\n");
  }
  resultText_ = u"RETR " + name + u" completed successfully\r\n\r\n";
  LogTransaction(u"Downloaded " + HostUrl(remotePath) + u" as " + local);
  return true;
}

bool PVFtpSession::RunStoreFile(std::u16string_view remotePath, std::u16string_view localPath) {
  if (!EnsureConnected() || !OpenDataPort()) return false;
  const std::u16string resolved = ResolvePath(remotePath);
  const std::u16string folder = pvFtpParentPath(resolved);
  const int changed = SendCommandWith(u"CWD", folder);
  if (!pvFtpSucceeded(changed)) {
    const std::u16string refusal = lastReply_;
    if (!RunMakeFullPath(pvFtpParentPath(remotePath))) {
      resultText_.clear();
      lastReply_ = refusal;
      return Fail(changed);
    }
    if (!MustSucceed(SendCommandWith(u"CWD", folder))) return false;
  }
  if (!SetTransferType(localPath)) return false;
  const std::u16string name = pvFtpLastComponent(remotePath);
  DataOutcome outcome;
  if (!RunTransfer({u"STOR", name, true, u"STOR " + name + u" command has been aborted.\r\n",
                    std::u16string(localPath), false},
                   outcome))
    return false;
  resultText_ = u"STOR " + name + u" completed successfully\r\n\r\n";
  LogTransaction(u"Uploaded " + std::u16string(localPath) + u" as " + HostUrl(remotePath));
  return true;
}
