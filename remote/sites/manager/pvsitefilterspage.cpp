#include "remote/sites/manager/pvsitefilterspage.h"

PVSiteFiltersPage::PVSiteFiltersPage(PVSiteSheet& sheet) : PVSitePage(sheet, u"Filters", 156) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kApplyFilters, K::kCheck, u"&Apply the filters when synchronizing");
  controls_.Declare(kFilters, K::kList, u"&Filters:");
  controls_.Declare(kNewFilter, K::kText, u"&New filter:");
  controls_.Declare(kAdd, K::kButton, u"A&dd");
  controls_.Declare(kRemove, K::kButton, u"&Remove");
}

void PVSiteFiltersPage::OnClick(int id) {
  if (id == kAdd) controls_.AddUniqueEntry(kFilters, controls_.Text(kNewFilter));
  if (id == kRemove) controls_.RemoveSelectedEntry(kFilters);
}

void PVSiteFiltersPage::Reset() {
  controls_.Entries(kFilters).clear();
  controls_.Select(kFilters, -1);
  controls_.SetChecked(kApplyFilters, false);
}

void PVSiteFiltersPage::ShowValues(const PVSiteValues& values) {
  controls_.SetChecked(kApplyFilters, !values.filtersOff);
  controls_.Entries(kFilters) = values.filters;
}

void PVSiteFiltersPage::ReadValues(PVSiteValues& values) {
  values.filtersOff = !controls_.Checked(kApplyFilters);
  values.filters = controls_.Entries(kFilters);
}
