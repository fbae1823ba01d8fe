#include "remote/sites/manager/pvsitesheet.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/sites/manager/pvsitemanagermessages.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/urlmap/pvurlmap.h"

PVSiteSheet::PVSiteSheet(bool singleSite)
    : singleSite_(singleSite), ftp_(*this), firewall_(*this), http_(*this), urlMap_(*this), filters_(*this),
      panel_(*this) {
  pvLoadSiteNames();
}

PVSiteSheet::~PVSiteSheet() { pvLoadSiteNames(); }

void PVSiteSheet::Open() {
  panel_.Open();
  if (singleSite_) {
    for (int id : {PVSiteListPanel::kSites, PVSiteListPanel::kNew, PVSiteListPanel::kDelete})
      panel_.Controls().Enable(id, false);
  }
  PVSiteSheetPage::LoadingFlag() = true;
  for (PVSiteSheetPage* page : Pages()) page->Create();
  ftp_.ClearModified();
  PVSiteSheetPage::LoadingFlag() = false;
}

void PVSiteSheet::RefreshPages() {
  for (PVSiteSheetPage* page : {static_cast<PVSiteSheetPage*>(&urlMap_), static_cast<PVSiteSheetPage*>(&ftp_),
                                static_cast<PVSiteSheetPage*>(&firewall_), static_cast<PVSiteSheetPage*>(&http_),
                                static_cast<PVSiteSheetPage*>(&filters_)})
    page->Refresh();
}

void PVSiteSheet::SiteDeletedFromPages(std::u16string_view name) {
  urlMap_.SiteDeleted(name);
  for (PVSitePage* page : {static_cast<PVSitePage*>(&ftp_), static_cast<PVSitePage*>(&firewall_),
                           static_cast<PVSitePage*>(&http_), static_cast<PVSitePage*>(&filters_)})
    page->SiteDeleted(name);
}

void PVSiteSheet::PagesFollowCurrentSite() {
  for (PVSitePage* page : {static_cast<PVSitePage*>(&ftp_), static_cast<PVSitePage*>(&firewall_),
                           static_cast<PVSitePage*>(&http_), static_cast<PVSitePage*>(&filters_)})
    page->FollowCurrentSite();
}

void PVSiteSheet::ApplyAll() {
  panel_.StoreExtensions();
  panel_.OnSiteSelected();
  pvFlushSiteChanges();
  pvSaveSiteNames();
  pvSaveSites();
  pvSaveUrlMap();
}

bool PVSiteSheet::IsNotedSiteBusy() const {
  for (const PVSiteChange& change : pvSiteChanges()) {
    if (!pvFtpServerBusy(change.first)) continue;
    pvUserInterface().ShowMessageBox(u"Site " + change.first + u" is busy!", u"Warning",
                                     pvmb::kOk | pvmb::kIconWarning);
    return true;
  }
  return false;
}

bool PVSiteSheet::ValuesAreStorable() {
  for (PVSiteSheetPage* page : Pages()) {
    const std::optional<std::u16string> bad = page->UnstorableValue();
    if (!bad) continue;
    pvUserInterface().ShowMessageBox(pvMessageWith(sitemsg::kUnstorableValue, *bad, page->Title()), u"Warning",
                                     pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  return true;
}

bool PVSiteSheet::Apply() {
  for (PVSiteSheetPage* page : Pages())
    if (page->IsCreated() && !page->Apply()) return false;
  return true;
}

void PVSiteSheet::Cancel() {
  for (PVSiteSheetPage* page : Pages())
    if (page->IsCreated()) page->Cancel();
}

bool PVSiteSheet::IsModified() {
  for (PVSiteSheetPage* page : Pages())
    if (page->IsModified()) return true;
  return false;
}
