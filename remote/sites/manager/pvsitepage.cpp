#include "remote/sites/manager/pvsitepage.h"

#include "platform/text/pvcase.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsitetokens.h"

PVSite* PVSitePage::SheetRecord(std::u16string_view name) {
  for (const auto& record : pvSiteRecordList())
    if (pvEqualNoCase(record->GetName(), name)) return record.get();
  return nullptr;
}

PVSite* PVSitePage::CurrentSheetRecord() { return SheetRecord(pvCurrentSite()); }

void PVSitePage::Refresh() {
  if (!IsCreated()) return;
  if (!record_.GetName().empty()) StoreSite();
  LoadSite();
}

void PVSitePage::SiteDeleted(std::u16string_view name) {
  const std::u16string deleted(name);
  pvRemoveSites(&deleted);
  record_.SetName({});
  LoadSite();
}

void PVSitePage::FollowCurrentSite() {
  if (!record_.GetName().empty()) record_.SetName(pvCurrentSite());
}

bool PVSitePage::Apply() {
  if (sheet_.IsNotedSiteBusy() || !sheet_.ValuesAreStorable()) return false;
  StoreSite();
  sheet_.ApplyAll();
  ClearModified();
  return true;
}

void PVSitePage::Cancel() { pvLoadSites(); }

std::optional<std::u16string> PVSitePage::UnstorableValue() const {
  for (const PVSiteControls::Control& control : controls_.All()) {
    if (control.kind == PVSiteControls::Kind::kText && !pvIsStorableSiteValue(control.text)) return control.text;
    if (control.kind == PVSiteControls::Kind::kList)
      for (const std::u16string& entry : control.entries)
        if (!pvIsStorableSiteValue(entry)) return entry;
  }
  return std::nullopt;
}

void PVSitePage::LoadSite() {
  Reset();
  const std::u16string& current = pvCurrentSite();
  EnableControls(!current.empty());
  if (current.empty()) return;
  if (record_.GetName().empty()) record_.SetName(current);
  if (PVSite* site = CurrentSheetRecord()) ShowValues(site->Values());
  ExchangeData(false);
  AfterLoad();
  record_.SetName(current);
}

void PVSitePage::StoreSite() {
  if (pvCurrentSite().empty()) return;
  if (record_.GetName().empty()) record_.SetName(pvCurrentSite());
  PVSite* found = SheetRecord(record_.GetName());
  if (found)
    record_.CopyValues(*found);
  else
    record_.Values() = {};
  ExchangeData(true);
  ReadValues(record_.Values());
  if (found)
    found->CopyValues(record_);
  else if (pvIsSiteName(record_.GetName()))
    record_.AddToList();
}
