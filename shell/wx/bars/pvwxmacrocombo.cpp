/*
 * Keeps a read-only list of macro names in step with the chosen macro that the command bar manager
 * holds. ShowMacros carries the manager's choice into the control, and OnAccepted carries the
 * user's pick back to the manager and on to the other combos. names_ mirrors the control's entries
 * index for index, so both change together.
 */
#include "shell/wx/bars/pvwxmacrocombo.h"

#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "shell/bars/pvmacrocombo.h"
#include "shell/wx/bars/pvwxstylecombo.h"

PVWxMacroCombo::PVWxMacroCombo(wxWindow* toolbar, int windowId, int width, PVApp& app)
    : wxComboBox(toolbar, windowId, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0, nullptr, wxCB_READONLY),
      app_(app) {
  SetFont(pvToolbarComboFont());
  ShowMacros(true);
  Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { ShowMacros(true); });
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnAccepted(); });
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
    // A selection still standing when the list closes is offered once more, before the focus
    // leaves the combo.
    OnAccepted();
    pvReturnFocusToView(*this);
  });
  Register();
}

void PVWxMacroCombo::ShowMacros(bool force) {
  std::vector<std::u16string> names = pvMacroComboNames(app_.GetMacroSets());
  if (force || names != names_) {
    names_ = std::move(names);
    Clear();
    for (const std::u16string& name : names_) Append(pvToWx(name));
  }
  PVCmdBarMgr& manager = app_.GetCommandBars();
  // This is a working copy: pvSelectChosenMacro may replace it while picking the index, and only a
  // changed name is written back.
  std::u16string chosen = manager.GetChosenMacro();
  const int index = pvSelectChosenMacro(names_, chosen);
  if (chosen != manager.GetChosenMacro()) manager.SetChosenMacro(chosen);
  if (GetSelection() != index) SetSelection(index);
}

void PVWxMacroCombo::OnAccepted() {
  const int index = GetSelection();
  // With no selection the index is -1, and it must be ruled out before the cast to an unsigned
  // type.
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return;
  std::u16string chosen = app_.GetCommandBars().GetChosenMacro();
  if (!pvAcceptChosenMacro(names_[static_cast<std::size_t>(index)], chosen)) return;
  // The manager must hold the new name before the broadcast, because ShowMacros in the other
  // combos reads it from there.
  app_.GetCommandBars().SetChosenMacro(std::move(chosen));
  if (PVToolbarComboHost* host = pvToolbarComboHost()) host->BroadcastChosenMacro(this);
}
