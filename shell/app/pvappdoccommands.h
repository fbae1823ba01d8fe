#pragma once

#include "engine/dispatch/pvdoccommandprovider.h"
#include "shell/app/pvappdocservices.h"
#include "shell/panes/pvpanecommands.h"

class PVApp;

// The engine's document commands carried out by the application: opening
// through the document manager, closing and activating its documents, the
// panes, the rules-file chooser and each document's close question.
class PVAppDocCommands : public PVDocCommandProvider {
public:
  explicit PVAppDocCommands(PVApp& app);

  // The command's path opens (or activates) a document window.
  PVOperation* MakeOpenOperation(PVCommand& command, bool withView) override;
  // A new document of the rules file the command carries; the command
  // passes on without one.
  PVOperation* MakeNewDocumentOperation(PVCommand& command, int viewForOpen) override;
  PVOperation* MakeCloseOperation(PVCommand& command) override;
  PVOperation* MakeActivateOperation(PVCommand& command) override;
  PVOperation* MakeRefreshOperation(PVCommand& command) override;
  void ShowPane(int pane, bool show) override;
  void ShowFindPane(std::u16string_view selectionText) override;
  PVFindPaneAccess* GetFindPane() override;
  PVEntityDeclDialog* FindDeclarationPane(int pane) override { return panes_.FindDeclarationPane(pane); }
  void RefreshEntityPane() override { panes_.RefreshEntityPane(); }
  // The engine's own request for a rules file: a DTD, schema or compiled
  // rules file, without a declaration to show.
  std::optional<std::u16string> ChooseRulesFile() override;
  // A modified document asks to be saved (forced, a cancel does not keep
  // it); then its window closes.
  bool RequestClose(PVDocEditor& editor, bool force) override;

private:
  // The document the command names by path, else the active editor's; -1 when none.
  int DocumentOf(const PVCommand& command) const;

  PVApp& app_;
  PVAppDocServices services_;  // of the documents its operations make
  PVPaneCommands panes_;
};
