/*
 * Runs FTP requests one at a time on a worker thread owned by the session. A public call packs its
 * arguments into a Request, Submit hands it over, and the worker takes a connection, executes the
 * operation, gives the connection back and posts a completion. operation_ tells whether the
 * session is free, and the result fields belong to the worker while a request runs. With a server
 * name set, connections are borrowed from the shared pool for each request; without one the
 * session keeps its own socket.
 */
#include "remote/ftp/session/pvftpsession.h"

#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/session/pvftpcodec.h"
#include "remote/ftp/session/pvftplookup.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpsocket.h"
#include "remote/ftp/session/pvftpwinsock.h"

#include <array>
#include <unistd.h>

namespace {

// Indexed by operation number; the empty entry keeps the later names at their places.
constexpr std::array<std::u16string_view, 14> kOperationNames{
    u"Ready",          u"List All",        u"",
    u"List",           u"Retrieve File",   u"Store File",
    u"Delete File",    u"Rename",          u"Make Full Path",
    u"Make Directory", u"Delete Directory", u"Change Directory",
    u"Present Directory", u"Quit"};

// Zero leaves the normal timeout. The value is read at construction, so it affects only sessions
// made afterwards.
std::atomic<int> testSocketTimeout{0};

}  // namespace

PVFtpSession::PVFtpSession()
    : codec_(std::make_unique<PVFtpCodec>()),
      socketTimeout_(testSocketTimeout ? testSocketTimeout.load() : kSocketTimeoutSeconds) {
  // The first session creates the pool and later ones add themselves as users; the destructor
  // gives that use back.
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current())
    pool->AddUser();
  else
    new PVFtpConnMgrWnd();  // deletes itself when its last user leaves
  worker_ = std::thread([this] { WorkerMain(); });
}

