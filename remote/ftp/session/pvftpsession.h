#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/session/pvftpnotify.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class PVFtpListParser;
class PVFtpSocket;
class PVFtpCodec;
struct PVFtpConnSlot;
struct PVFtpLookup;

// The FTP client: one request at a time, run on a worker thread of its own
// over a connection lent by the pool of its server, its end reported to the
// request's target on the owner's thread (pvftpnotify.h). A session is made,
// configured, asked and destroyed on one thread; Abort may come from any.
class PVFtpSession {
public:
  enum Operation {
    kReady = 0,
    kListAll = 1,
    kListEntry = 2,
    kList = 3,
    kRetrieveFile = 4,
    kStoreFile = 5,
    kDeleteFile = 6,
    kRename = 7,
    kMakeFullPath = 8,
    kMakeDirectory = 9,
    kDeleteDirectory = 10,
    kChangeDirectory = 11,
    kPresentDirectory = 12,
    kQuit = 13,
  };

  // The client's own result codes beside FTP replies and socket errors.
  enum ResultCode {
    kNoConnection = 10001,
    kCannotOpenFile = 10002,
    kCannotWriteFile = 10003,
    kCannotReadFile = 10004,
    kAborted = 10005,
    kNoPassword = 10006,
    kLookupAborted = 10007,
    kLookupFailed = 10008,
    kConnectionClosed = 10101,
    kUnsafeArgument = 10102,      // a CR, LF or NUL would have ended the command line
    kUnconvertibleName = 10103,   // the locale's character set cannot carry the text
    kUnreadableListing = 10104,   // the server's listing reads as no entry at all
  };

  // Called on the worker thread for every line of the conversation, and on
  // the data thread after every block of a transfer.
  using LogCallback = void (*)(std::u16string_view text, void* context);
  using ProgressCallback = void (*)(std::uint64_t total, void* context);
  using Target = std::weak_ptr<PVFtpNotifyTarget>;

  static constexpr int kSocketTimeoutSeconds = 60;

  PVFtpSession();
  ~PVFtpSession();
  PVFtpSession(const PVFtpSession&) = delete;
  PVFtpSession& operator=(const PVFtpSession&) = delete;

  // Takes the settings of the server (a site or an FtpConfig.xml entry);
  // nothing when the name is the current one and no reload is asked.
  void Configure(std::u16string_view serverName, bool forceReload = false);
  const std::u16string& ServerName() const { return settings_.serverName; }

  void SetLogCallback(LogCallback callback, void* context);
  void SetProgressCallback(ProgressCallback callback, void* context);
  void SaveCallbacks();
  void RestoreCallbacks();

  // Requests: false at once while another is pending. Paths are relative to
  // the session's base directory. Listed entries go into the caller's list
  // before the completion arrives.
  bool ListAll(Target target, int message, std::u16string_view path, std::vector<PVFtpItem>* list);
  bool ListEntry(Target target, int message, std::u16string_view path, std::vector<PVFtpItem>* list);
  bool List(Target target, int message, std::u16string_view path, int unused = 0);
  bool RetrieveFile(Target target, int message, std::u16string_view remotePath, std::u16string_view localPath,
                    int unused = 1, bool failIfExists = false);
  bool StoreFile(Target target, int message, std::u16string_view remotePath, std::u16string_view localPath,
                 int unused = 1);
  bool DeleteFile(Target target, int message, std::u16string_view remotePath);
  bool Rename(Target target, int message, std::u16string_view oldPath, std::u16string_view newPath);
  bool MakeFullPath(Target target, int message, std::u16string_view directory);
  bool MakeDirectory(Target target, int message, std::u16string_view directory);
  bool DeleteDirectory(Target target, int message, std::u16string_view directory);
  bool ChangeDirectory(Target target, int message, std::u16string_view directory);
  bool PresentDirectory(Target target, int message);
  bool Quit(Target target, int message);

  bool IsBusy() const { return operation_ != kReady; }
  // Completions go to their target at once, on the worker thread, for a
  // caller that waits for them itself.
  void SetDirectCompletion() { directCompletion_ = true; }
  // Stops the running request at its next check (within about a second).
  void Abort();
  std::u16string ErrorText(int code) const;
  static std::u16string_view OperationName(int operation);

