#pragma once

#include "base/pvqname.h"
#include "engine/pvgroupoperation.h"

class PVDocEditor;

// Command 80: inserts an element at the selection and fills in the content
// its model requires: the element goes in with its required children, level
// by level (as command 209 inserts it), the caret in the innermost. Runs as
// a group, so one undo takes it all back; a failure leaves nothing behind.
class PVInsertWithTemplateOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 80;

  explicit PVInsertWithTemplateOperation(PVDocEditor* editor);

  // The value is the element's qualified name or its element-type id (16-bit).
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  PVDocEditor* editor_;  // not owned
  PVQName name_;
};
