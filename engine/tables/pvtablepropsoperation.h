#pragma once

#include "commands/pvtablescratch.h"
#include "engine/tables/pvtableproperties.h"
#include "model/editing/pvpreparedoperation.h"

#include <memory>
#include <string>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVElement;
class PVTableCursor;

// 20722: applies the differences between the record read from the
// document and the one the property sheet collected. Every table part that
// must change gets a copy carrying the new attributes, and the parts trade
// places with their copies on do, undo and redo; a new section for the row
// moves the row between head, body and foot.
class PVTablePropsOperation : public PVPreparedOperation {
public:
  static constexpr PVInt32 kCommandId = 20722;
  // Section kinds: the table roles of head, foot and body; none.
  static constexpr PVInt32 kHead = 4, kFoot = 5, kBody = 6, kNoMove = 11;

  explicit PVTablePropsOperation(PVDocEditor* editor);
  ~PVTablePropsOperation() override;

  // The command's pointer is the pane (PVTablePropsRecords) with both records.
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  void AfterSwap() override { RestoreSelection(); }
  // The copy takes over the part's content.
  void AfterExchange(PVNode* inTree, PVNode* kept) override;

  // Whether the row of that grid index may go into a section of the kind;
  // nothing changes.
  bool CanMoveRowToSection(PVInt32 row, PVInt32 kind);
  // Moves the row; the kind of section it came from, kNoMove when it stayed.
  PVInt32 MoveRowToSection(PVInt32 row, PVInt32 kind);

  PVInt32 GetTargetSection() const { return target_; }

private:
  struct Draft;
  void BuildPairs(const PVTableProperties& old, const PVTableProperties& now);
  void ApplyToTablePart(const PVTableProperties& old, const PVTableProperties& now);
  void ApplyToColumnSpec(const PVTableProperties& old, const PVTableProperties& now);
  void RenameColumn(const std::u16string& name);
  void ApplyToColumn(const PVTableProperties& old, const PVTableProperties& now);
  void ApplyToRow(const PVTableProperties& old, const PVTableProperties& now);
  void ApplyToCell(const PVTableProperties& old, const PVTableProperties& now);
  // The part's copy, made on first use; of another element type when asked.
  Draft& CopyOf(PVNode* part, PVInt16 type = -1);
  // Sets (empty removes) the attribute on the part's copy.
  void Set(PVNode* part, const PVWChar* name, const std::u16string& value);
  // The element type the cell type names ("TD", "TH"), -1 for none.
  PVInt16 CellTypeNamed(const std::u16string& type) const;
  const PVWChar* Current(const PVNode* part, const PVWChar* name) const;

  void WithTableChange(void (PVTablePropsOperation::*step)());
  void Exchange();
  void MoveForward();
  void MoveBack();
  void RestoreSelection();
  PVNode* FindSection(PVInt32 kind, bool first) const;
  PVNode* NewSection(PVInt32 kind);
  // The cursor on the table of the selection's cell.
  bool AttachToSelection();
  PVNode* RowAt(PVInt32 index);
  bool IsCals() const;

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVTableCursor> cursor_;
  std::vector<Draft> drafts_;
  PVNode* cell_ = nullptr;
  PVNode* part_ = nullptr;
  PVNode* outer_ = nullptr;
  PVNode* colspec_ = nullptr;

  PVInt32 target_ = kNoMove;
  PVInt32 previous_ = kNoMove;
  PVInt32 rowIndex_ = -1;
  PVNode* createdSection_ = nullptr;
  // Where the moved row stood; the section it left empty, kept.
  std::vector<PVTableScratch::Origin> rowOrigins_;
  std::unique_ptr<PVTableScratch> emptied_;
};
