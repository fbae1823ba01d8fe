/*
 * Keeps the Toolbars page's list of bars and carries the author's choices to the manager and the
 * model. An entry holds a bar's id, not its window, so actions on an entry find the window through
 * the manager and the model through the window. Bars made or destroyed reach the list through
 * OnBarNotify. Display options take effect at once through Apply; OnAttachManager must run first,
 * as it records the settings that OnCancel brings back.
 */
#include "cmdbars/pvtoolbarspage.h"

#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomtoolbar.h"

#include <algorithm>

PVNewBarOffset gNewBarOffset;

int PVNewBarOffset::Next() {
  const int offset = offset_;
  // After 95 comes 100; 100 + 5 is over the limit, so the next offset is 5 again.
  offset_ = offset_ + 5 > 100 ? 5 : offset_ + 5;
  return offset;
}

PVToolbarsPage::~PVToolbarsPage() {
  // Without this the manager would keep a pointer to a destroyed page.
  if (PVToolBarManager* manager = GetManager()) manager->RemoveBarNotifyListener(this);
}

void PVToolbarsPage::OnAttachManager() {
  PVToolBarManager& manager = *GetManager();
  attached_ = {manager.IsShowToolTips(), manager.IsCoolLook(), manager.IsLargeButtons()};
  toolTips_ = attached_.toolTips;
  coolLook_ = attached_.coolLook;
  manager.AddBarNotifyListener(this);
}

void PVToolbarsPage::Fill(const std::vector<PVCustomToolBar*>& bars) {
  entries_.clear();
  for (const PVCustomToolBar* bar : bars) {
    const PVCmdBar* model = ModelOf(*bar);
    // The model's visibility wins; the window is asked only when no model bar belongs to it.
    entries_.push_back({host_.CaptionOf(*bar), bar->GetBarId(), model ? model->IsVisible() : bar->IsBarShown()});
  }
  Select(entries_.empty() ? -1 : 0);
}

PVCmdBar* PVToolbarsPage::ModelOf(const PVCustomToolBar& bar) const {
  return GetManager() ? GetManager()->GetCmdBarMgr().FindBarByWindow(&bar) : nullptr;
}

PVCustomToolBar* PVToolbarsPage::SelectedBar() const {
  if (selection_ < 0 || selection_ >= static_cast<int>(entries_.size()) || !GetManager()) return nullptr;
  return GetManager()->FindBar(entries_[static_cast<std::size_t>(selection_)].barId);
}

int PVToolbarsPage::IndexOf(int barId) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [barId](const Entry& entry) { return entry.barId == barId; });
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void PVToolbarsPage::Select(int index) {
  selection_ = index;
  // The controls first take the state for a built-in bar and the checks below adjust it, so
  // nothing stays from the last selection.
  name_.clear();
  resetDeleteCaption_ = kResetCaption;
  resetDeleteEnabled_ = true;
  nameEnabled_ = false;
  const PVCustomToolBar* bar = SelectedBar();
  if (!bar) return;
  name_ = entries_[static_cast<std::size_t>(selection_)].text;
  const PVCmdBar* model = ModelOf(*bar);
  if (bar->IsUserBarId() && model && !model->IsBuiltIn()) {
    resetDeleteCaption_ = kDeleteCaption;
    nameEnabled_ = true;
  }
  // Comes last so that a lock overrides: a locked bar of the author's keeps the Delete caption but
  // can be neither deleted nor renamed.
  if (model && model->IsLocked()) {
    resetDeleteEnabled_ = false;
    nameEnabled_ = false;
  }
}

void PVToolbarsPage::OnCheckToggled(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(entries_.size()) || !GetManager()) return;
  Entry& entry = entries_[static_cast<std::size_t>(index)];
  PVCustomToolBar* bar = GetManager()->FindBar(entry.barId);
  if (bar && bar->IsMenuBarWindow()) {
    entry.checked = true;
    return;
  }
  entry.checked = checked;
  if (!bar) return;
  if (PVCmdBar* model = ModelOf(*bar))
    model->SetVisible(checked);
  else
    bar->ShowBar(checked);
}

