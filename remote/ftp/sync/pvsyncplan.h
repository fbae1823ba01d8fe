#pragma once

#include "remote/ftp/items/pvftpitem.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What a remote synchronisation is asked to do.
struct PVSyncOptions {
  enum Direction : std::int32_t { kUpload = 0, kDownload = 1, kBoth = 2 };
  std::int32_t direction = kUpload;
  bool deleteOrphans = false;
  bool ignoreDates = false;
  bool existingOnly = false;
  bool previewOnly = false;
  bool skipConfirmation = false;
  bool skipOrphanFiles = false;
  std::u16string patterns;  // each followed by ";"; empty for none
  std::u16string serverName;
  std::u16string remotePath;
  std::u16string localFolder;
};

// The four lists of a plan: local paths to upload, Neighborhood URLs to
// download, local paths and Neighborhood URLs to delete.
struct PVSyncActions {
  std::vector<std::u16string> uploads, downloads, localDeletions, remoteDeletions;
  std::size_t Count() const {
    return uploads.size() + downloads.size() + localDeletions.size() + remoteDeletions.size();
  }
};

// The two sides of a synchronisation and how their paths and times meet.
class PVSyncSides {
public:
  PVSyncSides(const PVSyncOptions& options, std::int64_t differential);

  const std::u16string& RemoteBase() const { return remoteBase_; }
  const std::u16string& LocalBase() const { return localBase_; }
  // The Neighborhood URL of a local path; folders end in "/".
  std::u16string RemoteUrlOf(const std::u16string& localPath, bool isFolder) const;
  // The local path of a remote entry's URL; none when it would leave the
  // local folder.
  std::optional<std::u16string> LocalPathOf(const std::u16string& url, bool isFolder) const;
  // -1 the remote file is newer, 0 up to date (within 59 s), 1 the local one is newer.
  int Compare(std::time_t localTime, std::time_t remoteTime) const;

private:
  std::u16string remoteBase_, localBase_;
  std::int64_t differential_;
};

// Builds the plan from both trees: uploads, downloads, local and remote
// deletions, in that order, each added action logged with its number.
// The remote entries are the listing's; the local paths those of
// pvListLocalTree. Without a whole remote listing no deletion is planned.
PVSyncActions pvBuildSyncPlan(const PVSyncOptions& options, const PVSyncSides& sides,
                              const std::vector<PVFtpItem>& remoteEntries, const std::vector<std::u16string>& localPaths,
                              bool remoteListingWhole, std::u16string& log);

// A local file's modification time; 1 January 1970 local time when it cannot be read.
std::time_t pvSyncLocalTime(const std::u16string& path);
