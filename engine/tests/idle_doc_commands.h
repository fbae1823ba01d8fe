// The shell's side of the document commands as a test needs it when it
// looks at one thing only: no operations, no panes, no rules file, every
// close agreed to. Tests override what they watch.
#pragma once

#include "engine/dispatch/pvdoccommandprovider.h"

class IdleDocCommands : public PVDocCommandProvider {
public:
  PVOperation* MakeOpenOperation(PVCommand&, bool) override { return nullptr; }
  PVOperation* MakeNewDocumentOperation(PVCommand&, int) override { return nullptr; }
  PVOperation* MakeCloseOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeActivateOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeRefreshOperation(PVCommand&) override { return nullptr; }
  void ShowPane(int, bool) override {}
  std::optional<std::u16string> ChooseRulesFile() override { return std::nullopt; }
  bool RequestClose(PVDocEditor&, bool) override { return true; }
};
