#pragma once

#include "remote/sites/manager/pvsitefilterspage.h"
#include "remote/sites/manager/pvsitefirewallpage.h"
#include "remote/sites/manager/pvsiteftppage.h"
#include "remote/sites/manager/pvsitehttppage.h"
#include "remote/sites/manager/pvsitelistpanel.h"
#include "remote/sites/manager/pvsiteurlmappage.h"

#include <array>

// The site manager without its window ("Site Properties"): the site list
// panel at its left and the FTP, Firewall, HTTP, URL map and Filters pages.
// OK and Apply write the site names, the records and the URL map to the
// profile together; Cancel drops what was not applied. In single-site mode
// the pages edit the preset current site and the list, New and Delete are
// disabled.
class PVSiteSheet {
public:
  explicit PVSiteSheet(bool singleSite);
  // Closing: the site names are read back from the profile.
  ~PVSiteSheet();
  PVSiteSheet(const PVSiteSheet&) = delete;
  PVSiteSheet& operator=(const PVSiteSheet&) = delete;

  // Opens the panel and every page on the current site.
  void Open();
  bool SingleSite() const { return singleSite_; }

  PVSiteListPanel& Panel() { return panel_; }
  PVSiteFtpPage& FtpPage() { return ftp_; }
  PVSiteFirewallPage& FirewallPage() { return firewall_; }
  PVSiteHttpPage& HttpPage() { return http_; }
  PVSiteUrlMapPage& UrlMapPage() { return urlMap_; }
  PVSiteFiltersPage& FiltersPage() { return filters_; }
  // In the order of their tabs: FTP, Firewall, HTTP, URL map, Filters.
  std::array<PVSiteSheetPage*, 5> Pages() { return {&ftp_, &firewall_, &http_, &urlMap_, &filters_}; }

  // Every page shows the current site (the URL map page first).
  void RefreshPages();
  void SiteDeletedFromPages(std::u16string_view name);
  // The site pages' working records take the renamed current site's name.
  void PagesFollowCurrentSite();
  // Stores the panel and the site changes and writes every section.
  void ApplyAll();
  // The first noted site whose connection is in use, after the warning; false when none is.
  bool IsNotedSiteBusy() const;
  // False, after a message, when a page holds a value the profile cannot keep.
  bool ValuesAreStorable();

  // OK or Apply: every page applies in turn; false when one refused.
  bool Apply();
  void Cancel();
  bool IsModified();

private:
  bool singleSite_;
  PVSiteFtpPage ftp_;
  PVSiteFirewallPage firewall_;
  PVSiteHttpPage http_;
  PVSiteUrlMapPage urlMap_;
  PVSiteFiltersPage filters_;
  PVSiteListPanel panel_;
};
