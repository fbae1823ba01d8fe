#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVCommand;
class PVEntityDeclDialog;
class PVFindPaneAccess;
class PVDocEditor;
class PVOperation;

// What the engine's document commands need of the application shell: its
// operations (opening, new documents, closing, activation, refreshing the
// command states), its panes, its rules-file chooser and the close question
// of a document. The shell installs one; the engine owns none of it.
class PVDocCommandProvider {
public:
  virtual ~PVDocCommandProvider() = default;

  // The opening operation with the view chosen for opening (PVOpenFileOp)
  // or the plain one.
  virtual PVOperation* MakeOpenOperation(PVCommand& command, bool withView) = 0;
  virtual PVOperation* MakeNewDocumentOperation(PVCommand& command, int viewForOpen) = 0;
  // Closes the document named by the command, else the active one, after its question.
  virtual PVOperation* MakeCloseOperation(PVCommand& command) = 0;
  // Makes the document of the command the active one.
  virtual PVOperation* MakeActivateOperation(PVCommand& command) = 0;
  // On execution the active document updates its command states.
  virtual PVOperation* MakeRefreshOperation(PVCommand& command) = 0;
  virtual void ShowPane(int pane, bool show) = 0;
  // The find and replace pane (made on demand); null where there is none.
  virtual PVFindPaneAccess* GetFindPane() { return nullptr; }
  // Shows the find and replace pane with the selection's text to find.
  virtual void ShowFindPane(std::u16string_view selectionText) {
    (void)selectionText;
    ShowPane(6, true);
  }
  // The declaration pane of the type (11, 12 or 14) when it exists; a
  // declaration made by a macro refreshes it. Null without one.
  virtual PVEntityDeclDialog* FindDeclarationPane(int pane) {
    (void)pane;
    return nullptr;
  }
  // The insert entity pane lists the declarations again when it exists.
  virtual void RefreshEntityPane() {}
  virtual std::optional<std::u16string> ChooseRulesFile() = 0;
  // The document's close question (a modified one asks to save; forced, it
  // cannot be refused); false when the user kept the document open.
  virtual bool RequestClose(PVDocEditor& editor, bool force) = 0;
};
