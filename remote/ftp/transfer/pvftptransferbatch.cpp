#include "remote/ftp/transfer/pvftptransferbatch.h"

#include "base/core/pvformat.h"
#include "base/core/pvsizetext.h"
#include "base/memory/pvtextedits.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/session/pvftplocalfile.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpsession.h"

#include <sys/stat.h>

namespace {

std::u16string number(std::size_t value) { return pvFromUtf8(std::to_string(value)); }

std::u16string parentFolder(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

}  // namespace

PVFtpTransferBatch::PVFtpTransferBatch(PVFtpSession& session, PVFtpTransferView& view)
    : session_(session), view_(view) {}

PVFtpTransferBatch::~PVFtpTransferBatch() {
  if (callbacksInstalled_) session_.RestoreCallbacks();
}

std::u16string PVFtpTransferBatch::Conversation() const {
  const std::lock_guard lock(conversationMutex_);
  return conversation_;
}

void PVFtpTransferBatch::CommonStart() {
  view_.ShowAction(u"Building list of files to transfer...");
  view_.ShowDetail(u"");
  view_.ShowCounts(u"");
  view_.SetFilePercent(0);
  view_.SetBatch(0, 0);
}

void PVFtpTransferBatch::InstallCallbacks() {
  session_.SaveCallbacks();
  session_.SetLogCallback(&PVFtpTransferBatch::OnConversation, this);
  session_.SetProgressCallback(&PVFtpTransferBatch::OnProgress, this);
  callbacksInstalled_ = true;
}

void PVFtpTransferBatch::OnConversation(std::u16string_view text, void* context) {
  auto* self = static_cast<PVFtpTransferBatch*>(context);
  {
    const std::lock_guard lock(self->conversationMutex_);
    self->conversation_ += text;
  }
  pvFtpPost([weak = self->weak_from_this(), line = std::u16string(text)] {
    if (const auto batch = weak.lock(); batch && !batch->ended_ && !batch->listComplete_) batch->view_.ShowDetail(line);
  });
}

// Blocks come far faster than a window can show them: one update waits in
// the owner's queue at a time and shows the latest count.
void PVFtpTransferBatch::OnProgress(std::uint64_t total, void* context) {
  auto* self = static_cast<PVFtpTransferBatch*>(context);
  self->progressTotal_ = total;
  if (self->progressPosted_.exchange(true)) return;
  pvFtpPost([weak = self->weak_from_this()] {
    const auto batch = weak.lock();
    if (!batch) return;
    batch->progressPosted_ = false;
    if (batch->ended_ || !batch->listComplete_) return;
    const std::uint64_t total = batch->progressTotal_, size = batch->currentSize_;
    const int percent = size == 0 ? 0 : int(std::min<std::uint64_t>(total * 100 / size, 100));
    batch->view_.ShowDetail(pvFtpCopiedText(total, size, percent, false));
    batch->view_.SetFilePercent(percent);
  });
}

void PVFtpTransferBatch::StartUpload(std::vector<std::u16string> sources, std::u16string remoteFolder) {
  CommonStart();
  uploadSources_ = std::move(sources);
  remoteFolder_ = pvEnsureTrailingChar(remoteFolder, u'/');
  if (!uploadSources_.empty()) localBase_ = parentFolder(uploadSources_.front());
  for (const std::u16string& source : uploadSources_) {
    // Each source is placed by its own folder, so that sources dropped from
    // several folders all land in the remote folder.
    const std::u16string base = parentFolder(source);
    uploadList_.emplace_back(source, base);
    if (!pvFtpIsLocalFolder(source)) continue;
    std::vector<std::u16string> below;
    pvListLocalTree(source, below);
    for (std::u16string& path : below) uploadList_.emplace_back(std::move(path), base);
  }
  for (const auto& [path, base] : uploadList_) {
    ++(pvFtpIsLocalFolder(path) ? directories_ : files_);
    if (const auto size = pvFtpLocalSize(path)) sizes_[path] = *size;
  }
  view_.ShowCounts(u"Total of " + number(directories_) + u" directories and " + number(files_) +
                   u" files added to the list.");
  view_.SetBatch(0, directories_ + files_);
  InstallCallbacks();
  listComplete_ = true;
  CopyStep();
}

void PVFtpTransferBatch::StartDownload(std::vector<std::u16string> sources, std::u16string localFolder) {
  CommonStart();
  downloadSources_ = std::move(sources);
  localFolder_ = pvEnsureTrailingChar(localFolder, u'/');
  if (downloadSources_.empty()) {
    End(0);
    return;
  }
  std::u16string first = downloadSources_.front();
  if (first.ends_with(u'/')) first.pop_back();
  remoteBase_ = parentFolder(first);
  InstallCallbacks();
  session_.List(weak_from_this(), kBaseListed, pvFtpUrlPath(remoteBase_));
}

void PVFtpTransferBatch::Stop() {
  stopRequested_ = true;
  session_.Abort();
}

void PVFtpTransferBatch::OnFtpCompletion(const PVFtpCompletion& completion) {
  if (ended_) return;
  const bool failed = completion.code != 0 && !(completion.code == 550 && ignore550_ && completion.message == kStepDone);
  if (failed || stopRequested_) {
    if (!stopRequested_)
      view_.ShowError((completion.message == kStepDone ? u"Error in copying file:\r\n" : u"Error in building file list:\r\n") +
                      completion.text);
    End(completion.code != 0 ? completion.code : PVFtpSession::kAborted);
    return;
  }
  switch (completion.message) {
    case kBaseListed: OnBaseListed(completion); break;
    case kTreeListed: BuildDownloadList(); break;
    case kStepDone: CopyStep(); break;
    default: break;
  }
}

void PVFtpTransferBatch::OnBaseListed(const PVFtpCompletion& completion) {
  if (PVFtpListParser* parser = completion.parser)
    for (parser->First(); parser->Next();)
      if (!parser->IsDirectory() && !parser->IsDotEntry())
        sizes_[remoteBase_ + parser->GetName()] = std::uint64_t(parser->GetSize());
  BuildDownloadList();
}

void PVFtpTransferBatch::BuildDownloadList() {
  for (const PVFtpItem& item : listed_) {
    const std::u16string url = pvFtpItemUrl(item);
    downloadList_.push_back(url);
    sizes_[url] = std::uint64_t(item.size);
    ++(item.isDirectory ? directories_ : files_);
  }
  listed_.clear();
  view_.ShowCounts(number(directories_) + u" directories and " + number(files_) + u" files added to the list.");
  while (nextSource_ < downloadSources_.size()) {
    const std::u16string& source = downloadSources_[nextSource_++];
    downloadList_.push_back(source);
    if (!source.ends_with(u'/')) {
      ++files_;
      continue;
    }
    ++directories_;
    std::u16string path = pvFtpUrlPath(source);
    if (path.size() > 1) path.pop_back();
    view_.ShowAction(u"Scanning directory: " + path);
    session_.ListAll(weak_from_this(), kTreeListed, path, &listed_);
    return;
  }
  view_.ShowCounts(u"Total of " + number(directories_) + u" directories and " + number(files_) +
                   u" files added to the list.");
  view_.SetBatch(0, files_);
  listComplete_ = true;
  CopyStep();
}

void PVFtpTransferBatch::StartFile(const std::u16string& name, std::uint64_t size, std::size_t of) {
  view_.ShowAction(u"Copying: " + name);
  currentSize_ = size;
  view_.ShowDetail(u"Copied 0 of " + pvFileSizeText(size) + u" (0% complete).");  // a plain 0, unlike the run's
  view_.SetFilePercent(0);
  view_.SetBatch(stepsDone_, of);
  view_.ShowCounts(number(stepsDone_) + u" of " + number(of) + u" files copied.");
  ++stepsDone_;
}

void PVFtpTransferBatch::CopyStep() {
  if (UploadNext() || DownloadNext()) return;
  End(0);
}

bool PVFtpTransferBatch::UploadNext() {
  while (!uploadList_.empty()) {
    const auto [path, base] = uploadList_.front();
    uploadList_.erase(uploadList_.begin());
    const std::u16string remote = pvFtpJoinPath(remoteFolder_, path.substr(std::min(base.size(), path.size())));
    const auto size = sizes_.find(path);
    StartFile(pvFtpLastComponent(remote), size == sizes_.end() ? 0 : size->second, directories_ + files_);
    if (pvFtpIsLocalFolder(path)) {
      if (remote == u"/") continue;
      ignore550_ = true;  // a folder that exists already is no failure
      session_.MakeDirectory(weak_from_this(), kStepDone, remote);
    } else {
      ignore550_ = false;
      session_.StoreFile(weak_from_this(), kStepDone, remote, path);
    }
    return true;
  }
  return false;
}

std::u16string PVFtpTransferBatch::LocalTargetOf(const std::u16string& url) const {
  if (url.compare(0, remoteBase_.size(), remoteBase_) != 0) return {};
  const std::optional<std::u16string> relative = pvFtpResolveDots(url.substr(remoteBase_.size()));
  if (!relative || relative->empty()) return {};
  return localFolder_ + *relative;
}

bool PVFtpTransferBatch::DownloadNext() {
  while (!downloadList_.empty()) {
    const std::u16string url = downloadList_.front();
    downloadList_.erase(downloadList_.begin());
    const std::u16string local = LocalTargetOf(url);
    if (local.empty()) {
      // Only paths inside the chosen folder are written.
      std::u16string line;
      OnConversation(pvFormatMessageString(line, ftpmsg::kEntryOutsideLocalFolder, url.c_str()) + u"\r\n", this);
      continue;
    }
    if (url.ends_with(u'/')) {
      ::mkdir(pvToUtf8(local).c_str(), 0777);  // an existing folder is no error
      continue;
    }
    const auto size = sizes_.find(url);
    StartFile(pvFtpLastComponent(local), size == sizes_.end() ? 0 : size->second, files_);
    ignore550_ = false;
    session_.RetrieveFile(weak_from_this(), kStepDone, pvFtpUrlPath(url), local, 1, false);
    return true;
  }
  return false;
}

void PVFtpTransferBatch::End(int code) {
  ended_ = true;
  if (callbacksInstalled_) session_.RestoreCallbacks();
  callbacksInstalled_ = false;
  view_.Finished(code);
}
