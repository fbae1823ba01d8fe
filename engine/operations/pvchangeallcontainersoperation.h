#pragma once

#include "base/commands/pvoperation.h"
#include "base/encoding/pvqname.h"

#include <memory>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVFindPaneAccess;
class PVFindSpec;
class PVInsertMarkupOperation;

// Change every container (107): the element that holds each match takes the
// replacement's type. Elements of that type already count as changed; the
// rules may keep others, which are counted as found only. Message 3676
// gives both counts; with nothing changed the command fails. One undo takes
// every change back. Records nothing.
class PVChangeAllContainersOperation : public PVOperation {
public:
  PVChangeAllContainersOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVChangeAllContainersOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVInt32 ChangeContainers(PVInt32& found);
  bool ChangeContainerOfSelection();

  PVDocEditor* editor_;     // not owned
  PVFindPaneAccess* pane_;  // not owned; null without a pane
  PVQName name_;            // the replacement's type
  std::unique_ptr<PVFindSpec> spec_;    // until the editor takes it as its last find
  std::unique_ptr<PVCaretPos> before_;  // the selection before the command
  std::vector<std::unique_ptr<PVInsertMarkupOperation>> changes_;  // in the order they were made
};
