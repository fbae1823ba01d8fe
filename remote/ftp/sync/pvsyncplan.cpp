#include "remote/ftp/sync/pvsyncplan.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvtextedits.h"
#include "base/urls/pvfilefilter.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/session/pvftplocalfile.h"
#include "remote/ftp/session/pvftpmessages.h"

#include <set>
#include <sys/stat.h>

namespace {

std::u16string numbered(std::size_t number, std::u16string_view what, std::u16string_view name) {
  return u"(" + pvFromUtf8(std::to_string(number)) + u") " + std::u16string(what) + u": " + std::u16string(name) +
         u"\r\n";
}

// Builds the plan, one list after the other, numbering its actions.
class PlanBuilder {
public:
  PlanBuilder(const PVSyncOptions& options, const PVSyncSides& sides, const std::vector<PVFtpItem>& remote,
              const std::vector<std::u16string>& local, std::u16string& log)
      : options_(options), sides_(sides), remote_(remote), local_(local), log_(log) {
    for (const PVFtpItem& item : remote) remoteMap_.emplace(pvFtpItemUrl(item), &item);
    localSet_.insert(local.begin(), local.end());
  }

  void Uploads(std::vector<std::u16string>& uploads) {
    for (const std::u16string& path : local_) {
      if (SkippedByPattern(path, path)) continue;
      const bool folder = pvFtpIsLocalFolder(path);
      const auto found = remoteMap_.find(sides_.RemoteUrlOf(path, folder));
      if (found != remoteMap_.end()) {
        if (found->second->isDirectory) continue;
        const bool compare = !options_.ignoreDates || options_.direction == PVSyncOptions::kBoth;
        if (compare && sides_.Compare(pvSyncLocalTime(path), found->second->time) < 1) {
          log_ += u"Up-to-date: " + path + u"\r\n";
          continue;
        }
      } else if (options_.existingOnly || options_.direction == PVSyncOptions::kBoth) {
        log_ += u"No remote equivalent: " + path + u"\r\n";
        continue;
      }
      Add(uploads, path, u"Upload", path);
    }
  }

  void Downloads(std::vector<std::u16string>& downloads) {
    for (const PVFtpItem& item : remote_) {
      const std::u16string url = pvFtpItemUrl(item);
      const std::u16string shown = pvFtpItemHostUrl(item);
      const std::optional<std::u16string> path = LocalPath(item, url, shown);
      if (!path || SkippedByPattern(*path, shown)) continue;
      if (localSet_.count(*path)) {
        if (item.isDirectory) continue;
        const bool compare = !options_.ignoreDates || options_.direction == PVSyncOptions::kBoth;
        if (compare && sides_.Compare(pvSyncLocalTime(*path), item.time) >= 0) {
          log_ += u"Up-to-date: " + shown + u" \r\n";
          continue;
        }
      } else if (options_.existingOnly || options_.direction == PVSyncOptions::kBoth) {
        log_ += u"No local equivalent: " + shown + u"\r\n";
        continue;
      }
      Add(downloads, url, u"Download", shown);
    }
  }

  void LocalDeletions(std::vector<std::u16string>& deletions) {
    for (const std::u16string& path : local_) {
      if (SkippedByPattern(path, path)) continue;
      if (!remoteMap_.count(sides_.RemoteUrlOf(path, pvFtpIsLocalFolder(path)))) Add(deletions, path, u"Delete", path);
    }
  }

  void RemoteDeletions(std::vector<std::u16string>& deletions) {
    for (const PVFtpItem& item : remote_) {
      const std::u16string url = pvFtpItemUrl(item);
      const std::u16string shown = pvFtpItemHostUrl(item);
      const std::optional<std::u16string> path = LocalPath(item, url, shown);
      if (!path || SkippedByPattern(*path, shown)) continue;
      if (!localSet_.count(*path)) Add(deletions, url, u"Delete", shown);
    }
  }

private:
  bool SkippedByPattern(const std::u16string& path, const std::u16string& shown) {
    if (options_.patterns.empty() || !pvMatchesFileFilter(options_.patterns, path)) return false;
    log_ += u"Skipping file (pattern): " + shown + u"\r\n";
    return true;
  }

