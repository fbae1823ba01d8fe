#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvtableroles.h"

#include <memory>
#include <string>
#include <vector>

class PVDocType;
class PVDocument;
class PVElement;
class PVNode;
class PVTableAttributeIds;
class PVTableCellInfo;
class PVTableGridInfo;

// The table role of a node and its table model: a table part's own, or for
// a plain element the role its element type plays in the document type's
// tables. In a CALS document type the elements that hold tgroups are the
// outer tables (role 0). -1 when the node is no table part.
PVInt32 pvTableRoleOf(PVDocument* document, const PVNode* node, PVInt32* model = nullptr);

// The table part that heads the table holding the node (role 1 or 9), or null.
PVNode* pvFindEnclosingTable(PVDocument* document, PVNode* node);

// One table seen as a rectangle of rows and cells. Rows are visited by
// section (head, bodies, foot); every cell gets a first column, column span,
// first row and row span from the layout pass, which also fills the table's
// record with its counts and presentation values. The records live on the
// table parts when the tree holds table-part nodes, else in the grid.
class PVTableGrid {
public:
  PVTableGrid(PVDocument* document, PVNode* node);
  virtual ~PVTableGrid();
  PVTableGrid(const PVTableGrid&) = delete;
  PVTableGrid& operator=(const PVTableGrid&) = delete;

  // A table was found and its model is the grid's.
  bool IsValid() const;
  // The grid reads attribute ids from a list other grids share (by
  // default it keeps a list of its own).
  void ShareAttributeIds(std::shared_ptr<PVTableAttributeIds> ids) { attributeIds_ = std::move(ids); }
  PVDocument* GetDocument() const { return document_; }
  PVNode* GetTable() const { return table_; }

  virtual PVInt32 GetModel() const { return kPVModelHtml; }
  virtual void GetTableElementIds(PVTableElementIds& out) const;
  virtual void GetTableAttrIds(PVTableAttrIds& out) const;
  virtual PVInt16 GetTableElementId() const { return -1; }
  virtual PVInt16 GetGroupElementId() const { return -1; }
  virtual PVInt16 GetEntryTblElementId() const { return -1; }

  // ---- Rows ----
  PVNode* FirstRow();
  PVNode* NextRow();
  PVNode* CurrentRow() const;
  PVInt32 CurrentRowIndex() const { return rowIndex_; }
  // Leaves the iteration on the first row whose index is at least n; true
  // when a row of exactly that index exists.
  bool GoToRow(PVInt32 n);
  bool HasRow(const PVNode* row);

  // ---- Cells of the current row ----
  // Null when the row is not one of the grid's rows or has no cell.
  PVNode* FirstCell(PVNode* row = nullptr);
  PVNode* NextCell();
  PVNode* CurrentCell() const;
  PVInt32 CurrentColumn() const { return cellColumn_; }
  PVInt32 CurrentColSpan() const { return cellColSpan_; }
  PVInt32 CurrentRowSpan() const { return cellRowSpan_; }
  // Leaves both iterations on the cell; false when it is not in the table.
  bool FindCell(const PVNode* cell);

  // ---- Records ----
  // The cell's record (null when it has none yet); the table's record.
  PVTableCellInfo* CellInfo(const PVNode* cell) const;
  PVTableGridInfo* TableInfo() const;
  PVInt32 GetCellColumn(const PVNode* cell) const;
  PVInt32 GetCellColSpan(const PVNode* cell) const;
  PVInt32 GetCellRow(const PVNode* cell) const;
  PVInt32 GetCellRowSpan(const PVNode* cell) const;
  // The setters of position and spans write the attributes back.
  void SetCellColumn(PVNode* cell, PVInt32 column);
  void SetCellColSpan(PVNode* cell, PVInt32 span);
  void SetCellRow(PVNode* cell, PVInt32 row);
  void SetCellRowSpan(PVNode* cell, PVInt32 span);
  PVInt32 GetColumnCount() const;
  PVInt32 GetRowCount() const;
  void SetColumnCount(PVInt32 n);
  PVInt32 CountRows();
  // Gives every cell its place and fills the table's record.
  void RecomputeLayout();
  // The records this grid hung on the plain cells of its table, as the
  // document holds it now, leave them: for a grid about to go whose table
  // stands (no other grid reads them, and one laid out later hangs its
  // own). Records on table parts stay.
  void LetCellRecordsGo();

