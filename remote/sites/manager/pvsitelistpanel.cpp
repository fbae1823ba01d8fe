#include "remote/sites/manager/pvsitelistpanel.h"

#include "platform/text/pvcase.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/sites/manager/pvsitemanagermessages.h"
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/manager/pvsitesheetpage.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsitetokens.h"

#include <algorithm>

PVSiteListPanel::PVSiteListPanel(PVSiteSheet& sheet) : sheet_(sheet) {
  using K = PVSiteControls::Kind;
  controls_.Declare(kSites, K::kCombo, u"&Sites:");
  controls_.Declare(kCurrentSite, K::kCheck, u"C&urrent site");
  controls_.Declare(kComment, K::kText, u"Co&mment:");
  controls_.Declare(kNew, K::kButton, u"Ne&w...");
  controls_.Declare(kDelete, K::kButton, u"De&lete");
  controls_.Declare(kExtensions, K::kList, u"&Text (ASCII) extensions:");
  controls_.Declare(kNewExtension, K::kText, u"E&xtension:");
  controls_.Declare(kAddExtension, K::kButton, u"&Add");
  controls_.Declare(kRemoveExtension, K::kButton, u"&Remove");
}

void PVSiteListPanel::Open() {
  std::vector<std::u16string>& names = controls_.Entries(kSites);
  names = pvSiteNames();
  if (!names.empty()) {
    controls_.SetChecked(kCurrentSite, !pvCurrentSite().empty());
    const int found = controls_.FindEntry(kSites, pvCurrentSite());
    controls_.Select(kSites, found < 0 ? 0 : found);
    pvSetCurrentSite(controls_.SelectedEntry(kSites), false);
    ShowSelected();
  } else {
    controls_.Enable(kSites, false);
    pvSetCurrentSite({}, false);
  }
  const auto& extensions = pvTextExtensions();
  controls_.Entries(kExtensions) = extensions ? *extensions : std::vector<std::u16string>();
}

void PVSiteListPanel::ShowSelected() {
  const std::u16string selected = controls_.SelectedEntry(kSites);
  const int index = selected.empty() ? -1 : pvSiteNameIndex(selected);
  controls_.SetText(kComment, index < 0 ? std::u16string() : pvSiteComments()[std::size_t(index)]);
  controls_.SetText(kSites, selected);
}

void PVSiteListPanel::OnText(int id) {
  if (id == kSites && controls_.Selection(kSites) >= 0) Rename();
}

void PVSiteListPanel::OnClick(int id) {
  switch (id) {
    case kNew: AddSite(); break;
    case kDelete: DeleteSite(); break;
    case kAddExtension: controls_.AddUniqueEntry(kExtensions, controls_.Text(kNewExtension)); break;
    case kRemoveExtension: controls_.RemoveSelectedEntry(kExtensions); break;
    default: break;
  }
}

void PVSiteListPanel::OnSelect(int id) {
  if (id == kSites) OnSiteSelected();
}

void PVSiteListPanel::OnSiteSelected() {
  const std::u16string& current = pvCurrentSite();
  if (!current.empty() && controls_.FindEntry(kSites, current) >= 0) pvSetSiteComment(current, controls_.Text(kComment));
  pvSetCurrentSite(controls_.SelectedEntry(kSites), false);
  ShowSelected();
  PVSiteSheetPage::LoadingFlag() = true;
  sheet_.RefreshPages();
  PVSiteSheetPage::LoadingFlag() = false;
}

void PVSiteListPanel::StoreExtensions() const { pvSetTextExtensions(controls_.Entries(kExtensions)); }

bool PVSiteListPanel::RefuseName(std::u16string_view oldName, std::u16string_view newName) const {
  PVUserInterface& ui = pvUserInterface();
  constexpr unsigned kWarning = pvmb::kOk | pvmb::kIconWarning;
  if (pvFtpServerBusy(oldName)) {
    ui.ShowMessageBox(u"Site " + std::u16string(oldName) + u" is busy!", u"Warning", kWarning);
    return true;
  }
  if (newName.empty()) {
    ui.ShowMessageBox(u"Site name can't be empty.", u"Warning", kWarning);
    return true;
  }
  const int other = controls_.FindEntry(kSites, newName);
  if (other >= 0 && other != controls_.Selection(kSites)) {
    ui.ShowMessageBox(u"Site name \"" + std::u16string(newName) + u"\" already exists.", u"Warning", kWarning);
    return true;
  }
  if (!pvIsStorableSiteValue(newName)) {
    ui.ShowMessageBox(pvMessageWith(sitemsg::kUnstorableName, std::u16string(newName)), u"Warning", kWarning);
    return true;
  }
  return false;
}

void PVSiteListPanel::Rename() {
  const std::size_t index = std::size_t(controls_.Selection(kSites));
  const std::u16string oldName = controls_.Entries(kSites)[index];
  const std::u16string newName = controls_.Text(kSites);
  if (newName == oldName) return;
  if (RefuseName(oldName, newName) || !pvRenameSite(oldName, newName, false)) {
    controls_.SetText(kSites, oldName);
    return;
  }
  controls_.Entries(kSites)[index] = newName;
  pvNoteSiteChange(oldName, newName);
  sheet_.PagesFollowCurrentSite();
}

void PVSiteListPanel::AddSite() {
  if (!askNewSite_) return;
  const std::optional<std::u16string> name = askNewSite_();
  if (!name || name->empty()) return;
  if (!pvIsStorableSiteValue(*name)) {
    pvUserInterface().ShowMessageBox(pvMessageWith(sitemsg::kUnstorableName, *name), u"Warning",
                                     pvmb::kOk | pvmb::kIconWarning);
    return;
  }
  if (controls_.FindEntry(kSites, *name) < 0) {
    pvAddSiteName(*name, {});
    controls_.Entries(kSites).push_back(*name);
  }
  controls_.Select(kSites, controls_.FindEntry(kSites, *name));
  controls_.Enable(kSites, !sheet_.SingleSite());
  OnSiteSelected();
}

void PVSiteListPanel::DeleteSite() {
  const int index = controls_.Selection(kSites);
  if (index < 0) return;
  std::vector<std::u16string>& names = controls_.Entries(kSites);
  const std::u16string name = names[std::size_t(index)];
  names.erase(names.begin() + index);
  controls_.Select(kSites, names.empty() ? -1 : std::min(index, int(names.size()) - 1));
  if (names.empty()) controls_.Enable(kSites, false);
  OnSiteSelected();
  pvRemoveSiteName(name);
  sheet_.SiteDeletedFromPages(name);
  pvNoteSiteChange(name, {});
}