// The order matters: the log is silenced, the running request aborted, the worker told to stop and
// joined, and only then is the pool left, since the worker may still be returning a slot to it.
PVFtpSession::~PVFtpSession() {
  callbacks_.log = nullptr;
  Abort();
  {
    const std::lock_guard lock(wakeMutex_);
    // Set under the mutex, or the worker could test the flag, miss the notification and sleep on
    // while join waits for it.
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->RemoveUser();
}

void PVFtpSession::SetSocketTimeoutForTests(int seconds) { testSocketTimeout = seconds; }

std::u16string_view PVFtpSession::OperationName(int operation) {
  return operation >= 0 && operation < int(kOperationNames.size()) ? kOperationNames[operation] : u"";
}

// Loads the server's settings, or keeps the present ones when the name is unchanged and no reload
// is forced. The worker reads settings_ without a lock, so call this only between requests.
void PVFtpSession::Configure(std::u16string_view serverName, bool forceReload) {
  if (serverName == settings_.serverName && !forceReload) return;
  settings_ = Settings{};
  settings_.port = 21;
  // The parser suits one server's system; dropping it makes EnsureConnected ask for the type
  // again.
  parser_.reset();
  settings_.serverName = serverName;
  PVFtpServerInfo info;
  // An unknown name keeps only itself and port 21, with no host set.
  if (!pvFtpGetServerInfo(serverName, info)) return;
  settings_.host = info.host;
  settings_.port = info.port;
  settings_.rootDirectory = info.rootDirectory;
  settings_.user = info.user;
  settings_.password = info.password;
  settings_.account = info.account;
  settings_.asciiExtensions = info.asciiExtensions;
  settings_.dataMode = info.passive != 0 ? 2 : 1;
  // A kind outside 0 to 7, such as 9, becomes -1, which connects directly.
  settings_.firewallKind = info.firewallKind >= 0 && info.firewallKind <= 7 ? info.firewallKind : -1;
  settings_.firewallHost = info.firewallHost;
  settings_.firewallPort = info.firewallPort;
  settings_.firewallUser = info.firewallUser;
  settings_.firewallPassword = info.firewallPassword;
}

void PVFtpSession::SetLogCallback(LogCallback callback, void* context) {
  callbacks_.log = callback;
  callbacks_.logContext = callback ? context : nullptr;
}

void PVFtpSession::SetProgressCallback(ProgressCallback callback, void* context) {
  callbacks_.progress = callback;
  callbacks_.progressContext = callback ? context : nullptr;
}

// One set is kept: a second save before the restore overwrites the first.
void PVFtpSession::SaveCallbacks() { savedCallbacks_ = callbacks_; }
void PVFtpSession::RestoreCallbacks() { callbacks_ = savedCallbacks_; }

// Accepts a request only when the session is idle; false means that nothing was queued and no
// completion will come.
bool PVFtpSession::Submit(Request request) {
  int idle = kReady;
  // Tested before request_ is touched, because the worker reads it throughout a running request.
  if (operation_ != kReady) return false;
  request_ = std::move(request);
  abort_ = false;  // cleared as the request starts, so that an Abort right after it counts
  if (!operation_.compare_exchange_strong(idle, request_.operation)) return false;
  {
    const std::lock_guard lock(wakeMutex_);
    // The flag, not the notification, carries the request, so one that arrives before the worker
    // sleeps is still seen.
    hasRequest_ = true;
  }
  wake_.notify_all();
  return true;
}

// The worker fills the list through this pointer, so it must stay valid until the completion; with
// null the entries are thrown away.
bool PVFtpSession::ListAll(Target target, int message, std::u16string_view path, std::vector<PVFtpItem>* list) {
  return Submit({kListAll, std::u16string(path), {}, list, false, std::move(target), message});
}

bool PVFtpSession::ListEntry(Target target, int message, std::u16string_view path, std::vector<PVFtpItem>* list) {
  return Submit({kListEntry, std::u16string(path), {}, list, false, std::move(target), message});
}

bool PVFtpSession::List(Target target, int message, std::u16string_view path, int) {
  return Submit({kList, std::u16string(path), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::RetrieveFile(Target target, int message, std::u16string_view remotePath,
                                std::u16string_view localPath, int, bool failIfExists) {
  return Submit({kRetrieveFile, std::u16string(remotePath), std::u16string(localPath), nullptr, failIfExists,
                 std::move(target), message});
}

bool PVFtpSession::StoreFile(Target target, int message, std::u16string_view remotePath,
                             std::u16string_view localPath, int) {
  return Submit({kStoreFile, std::u16string(remotePath), std::u16string(localPath), nullptr, false, std::move(target),
                 message});
}

bool PVFtpSession::DeleteFile(Target target, int message, std::u16string_view remotePath) {
  return Submit({kDeleteFile, std::u16string(remotePath), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::Rename(Target target, int message, std::u16string_view oldPath, std::u16string_view newPath) {
  return Submit({kRename, std::u16string(oldPath), std::u16string(newPath), nullptr, false, std::move(target), message});
}

bool PVFtpSession::MakeFullPath(Target target, int message, std::u16string_view directory) {
  return Submit({kMakeFullPath, std::u16string(directory), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::MakeDirectory(Target target, int message, std::u16string_view directory) {
  return Submit({kMakeDirectory, std::u16string(directory), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::DeleteDirectory(Target target, int message, std::u16string_view directory) {
  return Submit({kDeleteDirectory, std::u16string(directory), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::ChangeDirectory(Target target, int message, std::u16string_view directory) {
  return Submit({kChangeDirectory, std::u16string(directory), {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::PresentDirectory(Target target, int message) {
  return Submit({kPresentDirectory, {}, {}, nullptr, false, std::move(target), message});
}

bool PVFtpSession::Quit(Target target, int message) {
  return Submit({kQuit, {}, {}, nullptr, false, std::move(target), message});
}

void PVFtpSession::Abort() {
  // Raised before the lock is taken: LookupHost publishes its lookup under the same mutex and then
  // tests this flag, so one side or the other always cancels.
  abort_ = true;
  const std::lock_guard lock(lookupMutex_);
  pvFtpCancelLookup(lookup_.get());
}

// The order of the tests matters: the client's own codes are looked up before the number ranges.
// Then 10000 and above are socket errors, 100 to 599 are replies answered with the server's own
// words, and the rest are internal.
std::u16string PVFtpSession::ErrorText(int code) const {
  if (code == -1) return pvFtpWinsockErrorText(pvFtpLastSocketError());
  if (const std::u16string own = pvFtpOwnResultText(code); !own.empty()) return own;
  if (code >= 10000) return pvFtpWinsockErrorText(code);
  if (code < 100 || code >= 600) return u"Internal FTP client error.\r\n";
  return lastReply_;
}

void PVFtpSession::Log(std::u16string_view text) const {
  if (const LogCallback log = callbacks_.log) log(text, callbacks_.logContext);
}

// Records the code and returns false, so that callers can write return Fail(...). Without a text
// the earlier one stays, and if there is none RunRequest fills it in from the code.
bool PVFtpSession::Fail(int code, std::u16string text) {
  resultCode_ = code;
  if (!text.empty()) resultText_ = std::move(text);
  return false;
}

void PVFtpSession::WorkerMain() {
  for (;;) {
    {
      std::unique_lock lock(wakeMutex_);
      wake_.wait(lock, [this] { return hasRequest_ || stopping_; });
      // Stopping comes first: a request still waiting at that moment is dropped without a
      // completion.
      if (stopping_) break;
      hasRequest_ = false;
    }
    RunRequest();
  }
  if (listening_ >= 0) ::close(listening_);
  control_.reset();
}

// Runs one request from connection to completion. Every path ends in PostCompletion, which is what
// makes the session idle again.
void PVFtpSession::RunRequest() {
  resultCode_ = 0;
  resultText_.clear();
  const int operation = request_.operation;
  if (!settings_.serverName.empty() && !AcquireConnection()) {
    Log(u"\r\nUnable to acquire an FTP connection for the " + std::u16string(OperationName(operation)) +
        u" command.\r\n");
    success_ = false;
    resultCode_ = kNoConnection;
    resultText_ = u"Unable to acquire an FTP connection.\r\n";
    PostCompletion();
    return;
  }
  // Without a server name there is no pool to borrow from; the socket is made at the first request
  // and kept until the worker ends.
  if (settings_.serverName.empty() && !control_) {
    control_ = std::make_unique<PVFtpSocket>(socketTimeout_, &abort_);
    control_->Create(0);
  }
  Log(u"\r\n*** Ftp Client - Executing " + std::u16string(OperationName(operation)) + u" Command\r\n");
  success_ = Execute(operation);
  // An operation that stopped on the flag without naming an error would otherwise report 0, which
  // means success.
  if (abort_ && !success_ && resultCode_ == 0) resultCode_ = kAborted;
  if (resultCode_ != 0 && resultText_.empty()) resultText_ = ErrorText(resultCode_);
  Log(resultText_);
  sockaddr_in peer{};
  // A live connection goes back to "/" so that the next request, perhaps from another session
  // sharing the slot, starts from a known directory. A Change Directory request is left out, as
  // this would undo it.
  if (operation != kChangeDirectory && control_->PeerAddress(peer)) {
    // The extra command writes to the same result fields, so the request's own outcome is set
    // aside and put back.
    const int code = resultCode_;
    std::u16string text = std::move(resultText_);
    const bool succeeded = success_;
    // The socket watches this flag, and an abort meant for the finished request would stop the
    // return to "/" as well.
    abort_ = false;
    RunChangeDirectory(u"/");
    resultCode_ = code, resultText_ = std::move(text), success_ = succeeded;
  }
  // Given back before the completion, so a caller that reacts by starting another request finds
  // the slot free.
  if (!settings_.serverName.empty()) ReturnConnection();
  PostCompletion();
}

// Borrows a slot from the pool and wraps its socket for this request. False when there is no pool,
// no slot was had in the waiting time, or the slot holds no socket.
bool PVFtpSession::AcquireConnection() {
  PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
  slot_ = pool ? pool->Acquire(settings_.serverName, PVFtpConnMgrWnd::kSessionWaitMs) : nullptr;
  if (slot_ && slot_->socket < 0) {
    // A slot without a socket is still ours and must be released, or it would stay taken.
    pool->ReleaseSlot(slot_);
    slot_ = nullptr;
  }
  if (!slot_) return false;
  control_ = std::make_unique<PVFtpSocket>(socketTimeout_, &abort_);
  control_->Attach(slot_->socket);
  // Unread text belongs to the connection used before, not to the one just borrowed.
  receiveBuffer_.clear();
  return true;
}

// Ends what AcquireConnection began. Detaching first keeps the pooled socket out of the wrapper
// that is destroyed at the end.
void PVFtpSession::ReturnConnection() {
  if (control_->HasSocket()) {
    slot_->socket = control_->Detach();  // still connected and logged in
  } else {
    // The connection was closed during the request, so the slot is marked empty and the change of
    // connections is announced.
    slot_->socket = -1;
    pvFtpSendConnectionNotice(settings_.serverName);
  }
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->ReleaseSlot(slot_);
  slot_ = nullptr;
  control_.reset();
}

bool PVFtpSession::Execute(int operation) {
  const Request& r = request_;
  std::vector<PVFtpItem> unused;
  switch (operation) {
    case kListAll: return RunListAll(r.first, r.list ? *r.list : unused);
    case kListEntry: return RunListEntry(r.first, r.list ? *r.list : unused);
    case kList: return RunList(r.first);
    case kRetrieveFile: return RunRetrieveFile(r.first, r.second);
    case kStoreFile: return RunStoreFile(r.first, r.second);
    case kDeleteFile: return RunDeleteFile(r.first);
    case kRename: return RunRename(r.first, r.second);
    case kMakeFullPath: return RunMakeFullPath(r.first);
    case kMakeDirectory: return RunMakeDirectory(r.first);
    case kDeleteDirectory: return RunDeleteDirectory(r.first);
    case kChangeDirectory: return RunChangeDirectory(r.first);
    case kPresentDirectory: return RunPresentDirectory();
    case kQuit: return RunQuit();
    default: return false;
  }
}

// Everything needed is copied out of request_ before operation_ becomes kReady, because from then
// on the owner may overwrite it with the next request.
void PVFtpSession::PostCompletion() {
  PVFtpCompletion completion;
  completion.message = request_.message;
  completion.code = resultCode_;
  completion.text = resultText_;
  if (request_.operation == kList && success_) completion.parser = parser_.get();
  const Target target = request_.target;
  // Lets the posted task find out whether the session still exists without keeping it alive.
  const std::weak_ptr<int> session = alive_;
  operation_ = kReady;  // from here the owner may ask the next request
  if (target.expired()) return;
  auto deliver = [target, session, completion = std::move(completion)] {
    const std::shared_ptr<PVFtpNotifyTarget> receiver = target.lock();
    // The parser belongs to the session, so a listing is dropped once the session is gone; other
    // completions carry only copies and are still delivered.
    if (receiver && (!completion.parser || !session.expired())) receiver->OnFtpCompletion(completion);
  };
  // Direct delivery calls the target on this worker thread; otherwise the task goes to the thread
  // that owns the FTP windows.
  if (directCompletion_)
    deliver();
  else
    pvFtpPost(std::move(deliver));
}
