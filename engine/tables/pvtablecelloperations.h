#pragma once

#include "commands/pvtablescratch.h"
#include "engine/tables/pvtablestructureoperation.h"

#include <memory>
#include <vector>

class PVDocument;
struct PVInsertedColumn;
struct PVMergedRegion;

// 20725 to 20728: a cell spanning more than one row or column gives up its
// last row (from bottom), first column (from left), last column (from
// right) or first row (from top); the freed places get new empty cells.
class PVContractCellOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kFromBottom = 20725;
  static constexpr PVInt32 kFromLeft = 20726;
  static constexpr PVInt32 kFromRight = 20727;
  static constexpr PVInt32 kFromTop = 20728;
  PVContractCellOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVContractCellOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  // The direction as its number and constant name.
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Contract();

  std::unique_ptr<PVMergedRegion> merged_;
};

// 20718 (by column) and 20719 (by row): a cell spanning more than one
// column (row) gives up the last; another cell gets a new column (row)
// after it, over which every other cell ending where it ends grows.
class PVSplitCellOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kByColumn = 20718;
  static constexpr PVInt32 kByRow = 20719;
  PVSplitCellOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVSplitCellOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Split();
  void GrowNotedCells();

  bool byColumn_;
  bool spans_ = false;
  PVInt32 index_ = 0;
  std::vector<PVNode*> noted_;
  std::vector<std::unique_ptr<PVMergedRegion>> merged_;
  std::unique_ptr<PVMergedRegion> mergedBack_;
  std::unique_ptr<PVInsertedColumn> column_;
  std::unique_ptr<PVDocument> row_;
};

// 20709 (left), 20710 (down), 20711 (right), 20712 (up): the caret's cell
// takes in the cells beside it in the direction; its content becomes its
// own followed by theirs, a blank between two texts that would run
// together. A row left without cells leaves the table.
class PVMergeCellOperation : public PVTableStructureOperation {
public:
  static constexpr PVInt32 kLeft = 20709;
  static constexpr PVInt32 kDown = 20710;
  static constexpr PVInt32 kRight = 20711;
  static constexpr PVInt32 kUp = 20712;
  PVMergeCellOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVMergeCellOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // The upward merge moves the cell into the row above: where it stood,
  // its attributes as they were, and the cells it covers there.
  struct UpwardMerge {
    PVNode* row = nullptr;
    PVNode* next = nullptr;
    PVUInt32 anchor = 0;
    PVNode* above = nullptr;
    PVKeptAttributes attributes;
    std::unique_ptr<PVTableScratch> covered;
  };
  void Merge();
  void MergeUp();
  void TakeBackUpwardMerge();
  void SelectContent();

  std::unique_ptr<PVDocument> content_;  // the merged content, or the cell's own while merged
  std::unique_ptr<PVMergedRegion> merged_;
  std::unique_ptr<UpwardMerge> mergedUp_;
  std::unique_ptr<PVDocument> emptyRow_;  // a row the merge left without cells
  PVInt32 emptyRowIndex_ = -1;
  PVNode* emptyRowSection_ = nullptr;
};