  // ---- Attributes, looked up by name without regard to case ----
  const PVWChar* GetSpecifiedAttr(const PVNode* part, const PVWChar* name) const;
  const PVWChar* GetAttrOrDefault(const PVNode* part, const PVWChar* name) const;
  // Sets (null removes) a specified value; false when the part cannot hold it.
  bool WriteAttr(PVNode* part, const PVWChar* name, const PVWChar* value);

  // ---- Readers of each markup model ----
  virtual void PrepareColumns() {}
  virtual PVInt32 GetCellColumnAttr(const PVNode*) const { return -1; }
  virtual PVInt32 GetCellColSpanAttr(const PVNode*) const { return 1; }
  virtual PVInt32 GetCellRowSpanAttr(const PVNode*) const { return 1; }
  virtual const PVWChar* GetInheritedAttr(const PVNode* part, const PVWChar* name) const;
  virtual void WriteCellColumn(PVNode*, PVInt32) {}
  virtual void WriteCellColSpan(PVNode*, PVInt32) {}
  virtual void WriteCellRowSpan(PVNode*, PVInt32) {}
  virtual bool GetWidth(const PVNode* part, PVInt32* value, PVInt32* kind);
  virtual PVInt32 GetBorder() const { return -1; }
  virtual PVInt32 GetFrame() const { return 0; }
  virtual PVInt32 GetRules() const { return 0; }
  virtual PVInt32 GetCellSpacing() const { return -1; }
  virtual PVInt32 GetCellPadding() const { return -1; }
  virtual PVInt32 GetAlign(const PVNode* part) const;
  virtual PVInt32 GetVAlign(const PVNode* part) const;
  virtual bool GetCharAlign(const PVNode* part, PVInt32 align, PVInt32* character, PVInt32* offset) const;
  virtual void FinishLayout() {}
  // Between true and false the markup does not change: a grid may keep the
  // values it reads for its cells (a layout pass, after PrepareColumns).
  virtual void KeepInheritedValues(bool) const {}

  // ---- Column specifications and row checks (CALS; nothing elsewhere) ----
  // The colspec of the column moves into the scratch document; the others
  // are numbered again and the group's column count drops by one.
  virtual void RemoveColumnSpec(PVInt32, PVDocument&) {}
  // The colspec first in the scratch document comes back as column `column`.
  virtual void RestoreColumnSpec(PVDocument&, PVInt32) {}
  // A new colspec for a column inserted at `column`, its width following
  // the widths of the columns before it; missing colspecs before it are
  // made first.
  virtual void InsertColumnSpec(PVInt32) {}
  // Spanspecs this grid made during the current edit leave the document.
  virtual void DiscardAddedSpanSpecs() {}
  // The colspecs and spanspecs of the table, in document order.
  virtual std::vector<PVNode*> ColumnSpecParts() const { return {}; }
  // Colspecs and spanspecs other than those given leave the document:
  // those an edit made, when it is taken back. Held: they are unlinked and
  // handed over in the order they left, each with its place then; putting
  // them back last first gives the markup as it was.
  struct HeldPart {
    PVNode* parent;
    PVUInt32 anchor;
    PVNode* part;
  };
  virtual std::vector<HeldPart> HoldColumnSpecsBut(const std::vector<PVNode*>&) { return {}; }
  void DiscardColumnSpecsBut(const std::vector<PVNode*>& kept);
  // False for a cell whose row holds an entry table (its rows cannot be
  // edited cell by cell); with report set that raises PVEntryTblRowFailure.
  virtual bool CheckRowEditable(PVNode*, bool) { return true; }

  // The table part's element of the given type and role, of this table's
  // kind (a table part when the table is one), not yet in the tree.
  PVElement* NewPart(PVInt16 elementId, PVInt32 role) const;
  // The element type of the table has an attribute of that name.
  bool HasAttr(const PVNode* part, const PVWChar* name) const;
  // The nearest table parts under the parent, in document order.
  std::vector<PVNode*> PartsUnder(const PVNode* parent) const;
  // The same one by one, with no list made: the first part under the
  // parent (part null) or the one after a part; null after the last.
  PVNode* NextPartUnder(const PVNode* parent, const PVNode* part) const;

protected:
  PVDocType* DocType() const;
  PVInt32 RoleOf(const PVNode* node) const;
  PVNode* RowOf(const PVNode* cell) const;
  bool IsLastRowIndex(PVInt32 row) const { return row >= GetRowCount() - 1; }
  PVTableCellInfo& EnsureCellInfo(PVNode* cell);
  // Numbers as a "%ld" scan reads them: false when none starts the text.
  static bool ReadNumber(const PVWChar* text, long* out);
  // The rows in row order, collected once per layout pass.
  const std::vector<PVNode*>& Rows();

