/*
 * Runs one synchronisation as a chain of asynchronous steps. Each step starts a session operation
 * or posts a message to the engine itself; Handle receives the result, checks it and starts the
 * next step. The chain makes the remote base path, measures the clock difference with a probe
 * file, lists both sides, builds and confirms the plan, then copies and finally deletes, one entry
 * per step. Completions hold the engine weakly, so it must be owned by a shared_ptr before Start
 * is called. The log has its own mutex, because session callbacks write to it directly, while
 * their view updates go through the posting queue.
 */
#include "remote/ftp/sync/pvsyncengine.h"

#include "base/core/pvmessages.h"
#include "base/memory/pvtextedits.h"
#include "platform/text/pvutf.h"
#include "platform/text/pvcase.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/session/pvftplocalfile.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpsession.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::u16string_view kProbeName = u"TimeSync.dat";
constexpr std::u16string_view kQuestion = u"\r\nWould you like to continue with synchronization?";

std::u16string twoDigits(std::int64_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return pvFromUtf8(text);
}

// "\r\nThe time differential is 01:00:00 (the remote host is slower)\r\n":
// the hours within a day, the whole days not shown.
std::u16string differentialLine(std::int64_t seconds) {
  // A difference of 90061 seconds is one day, 1 hour, 1 minute and 1 second, and shows as
  // 01:01:01. A positive value means that the local clock is ahead.
  const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
  return u"\r\nThe time differential is " + twoDigits(magnitude % 86400 / 3600) + u":" +
         twoDigits(magnitude % 3600 / 60) + u":" + twoDigits(magnitude % 60) + u" (the remote host is " +
         (seconds > 0 ? u"slower)\r\n" : u"faster)\r\n");
}

std::u16string lastComponent(std::u16string_view path) {
  while (!path.empty() && path.back() == u'/') path.remove_suffix(1);
  return pvFtpLastComponent(path);
}

// Only what the plan names goes: a folder only when empty (files that the
// patterns left out stay, and so does their folder), a link as a link.
bool removeLocal(const std::u16string& path) {
  const std::string bytes = pvToUtf8(path);
  struct stat info {};
  // lstat does not follow links, so a link to a folder reaches unlink; stat would send it to
  // rmdir, which fails on a link. A path that no longer exists counts as a failure.
  if (::lstat(bytes.c_str(), &info) != 0) return false;
  return (S_ISDIR(info.st_mode) ? ::rmdir(bytes.c_str()) : ::unlink(bytes.c_str())) == 0;
}

}  // namespace

PVSyncEngine::PVSyncEngine(PVSyncOptions options, PVSyncView& view) : options_(std::move(options)), view_(view) {}

PVSyncEngine::~PVSyncEngine() {
  // The session was given this object's raw address for its callbacks and a pointer to
  // remoteEntries_, so it is destroyed while the members still exist.
  session_.reset();
  RemoveLocalProbe();
}

std::u16string PVSyncEngine::Log() const {
  const std::lock_guard lock(logMutex_);
  return log_;
}

void PVSyncEngine::AppendLog(std::u16string_view text) {
  const std::lock_guard lock(logMutex_);
  log_ += text;
}

void PVSyncEngine::Start() {
  session_ = std::make_unique<PVFtpSession>();
  // The callbacks are set before the first operation, so that its conversation reaches the log.
  session_->SetLogCallback(&PVSyncEngine::OnConversation, this);
  session_->SetProgressCallback(&PVSyncEngine::OnProgress, this);
  view_.ShowBytes(u"");
  view_.ShowCount(0, 0);
  view_.SetFilePercent(0);
  view_.SetOverall(0, 0);
  session_->Configure(options_.serverName);
  AppendLog(u"Building remote base path . . .");
  view_.ShowAction(u"Building remote base path . . .");
  session_->MakeFullPath(weak_from_this(), kBasePathMade, options_.remotePath);
}

void PVSyncEngine::Cancel() {
  // The flag is set before the abort, so that the completion of the aborted operation is seen as a
  // cancellation and not put to the user as an error. The run itself ends in StepFailed, when the
  // next result arrives.
  cancelled_ = true;
  if (session_) session_->Abort();
}

void PVSyncEngine::OnConversation(std::u16string_view text, void* context) {
  auto* self = static_cast<PVSyncEngine*>(context);
  self->AppendLog(text);
  // The text is copied into the posted task, since the view it came from may be gone by the time
  // the task runs.
  pvFtpPost([weak = self->weak_from_this(), line = std::u16string(text)] {
    if (const auto engine = weak.lock(); engine && !engine->ended_) engine->view_.ShowBytes(line);
  });
}

