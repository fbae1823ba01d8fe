#pragma once

#include "engine/operations/pvstyleoperations.h"

#include <memory>

class PVFindPaneAccess;
class PVFollowingFind;

// Change container and find (108): the element that holds a selected match
// becomes an element of the replacement's type, then the next match is
// selected. A selection that is no match only moves on. Records nothing.
class PVChangeContainerFindOperation : public PVInsertMarkupOperation {
public:
  PVChangeContainerFindOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVChangeContainerFindOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Redo() override;
  void Release() override;

private:
  PVDocEditor* editor_;     // not owned
  PVFindPaneAccess* pane_;  // not owned; null without a pane
  std::unique_ptr<PVFollowingFind> find_;
  bool wasMatch_ = false;
};
