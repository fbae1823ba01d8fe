#pragma once

#include "engine/operations/pvinsertnodeoperation.h"

#include <memory>

class PVFindPaneAccess;
class PVFollowingFind;

// Replace and find by markup: a selection that is a match gives way to a
// new element of the replacement's type (106) or to a reference to the
// replacement entity (111, 484), then the next match is selected. A
// selection that is no match only moves on.
class PVReplaceFindByMarkupOperation : public PVInsertNodeOperation {
public:
  PVReplaceFindByMarkupOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVReplaceFindByMarkupOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Redo() override;
  void Release() override;

private:
  PVDocEditor* editor_;     // not owned
  PVFindPaneAccess* pane_;  // not owned; null without a pane
  std::unique_ptr<PVFollowingFind> find_;
  bool wasMatch_ = false;
};
