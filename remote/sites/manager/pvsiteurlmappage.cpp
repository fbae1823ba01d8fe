#include "remote/sites/manager/pvsiteurlmappage.h"

#include "platform/text/pvcase.h"
#include "remote/sites/manager/pvsitepage.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/pvsite.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/urlmap/pvurlmap.h"

namespace {

std::u16string shown(const std::u16string& value) {
  return value.find(kUrlMapPartOff) != std::u16string::npos ? std::u16string(kUrlMapPartOff) : value;
}

}  // namespace

PVUrlMapColumns PVUrlMapColumns::ForWidth(int clientWidth, int scrollBarWidth) {
  const int third = (clientWidth - scrollBarWidth) / 3;
  return {third, third, third};
}

PVSiteUrlMapPage::PVSiteUrlMapPage(PVSiteSheet& sheet) : PVSiteSheetPage(sheet, u"URL Map", 155) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kAdd, K::kButton, u"&Add...");
  controls_.Declare(kEdit, K::kButton, u"&Edit...");
  controls_.Declare(kRemove, K::kButton, u"&Remove");
}

void PVSiteUrlMapPage::Create() {
  pvLoadUrlMap();
  PVSiteSheetPage::Create();
}

void PVSiteUrlMapPage::Refresh() {
  if (IsCreated()) Fill();
}

void PVSiteUrlMapPage::SiteDeleted(std::u16string_view name) { pvRemoveUrlMapEntries(&name); }

void PVSiteUrlMapPage::SelectRow(int row) {
  selected_ = row >= 0 && row < int(rows_.size()) ? row : -1;
  UpdateButtons();
}

void PVSiteUrlMapPage::OnClick(int id) {
  switch (id) {
    case kAdd: Add(); break;
    case kEdit: Edit(); break;
    case kRemove: Remove(); break;
    default: break;
  }
}

bool PVSiteUrlMapPage::Apply() {
  RebuildEntries();
  sheet_.ApplyAll();
  ClearModified();
  return true;
}

void PVSiteUrlMapPage::Cancel() { pvLoadUrlMap(); }

std::u16string PVSiteUrlMapPage::EntryLabel() {
  const PVSite* site = PVSitePage::CurrentSheetRecord();
  return pvUrlMapEntryLabel(site ? site->Values().remoteDir : std::u16string());
}

void PVSiteUrlMapPage::Fill() {
  rows_.clear();
  selected_ = -1;
  const std::u16string& current = pvCurrentSite();
  controls_.Enable(kAdd, !current.empty());
  if (!current.empty()) {
    for (const auto& entry : pvUrlMapEntries())
      if (pvEqualNoCase(entry->SiteName(), current))
        rows_.push_back({shown(entry->HttpPath()), shown(entry->FtpPath()), shown(entry->LocalDir())});
  }
  UpdateButtons();
}

void PVSiteUrlMapPage::UpdateButtons() {
  controls_.Enable(kEdit, selected_ >= 0);
  controls_.Enable(kRemove, selected_ >= 0);
}

void PVSiteUrlMapPage::Add() {
  PVUrlMapEntryForm form(EntryLabel());
  if (!runEntryDialog_ || !runEntryDialog_(form) || !form.GivesRow()) return;
  rows_.push_back(form.Row());
  RebuildEntries();
}

void PVSiteUrlMapPage::Edit() {
  if (selected_ < 0) return;
  PVUrlMapEntryForm form(EntryLabel());
  form.ShowRow(rows_[std::size_t(selected_)]);
  if (!runEntryDialog_ || !runEntryDialog_(form)) return;
  const auto position = rows_.begin() + selected_;
  rows_.erase(position);
  if (form.GivesRow()) {
    rows_.insert(rows_.begin() + selected_, form.Row());
    RebuildEntries();
  } else {
    SelectRow(-1);
  }
}

void PVSiteUrlMapPage::Remove() {
  if (selected_ < 0) return;
  rows_.erase(rows_.begin() + selected_);
  SelectRow(-1);
  RebuildEntries();
}

void PVSiteUrlMapPage::RebuildEntries() {
  const std::u16string current = pvCurrentSite();
  const std::u16string_view site(current);
  pvRemoveUrlMapEntries(&site);
  for (const PVUrlMapRow& row : rows_) {
    working_.FindHttpSite(row[0], false);
    working_.FindFtpSite(row[1], false);
    working_.SetLocalDir(row[2]);
    working_.SetSiteName(current);
    pvAddUrlMapEntry(working_);
  }
  MarkModified();
}
