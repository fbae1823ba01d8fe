/*
 * Turns the engine's pane requests into calls on the pane table and casts the panes it returns to
 * the class the caller needs.
 */
#include "shell/panes/pvpanecommands.h"

#include "engine/entities/pventitydeclop.h"
#include "panes/entitypane/pventitypane.h"
#include "panes/find/pvfindreplacepane.h"
#include "panes/pvpanetable.h"

void PVPaneCommands::ShowPane(int pane, bool show) {
  if (show || panes_.HasPane(pane)) panes_.ShowPane(pane, show);
}

namespace {
constexpr int kFindReplacePane = 6;
}  // namespace

PVFindPaneAccess* PVPaneCommands::GetFindPane() {
  return dynamic_cast<PVFindReplacePane*>(panes_.GetPane(kFindReplacePane));
}

void PVPaneCommands::ShowFindPane(std::u16string_view selectionText) {
  // The text goes in before the pane is shown; if the table gives no find pane, the show request
  // still follows.
  if (auto* pane = dynamic_cast<PVFindReplacePane*>(panes_.GetPane(kFindReplacePane))) {
    pane->FillFromSelection(selectionText);
  }
  panes_.ShowPane(kFindReplacePane, true);
}

PVEntityDeclDialog* PVPaneCommands::FindDeclarationPane(int pane) {
  // A pane that is absent or of another class gives null.
  return panes_.HasPane(pane) ? dynamic_cast<PVEntityDeclDialog*>(panes_.GetPane(pane)) : nullptr;
}

void PVPaneCommands::RefreshEntityPane() {
  if (!panes_.HasPane(PVEntityPane::kPaneType)) return;
  if (auto* pane = dynamic_cast<PVEntityPane*>(panes_.GetPane(PVEntityPane::kPaneType))) pane->Refresh(true);
}
