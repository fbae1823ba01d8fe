#pragma once

#include "engine/dispatch/pvdoccommandprovider.h"

class PVPaneTable;

// The shell's answer to the engine's document commands as far as panes go:
// a pane the engine asks for is shown from the pane table. The document
// operations are not offered here, so the engine carries those commands
// itself as before.
class PVPaneCommands : public PVDocCommandProvider {
public:
  explicit PVPaneCommands(PVPaneTable& panes) : panes_(panes) {}

  PVOperation* MakeOpenOperation(PVCommand&, bool) override { return nullptr; }
  PVOperation* MakeNewDocumentOperation(PVCommand&, int) override { return nullptr; }
  PVOperation* MakeCloseOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeActivateOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeRefreshOperation(PVCommand&) override { return nullptr; }
  // Shows the pane, building it on demand; hiding builds none.
  void ShowPane(int pane, bool show) override;
  void ShowFindPane(std::u16string_view selectionText) override;
  PVFindPaneAccess* GetFindPane() override;
  PVEntityDeclDialog* FindDeclarationPane(int pane) override;
  void RefreshEntityPane() override;
  std::optional<std::u16string> ChooseRulesFile() override { return std::nullopt; }
  bool RequestClose(PVDocEditor&, bool) override { return false; }

private:
  PVPaneTable& panes_;
};
