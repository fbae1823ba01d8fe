// The FTP operations that need no data connection.
#include "remote/ftp/session/pvftpsession.h"

#include "remote/ftp/log/pvftptransactions.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/session/pvftpreply.h"
#include "remote/ftp/session/pvftpsocket.h"

// The transaction record takes the bare line; the session log gets it with CR LF added.
void PVFtpSession::LogTransaction(std::u16string_view line) const {
  pvFtpAppendTransaction(line);
  Log(std::u16string(line) + u"\r\n");
}

std::u16string PVFtpSession::HostUrl(std::u16string_view path) const { return pvFtpHostUrl(settings_.serverName, path); }

// The commands that follow name only the last component of a path, so the server must first be in
// the folder that holds it.
bool PVFtpSession::ChangeToParentOf(const std::u16string& resolved) {
  return MustSucceed(SendCommandWith(u"CWD", pvFtpParentPath(resolved)));
}

// Shared by delete, make and remove: deleting "/pub/old.txt" changes to "/pub" and then sends DELE
// with "old.txt". The result text and the transaction line are written only after both commands
// succeed.
bool PVFtpSession::RunInFolder(std::u16string_view verb, std::u16string_view path, std::u16string_view logged) {
  if (!EnsureConnected()) return false;
  const std::u16string name = pvFtpLastComponent(path);
  // The order of the test matters: when the folder change fails the verb is not sent, so it cannot
  // act on an entry of the same name in another folder.
  if (!ChangeToParentOf(ResolvePath(path)) || !MustSucceed(SendCommandWith(verb, name))) return false;
  resultText_ = std::u16string(verb) + u" " + name + u" completed successfully\r\n\r\n";
  LogTransaction(std::u16string(logged) + u" " + HostUrl(path));
  return true;
}

bool PVFtpSession::RunDeleteFile(std::u16string_view path) { return RunInFolder(u"DELE", path, u"Deleted"); }

// Only the new path's last component is sent: the entry is renamed inside
// the folder of the old path.
bool PVFtpSession::RunRename(std::u16string_view oldPath, std::u16string_view newPath) {
  if (!EnsureConnected()) return false;
  const std::u16string name = pvFtpLastComponent(oldPath);
  const std::u16string newName = pvFtpLastComponent(newPath);
  if (!ChangeToParentOf(ResolvePath(oldPath))) return false;
  const int from = SendCommandWith(u"RNFR", name);
  // RNFR is only the first half of a rename, so the reply that lets it go on is one asking for
  // more, not one of success. RNTO must then be the very next command.
  if (!pvFtpAsksForMore(from)) return Fail(from);
  if (!MustSucceed(SendCommandWith(u"RNTO", newName))) return false;
  resultText_ = u"RNFR " + name + u" RNTO " + newName + u" completed successfully\r\n\r\n";
  LogTransaction(u"Renamed " + HostUrl(oldPath) + u" as " + HostUrl(newPath));
  return true;
}

// Finds the deepest folder of the path that exists, from the end, and makes
// every folder below it in order.
bool PVFtpSession::RunMakeFullPath(std::u16string_view path) {
  if (!EnsureConnected()) return false;
  const std::u16string resolved = ResolvePath(path);
  std::u16string existing = resolved;
  // A refused CWD is expected here and just moves the search one folder up, so the reply is tested
  // without MustSucceed, which would make it a failure of the operation.
  while (!existing.empty() && !pvFtpSucceeded(SendCommandWith(u"CWD", existing))) {
    const std::size_t slash = existing.rfind(u'/');
    existing = slash == std::u16string::npos ? std::u16string() : existing.substr(0, slash);
  }
  // Takes what lies below the existing folder, without the slash between: for "/a/b/c" with "/a"
  // present, "b/c". The size test gives an empty rest when nothing is missing.
  std::u16string rest = existing.size() + 1 >= resolved.size() ? std::u16string() : resolved.substr(existing.size() + 1);
  // The closing slash lets the loop find an end for every component. When nothing is missing, rest
  // is just "/" and the loop does not run.
  if (rest.empty() || rest.back() != u'/') rest += u'/';
  while (rest.size() > 1) {
    const std::size_t slash = rest.find(u'/');
    existing += u"/" + rest.substr(0, slash);
    rest.erase(0, slash + 1);
    // Each new folder is made from inside its parent, which exists by then: "/a/b" first, then
    // "/a/b/c". If a step fails, the folders already made stay.
    if (!ChangeToParentOf(existing) || !MustSucceed(SendCommandWith(u"MKD", pvFtpLastComponent(existing))))
      return false;
  }
  return true;
}

bool PVFtpSession::RunMakeDirectory(std::u16string_view path) {
  return RunInFolder(u"MKD", path, u"Created directory");
}

bool PVFtpSession::RunDeleteDirectory(std::u16string_view path) {
  return RunInFolder(u"RMD", path, u"Deleted directory");
}

bool PVFtpSession::RunChangeDirectory(std::u16string_view path) {
  if (!EnsureConnected()) return false;
  const std::u16string resolved = ResolvePath(path);
  // Sends the whole resolved path, since the folder itself is the goal and not an entry inside its
  // parent.
  if (!MustSucceed(SendCommandWith(u"CWD", resolved))) return false;
  resultText_ = u"CWD " + resolved + u" completed successfully\r\n\r\n";
  return true;
}

bool PVFtpSession::RunPresentDirectory() {
  if (!EnsureConnected() || !MustSucceed(SendCommand(u"PWD"))) return false;
  // The folder is taken from the text of the PWD reply, so it must be read before another command
  // replaces lastReply_.
  resultText_ = pvFtpQuotedDirectory(lastReply_);
  return true;
}

// Reports success whatever the reply; the connection is closed either way.
bool PVFtpSession::RunQuit() {
  // Sent without EnsureConnected, unlike the other operations, so ending a session does not first
  // open a connection.
  const int reply = SendCommand(u"QUIT");
  if (pvFtpSucceeded(reply)) {
    resultText_ = u"QUIT command was successful.\r\n";
  } else {
    // A refusal is still kept in the result code and text for the caller to read, although the
    // method returns true.
    resultCode_ = reply;
    resultText_ = lastReply_;
  }
  control_->Close();
  return true;
}
