#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/sync/pvsyncplan.h"

#include <optional>
#include <string>

// The synchronisation options dialog without its window: what its fields
// start as, which boxes a direction allows, what OK asks and checks before a
// run, and what a run's result says. Questions and messages go to the user
// interface service.
class PVSyncOptionsForm {
public:
  // The remote folder the tree's command was given.
  explicit PVSyncOptionsForm(const PVFtpItem& folder);
  ~PVSyncOptionsForm();  // keeps the direction for the next dialog

  // The Host URL of the remote folder, as the dialog shows it.
  const std::u16string& RemoteFolderText() const { return remoteFolderText_; }
  const std::u16string& SiteName() const { return siteName_; }

  std::u16string localFolder;
  std::int32_t direction = PVSyncOptions::kUpload;
  bool deleteOrphans = false, ignoreDates = false, existingOnly = false, previewOnly = false;
  bool skipOrphanFiles = false, useSiteFilters = false;

  // Existing only, ignore dates and delete orphans: only one way at a time.
  bool DirectionAllowsOptions() const { return direction != PVSyncOptions::kBoth; }
  // The site's filters, one a line.
  std::u16string FiltersText() const;

  // OK: the run's options, or none when the folder is missing (after the
  // message, or after the author declined to have it made).
  std::optional<PVSyncOptions> PrepareRun();
  // After the run: its message to the author, the log window's question
  // asked unless it was a preview; true when the author wants the log.
  bool ReportResult(int result);
  // Bit 1 after a run that was not a preview: the tree refreshes.
  std::int32_t ResultFlags() const { return resultFlags_; }

private:
  PVFtpItem folder_;
  std::u16string siteName_, remoteFolderText_;
  std::int32_t resultFlags_ = 0;
};
