#pragma once

#include "base/commands/pvoperation.h"
#include "commands/pvtableresize.h"

#include <vector>

class PVDocEditor;

// A border drag of the views: 356 gives a column a new width, 371 a row a
// new height. Both change attribute values of table elements; applying the
// changes swaps each element's value with the one kept, so Do, Undo and Redo
// are the same step. Nothing is recorded in a macro.
class PVTableSizeOperation : public PVOperation {
public:
  static constexpr PVInt32 kColumnWidth = 356;
  static constexpr PVInt32 kRowHeight = 371;

  PVTableSizeOperation(PVInt32 commandId, PVDocEditor* editor);

  // 356: the command's pointer value is a PVColumnResize (copied). 371: the
  // arguments are the table (object), the row index and the height in
  // pixels. Refuses silently when nothing would change.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

  const std::vector<PVTableAttrChange>& GetChanges() const { return changes_; }

private:
  void Exchange();

  PVDocEditor* editor_;  // not owned
  PVNode* table_ = nullptr;
  std::vector<PVTableAttrChange> changes_;
};
