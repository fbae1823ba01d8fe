#pragma once

#include "commands/pvtablescratch.h"
#include "engine/tables/pvtablestructureoperation.h"

#include <memory>
#include <vector>

class PVDocument;
struct PVInsertedColumn;

// 20700: the column of the caret's cell leaves the table; undo brings the
// same cells back.
class PVDeleteColumnOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kCommandId = 20700;
  PVDeleteColumnOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVDeleteColumnOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Delete();

  PVInt32 column_ = 0;
  PVInt32 row_ = 0;
  std::unique_ptr<PVDocument> removed_;
};

// 20703 (left of the caret's cell) and 20704 (right of it): new empty
// columns, as many as the command's count.
class PVInsertColumnsOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kLeft = 20703;
  static constexpr PVInt32 kRight = 20704;
  PVInsertColumnsOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVInsertColumnsOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  // The bare call, or the count as its argument when it is above 1.
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  PVInt32 GetCount() const { return count_; }

private:
  void Insert();
  void TakeBack();

  PVInt32 column_ = 0;
  PVInt32 row_ = 0;
  PVInt32 count_ = 1;
  bool before_ = false;
  std::vector<std::unique_ptr<PVInsertedColumn>> inserted_;
};

// 20713 (left) and 20714 (right): the column of the caret's cell changes
// places with its neighbour. Undo puts every part back where it stood.
class PVMoveColumnOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kLeft = 20713;
  static constexpr PVInt32 kRight = 20714;
  PVMoveColumnOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVMoveColumnOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Move();

  PVInt32 source_ = 0;
  PVInt32 target_ = 0;
  std::vector<PVTableScratch::Origin> origins_;  // of the moved parts, for undo
};
