/*
 * Keeps the toolbar combos in one host, reached through gToolbarComboHost and made by the first
 * Register. The host's constructor sets that pointer and its destructor clears it, so a combo that
 * outlives the host skips the removal.
 */
#include "shell/bars/pvtoolbarcombo.h"

#include "panes/pvpanetable.h"

#include <algorithm>

namespace {

constexpr std::size_t kListBlock = 10;

PVToolbarComboHost* gToolbarComboHost = nullptr;  // owned by the pane table

}  // namespace

PVToolbarComboHost* pvToolbarComboHost() { return gToolbarComboHost; }

PVToolbarCombo::~PVToolbarCombo() {
  if (gToolbarComboHost) gToolbarComboHost->Remove(*this);
}

void PVToolbarCombo::Register() {
  // The constructor fills gToolbarComboHost itself, which is why the next line can use it.
  if (!gToolbarComboHost) gPaneTable.AppendPane(new PVToolbarComboHost);
  gToolbarComboHost->Add(*this);
}

PVToolbarComboHost::PVToolbarComboHost()
    : PVDynDialog(u"ToolbarComboDlg", nullptr, nullptr, nullptr, kKind, kNoId, 0, false, false, u"ToolbarCombo",
                  kNoId) {
  combos_.reserve(kListBlock);
  gToolbarComboHost = this;
}

PVToolbarComboHost::~PVToolbarComboHost() {
  if (gToolbarComboHost == this) gToolbarComboHost = nullptr;
}

void PVToolbarComboHost::Add(PVToolbarCombo& combo) {
  // A second registration adds no second entry, but still refreshes every living combo.
  if (std::find(combos_.begin(), combos_.end(), &combo) == combos_.end()) combos_.push_back(&combo);
  Refresh(true);
}

void PVToolbarComboHost::Remove(PVToolbarCombo& combo) { std::erase(combos_, &combo); }

void PVToolbarComboHost::Refresh(bool) {
  // Liveness is read once, so both passes below visit the same combos, and a combo that registers
  // meanwhile does not disturb the loops.
  const std::vector<PVToolbarCombo*> alive = [this] {
    std::vector<PVToolbarCombo*> listed;
    for (PVToolbarCombo* combo : combos_)
      if (combo->IsWindowAlive()) listed.push_back(combo);
    return listed;
  }();
  for (PVToolbarCombo* combo : alive) combo->Refresh();
  for (PVToolbarCombo* combo : alive) combo->AfterRefresh();
}

void PVToolbarComboHost::BroadcastMacrosChanged() {
  // Walks a copy, because a handler that registers a combo could reallocate combos_ under the
  // loop.
  for (PVToolbarCombo* combo : std::vector<PVToolbarCombo*>(combos_)) combo->OnMacrosChanged();
}

void PVToolbarComboHost::BroadcastChosenMacro(const PVToolbarCombo* sender) {
  for (PVToolbarCombo* combo : std::vector<PVToolbarCombo*>(combos_))
    if (combo != sender) combo->OnChosenMacroChanged();
}
