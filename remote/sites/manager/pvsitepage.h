#pragma once

#include "remote/sites/manager/pvsitesheetpage.h"
#include "remote/sites/pvsite.h"

// The base of the pages that edit a site's record (FTP, Firewall, HTTP,
// Filters): a working record named after the site the page last showed,
// loaded from and stored into the site list.
class PVSitePage : public PVSiteSheetPage {
public:
  using PVSiteSheetPage::PVSiteSheetPage;

  void Refresh() override;
  void SiteDeleted(std::u16string_view name) override;
  bool Apply() override;
  void Cancel() override;
  std::optional<std::u16string> UnstorableValue() const override;

  // The site the working record holds; empty before the first load.
  const std::u16string& ShownSite() const { return record_.GetName(); }
  // Takes the current site's name (after a rename in the site list).
  void FollowCurrentSite();

  // The record of the site (the current one's when none is named) among
  // those the sheet loaded; null when there is none. Unlike the site
  // list's own look-up it never reads the profile again, which would make
  // an empty record for a site that is new in the list.
  static PVSite* SheetRecord(std::u16string_view name);
  static PVSite* CurrentSheetRecord();

protected:
  // The page's own exchange of values and controls, after they were shown
  // (save false) or before they are read (save true).
  virtual void ExchangeData(bool save) { (void)save; }
  // Shows the current site.
  virtual void LoadSite();
  // Writes what the page shows into the site it showed.
  virtual void StoreSite();
  // The controls' starting state.
  virtual void Reset() = 0;
  virtual void EnableControls(bool haveSite) { controls_.EnableAll(haveSite); }
  // The record's values into the controls, and the controls into the record.
  virtual void ShowValues(const PVSiteValues& values) = 0;
  virtual void ReadValues(PVSiteValues& values) = 0;
  // Runs at the end of every load with a current site.
  virtual void AfterLoad() {}

  PVSite record_{std::u16string()};
};
