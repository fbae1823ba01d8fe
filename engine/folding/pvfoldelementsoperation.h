#pragma once

#include "base/commands/pvoperation.h"
#include "model/document/pvspan.h"

#include <vector>

class PVDocEditor;
class PVNode;

// Folding by kind in the document views: 392 folds the caret's container
// and every element of its type inside it, 177 unfolds them; 388 folds or
// unfolds every comment and switches showing comments, 396 does the same
// for the ignored marked sections. Undo puts back exactly the nodes it
// changed (and the selection from before); the document's content never
// changes.
class PVFoldElementsOperation : public PVOperation {
public:
  static constexpr PVInt32 kUnfoldType = 177;
  static constexpr PVInt32 kFoldType = 392;
  static constexpr PVInt32 kShowComments = 388;
  static constexpr PVInt32 kShowIgnoredSections = 396;

  static bool Handles(PVInt32 id) {
    return id == kUnfoldType || id == kFoldType || id == kShowComments || id == kShowIgnoredSections;
  }
  // 177 and 392 need a container below the document root; 388 and 396 take
  // the editor's current flag as their value. Null when nothing is made.
  static PVOperation* Create(PVDocEditor& editor, PVCommand& command);

  PVFoldElementsOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return false; }

private:
  enum class Step { kDo, kUndo, kRedo };

  bool ByType() const { return GetCommandId() == kUnfoldType || GetCommandId() == kFoldType; }
  // Folds (or unfolds) the container and the elements of its type inside
  // it, listing the nodes that changed.
  void FoldByType();
  // The listed nodes take the state they had before (back) or after.
  void SetListed(bool back);
  void ToggleShown();
  void ShowSelection();
  // Inside a view update; undo also selects what was selected before.
  void Apply(Step step);

  PVDocEditor* editor_;  // not owned
  PVNode* container_ = nullptr;
  PVInt16 elementId_ = 0;
  bool unfold_ = false;
  PVSpan savedSpan_;
  std::vector<PVNode*> changed_;  // live in the editor's document
};