  // Tests shorten the sockets' time-out of the sessions made after the call.
  static void SetSocketTimeoutForTests(int seconds);

private:
  struct Settings {
    std::u16string serverName, host, rootDirectory, user, password, account, asciiExtensions;
    std::int32_t port = 0;
    std::int32_t dataMode = 0;  // 1 active (PORT), 2 passive (PASV), 0 the default data port
    std::int32_t firewallKind = -1;
    std::u16string firewallHost, firewallUser, firewallPassword;
    std::int32_t firewallPort = 21;
  };
  struct Request {
    int operation = kReady;
    std::u16string first, second;
    std::vector<PVFtpItem>* list = nullptr;
    bool failIfExists = false;
    Target target;
    int message = 0;
  };
  struct Callbacks {
    LogCallback log = nullptr;
    void* logContext = nullptr;
    ProgressCallback progress = nullptr;
    void* progressContext = nullptr;
  };
  // What one data transfer does: the command that starts it, the text an
  // abort leaves, and the local file (none: into the result text).
  struct Transfer {
    std::u16string verb;
    std::u16string argument;
    bool withArgument = false;
    std::u16string abortText;
    std::u16string file;
    bool receiving = true;
  };
  // What the data thread leaves for the worker.
  struct DataOutcome {
    int dataError = 0;  // a socket error, -1 after a local-file failure
    int code = 0;
    std::u16string text;
    std::string received;        // a listing's bytes
    std::u16string partialFile;  // a download's file until it is complete
  };

  bool Submit(Request request);
  void WorkerMain();
  void RunRequest();
  bool AcquireConnection();
  void ReturnConnection();
  bool Execute(int operation);
  void PostCompletion();
  void Log(std::u16string_view text) const;
  bool Fail(int code, std::u16string text = {});

  // The control connection.
  bool EnsureConnected();
  bool LookupHost(std::u16string& host, in_addr& address);
  bool Connect(const std::u16string& host, int port);
  bool RunLoginMethod();
  bool Login(std::u16string_view shownHost, std::u16string_view user, std::u16string_view password,
             std::u16string_view account);
  bool EnsurePassword(std::u16string& password, std::u16string_view shownHost);
  int SendCommand(std::u16string_view verb, std::u16string_view argument = {}, bool withArgument = false);
  int SendCommandWith(std::u16string_view verb, std::u16string_view argument) {
    return SendCommand(verb, argument, true);
  }
  bool MustSucceed(int reply);
  int ReadReply();
  void ReadSystemType();
  std::u16string ResolvePath(std::u16string_view path) const;
  void DropControlConnection();

  // Data connections and transfers.
  bool OpenDataPort();
  bool OpenListener(bool useControlPort);
  DataOutcome TransferData(const Transfer& transfer, bool failIfExists);
  bool OpenDataConnection(PVFtpSocket& data, DataOutcome& outcome);
  void ReceiveData(PVFtpSocket& data, const Transfer& transfer, bool failIfExists, DataOutcome& outcome);
  void SendData(PVFtpSocket& data, const Transfer& transfer, DataOutcome& outcome);
  void ReportProgress(std::uint64_t total) const;
  bool RunTransfer(const Transfer& transfer, DataOutcome& outcome);
  bool RunList(std::u16string_view path);
  bool RunListEntry(std::u16string_view path, std::vector<PVFtpItem>& list);
  bool RunListAll(std::u16string_view path, std::vector<PVFtpItem>& list);
  bool RunRetrieveFile(std::u16string_view remotePath, std::u16string_view localPath);
  bool RunStoreFile(std::u16string_view remotePath, std::u16string_view localPath);
  bool SetTransferType(std::u16string_view localPath);
  void ProbeLinks(const std::u16string& resolvedFolder, bool firstOnly);

  // File and directory commands.
  bool ChangeToParentOf(const std::u16string& resolved);
  // Changes to the path's folder and sends the verb with its last component.
  bool RunInFolder(std::u16string_view verb, std::u16string_view path, std::u16string_view logged);
  bool RunDeleteFile(std::u16string_view path);
  bool RunRename(std::u16string_view oldPath, std::u16string_view newPath);
  bool RunMakeFullPath(std::u16string_view path);
  bool RunMakeDirectory(std::u16string_view path);
  bool RunDeleteDirectory(std::u16string_view path);
  bool RunChangeDirectory(std::u16string_view path);
  bool RunPresentDirectory();
  bool RunQuit();
  void LogTransaction(std::u16string_view line) const;
  std::u16string HostUrl(std::u16string_view path) const;

  Settings settings_;
  Callbacks callbacks_, savedCallbacks_;
  Request request_;
  std::atomic<int> operation_{kReady};
  bool directCompletion_ = false;

  std::unique_ptr<PVFtpCodec> codec_;
  std::unique_ptr<PVFtpListParser> parser_;
  std::unique_ptr<PVFtpSocket> control_;
  PVFtpConnSlot* slot_ = nullptr;
  int listening_ = -1;
  int socketTimeout_;
  sockaddr_in dataAddress_{};
  std::string receiveBuffer_;  // control connection bytes not yet read as reply lines
  std::u16string lastReply_;
  std::atomic<bool> abort_{false};
  bool success_ = false;
  int resultCode_ = 0;
  std::u16string resultText_;

  std::mutex lookupMutex_;
  std::shared_ptr<PVFtpLookup> lookup_;

  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool hasRequest_ = false;
  bool stopping_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::thread worker_;
};