  // Only a path inside the local folder is ever touched for a remote entry.
  std::optional<std::u16string> LocalPath(const PVFtpItem& item, const std::u16string& url, const std::u16string& shown) {
    std::optional<std::u16string> path = sides_.LocalPathOf(url, item.isDirectory);
    if (!path) {
      std::u16string line;
      log_ += pvFormatMessageString(line, ftpmsg::kEntryOutsideLocalFolder, shown.c_str()) + u"\r\n";
    }
    return path;
  }

  void Add(std::vector<std::u16string>& list, const std::u16string& entry, std::u16string_view what,
           const std::u16string& shown) {
    list.push_back(entry);
    log_ += numbered(++count_, what, shown);
  }

  const PVSyncOptions& options_;
  const PVSyncSides& sides_;
  const std::vector<PVFtpItem>& remote_;
  const std::vector<std::u16string>& local_;
  std::u16string& log_;
  std::map<std::u16string, const PVFtpItem*> remoteMap_;
  std::set<std::u16string> localSet_;
  std::size_t count_ = 0;
};

}  // namespace

PVSyncSides::PVSyncSides(const PVSyncOptions& options, std::int64_t differential)
    : remoteBase_(pvEnsureTrailingChar(pvFtpMakeUrl(options.serverName, options.remotePath), u'/')),
      localBase_(pvEnsureTrailingChar(options.localFolder, u'/')),
      differential_(differential) {}

std::u16string PVSyncSides::RemoteUrlOf(const std::u16string& localPath, bool isFolder) const {
  std::u16string url = remoteBase_ + localPath.substr(std::min(localBase_.size(), localPath.size()));
  return isFolder ? pvEnsureTrailingChar(url, u'/') : url;
}

std::optional<std::u16string> PVSyncSides::LocalPathOf(const std::u16string& url, bool isFolder) const {
  if (url.compare(0, remoteBase_.size(), remoteBase_) != 0) return std::nullopt;
  const std::optional<std::u16string> relative = pvFtpResolveDots(url.substr(remoteBase_.size()));
  if (!relative || relative->empty()) return std::nullopt;
  (void)isFolder;  // a folder's final "/" went with the normalisation
  return localBase_ + *relative;
}

int PVSyncSides::Compare(std::time_t localTime, std::time_t remoteTime) const {
  const std::int64_t d = (std::int64_t(localTime) - std::int64_t(remoteTime)) - differential_;
  if (d >= 60) return 1;
  if (d <= -60) return -1;
  return 0;
}

PVSyncActions pvBuildSyncPlan(const PVSyncOptions& options, const PVSyncSides& sides,
                              const std::vector<PVFtpItem>& remoteEntries, const std::vector<std::u16string>& localPaths,
                              bool remoteListingWhole, std::u16string& log) {
  PVSyncActions actions;
  PlanBuilder builder(options, sides, remoteEntries, localPaths, log);
  if (options.direction != PVSyncOptions::kDownload) builder.Uploads(actions.uploads);
  if (options.direction != PVSyncOptions::kUpload) builder.Downloads(actions.downloads);
  const bool deleting = options.deleteOrphans && options.direction != PVSyncOptions::kBoth;
  if (deleting && !remoteListingWhole) {
    log += std::u16string(pvU16View(pvLoadMessage(ftpmsg::kDeletionsSkipped))) + u"\r\n";
  } else if (deleting && options.direction == PVSyncOptions::kDownload) {
    builder.LocalDeletions(actions.localDeletions);
  } else if (deleting) {
    builder.RemoteDeletions(actions.remoteDeletions);
  }
  return actions;
}

std::time_t pvSyncLocalTime(const std::u16string& path) {
  struct stat info {};
  if (::stat(pvToUtf8(path).c_str(), &info) == 0) return info.st_mtime;
  std::tm epoch{};
  epoch.tm_year = 70, epoch.tm_mday = 1, epoch.tm_isdst = -1;
  return std::mktime(&epoch);
}