// One update at a time waits in the owner's queue and shows the latest count.
void PVSyncEngine::OnProgress(std::uint64_t total, void* context) {
  auto* self = static_cast<PVSyncEngine*>(context);
  // Byte counts from listings and the probe are ignored; only those after the plan is accepted are
  // shown.
  if (!self->transferring_) return;
  self->progressTotal_ = total;
  if (self->progressPosted_.exchange(true)) return;
  pvFtpPost([weak = self->weak_from_this()] {
    const auto engine = weak.lock();
    if (!engine) return;
    // Cleared before the total is read. In the other order, a count arriving in between would be
    // neither shown nor posted.
    engine->progressPosted_ = false;
    if (engine->ended_) return;
    const std::uint64_t copied = engine->progressTotal_;
    // 50 of 200 bytes gives 25; an empty file or one of unknown size stays at 0 instead of
    // dividing by zero.
    const int percent = engine->bytesTotal_ == 0 ? 0 : int(copied * 100 / engine->bytesTotal_);
    engine->view_.ShowCopied(copied, engine->bytesTotal_, percent, false);
    engine->view_.SetFilePercent(percent);
  });
}

void PVSyncEngine::OnFtpCompletion(const PVFtpCompletion& completion) {
  Handle(completion.message, completion.code, completion.text, completion.parser);
}

// Gives steps without a session operation the same route through Handle. Posting also lets the
// current call return first, so a long run of local steps does not nest calls.
void PVSyncEngine::PostToSelf(int message, int code) {
  pvFtpPost([weak = weak_from_this(), message, code] {
    if (const auto engine = weak.lock()) engine->Handle(message, code, {}, nullptr);
  });
}

void PVSyncEngine::EndRun(int result) {
  // The first result wins. The flag is set before the view is told, so messages still queued find
  // the run over and do nothing.
  if (ended_) return;
  ended_ = true;
  view_.End(result);
}

// The error check of every step: true when the run stops here.
bool PVSyncEngine::StepFailed(int code, std::u16string errorText) {
  // A cancellation stops the run even when the step itself succeeded.
  if (code == 0 && !cancelled_) return false;
  if (cancelled_) {
    EndRun(kCancelled);
    return true;
  }
  AppendLog(errorText);
  // Continuing returns false, so the caller goes on as if the step had worked; for a copy or
  // deletion that means moving to the next entry.
  if (view_.AskContinue(errorText + std::u16string(kQuestion))) return false;
  EndRun(kStopped);
  return true;
}

void PVSyncEngine::Handle(int message, int code, const std::u16string& text, PVFtpListParser* parser) {
  if (ended_) return;
  switch (message) {
    case kBasePathMade:
      if (!StepFailed(code, u"Error in creating base path.")) OnBasePathMade();
      break;
    case kProbeStored:
      // Comes before the error check, so that the local probe goes away even when the run stops
      // here.
      RemoveLocalProbe();
      if (!StepFailed(code, u"Error in copying time synchronization file:\r\n" + text +
                                u"Please verify that you have write permissions on the remote host."))
        OnProbeStored();
      break;
    case kProbeListed: {
      const bool listed = code == 0 && parser;
      // Success without a parser is turned into -1, because there would be nothing to read the
      // time from.
      if (!StepFailed(listed ? 0 : (code ? code : -1), u"Error in retrieving time synchronization listing:\r\n" + text))
        OnProbeListed(parser, listed);
      break;
    }
    case kProbeRemoved:
      if (!StepFailed(code, u"Error in deleting time synchronization file:\r\n" + text)) OnProbeRemoved();
      break;
    case kRemoteTreeListed:
      // The flag is false when the user went on after a failed listing; the plan builder is told
      // that the remote list may be incomplete.
      if (!StepFailed(code, u"Error in building file list:\r\n" + text)) OnRemoteTreeListed(code == 0);
      break;
    case kCopyStepDone:
      if (!StepFailed(code, u"Error in copying file:\r\n" + text))
        CopyStep();
      break;
    case kDeletionStepDone:
      if (!StepFailed(code, u"Error in deleting file:\r\n" + text)) DeletionStep();
      break;
    default:
      break;
  }
}

void PVSyncEngine::OnBasePathMade() {
  if (options_.ignoreDates) {
    // Jumps past the probe to the step that lists the remote tree; differential_ keeps its initial
    // value.
    PostToSelf(kProbeRemoved, 0);
    return;
  }
  const std::u16string probe = pvEnsureTrailingChar(options_.localFolder, u'/') + std::u16string(kProbeName);
  if (pvFtpLocalFileExists(probe)) {
    // The author's own file of that name is neither replaced nor deleted.
    AppendLog(u"\r\n" + std::u16string(pvU16View(pvLoadMessage(ftpmsg::kProbeSkipped))) + u"\r\n");
    PostToSelf(kProbeRemoved, 0);
    return;
  }
  // O_EXCL makes the open fail if the file appeared since the check above. The name is remembered
  // only when this run created the file, so RemoveLocalProbe cannot delete one that belongs to
  // somebody else.
  const int file = ::open(pvToUtf8(probe).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file >= 0) {
    ::close(file);
    localProbe_ = probe;
  }
  AppendLog(u"\r\nDetermining time differential . . .");
  view_.ShowAction(u"Determining time differential . . .");
  remoteProbe_ = pvFtpJoinPath(options_.remotePath, kProbeName);
  session_->StoreFile(weak_from_this(), kProbeStored, remoteProbe_, probe, 1);
}

