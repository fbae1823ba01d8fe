#pragma once

#include "panes/dialogkit/pvdyndialog.h"

#include <vector>

// A combo box on a toolbar as its host refreshes it: the window adds itself
// when it is made and leaves when it goes.
class PVToolbarCombo {
public:
  PVToolbarCombo() = default;
  PVToolbarCombo(const PVToolbarCombo&) = delete;
  PVToolbarCombo& operator=(const PVToolbarCombo&) = delete;
  virtual ~PVToolbarCombo();

  // Adds the combo to the host, made (and entered in the pane table) when
  // there is none; the combo is refreshed at once.
  void Register();
  // Shows the document state anew, then runs the step after every combo's.
  virtual void Refresh() = 0;
  virtual void AfterRefresh() {}
  // Whether the combo's window still exists; the host leaves out those that don't.
  virtual bool IsWindowAlive() const { return true; }
  // The macros changed (refill) or another macro combo chose a macro.
  virtual void OnMacrosChanged() {}
  virtual void OnChosenMacroChanged() {}
};

// The hidden kit dialog that lists the toolbar combos: the pane table's
// idle visit and every showing refresh them all.
class PVToolbarComboHost : public PVDynDialog {
public:
  static constexpr PVInt32 kKind = 20;
  PVToolbarComboHost();
  ~PVToolbarComboHost() override;

  void Add(PVToolbarCombo& combo);
  void Remove(PVToolbarCombo& combo);
  const std::vector<PVToolbarCombo*>& GetCombos() const { return combos_; }
  // Refresh on every combo whose window exists, then AfterRefresh.
  void Refresh(bool shown) override;
  // Visited at idle while it holds combos, though it never shows.
  bool IsVisible() const override { return !combos_.empty(); }
  // The frame's broadcasts to the toolbar controls: the macros changed, or
  // the sender chose a macro, which every other macro combo then selects.
  void BroadcastMacrosChanged();
  void BroadcastChosenMacro(const PVToolbarCombo* sender);

private:
  std::vector<PVToolbarCombo*> combos_;  // not owned
};

// The one host; null until the first combo is made.
PVToolbarComboHost* pvToolbarComboHost();
