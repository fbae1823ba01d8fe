#pragma once

#include "engine/operations/pvfindoperation.h"
#include "engine/operations/pvfollowingfind.h"
#include "engine/operations/pvinserttextoperation.h"

#include <memory>
#include <string>

class PVFindPaneAccess;
class PVFindSpec;

// The selection replaced by the find and replace pane's replacement (326),
// or by the command's string when it has one. The replacement is expanded
// as a template by the editor's last find, and the caret then stands at the
// end of the new text that the find goes on from (its start going
// backward). Leading backspace characters each erase one character before
// the caret, and the rest goes in.
class PVReplaceOperation : public PVInsertTextOperation {
public:
  PVReplaceOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);

  PVWChar* GetScriptText() override;

protected:
  std::u16string TakeText(PVCommand& command) override;
  bool TakesBackspaces() const override { return true; }
  void CaretAfter() override;
  // The options of the statement: the last find's, with the replacement.
  PVFindSettings RecordedSettings() const;

  PVDocEditor* editor_;     // not owned
  PVFindPaneAccess* pane_;  // not owned; null without a pane
  std::u16string replacement_;  // as given, for the statement
};

// Replace and find (329, 478, 486): a selection that is a match is
// replaced, then the next match is selected. A selection that is no match
// only moves to the next match; a find that ends without one does not fail
// the command.
class PVReplaceFindOperation : public PVReplaceOperation {
public:
  PVReplaceFindOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVReplaceFindOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Redo() override;
  void Release() override;

private:
  std::unique_ptr<PVFollowingFind> find_;
  bool wasMatch_ = false;
};