void PVSyncEngine::OnProbeStored() {
  session_->List(weak_from_this(), kProbeListed, options_.remotePath, 0);
}

void PVSyncEngine::OnProbeListed(PVFtpListParser* parser, bool succeeded) {
  if (succeeded) {
    for (parser->First(); parser->Next();) {
      if (!pvEqualNoCase(parser->GetName(), kProbeName)) continue;
      // Local time now minus the server's stamp on the file just stored: 10:00:00 here against
      // 09:00:00 there gives 3600, a slower remote host.
      differential_ = std::int64_t(std::time(nullptr)) - std::int64_t(parser->GetTime());
      AppendLog(differentialLine(differential_));
      session_->DeleteFile(weak_from_this(), kProbeRemoved, remoteProbe_);
      return;
    }
  }
  // Without a probe in the listing the run goes on with the differential unchanged.
  PostToSelf(kProbeRemoved, 0);
}

void PVSyncEngine::OnProbeRemoved() {
  view_.ShowAction(u"Building list of remote files . . .");
  AppendLog(u"\r\nBuilding list of remote files . . .");
  session_->ListAll(weak_from_this(), kRemoteTreeListed, options_.remotePath, &remoteEntries_);
}

void PVSyncEngine::OnRemoteTreeListed(bool whole) {
  sides_ = std::make_unique<PVSyncSides>(options_, differential_);
  // The map points into remoteEntries_, which must not change from here on. For a repeated URL the
  // first item is kept.
  for (const PVFtpItem& item : remoteEntries_) remoteMap_.emplace(pvFtpItemUrl(item), &item);
  view_.ShowAction(u"Building local files list . . .");
  view_.ShowBytes(u"");
  std::vector<std::u16string> localPaths;
  pvListLocalTree(options_.localFolder, localPaths);
  std::u16string plan = u"\r\n--------------- Start of Action List --------------------\r\n";
  actions_ = pvBuildSyncPlan(options_, *sides_, remoteEntries_, localPaths, whole, plan);
  actionCount_ = actions_.Count();
  if (actionCount_ == 0) plan += u"Nothing to synchronize.\r\n";
  plan += u"--------------- End of Action List --------------------\r\n";
  AppendLog(plan);
  // A preview ends here as a finished run, with the plan in the log and none of its actions
  // carried out.
  if (actionCount_ == 0 || options_.previewOnly) {
    EndRun(kFinished);
    return;
  }
  if (!options_.skipConfirmation) {
    AppendLog(u"--------------- Start of Confirmation Dialog --------------------\r\n");
    std::u16string removed;
    if (!view_.Confirm(actions_, removed)) {
      EndRun(kCancelled);
      return;
    }
    AppendLog(removed + u"--------------- End of Confirmation Dialog --------------------\r\n");
  }
  transferring_ = true;
  // Counted again, since the confirmation may have shortened the lists. If nothing is left,
  // CopyStep and DeletionStep fall straight through to the end.
  actionCount_ = actions_.Count();
  view_.SetOverall(0, actionCount_);
  CopyStep();
}

void PVSyncEngine::ShowStepStart() {
  // Shown before the increment, so the figure is the number of steps already done: 0 of 3 at the
  // first, 2 of 3 at the last.
  view_.ShowCount(startedCount_, actionCount_);
  view_.SetOverall(startedCount_, actionCount_);
  ++startedCount_;
}