  PVDocument* document_;
  PVNode* table_ = nullptr;

private:
  class LayoutPass;
  void CollectRows();
  std::vector<PVNode*> RowsOfSection(const PVNode* section) const;
  // The row's cells and nested tables, in order, into `cells` (emptied first).
  void CollectCells(const PVNode* row, std::vector<PVNode*>& cells) const;
  void StepToCell();
  void ComputeLayout();
  void LayoutCells();

  std::vector<PVNode*> rows_;
  bool rowsKnown_ = false;
  PVInt32 rowIndex_ = -1;
  std::vector<PVNode*> cells_;
  PVInt32 cellIndex_ = -1;
  PVInt32 cellColumn_ = 0;
  PVInt32 cellColSpan_ = 1;
  PVInt32 cellRowSpan_ = 1;
  // While a layout pass holds, the markup and document type stay as they
  // are: the roles of plain elements are kept by element type (-2 where
  // none is kept yet); empty outside a pass.
  mutable std::vector<PVInt8> passRoles_;
  bool inPass_ = false;
  // A record of this grid may hang on a plain cell.
  bool recordsHung_ = false;
  // Plain elements have no room of their own for a record: the grid hangs
  // its records on them as node properties marked with this grid's serial
  // number, so a record goes with its node and a node made later at the
  // same address never finds it; records of other grids are not read.
  const PVUInt64 serial_;
  mutable std::unique_ptr<PVTableGridInfo> ownTable_;

  // The document type's id of the attribute of that name on the part's
  // element type (-1 for none), from the kept ids.
  PVInt16 AttributeId(PVDocType* docType, const PVNode* part, const PVWChar* name) const;
  PVTableAttributeIds& AttributeIds() const;
  mutable std::shared_ptr<PVTableAttributeIds> attributeIds_;
};

// HTML tables: TABLE, THEAD, TBODY, TFOOT, TR, TD, TH; COLSPAN and ROWSPAN.
class PVHtmlTableGrid : public PVTableGrid {
public:
  PVHtmlTableGrid(PVDocument* document, PVNode* node);
  PVInt32 GetCellColSpanAttr(const PVNode* cell) const override;
  PVInt32 GetCellRowSpanAttr(const PVNode* cell) const override;
  void WriteCellColSpan(PVNode* cell, PVInt32 span) override;
  void WriteCellRowSpan(PVNode* cell, PVInt32 span) override;
  PVInt32 GetBorder() const override;
  PVInt32 GetFrame() const override;
  PVInt32 GetRules() const override;
  PVInt32 GetCellSpacing() const override;
  PVInt32 GetCellPadding() const override;
  void FinishLayout() override;
};

// CALS tables: tgroup with colspecs and spanspecs; columns by colname,
// namest, nameend and spanname, row spans by morerows.
class PVCalsTableGrid : public PVTableGrid {
public:
  PVCalsTableGrid(PVDocument* document, PVNode* node);
  PVInt32 GetModel() const override { return kPVModelCals; }
  void GetTableElementIds(PVTableElementIds& out) const override;
  PVInt16 GetTableElementId() const override;
  PVInt16 GetGroupElementId() const override;
  PVInt16 GetEntryTblElementId() const override;
  void PrepareColumns() override;
  PVInt32 GetCellColumnAttr(const PVNode* cell) const override;
  PVInt32 GetCellColSpanAttr(const PVNode* cell) const override;
  PVInt32 GetCellRowSpanAttr(const PVNode* cell) const override;
  void WriteCellRowSpan(PVNode* cell, PVInt32 span) override;
  // A column and span by the names of the colspecs: colname for one column,
  // namest and nameend for more; nothing when the table has no colspec there.
  void WriteCellColumn(PVNode* cell, PVInt32 column) override;
  void WriteCellColSpan(PVNode* cell, PVInt32 span) override;
  // The colname of the column's colspec (made when missing), a new unique
  // one set on a colspec without a name; null for a negative column.
  const PVWChar* ColumnName(PVInt32 column);

