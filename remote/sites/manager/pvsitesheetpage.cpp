#include "remote/sites/manager/pvsitesheetpage.h"

#include "remote/sites/pvsitechanges.h"
#include "remote/sites/pvsitelist.h"

void PVSiteSheetPage::MarkModified() {
  if (LoadingFlag()) return;
  pvNoteSiteChange(pvCurrentSite(), pvCurrentSite());
  modified_ = true;
}

bool& PVSiteSheetPage::LoadingFlag() {
  static bool loading = false;
  return loading;
}
