#pragma once

#include "remote/sites/manager/pvsitepage.h"

// The Filters page: the site's synchronisation filters and whether they apply.
class PVSiteFiltersPage : public PVSitePage {
public:
  enum Control { kFilters = 1052, kNewFilter = 1053, kAdd = 1045, kRemove = 1046, kApplyFilters = 1051 };

  explicit PVSiteFiltersPage(PVSiteSheet& sheet);

  void OnClick(int id) override;

private:
  void Reset() override;
  void ShowValues(const PVSiteValues& values) override;
  void ReadValues(PVSiteValues& values) override;
};