  // ---- Column specifications (pvcalscolumnspecs.cpp) ----
  std::vector<PVNode*> ColumnSpecs() const { return PartsOfRole(kPVRoleColumn); }
  std::vector<PVNode*> SpanSpecs() const { return PartsOfRole(kPVRoleColumnGroup); }
  // The colspec of the column; made, with the missing ones before it, when
  // asked to create. Null when there is none.
  PVNode* ColumnSpecAt(PVInt32 column, bool create);
  // "col" and the number, with zeros put in until no colspec has the name.
  std::u16string UniqueColumnName(PVInt32 n) const;
  // "span" first "_" last, with zeros put in until no spanspec has it.
  std::u16string UniqueSpanName(PVInt32 first, PVInt32 last) const;
  PVNode* FindSpanSpec(PVInt32 first, PVInt32 last);
  // The spanname of the spanspec over the columns, made when missing.
  std::u16string SpanSpecName(PVInt32 first, PVInt32 last);
  void RenumberColumnSpecs();
  // Fills in missing colspecs up to the column (widths as for an insert).
  void EnsureColumnSpecs(PVInt32 column);
  void RemoveColumnSpec(PVInt32 column, PVDocument& scratch) override;
  void RestoreColumnSpec(PVDocument& scratch, PVInt32 column) override;
  void InsertColumnSpec(PVInt32 column) override;
  void DiscardAddedSpanSpecs() override;
  std::vector<PVNode*> ColumnSpecParts() const override;
  std::vector<HeldPart> HoldColumnSpecsBut(const std::vector<PVNode*>& kept) override;
  bool CheckRowEditable(PVNode* cell, bool report) override;
  const PVWChar* GetInheritedAttr(const PVNode* part, const PVWChar* name) const override;
  bool GetWidth(const PVNode* part, PVInt32* value, PVInt32* kind) override;
  PVInt32 GetBorder() const override { return 1; }
  PVInt32 GetFrame() const override;
  PVInt32 GetCellSpacing() const override { return 0; }
  PVInt32 GetCellPadding() const override { return 3; }
  bool GetCharAlign(const PVNode* part, PVInt32 align, PVInt32* character, PVInt32* offset) const override;
  void FinishLayout() override;

  // The outer table element (the nearest holder of the tgroup), or null.
  PVNode* OuterTable() const;

private:
  void KeepInheritedValues(bool keep) const override;
  // What a cell over the columns inherits from them, its spanspec, its
  // group and its table.
  const PVWChar* ReadColumnLevelAttr(PVInt32 first, PVInt32 last, const PVWChar* name) const;
  // A value kept while a layout pass reads it. A cell and row that specify
  // no attribute answer their element types' defaults, so what such a cell
  // inherits is kept by the two element types with its columns; for any
  // other cell only the column-level part is kept (both types kAnyPart).
  static constexpr PVInt16 kAnyPart = -2;
  struct InheritedValue {
    PVInt32 first, last;
    PVInt16 cellType, rowType;
    // The grid's own name literal: values are kept for one pass only.
    const PVWChar* name;
    const PVWChar* value;
  };
  template <class Read>
  const PVWChar* KeptValue(const InheritedValue& key, Read read) const;
  mutable std::vector<InheritedValue> inheritedValues_;
  // The colspecs of the group and whether it has spanspecs, counted when a
  // pass begins.
  mutable PVInt32 passColumnSpecs_ = 0;
  mutable bool passSpanSpecs_ = false;
  mutable bool keepInheritedValues_ = false;
  std::vector<PVNode*> PartsOfRole(PVInt32 role) const;
  // Calls visit with each part of the role before the first row, in order,
  // until it returns true; that part, or null.
  template <class Visit>
  PVNode* FindPartOfRole(PVInt32 role, Visit visit) const;
  // The width rule of new colspecs, run over the columns up to `last`;
  // makes the missing ones and, with `insert`, the new column's own.
  void MakeColumnSpecs(PVInt32 last, bool insert);
  void SetGroupColumns(PVInt32 n);
  std::vector<PVNode*> addedSpanSpecs_;
  PVInt32 ColspecIndex(const PVWChar* name) const;
  const PVNode* SpanspecNamed(const PVWChar* name) const;
  // The start and end column names of the cell, its own or its spanspec's.
  void SpanNames(const PVNode* cell, const PVWChar** start, const PVWChar** end) const;
  bool FollowedByGroup() const;
  bool PrecededByGroup() const;
};

// A number as the table attributes write it ("%ld").
std::u16string pvTableNumberText(long n);

// The grid of the table that holds the node, of the kind its model asks; null
// when the node is in no table.
std::unique_ptr<PVTableGrid> pvMakeTableGrid(PVDocument* document, PVNode* node);
