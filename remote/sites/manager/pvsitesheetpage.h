#pragma once

#include "remote/sites/manager/pvsitecontrols.h"

#include <optional>
#include <string>
#include <string_view>

class PVSiteSheet;

// A page of the site manager: its title, its help topic, its controls, and
// what it does with the current site. The sheet makes every page's window
// when it opens.
class PVSiteSheetPage {
public:
  PVSiteSheetPage(PVSiteSheet& sheet, std::u16string title, int helpTopic)
      : sheet_(sheet), title_(std::move(title)), helpTopic_(helpTopic) {}
  virtual ~PVSiteSheetPage() = default;
  PVSiteSheetPage(const PVSiteSheetPage&) = delete;
  PVSiteSheetPage& operator=(const PVSiteSheetPage&) = delete;

  const std::u16string& Title() const { return title_; }
  int HelpTopic() const { return helpTopic_; }
  PVSiteControls& Controls() { return controls_; }
  const PVSiteControls& Controls() const { return controls_; }

  // The page's window was made: the page shows the current site.
  virtual void Create() {
    created_ = true;
    Refresh();
  }
  // Shows the current site (after storing the one it showed).
  virtual void Refresh() = 0;
  // Forgets a deleted site.
  virtual void SiteDeleted(std::u16string_view name) = 0;

  // The author's input, after the window handed the controls' state in:
  // text typed into a field, a button, check box or radio button clicked, a
  // list's selection changed.
  virtual void OnText(int /*id*/) {}
  virtual void OnClick(int /*id*/) {}
  virtual void OnSelect(int /*id*/) {}

  // OK or Apply; false when the page refuses and the sheet stays open.
  virtual bool Apply() = 0;
  virtual void Cancel() = 0;
  // A value of the page that the profile cannot hold; none when all can.
  virtual std::optional<std::u16string> UnstorableValue() const { return std::nullopt; }

  bool IsCreated() const { return created_; }
  bool IsModified() const { return modified_; }
  void ClearModified() { modified_ = false; }
  // Unless a site switch is being loaded: notes the current site as
  // modified and marks the page modified.
  void MarkModified();

  // Set while the site list switches sites, for every page.
  static bool& LoadingFlag();

protected:
  PVSiteSheet& sheet_;
  PVSiteControls controls_;

private:
  std::u16string title_;
  int helpTopic_;
  bool created_ = false;
  bool modified_ = false;
};
