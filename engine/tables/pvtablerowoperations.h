#pragma once

#include "commands/pvtablescratch.h"
#include "engine/tables/pvtablestructureoperation.h"

#include <memory>
#include <vector>

class PVDocument;

// 20701: the row of the caret's cell leaves the table; undo brings the same
// row back into its section.
class PVDeleteRowOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kCommandId = 20701;
  PVDeleteRowOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVDeleteRowOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Delete();

  PVInt32 row_ = 0;
  PVNode* section_ = nullptr;
  std::unique_ptr<PVDocument> removed_;
};

// 20705 (above the caret's cell) and 20706 (below it): new empty rows, as
// many as the command's count. Undo keeps the rows it takes out, and redo
// brings those same rows back.
class PVInsertRowsOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kAbove = 20705;
  static constexpr PVInt32 kBelow = 20706;
  PVInsertRowsOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVInsertRowsOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  // The bare call, or the count as its argument when it is above 1.
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  PVInt32 GetCount() const { return count_; }

private:
  void RemoveInserted(PVInt32 count);
  void PlaceCaret();

  PVInt32 row_ = 0;
  PVInt32 count_ = 1;
  bool above_ = false;
  std::vector<std::unique_ptr<PVDocument>> removed_;
};

// 20717 (up) and 20715 (down): the row of the caret's cell changes places
// with its neighbour. Across two sections the neighbour takes the moved
// row's place in its section. Undo puts both back where they stood.
class PVMoveRowOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kDown = 20715;
  static constexpr PVInt32 kUp = 20717;
  PVMoveRowOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVMoveRowOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // One row moved from an index to another (into the section), and the
  // place it left.
  struct Step {
    PVInt32 from, to;
    std::vector<PVTableScratch::Origin> origins;
  };
  void Move();
  Step MoveRow(PVInt32 from, PVInt32 to, PVNode* section);

  PVInt32 source_ = 0;
  PVInt32 target_ = 0;
  std::vector<Step> steps_;
};
