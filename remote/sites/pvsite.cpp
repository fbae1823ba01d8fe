#include "remote/sites/pvsite.h"

#include "platform/text/pvcase.h"
#include "remote/sites/pvsitelist.h"

#include <algorithm>

PVSite::PVSite() {
  if (pvSiteNameCount() == 0) pvLoadSiteNames();
}

PVSite::PVSite(std::u16string name) : PVSite() { name_ = std::move(name); }

void PVSite::EnsureLoaded() {
  if (pvSiteRecordList().empty()) pvLoadSites();
  if (name_.empty() && !pvCurrentSite().empty()) Select(std::u16string(pvCurrentSite()));
}

void PVSite::Select(std::u16string_view name) {
  pvSetCurrentSite(name, false);
  if (const PVSite* found = pvFindSite(name))
    CopyValues(*found);
  else
    pvSetCurrentSite({}, false);
}

void PVSite::AddToList() const {
  auto& records = pvSiteRecordList();
  const bool present = std::any_of(records.begin(), records.end(),
                                   [&](const auto& record) { return pvEqualNoCase(record->GetName(), name_); });
  if (!present) records.push_back(std::make_unique<PVSite>(*this));
}

void PVSite::RemoveFromList() {
  auto& records = pvSiteRecordList();
  const auto self = std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.get() == this; });
  if (self != records.end()) {
    self->release();
    records.erase(self);
    return;
  }
  const auto named = std::find_if(records.begin(), records.end(),
                                  [&](const auto& record) { return pvEqualNoCase(record->GetName(), name_); });
  if (named != records.end()) records.erase(named);
}
