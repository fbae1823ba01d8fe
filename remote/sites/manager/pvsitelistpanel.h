#pragma once

#include "remote/sites/manager/pvsitecontrols.h"

#include <functional>
#include <optional>
#include <string>

class PVSiteSheet;

// The site list at the left of the site manager: the site names (typing in
// the box renames the selected site), the selected site's comment, New and
// Delete, and the extensions of the files FTP moves as text.
class PVSiteListPanel {
public:
  enum Control {
    kSites = 1008, kComment = 1026, kCurrentSite = 1025, kNew = 1009, kDelete = 1010, kExtensions = 1044,
    kNewExtension = 1043, kAddExtension = 1045, kRemoveExtension = 1046
  };
  // Asks for the name of a new site (the new-site dialog); none when cancelled.
  using NewSiteAsker = std::function<std::optional<std::u16string>()>;

  explicit PVSiteListPanel(PVSiteSheet& sheet);

  PVSiteControls& Controls() { return controls_; }
  const PVSiteControls& Controls() const { return controls_; }
  void SetNewSiteAsker(NewSiteAsker asker) { askNewSite_ = std::move(asker); }

  // Fills the controls and makes the shown entry the current site.
  void Open();
  void OnText(int id);
  void OnClick(int id);
  void OnSelect(int id);
  // The selected site becomes the current one and every page shows it.
  void OnSiteSelected();
  // The extensions into the program's text extensions.
  void StoreExtensions() const;

private:
  void Rename();
  void AddSite();
  void DeleteSite();
  bool RefuseName(std::u16string_view oldName, std::u16string_view newName) const;
  void ShowSelected();

  PVSiteSheet& sheet_;
  PVSiteControls controls_;
  NewSiteAsker askNewSite_;
};