void PVToolbarsPage::OnResetOrDelete() {
  PVCustomToolBar* bar = SelectedBar();
  if (!bar) return;
  PVCmdBar* model = ModelOf(*bar);
  if (model && model->IsLocked()) return;
  if (bar->IsUserBarId() && model && !model->IsBuiltIn()) {
    if (!host_.Ask(kAskDelete)) return;
    // The window may be gone after this call, so `bar` must not be used again.
    GetManager()->DestroyUserBar(*bar);
    pvRefreshMenuPage();
    return;
  }
  if (!host_.Ask(kAskReset) || !model) return;
  // The flag has to come down again after Reset, so no return may be put between.
  gCustomizeSuppressModel = true;
  model->Reset();
  gCustomizeSuppressModel = false;
  pvRefreshMenuPage();
}

bool PVToolbarsPage::Rename(std::u16string name) {
  PVCustomToolBar* bar = SelectedBar();
  if (!bar || !nameEnabled_) return true;
  // Cut before the lookup, so that the name compared is the one stored.
  if (name.size() > kNameLimit) name.resize(kNameLimit);
  PVCmdBarMgr& bars = GetManager()->GetCmdBarMgr();
  const PVCmdBar* named = bars.GetActiveSet() ? bars.GetActiveSet()->FindBar(name) : nullptr;
  if (named && named->GetWindow() != bar) {
    host_.Tell(kNameTaken);
    return false;
  }
  if (name.empty()) {
    host_.Tell(kNameEmpty);
    return false;
  }
  bars.OnBarRenamed(*bar, name);
  entries_[static_cast<std::size_t>(selection_)].text = name;
  name_ = std::move(name);
  return true;
}

void PVToolbarsPage::OnNew() {
  PVToolBarManager& manager = *GetManager();
  manager.OnLeaveCustomize();
  const std::optional<std::u16string> name = host_.AskNewToolbarName();
  // Customize mode is off while the name is asked for and comes back before the answer is looked
  // at, so that a cancel restores it too.
  manager.OnEnterCustomize();
  if (!name) return;
  if (PVCustomToolBar* bar = manager.CreateUserBar(*name)) {
    bar->OnTitleChanged(*name);
    // An offset is used up only when a bar was made.
    host_.FloatNewBar(*bar, gNewBarOffset.Next());
  }
}

void PVToolbarsPage::SetToolTips(bool on) {
  toolTips_ = on;
  Apply({toolTips_, coolLook_, GetManager()->IsLargeButtons()});
}

void PVToolbarsPage::SetCoolLook(bool on) {
  coolLook_ = on;
  Apply({toolTips_, coolLook_, GetManager()->IsLargeButtons()});
}

void PVToolbarsPage::OnOk() { Apply({toolTips_, coolLook_, attached_.largeButtons}); }

void PVToolbarsPage::OnCancel() { Apply(attached_); }

void PVToolbarsPage::Apply(const Settings& settings) {
  PVToolBarManager& manager = *GetManager();
  // A setter runs only on a difference, so OK does not repeat a tooltip or cool-look change that
  // was applied when it was made.
  if (manager.IsShowToolTips() != settings.toolTips) manager.SetShowToolTips(settings.toolTips);
  if (manager.IsCoolLook() != settings.coolLook) manager.SetCoolLook(settings.coolLook, kCoolLookStyle);
  if (manager.IsLargeButtons() != settings.largeButtons) manager.OnButtonSizeChanged(settings.largeButtons);
}

void PVToolbarsPage::OnBarNotify(int barId, Code code) {
  const int index = IndexOf(barId);
  switch (code) {
    case kShown:
    case kHidden:
      if (index >= 0) entries_[static_cast<std::size_t>(index)].checked = code == kShown;
      break;
    case kCreated: {
      PVCustomToolBar* bar = GetManager()->FindBar(barId);
      if (index >= 0 || !bar || bar->IsMenuBarWindow()) break;
      // The new bar goes before the first entry with a larger id, or at the end: 59425 lands
      // between 59424 and 59426.
      const auto before = std::find_if(entries_.begin(), entries_.end(),
                                       [barId](const Entry& entry) { return entry.barId > barId; });
      const auto added = entries_.insert(before, {host_.CaptionOf(*bar), barId, true});
      Select(static_cast<int>(added - entries_.begin()));
      break;
    }
    case kDestroyed: {
      if (index < 0) break;
      entries_.erase(entries_.begin() + index);
      // Removing the selected entry selects the one that takes its place, or the new last one:
      // losing index 2 of three entries selects 1. Removing an earlier entry only shifts the
      // index, as the same bar stays selected.
      if (index == selection_)
        Select(entries_.empty() ? -1 : std::min(index, static_cast<int>(entries_.size()) - 1));
      else if (index < selection_)
        --selection_;
      break;
    }
    case kButtonSelected:
      break;
  }
}