// Handles one entry per call and is called again by its own completion. Uploads are used up first,
// then downloads, and then control passes to DeletionStep.
void PVSyncEngine::CopyStep() {
  // The previous download is stamped here because its file is complete only once its completion
  // has arrived. A server time of 09:00:00 with a differential of 3600 becomes 10:00:00; the
  // access time is left alone.
  if (!lastDownload_.empty()) {
    // The copy takes the server's time, corrected by the differential, so
    // that the next run finds it up to date.
    const timespec times[2] = {{0, UTIME_OMIT}, {lastDownloadTime_ + differential_, 0}};
    ::utimensat(AT_FDCWD, pvToUtf8(lastDownload_).c_str(), times, 0);
    lastDownload_.clear();
  }
  if (actions_.uploads.empty() && actions_.downloads.empty()) {
    DeletionStep();
    return;
  }
  const bool downloading = actions_.uploads.empty();
  std::vector<std::u16string>& list = downloading ? actions_.downloads : actions_.uploads;
  // Copied, because erasing the front would leave a reference to it pointing at another entry.
  const std::u16string entry = list.front();
  list.erase(list.begin());
  std::u16string url, local;
  const PVFtpItem* item = nullptr;
  if (downloading) {
    url = entry;
    local = sides_->LocalPathOf(url, url.ends_with(u'/')).value_or(u"");
    const auto found = remoteMap_.find(url);
    item = found == remoteMap_.end() ? nullptr : found->second;
    bytesTotal_ = item ? std::uint64_t(item->size) : 0;
  } else {
    local = entry;
    url = sides_->RemoteUrlOf(local, pvFtpIsLocalFolder(local));
    bytesTotal_ = pvFtpLocalSize(local).value_or(0);
  }
  const std::u16string remotePath = pvFtpUrlPath(url);
  const std::u16string shown = pvFtpHostUrl(options_.serverName, remotePath);
  view_.ShowCopied(0, bytesTotal_, 0, true);
  view_.SetFilePercent(0);
  ShowStepStart();
  if (downloading && url.ends_with(u'/')) {
    AppendLog(u"\r\nCreating " + local + u" . . .");
    view_.ShowAction(u"Creating: " + lastComponent(local));
    // mkdir makes one level only, so a parent folder must come earlier in the list than its
    // children. A folder that already exists reports failure, and the user is asked whether to go
    // on.
    const bool made = ::mkdir(pvToUtf8(local).c_str(), 0777) == 0;
    PostToSelf(kCopyStepDone, made ? 0 : 1);
  } else if (downloading) {
    AppendLog(u"\r\nCopying " + shown + u" . . .");
    view_.ShowAction(u"Copying: " + lastComponent(remotePath));
    lastDownload_ = local;
    lastDownloadTime_ = item ? std::time_t(item->time) : 0;
    session_->RetrieveFile(weak_from_this(), kCopyStepDone, remotePath, local, 1, false);
  } else if (pvFtpIsLocalFolder(local)) {
    AppendLog(u"\r\nCreating " + shown + u" . . .");
    view_.ShowAction(u"Creating: " + lastComponent(remotePath));
    session_->MakeDirectory(weak_from_this(), kCopyStepDone, pvStripTrailingSeparator(remotePath));
  } else {
    AppendLog(u"\r\nCopying " + shown + u" . . .");
    view_.ShowAction(u"Copying: " + lastComponent(remotePath));
    session_->StoreFile(weak_from_this(), kCopyStepDone, remotePath, local, 1);
  }
}

// Remote deletions first, then local ones, each list from its end, so that
// a folder's contents go before the folder.
void PVSyncEngine::DeletionStep() {
  if (actions_.remoteDeletions.empty() && actions_.localDeletions.empty()) {
    EndRun(kFinished);
    return;
  }
  view_.SetFilePercent(0);
  if (!actions_.remoteDeletions.empty()) {
    const std::u16string url = actions_.remoteDeletions.back();
    // Taken off the list before the operation starts, so a failed deletion is not tried again when
    // the user continues.
    actions_.remoteDeletions.pop_back();
    std::u16string remotePath = pvFtpUrlPath(url);
    AppendLog(u"\r\nDeleting " + pvFtpHostUrl(options_.serverName, remotePath) + u" . . .");
    view_.ShowAction(u"Deleting: " + lastComponent(remotePath));
    view_.ShowBytes(u"Deleting remote files/folders . . .");
    ShowStepStart();
    if (remotePath.ends_with(u'/')) {
      // The closing "/" has served to mark a folder and is dropped before the path goes to the
      // session.
      remotePath.pop_back();
      session_->DeleteDirectory(weak_from_this(), kDeletionStepDone, remotePath);
    } else {
      session_->DeleteFile(weak_from_this(), kDeletionStepDone, remotePath);
    }
    return;
  }
  const std::u16string path = actions_.localDeletions.back();
  actions_.localDeletions.pop_back();
  AppendLog(u"\r\nDeleting " + path + u" . . .");
  view_.ShowAction(u"Deleting: " + lastComponent(path));
  view_.ShowBytes(u"Deleting local files/folders . . .");
  ShowStepStart();
  PostToSelf(kDeletionStepDone, removeLocal(path) ? 0 : 1);
}

void PVSyncEngine::RemoveLocalProbe() {
  // An empty name means that this run has no probe on disk. Clearing it afterwards makes the
  // destructor's call harmless once Handle has done the work.
  if (localProbe_.empty()) return;
  ::unlink(pvToUtf8(localProbe_).c_str());
  localProbe_.clear();
}
