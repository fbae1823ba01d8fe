#include "remote/ftp/sync/pvsyncoptionsform.h"

#include "base/urls/pvurl.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/sites/pvsite.h"
#include "remote/sites/pvsitelist.h"

#include <atomic>
#include <sys/stat.h>

namespace {

std::atomic<std::int32_t> lastDirection{PVSyncOptions::kUpload};

std::u16string hostOf(std::u16string_view url) {
  const PVUrl parsed(std::u16string(url).c_str());
  return parsed.GetHost() ? std::u16string(pvU16View(parsed.GetHost())) : std::u16string();
}

PVSite* siteNamed(const std::u16string& name) { return name.empty() ? nullptr : pvFindSite(std::u16string_view(name)); }

int tell(std::u16string_view text, unsigned style, std::u16string_view caption = u"") {
  return pvUserInterface().ShowMessageBox(text, caption, style);
}

}  // namespace

PVSyncOptionsForm::PVSyncOptionsForm(const PVFtpItem& folder)
    : direction(lastDirection), folder_(folder), siteName_(hostOf(pvFtpItemUrl(folder))) {
  // The orphan box stays off: no service here knows which documents link
  // to a file.
  if (PVSite* site = siteNamed(siteName_)) useSiteFilters = !site->GetFilters().empty();
  remoteFolderText_ = pvStripTrailingSeparator(pvFtpItemHostUrl(folder));
}

PVSyncOptionsForm::~PVSyncOptionsForm() { lastDirection = direction; }

std::u16string PVSyncOptionsForm::FiltersText() const {
  std::u16string text;
  if (PVSite* site = siteNamed(siteName_))
    for (const std::u16string& filter : site->GetFilters()) text += filter + u"\r\n";
  return text;
}

std::optional<PVSyncOptions> PVSyncOptionsForm::PrepareRun() {
  if (localFolder.empty()) {
    tell(u"Please specify a directory.", pvmb::kOk);
    return std::nullopt;
  }
  const std::int32_t d = direction == 0 || direction == 1 ? direction : PVSyncOptions::kBoth;
  struct stat info {};
  const std::string folderBytes = pvToUtf8(localFolder);
  if (::stat(folderBytes.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    const std::u16string missing = u"The directory: \"" + localFolder + u"\" does not exist.";
    if (d == PVSyncOptions::kUpload) {
      tell(missing, pvmb::kOk);
      return std::nullopt;
    }
    if (tell(missing + u"\r\nDo you wish to create it?", pvmb::kYesNo | pvmb::kIconQuestion, u"Confirm New Folder") !=
        pvid::kYes)
      return std::nullopt;
    if (::mkdir(folderBytes.c_str(), 0777) != 0) {
      tell(u"Unable to create directory: " + localFolder, pvmb::kOk);
      return std::nullopt;
    }
  }
  PVSyncOptions options;
  options.direction = d;
  const bool oneWay = d != PVSyncOptions::kBoth;
  options.deleteOrphans = oneWay && deleteOrphans;
  options.ignoreDates = oneWay && ignoreDates;
  options.existingOnly = oneWay && existingOnly;
  options.previewOnly = previewOnly;
  options.skipOrphanFiles = skipOrphanFiles;
  if (PVSite* site = siteNamed(siteName_); site && useSiteFilters)
    for (const std::u16string& filter : site->GetFilters()) options.patterns += filter + u";";
  options.serverName = siteName_;
  options.remotePath = pvStripTrailingSeparator(pvFtpUrlPath(pvFtpItemUrl(folder_)));
  if (options.remotePath.empty()) options.remotePath = u"/";
  options.localFolder = localFolder;
  return options;
}

bool PVSyncOptionsForm::ReportResult(int result) {
  std::u16string text = u"Synchronization is complete.";
  unsigned icon = pvmb::kIconInformation;
  if (result == 2) {
    text = u"An error was encountered during synchronization.";
    icon = pvmb::kIconStop;
  } else if (result == 1) {
    text = u"Synchronization was canceled.";
  }
  if (previewOnly) return true;
  resultFlags_ |= 1;
  return tell(text + u" Would you like to view the synchronization log?", pvmb::kYesNo | icon,
              u"Remote Synchronization") == pvid::kYes;
}
