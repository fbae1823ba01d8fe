/*
 * Lays a table of the document out as a grid: it finds the rows and cells, gives each cell a
 * column, a row and spans, and gathers widths, alignment, borders and rules into records. The
 * element types or the table parts themselves tell CALS from HTML, and pvMakeTableGrid picks the
 * class accordingly. The base class walks and places, while the derived classes read and write the
 * attributes of their model. ComputeLayout runs the steps in a fixed order, inside a LayoutPass
 * that keeps roles, ids and inherited values until it ends. The walking methods share one row and
 * cell position, which RecomputeLayout saves and restores.
 */
#include "commands/pvtablegrid.h"

#include "base/core/pvfailure.h"
#include "commands/pvtableattributeids.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/storage/pvnodepool.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableinfo.h"
#include "platform/text/pvcase.h"
#include "style/pvunits.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <cstdlib>
#include <string>

namespace {

using TEI = PVTableElementIds;

// Must differ from the answers of pvTableRoleOf, where -1 already means no table part and 0 the
// outer CALS table.
constexpr PVInt8 kRoleNotKept = -2;

constexpr PVInt32 kMaxColumnSpan = 20000;
// Stands for a span down to the last row; LayoutCells cuts it to the rows that are left.
constexpr PVInt32 kSpanToLastRow = 32000;

// A null text equals nothing, so a missing attribute falls through to the caller's default.
bool Same(const PVWChar* a, std::u16string_view b) { return a && pvEqualNoCase(a, b); }

// Roles of the named positions of the element id set.
struct PositionRole {
  int position;
  PVInt32 role;
};
constexpr PositionRole kPositionRoles[] = {
    {TEI::kTgroup, kPVRoleTable},    {TEI::kTbody, kPVRoleBody},     {TEI::kThead, kPVRoleHead},
    {TEI::kTfoot, kPVRoleFoot},      {TEI::kRow, kPVRoleRow},        {TEI::kCell, kPVRoleCell},
    {TEI::kTh, kPVRoleCell},         {TEI::kEntrytbl, kPVRoleNestedTable}, {TEI::kColspec, kPVRoleColumn},
    {TEI::kSpanspec, kPVRoleColumnGroup}, {TEI::kCaption, kPVRoleCaption},
};

// The positions before kTable list the outer types, and 0xFFFF ends the list early.
bool IsOuterCalsType(const PVTableElementIds& ids, PVInt16 id) {
  for (int i = 0; i < TEI::kTable && ids.ids[i] != 0xFFFF; ++i) {
    if (PVInt16(ids.ids[i]) == id) return true;
  }
  return false;
}

// Codes of the alignment texts.
PVInt32 AlignCode(const PVWChar* text) {
  if (!text) return 0;
  if (Same(text, u"center")) return 2;
  if (Same(text, u"right")) return 3;
  if (Same(text, u"justify")) return 4;
  if (Same(text, u"char")) return 5;
  return 1;
}

// As with AlignCode, 0 is kept for a missing text; a text not listed here counts as 2.
PVInt32 VAlignCode(const PVWChar* text) {
  if (!text) return 0;
  if (Same(text, u"top")) return 1;
  if (Same(text, u"bottom")) return 3;
  if (Same(text, u"baseline")) return 4;
  return 2;
}

// A grid's record of a plain element, owned by the element; the record is
// held in the property itself, one allocation per cell. The allocation comes
// from the node pool, beside the nodes: the grids make one for every cell,
// and the general heap, after a large layout was dropped, serves them slowly
// from its lists of freed chunks.
class CellInfoProperty : public PVNodeProperty {
public:
  static constexpr const PVWChar* kName = u"TableCellInfo";
  CellInfoProperty(PVUInt64 grid, const PVTableCellInfo& info) : grid_(grid), info_(info) {}
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return pvAllocNode(size); }
  static void operator delete(void* record, std::size_t size) noexcept { pvFreeNode(record, size); }
  const PVWChar* GetName() const override { return kName; }
  // A record made by another grid reads as missing, so its old columns and spans are not mistaken
  // for this grid's.
  PVTableCellInfo* For(PVUInt64 grid) const { return grid == grid_ ? &info_ : nullptr; }
  PVTableCellInfo& Reset(PVUInt64 grid, const PVTableCellInfo& info) {
    grid_ = grid;
    info_ = info;
    return info_;
  }

private:
  PVUInt64 grid_;
  // Mutable because For is const and yet hands out a record that the grid writes to.
  mutable PVTableCellInfo info_;
};

// A grid record is known by the very name pointer its class answers with,
// so the look-up compares no texts (the grids ask for every cell).
CellInfoProperty* cellInfoProperty(const PVNode* node) {
  for (PVNodeProperty* p = node->GetFirstProperty(); p; p = p->GetNext())
    if (p->GetName() == CellInfoProperty::kName) return static_cast<CellInfoProperty*>(p);
  return nullptr;
}

// The element type of a part that specifies no attribute (-1 for no part),
// kSpecifiesSome for one that specifies some: a bare part's values are its
// type's defaults.
constexpr PVInt16 kSpecifiesSome = -2;
PVInt16 bareTypeOf(const PVNode* part) {
  if (!part) return -1;
  if (part->IsAttrElement() && static_cast<const PVAttrElement*>(part)->GetAttrCount() > 0) return kSpecifiesSome;
  return part->GetElementId();
}

// The first serial is 1, so 0 belongs to no grid, and the atomic count keeps serials apart when
// grids are made on several threads.
PVUInt64 nextGridSerial() {
  static std::atomic<PVUInt64> serial{0};
  return ++serial;
}

}  // namespace

// Keeps a grid's inherited values, attribute ids and element roles for the
// rest of a layout pass.
class PVTableGrid::LayoutPass {
public:
  // AttributeIds makes the list if there is none yet, so the reference is bound before the pass on
  // it begins.
  explicit LayoutPass(PVTableGrid& grid) : grid_(grid), ids_(grid.AttributeIds()) {
    grid_.KeepInheritedValues(true);
    ids_.BeginPass();
    grid_.inPass_ = true;
  }
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;
  // EndPass must match the BeginPass of the constructor, on early exits too, or the ids would go
  // on being served unchecked. Roles are kept by element type alone and so must not outlast the
  // pass either.
  ~LayoutPass() {
    grid_.inPass_ = false;
    // What a pass kept goes with it: a grid lives as long as its table's
    // layout, and a book holds thousands of tables.
    grid_.passRoles_ = std::vector<PVInt8>();
    ids_.EndPass();
    grid_.KeepInheritedValues(false);
  }

private:
  PVTableGrid& grid_;
  PVTableAttributeIds& ids_;
};

// Digits and the minus sign are ASCII, so widening them one by one gives the right UTF-16 text.
std::u16string pvTableNumberText(long n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// ---- Roles ----

PVInt32 pvTableRoleOf(PVDocument* document, const PVNode* node, PVInt32* model) {
  // Cleared before the first return, so the caller reads 0 whenever no model could be told.
  if (model) *model = 0;
  if (!node) return -1;
  // A table part knows its own role and model, so it is answered even without a document or a
  // document type.
  if (PVTableElement* part = pvAsTablePart(node)) {
    if (model) *model = part->GetModel();
    return part->GetRole();
  }
  if (!node->IsElement() || !document) return -1;
  PVDocType* docType = document->GetDocType();
  if (!docType) return -1;
  const PVTableElementIds& ids = docType->GetTableElementIds();
  const PVInt16 id = node->GetElementId();
  if (id < 0) return -1;
  // A document type that has a tgroup type is taken as CALS for all its plain elements, and any
  // other as HTML.
  const bool cals = ids[TEI::kTgroup] >= 0;
  if (model) *model = cals ? kPVModelCals : kPVModelHtml;
  // The outer CALS table is 0, not -1: it belongs to a table but is not the grid. Callers
  // therefore test for a part with >= 0.
  if (cals && IsOuterCalsType(ids, id)) return 0;
  // In HTML the table element itself is the grid. In CALS that role goes to the tgroup, through
  // kPositionRoles.
  if (!cals && ids[TEI::kTable] == id) return kPVRoleTable;
  for (const PositionRole& entry : kPositionRoles) {
    if (ids[entry.position] == id) return entry.role;
  }
  // The element is no table part after all, so the model set above is taken back.
  if (model) *model = 0;
  return -1;
}

PVNode* pvFindEnclosingTable(PVDocument* document, PVNode* node) {
  if (!node) return nullptr;
  // From an outer CALS table the climb below would start too high, so it starts at the first table
  // part inside instead.
  if (pvTableRoleOf(document, node) == 0) {
    for (PVNode* n = node->GetFirstChild(); n; n = n->NextInSubtree(node)) {
      if (pvTableRoleOf(document, n) >= 0) {
        node = n;
        break;
      }
    }
  }
  for (PVNode* n = node; n; n = n->GetParent()) {
    const PVInt32 role = pvTableRoleOf(document, n);
    if (role == kPVRoleTable || role == kPVRoleNestedTable) return n;
    // The climb met the outer table without passing a group, as from a caption: the first group
    // among its children is taken.
    if (role == 0) {
      for (PVNode* child = n->GetFirstChild(); child; child = child->GetNext()) {
        if (pvTableRoleOf(document, child) == kPVRoleTable) return child;
      }
      // Without a group the search ends here; climbing on could answer with a table that merely
      // contains this one.
      return nullptr;
    }
  }
  return nullptr;
}

std::unique_ptr<PVTableGrid> pvMakeTableGrid(PVDocument* document, PVNode* node) {
  PVNode* table = pvFindEnclosingTable(document, node);
  if (!table) return nullptr;
  PVInt32 model = 0;
  pvTableRoleOf(document, table, &model);
  if (model == 0) {
    // A table part whose model the builder left open: the document type decides.
    PVDocType* docType = document ? document->GetDocType() : nullptr;
    model = docType && docType->GetTableElementIds()[TEI::kTgroup] >= 0 ? kPVModelCals : kPVModelHtml;
  }
  // The grid gets the node and not the table found here; its constructor runs the same search
  // again.
  if (model == kPVModelCals) return std::make_unique<PVCalsTableGrid>(document, node);
  return std::make_unique<PVHtmlTableGrid>(document, node);
}

// ---- The grid ----

PVTableGrid::PVTableGrid(PVDocument* document, PVNode* node)
    : document_(document), table_(pvFindEnclosingTable(document, node)), serial_(nextGridSerial()) {}

PVTableGrid::~PVTableGrid() = default;

void PVTableGrid::DiscardColumnSpecsBut(const std::vector<PVNode*>& kept) {
  for (const HeldPart& held : HoldColumnSpecsBut(kept)) held.part->DeleteSubtree();
}

// The model is read afresh, so a grid goes invalid when its table now answers with the other
// model. An undecided model, 0, is accepted, as pvMakeTableGrid accepts it.
bool PVTableGrid::IsValid() const {
  if (!table_) return false;
  PVInt32 model = 0;
  pvTableRoleOf(document_, table_, &model);
  return model == 0 || model == GetModel();
}

PVDocType* PVTableGrid::DocType() const { return document_ ? document_->GetDocType() : nullptr; }

PVInt32 PVTableGrid::RoleOf(const PVNode* node) const {
  // Only plain elements are kept by type. A table part answers with its own role, which its
  // element type does not settle.
  if (!inPass_ || !node || pvAsTablePart(node) || !node->IsElement())
    return pvTableRoleOf(document_, node);
  const PVInt16 id = node->GetElementId();
  if (id < 0) return pvTableRoleOf(document_, node);
  // For the id 12 the list grows to 13 places; the new ones hold kRoleNotKept, so types passed
  // over are still asked for when they turn up.
  if (passRoles_.size() <= std::size_t(id)) passRoles_.resize(std::size_t(id) + 1, kRoleNotKept);
  PVInt8& role = passRoles_[std::size_t(id)];
  if (role == kRoleNotKept) role = PVInt8(pvTableRoleOf(document_, node));
  return role;
}

// Without a document type, out is left as the caller filled it.
void PVTableGrid::GetTableElementIds(PVTableElementIds& out) const {
  if (PVDocType* docType = DocType()) out = docType->GetTableElementIds();
}

void PVTableGrid::GetTableAttrIds(PVTableAttrIds& out) const {
  if (PVDocType* docType = DocType()) out = docType->GetTableAttrIds();
}

// Gives the outermost table parts under parent, one per call, starting over when part is null.
// Elements without a role are searched inside, so a wrapper around the cells does not hide them.
PVNode* PVTableGrid::NextPartUnder(const PVNode* parent, const PVNode* part) const {
  if (!parent) return nullptr;
  // Going on after the whole subtree keeps the parts inside a part out: the rows of a table within
  // a cell do not show up as rows of this one.
  PVNode* n = part ? part->NextAfterSubtreeWithin(parent) : parent->GetFirstChild();
  while (n && RoleOf(n) < 0) n = n->NextInSubtree(parent);
  return n;
}

std::vector<PVNode*> PVTableGrid::PartsUnder(const PVNode* parent) const {
  std::vector<PVNode*> parts;
  for (PVNode* part = NextPartUnder(parent, nullptr); part; part = NextPartUnder(parent, part)) parts.push_back(part);
  return parts;
}

std::vector<PVNode*> PVTableGrid::RowsOfSection(const PVNode* section) const {
  std::vector<PVNode*> rows;
  for (PVNode* part = NextPartUnder(section, nullptr); part; part = NextPartUnder(section, part))
    if (RoleOf(part) == kPVRoleRow) rows.push_back(part);
  return rows;
}

void PVTableGrid::CollectRows() {
  rowsKnown_ = true;
  rows_.clear();
  const std::vector<PVNode*> parts = PartsUnder(table_);
  auto append = [&](const PVNode* section) {
    const std::vector<PVNode*> rows = RowsOfSection(section);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
  };
  bool sections = false;
  // Rows are listed as head, body, foot whatever their order in the document, so a foot that
  // stands before the body still comes last. Several bodies are all taken.
  for (PVInt32 role : {kPVRoleHead, kPVRoleBody, kPVRoleFoot}) {
    for (PVNode* part : parts) {
      if (RoleOf(part) != role) continue;
      sections = true;
      const std::size_t before = rows_.size();
      append(part);
      // One head and one foot: the first that holds rows.
      if (role != kPVRoleBody && rows_.size() > before) break;
    }
  }
  // Rows standing directly in the table count only when no section holds a row. Sections without
  // rows therefore do not stop the search below.
  if (sections && !rows_.empty()) return;
  // Rows that stand in the table itself; a caption is stepped over, any other
  // table part ends the search.
  for (PVNode* part : parts) {
    // Column parts and sections are passed over here like a caption; an outer table, a table, a
    // cell or a nested table is what ends the loop.
    const PVInt32 role = RoleOf(part);
    if (role == kPVRoleRow) {
      rows_.push_back(part);
    } else if (role == 0 || role == kPVRoleTable || role == kPVRoleCell || role == kPVRoleNestedTable) {
      break;
    }
  }
}

// Collected once and then reused: after rows were added or removed, CountRows must run before this
// list is right again.
const std::vector<PVNode*>& PVTableGrid::Rows() {
  if (!rowsKnown_) CollectRows();
  return rows_;
}

PVNode* PVTableGrid::CurrentRow() const {
  return rowIndex_ >= 0 && std::size_t(rowIndex_) < rows_.size() ? rows_[std::size_t(rowIndex_)] : nullptr;
}

// The cell position belongs to the row, so it is dropped with each move to another row; FirstCell
// must follow before cells can be read.
PVNode* PVTableGrid::FirstRow() {
  rowIndex_ = Rows().empty() ? -1 : 0;
  cells_.clear();
  cellIndex_ = -1;
  return CurrentRow();
}

// Past the last row the index stays beyond the list, where CurrentRow answers null. Before
// FirstRow, or in a table without rows, nothing moves.
PVNode* PVTableGrid::NextRow() {
  if (rowIndex_ < 0) return nullptr;
  ++rowIndex_;
  cells_.clear();
  cellIndex_ = -1;
  return CurrentRow();
}

// Steps from the first row. A negative n fails on row 0 and an n past the end after the last row;
// in both cases the earlier position is lost.
bool PVTableGrid::GoToRow(PVInt32 n) {
  for (PVNode* row = FirstRow(); row; row = NextRow()) {
    if (rowIndex_ >= n) return rowIndex_ == n;
  }
  return false;
}

bool PVTableGrid::HasRow(const PVNode* row) {
  const std::vector<PVNode*>& rows = Rows();
  return row && std::find(rows.begin(), rows.end(), row) != rows.end();
}

PVNode* PVTableGrid::CurrentCell() const {
  return cellIndex_ >= 0 && std::size_t(cellIndex_) < cells_.size() ? cells_[std::size_t(cellIndex_)] : nullptr;
}

// Keeps the current cell's column and spans at hand. They are copies, so this must run again after
// a move or after the records changed.
void PVTableGrid::StepToCell() {
  const PVNode* cell = CurrentCell();
  cellColumn_ = cell ? GetCellColumn(cell) : 0;
  cellColSpan_ = cell ? GetCellColSpan(cell) : 1;
  cellRowSpan_ = cell ? GetCellRowSpan(cell) : 1;
}

// Fills a list of the caller and leaves the grid's own position alone, which lets LayoutCells and
// LetCellRecordsGo use it freely.
void PVTableGrid::CollectCells(const PVNode* row, std::vector<PVNode*>& cells) const {
  cells.clear();
  for (PVNode* part = NextPartUnder(row, nullptr); part; part = NextPartUnder(row, part)) {
    const PVInt32 role = RoleOf(part);
    if (role == kPVRoleCell || role == kPVRoleNestedTable) cells.push_back(part);
  }
}

// With null the current row is walked; a given row also becomes the current one. No current row
// yields an empty list and null.
PVNode* PVTableGrid::FirstCell(PVNode* row) {
  if (row) {
    const std::vector<PVNode*>& rows = Rows();
    auto found = std::find(rows.begin(), rows.end(), row);
    // A row that is not in this table leaves the position as it was.
    if (found == rows.end()) return nullptr;
    rowIndex_ = PVInt32(found - rows.begin());
  }
  row = CurrentRow();
  CollectCells(row, cells_);
  cellIndex_ = cells_.empty() ? -1 : 0;
  StepToCell();
  return CurrentCell();
}

PVNode* PVTableGrid::NextCell() {
  if (cellIndex_ < 0) return nullptr;
  ++cellIndex_;
  StepToCell();
  return CurrentCell();
}

// Moves the grid's position: on success it stands on the cell, so the current column and spans are
// those of that cell. On failure it is past the last row.
bool PVTableGrid::FindCell(const PVNode* cell) {
  if (!cell) return false;
  for (PVNode* row = FirstRow(); row; row = NextRow()) {
    for (PVNode* c = FirstCell(); c; c = NextCell()) {
      if (c == cell) return true;
    }
  }
  return false;
}

// Stops at the grid's own table, so a cell without a row of its own is not given the row that
// holds the whole table.
PVNode* PVTableGrid::RowOf(const PVNode* cell) const {
  for (PVNode* n = cell ? cell->GetParent() : nullptr; n && n != table_; n = n->GetParent()) {
    if (RoleOf(n) == kPVRoleRow) return n;
  }
  return nullptr;
}

// ---- Records ----

PVTableCellInfo* PVTableGrid::CellInfo(const PVNode* cell) const {
  // A table part stores its record itself, whichever grid asks; a plain element carries it as a
  // property, valid only for the grid whose serial it has. Null means that no layout has reached
  // the cell.
  if (PVTableElement* part = pvAsTablePart(cell)) return static_cast<PVTableCellInfo*>(part->GetTableInfo(kPVRoleCell));
  const CellInfoProperty* property = cell ? cellInfoProperty(cell) : nullptr;
  return property ? property->For(serial_) : nullptr;
}

PVTableCellInfo& PVTableGrid::EnsureCellInfo(PVNode* cell) {
  if (PVTableCellInfo* info = CellInfo(cell)) return *info;
  if (PVTableElement* part = pvAsTablePart(cell)) {
    // A nested table is a cell of this grid and a table of its own, so its record has to serve
    // both roles.
    if (part->GetRole() == kPVRoleNestedTable) {
      part->SetTableInfo(new PVEntryTblInfo);
    } else {
      part->SetTableInfo(new PVTableCellInfo(0, 1, 0, 1, 1, 2, 0, -1));
    }
    return *CellInfo(cell);
  }
  const PVTableCellInfo fresh(0, 1, 0, 1, 1, 2, 0, -1);
  // Tells LetCellRecordsGo that there are properties to take off again.
  recordsHung_ = true;
  // A cell carries one such property at most. One left by another grid is taken over, and from
  // then on that grid finds no record here.
  if (CellInfoProperty* property = cellInfoProperty(cell)) return property->Reset(serial_, fresh);
  // The nothrow form draws from the node pool, and pvCheckAlloc deals with a failed allocation.
  // Once pushed, the property belongs to the cell.
  auto* property = pvCheckAlloc(new (std::nothrow) CellInfoProperty(serial_, fresh));
  cell->PushProperty(property);
  return *property->For(serial_);
}

// Takes this grid's properties off the plain cells. Table parts keep their own records, and a
// property with another serial stays, as a later grid may be using it.
void PVTableGrid::LetCellRecordsGo() {
  if (!recordsHung_) return;
  recordsHung_ = false;
  // The rows as they stand: those of the last pass may have left the table.
  CollectRows();
  std::vector<PVNode*> cells;
  for (PVNode* row : rows_) {
    CollectCells(row, cells);
    for (PVNode* cell : cells)
      if (const CellInfoProperty* property = pvAsTablePart(cell) ? nullptr : cellInfoProperty(cell);
          property && property->For(serial_))
        cell->DeleteProperty(CellInfoProperty::kName);
  }
}

// Null until ComputeLayout has made the record. A table part owns its record; for a plain element
// the grid itself does.
PVTableGridInfo* PVTableGrid::TableInfo() const {
  if (PVTableElement* part = pvAsTablePart(table_)) return static_cast<PVTableGridInfo*>(part->GetTableInfo(kPVRoleTable));
  return ownTable_.get();
}

// The four numbers in first are column, column span, row and row span. Before a layout the readers
// answer with a single slot at column 0, row 0.
PVInt32 PVTableGrid::GetCellColumn(const PVNode* cell) const {
  const PVTableCellInfo* info = CellInfo(cell);
  return info ? info->first[0] : 0;
}

PVInt32 PVTableGrid::GetCellColSpan(const PVNode* cell) const {
  const PVTableCellInfo* info = CellInfo(cell);
  return info ? info->first[1] : 1;
}

PVInt32 PVTableGrid::GetCellRow(const PVNode* cell) const {
  const PVTableCellInfo* info = CellInfo(cell);
  return info ? info->first[2] : 0;
}

PVInt32 PVTableGrid::GetCellRowSpan(const PVNode* cell) const {
  const PVTableCellInfo* info = CellInfo(cell);
  return info ? info->first[3] : 1;
}

void PVTableGrid::SetCellColumn(PVNode* cell, PVInt32 column) {
  // The record comes first: the CALS writer takes the column from the record and not from its
  // argument.
  EnsureCellInfo(cell).first[0] = column;
  WriteCellColumn(cell, column);
}

void PVTableGrid::SetCellColSpan(PVNode* cell, PVInt32 span) {
  // Here too the record leads, since the CALS writer reads the start column from it to find the
  // names of both ends.
  EnsureCellInfo(cell).first[1] = span;
  WriteCellColSpan(cell, span);
}

// No attribute is written: neither model reads a row number from the cell, its row being where it
// stands.
void PVTableGrid::SetCellRow(PVNode* cell, PVInt32 row) { EnsureCellInfo(cell).first[2] = row; }

void PVTableGrid::SetCellRowSpan(PVNode* cell, PVInt32 span) {
  EnsureCellInfo(cell).first[3] = span;
  WriteCellRowSpan(cell, span);
}

PVInt32 PVTableGrid::GetColumnCount() const {
  const PVTableGridInfo* info = TableInfo();
  return info ? info->head[0] : 1;
}

PVInt32 PVTableGrid::GetRowCount() const {
  const PVTableGridInfo* info = TableInfo();
  return info ? info->head[1] : 1;
}

// Without a table record the number is dropped, and GetColumnCount goes on answering 1.
void PVTableGrid::SetColumnCount(PVInt32 n) {
  if (PVTableGridInfo* info = TableInfo()) info->head[0] = n;
}

PVInt32 PVTableGrid::CountRows() {
  // Forces a new walk, so rows added or removed since the last one are counted.
  rowsKnown_ = false;
  const PVInt32 count = PVInt32(Rows().size());
  if (PVTableGridInfo* info = TableInfo()) info->head[1] = count;
  return count;
}

// ---- Attributes ----

PVTableAttributeIds& PVTableGrid::AttributeIds() const {
  if (!attributeIds_) attributeIds_ = std::make_shared<PVTableAttributeIds>();
  return *attributeIds_;
}

PVInt16 PVTableGrid::AttributeId(PVDocType* docType, const PVNode* part, const PVWChar* name) const {
  return AttributeIds().Find(docType, part->GetElementId(), name);
}

// Answers only what the element itself specifies. Use GetAttrOrDefault where the document type's
// default should count as well.
const PVWChar* PVTableGrid::GetSpecifiedAttr(const PVNode* part, const PVWChar* name) const {
  PVDocType* docType = DocType();
  if (!part || !name || !docType || !part->IsAttrElement()) return nullptr;
  // A part that specifies no attribute needs no id looked up.
  const auto* element = static_cast<const PVAttrElement*>(part);
  if (element->GetAttrCount() == 0) return nullptr;
  const PVInt16 id = AttributeId(docType, part, name);
  if (id < 0) return nullptr;
  return element->GetSpecifiedValue(id, docType);
}

// The element's own value wins over the default, an empty text included, since only null counts as
// not given. Null comes back when neither exists, and also for a null part, which the callers rely
// on.
const PVWChar* PVTableGrid::GetAttrOrDefault(const PVNode* part, const PVWChar* name) const {
  PVDocType* docType = DocType();
  if (!part || !name || !docType || !part->IsElement()) return nullptr;
  // Most table parts specify no attribute: their values are the defaults.
  const auto* element = part->IsAttrElement() ? static_cast<const PVAttrElement*>(part) : nullptr;
  if (!element || element->GetAttrCount() == 0)
    return AttributeIds().FindDefault(docType, part->GetElementId(), name);
  const PVInt16 id = AttributeId(docType, part, name);
  if (id < 0) return nullptr;
  if (const PVWChar* given = element->GetSpecifiedValue(id, docType)) return given;
  return docType->GetDefaultValue(id);
}

// False when the part takes no attributes or the name has no id for its element type. A null value
// is passed on as it is; the span writers use it for the default span.
bool PVTableGrid::WriteAttr(PVNode* part, const PVWChar* name, const PVWChar* value) {
  PVDocType* docType = DocType();
  if (!part || !name || !docType || !part->IsAttrElement()) return false;
  const PVInt16 id = AttributeId(docType, part, name);
  return id >= 0 && static_cast<PVAttrElement*>(part)->SetAttrValue(id, docType, value);
}

// Reads a leading whole number and ignores what follows: " -12px" gives -12 and "50%" gives 50.
// Without a digit it fails and leaves *out alone, so callers can preset their fallback.
bool PVTableGrid::ReadNumber(const PVWChar* text, long* out) {
  if (!text) return false;
  while (*text == u' ' || *text == u'\t' || *text == u'\n' || *text == u'\r') ++text;
  bool negative = false;
  if (*text == u'-' || *text == u'+') negative = *text++ == u'-';
  if (*text < u'0' || *text > u'9') return false;
  long n = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) n = std::min(n * 10 + (*text - u'0'), 1L << 40);
  *out = negative ? -n : n;
  return true;
}

// The cell's own value, specified or default, comes before that of its row. Other parts inherit
// nothing; the CALS grid replaces this with a longer chain.
const PVWChar* PVTableGrid::GetInheritedAttr(const PVNode* part, const PVWChar* name) const {
  if (RoleOf(part) != kPVRoleCell && RoleOf(part) != kPVRoleNestedTable) return nullptr;
  if (const PVWChar* own = GetAttrOrDefault(part, name)) return own;
  return GetAttrOrDefault(RowOf(part), name);
}

bool PVTableGrid::GetWidth(const PVNode* part, PVInt32* value, PVInt32* kind) {
  *value = -1;
  *kind = 4;
  // The last character decides the kind: "50%" gives 50 of kind 2, "3*" gives 3 of kind 3 and
  // "120" gives 120 of kind 1. Kind 4 with -1 stands for no width.
  const PVWChar* text = GetAttrOrDefault(part, u"WIDTH");
  long n = 0;
  if (!text || !ReadNumber(text, &n)) return false;
  const std::u16string_view view(text);
  const PVWChar last = view.empty() ? 0 : view.back();
  if (last == u'%') {
    *value = PVInt32(n);
    *kind = 2;
  } else if (last == u'*') {
    if (n >= 1) {
      *value = PVInt32(n);
      *kind = 3;
    }
  } else {
    *value = PVInt32(n);
    *kind = 1;
  }
  return true;
}

// Goes through the virtual GetInheritedAttr, so a CALS cell also sees what its column, group and
// outer table say.
PVInt32 PVTableGrid::GetAlign(const PVNode* part) const { return AlignCode(GetInheritedAttr(part, u"align")); }

PVInt32 PVTableGrid::GetVAlign(const PVNode* part) const { return VAlignCode(GetInheritedAttr(part, u"valign")); }

bool PVTableGrid::GetCharAlign(const PVNode*, PVInt32, PVInt32* character, PVInt32* offset) const {
  *character = 0;
  *offset = -1;
  return false;
}

// ---- Layout pass ----

void PVTableGrid::RecomputeLayout() {
  if (!table_) return;
  // The pass walks the rows itself; a caller's iteration goes on after it.
  // Moved, not copied: the cells the pass collected last leave no room behind.
  const PVInt32 rowIndex = rowIndex_;
  std::vector<PVNode*> cells = std::move(cells_);
  const PVInt32 cellIndex = cellIndex_;
  ComputeLayout();
  rowIndex_ = rowIndex;
  cells_ = std::move(cells);
  cellIndex_ = cellIndex;
  // The copies of column and spans date from before the layout and are read again from the new
  // records.
  StepToCell();
}

void PVTableGrid::ComputeLayout() {
  // The record must exist before anything else, because the steps below all write into it. It is
  // made once and only cleared on later layouts.
  if (!TableInfo()) {
    if (PVTableElement* part = pvAsTablePart(table_)) {
      part->SetTableInfo(part->GetRole() == kPVRoleNestedTable ? static_cast<PVTableInfo*>(new PVEntryTblInfo)
                                                               : new PVTableGridInfo);
    } else {
      ownTable_ = std::make_unique<PVTableGridInfo>();
    }
  }
  PVTableGridInfo& info = *TableInfo();
  info.Clear();
  // The columns come before the cells: widths set by column specifications must already stand when
  // LayoutCells looks for columns without one.
  PrepareColumns();
  // Lives to the end of the method, so FinishLayout too reads from what the pass has kept.
  const LayoutPass pass(*this);
  const PVInt32 rows = CountRows();
  LayoutCells();
  info.head[1] = rows;
  // Set before FinishLayout, since the HTML grid derives the cell borders from this value.
  info.tail[2] = GetBorder();
  PVInt32 width = -1;
  PVInt32 kind = 4;
  if (!GetWidth(table_, &width, &kind)) {
    width = -1;
    kind = 4;
  }
  info.tail[0] = width;
  info.tail[1] = kind;
  const PVInt32 frame = GetFrame();
  // 0 means that no frame was given and becomes 10, the code of box.
  info.tail[3] = frame == 0 ? 10 : frame;
  const PVInt32 rules = GetRules();
  // In the same way missing rules become 1, the code of none.
  info.tail[4] = rules == 0 ? 1 : rules;
  info.tail[5] = GetCellSpacing();
  info.tail[6] = GetCellPadding();
  FinishLayout();
}

void PVTableGrid::LayoutCells() {
  PVTableGridInfo& info = *TableInfo();
  // Both ranges exclude their end: a cell at column 1 that spans two columns covers 1 up to, but
  // not including, 3.
  struct Spanning {
    PVInt32 column, columnEnd, row, rowEnd;
  };
  std::vector<Spanning> spanning;
  // Rows also makes sure that rows_ is filled, which the loop below indexes directly.
  const PVInt32 rowCount = PVInt32(Rows().size());
  PVInt32 columns = 0;
  std::vector<PVNode*> cells;  // of the row at hand
  // A bare cell's column and spans come from its type's defaults and the
  // group's column specifications: they are read once per type.
  struct Placement {
    PVInt16 type;
    PVInt32 column, columnSpan, rowSpan;
  };
  std::vector<Placement> barePlacements;
  const auto placementOf = [&](const PVNode* cell) -> Placement {
    const PVInt16 type = bareTypeOf(cell);
    const auto read = [&] {
      return Placement{type, GetCellColumnAttr(cell), GetCellColSpanAttr(cell), GetCellRowSpanAttr(cell)};
    };
    // A cell that specifies some attribute has a negative type here and is read on its own, as its
    // values need not be those of its type.
    if (type < 0) return read();
    for (const Placement& kept : barePlacements)
      if (kept.type == type) return kept;
    return barePlacements.emplace_back(read());
  };
  for (PVInt32 r = 0; r < rowCount; ++r) {
    PVNode* row = rows_[std::size_t(r)];
    rowIndex_ = r;
    CollectCells(row, cells);
    // Each plain cell gets its record as a property below.
    for (const PVNode* cell : cells) cell->PrefetchPropertySlot();
    // The first column behind the previous cell of this row.
    PVInt32 search = 0;
    for (PVNode* cell : cells) {
      const Placement placement = placementOf(cell);
      PVInt32 c = placement.column;
      // No column was named, so the cell goes to the first free one. A named column is taken as it
      // is, without a look at the spans.
      if (c == -1) {
        c = search;
        // Repeated until nothing moves it, since leaving one span may land in another listed
        // earlier. If a cell of the row above covers column 0 for two rows, the first cell here
        // starts at 0 and is moved to 1.
        for (bool moved = true; moved;) {
          moved = false;
          for (const Spanning& s : spanning) {
            if (r >= s.row && r < s.rowEnd && c >= s.column && c < s.columnEnd) {
              c = s.columnEnd;
              moved = true;
            }
          }
        }
      }
      const PVInt32 columnSpan = std::clamp(placement.columnSpan, 1, kMaxColumnSpan);
      PVInt32 rowSpan = std::max(placement.rowSpan, 1);
      // With 5 rows, a span of 4 that starts at r = 3 is cut to 2. The cut span is also written to
      // the cell's attribute, so a layout can change the document.
      if (rowSpan > rowCount - r) {
        rowSpan = rowCount - r;
        WriteCellRowSpan(cell, rowSpan);
      }
      PVTableCellInfo& record = EnsureCellInfo(cell);
      // Filled in before the alignment is read: the CALS look-up takes the cell's columns from
      // this record to find its colspec and spanspec.
      record.first = {c, columnSpan, r, rowSpan};
      record.middle = {-1, -1, -1, -1};
      record.last = {1, 2, 0, -1};
      const PVInt32 align = GetAlign(cell);
      const PVInt32 valign = GetVAlign(cell);
      PVInt32 character = 0;
      PVInt32 offset = -1;
      GetCharAlign(cell, align, &character, &offset);
      record.last = {align, valign, character, offset};
      // A cell of one slot need not be remembered, because search already moves the next cell past
      // it.
      if (columnSpan > 1 || rowSpan > 1) spanning.push_back({c, c + columnSpan, r, r + rowSpan});
      while (info.EntryCount() < std::size_t(c + columnSpan)) info.NewEntry();
      PVInt32 width = 0;
      PVInt32 kind = 4;
      // Kind 4 marks a column still without a width, so the first cell to give one wins. Just the
      // first column of a span is tested.
      if (GetWidth(cell, &width, &kind) && info.EntryAt(std::size_t(c)).words[1] == 4) {
        for (PVInt32 k = c; k < c + columnSpan; ++k) {
          // The width is shared evenly in whole numbers: 100 over three columns gives 33 to each.
          info.EntryAt(std::size_t(k)).words[0] = width / columnSpan;
          info.EntryAt(std::size_t(k)).words[1] = kind;
        }
      }
      search = c + columnSpan;
      // Counts as far as the cells reach; a column specification beyond the last cell has an entry
      // but does not raise the count.
      columns = std::max(columns, search);
    }
  }
  info.head[0] = columns;
  // Leaves the walk before the first row; FirstRow must be called before the grid is walked again.
  rowIndex_ = -1;
}

// ---- HTML ----

PVHtmlTableGrid::PVHtmlTableGrid(PVDocument* document, PVNode* node) : PVTableGrid(document, node) {}

// A missing or unreadable span is 1, and so are zero and negative ones. A span of 50000 comes out
// as 20001 and is cut to 20000 by LayoutCells.
PVInt32 PVHtmlTableGrid::GetCellColSpanAttr(const PVNode* cell) const {
  long n = 1;
  if (!ReadNumber(GetAttrOrDefault(cell, u"COLSPAN"), &n)) return 1;
  return PVInt32(std::clamp(n, 1L, long(kMaxColumnSpan) + 1));
}

PVInt32 PVHtmlTableGrid::GetCellRowSpanAttr(const PVNode* cell) const {
  const PVWChar* text = GetAttrOrDefault(cell, u"ROWSPAN");
  long n = 1;
  if (!ReadNumber(text, &n)) return 1;
  if (n > 0) return PVInt32(std::min(n, long(kSpanToLastRow)));
  // ROWSPAN="0" reaches the last row; a negative span counts as one.
  return std::u16string_view(text).find(u'-') != std::u16string_view::npos ? 1 : kSpanToLastRow;
}

void PVHtmlTableGrid::WriteCellColSpan(PVNode* cell, PVInt32 span) {
  // A span of 1 is passed as null instead of a written 1. The temporary number text lives until
  // the call has returned, so its pointer stays good throughout.
  WriteAttr(cell, u"COLSPAN", span == 1 ? nullptr : pvTableNumberText(span).c_str());
}

void PVHtmlTableGrid::WriteCellRowSpan(PVNode* cell, PVInt32 span) {
  WriteAttr(cell, u"ROWSPAN", span == 1 ? nullptr : pvTableNumberText(span).c_str());
}

// -1 says that no number was given, while a negative number becomes 0.
PVInt32 PVHtmlTableGrid::GetBorder() const {
  long n = 0;
  if (!ReadNumber(GetAttrOrDefault(table_, u"BORDER"), &n)) return -1;
  return PVInt32(std::max(n, 0L));
}

// The texts are compared without regard to case. 0 means missing or unknown, and ComputeLayout
// puts the box code in its place.
PVInt32 PVHtmlTableGrid::GetFrame() const {
  static constexpr std::pair<std::u16string_view, PVInt32> kFrames[] = {
      {u"void", 1}, {u"above", 2}, {u"below", 3}, {u"hsides", 4}, {u"vsides", 5},
      {u"lhs", 6},  {u"rhs", 7},   {u"box", 10},  {u"border", 11}};
  const PVWChar* text = GetAttrOrDefault(table_, u"frame");
  for (const auto& [name, code] : kFrames) {
    if (Same(text, name)) return code;
  }
  return 0;
}

PVInt32 PVHtmlTableGrid::GetRules() const {
  static constexpr std::u16string_view kRules[] = {u"none", u"groups", u"rows", u"cols", u"all"};
  const PVWChar* text = GetAttrOrDefault(table_, u"rules");
  for (PVInt32 i = 0; i < 5; ++i) {
    // The code is the place in the list plus one, so the order of kRules is part of the result:
    // none is 1 and all is 5.
    if (Same(text, kRules[i])) return i + 1;
  }
  return 0;
}

// -1 stands for a value that is missing or not a number, so that a given 0 can be told from it.
PVInt32 PVHtmlTableGrid::GetCellSpacing() const {
  long n = 0;
  return ReadNumber(GetAttrOrDefault(table_, u"CELLSPACING"), &n) ? PVInt32(n) : -1;
}

PVInt32 PVHtmlTableGrid::GetCellPadding() const {
  long n = 0;
  return ReadNumber(GetAttrOrDefault(table_, u"CELLPADDING"), &n) ? PVInt32(n) : -1;
}

// Any border of the table gives each cell a line on all four sides, and none gives them no line.
// Replaces the -1 that LayoutCells put there.
void PVHtmlTableGrid::FinishLayout() {
  const PVInt32 flag = TableInfo()->tail[2] > 0 ? 1 : 0;
  for (PVNode* row = FirstRow(); row; row = NextRow()) {
    for (PVNode* cell = FirstCell(); cell; cell = NextCell()) EnsureCellInfo(cell).middle = {flag, flag, flag, flag};
  }
}

// ---- CALS ----

PVCalsTableGrid::PVCalsTableGrid(PVDocument* document, PVNode* node) : PVTableGrid(document, node) {}

// Only a tgroup has an outer table here; for a nested table the answer is null, and what is read
// from it then counts as not given.
PVNode* PVCalsTableGrid::OuterTable() const {
  if (RoleOf(table_) != kPVRoleTable) return nullptr;
  for (PVNode* n = table_->GetParent(); n; n = n->GetParent()) {
    if (RoleOf(n) == 0) return n;
  }
  return nullptr;
}

// The document type may list several outer types, so the table position is filled with the one
// that really encloses this group.
void PVCalsTableGrid::GetTableElementIds(PVTableElementIds& out) const {
  PVTableGrid::GetTableElementIds(out);
  if (const PVNode* outer = OuterTable()) out.ids[TEI::kTable] = PVUInt16(outer->GetElementId());
}

PVInt16 PVCalsTableGrid::GetTableElementId() const {
  const PVNode* outer = OuterTable();
  return outer ? outer->GetElementId() : -1;
}

PVInt16 PVCalsTableGrid::GetGroupElementId() const {
  PVDocType* docType = DocType();
  return docType ? docType->GetTableElementIds()[TEI::kTgroup] : -1;
}

PVInt16 PVCalsTableGrid::GetEntryTblElementId() const {
  PVDocType* docType = DocType();
  return docType ? docType->GetTableElementIds()[TEI::kEntrytbl] : -1;
}

// Visits the table's direct children of one role in document order until visit returns true, and
// gives back that child. The first row ends the search, since column parts are looked for only
// ahead of the rows.
template <class Visit>
PVNode* PVCalsTableGrid::FindPartOfRole(PVInt32 role, Visit visit) const {
  for (PVNode* child = table_ ? table_->GetFirstChild() : nullptr; child; child = child->GetNext()) {
    const PVInt32 own = RoleOf(child);
    if (own == kPVRoleRow) break;
    if (own == role && visit(child)) return child;
  }
  return nullptr;
}

std::vector<PVNode*> PVCalsTableGrid::PartsOfRole(PVInt32 role) const {
  std::vector<PVNode*> found;
  // Returning false from the visitor keeps the search going, so that it collects every part it
  // meets.
  FindPartOfRole(role, [&](PVNode* part) {
    found.push_back(part);
    return false;
  });
  return found;
}

// The place of the colspec with this name, counted from 0, or -1. Colspecs without a name still
// count: with a, an unnamed one and c, the name c gives 2.
PVInt32 PVCalsTableGrid::ColspecIndex(const PVWChar* name) const {
  if (!name) return -1;
  PVInt32 index = 0;
  const PVNode* named = FindPartOfRole(kPVRoleColumn, [&](const PVNode* colspec) {
    if (Same(GetAttrOrDefault(colspec, u"colname"), name)) return true;
    ++index;
    return false;
  });
  return named ? index : -1;
}

const PVNode* PVCalsTableGrid::SpanspecNamed(const PVWChar* name) const {
  if (!name) return nullptr;
  return FindPartOfRole(kPVRoleColumnGroup,
                        [&](const PVNode* spanspec) { return Same(GetAttrOrDefault(spanspec, u"spanname"), name); });
}

void PVCalsTableGrid::SpanNames(const PVNode* cell, const PVWChar** start, const PVWChar** end) const {
  const PVNode* holder = SpanspecNamed(GetAttrOrDefault(cell, u"spanname"));
  // A spanname that leads to a spanspec outranks the names on the cell itself; one that leads
  // nowhere is ignored.
  if (!holder) holder = cell;
  *start = GetAttrOrDefault(holder, u"namest");
  *end = GetAttrOrDefault(holder, u"nameend");
}

// Looks at the spanspec, then namest, then colname, and the first one present decides. An unknown
// name gives -1, and LayoutCells then places the cell in the next free column.
PVInt32 PVCalsTableGrid::GetCellColumnAttr(const PVNode* cell) const {
  if (const PVNode* spanspec = SpanspecNamed(GetAttrOrDefault(cell, u"spanname"))) {
    return ColspecIndex(GetAttrOrDefault(spanspec, u"namest"));
  }
  if (const PVWChar* start = GetAttrOrDefault(cell, u"namest")) return ColspecIndex(start);
  return ColspecIndex(GetAttrOrDefault(cell, u"colname"));
}

PVInt32 PVCalsTableGrid::GetCellColSpanAttr(const PVNode* cell) const {
  const PVWChar* start = nullptr;
  const PVWChar* end = nullptr;
  SpanNames(cell, &start, &end);
  const PVInt32 first = ColspecIndex(start);
  const PVInt32 last = ColspecIndex(end);
  // Start at index 1 and end at index 3 make a span of 3. Unknown names and an end before the
  // start count as one column.
  return first >= 0 && last >= first ? last - first + 1 : 1;
}

// The attribute counts the rows beyond the first: morerows 2 is a span of 3. Missing, unreadable
// and negative values give 1.
PVInt32 PVCalsTableGrid::GetCellRowSpanAttr(const PVNode* cell) const {
  long n = 0;
  if (!ReadNumber(GetAttrOrDefault(cell, u"morerows"), &n) || n < 0) return 1;
  return PVInt32(std::min(n + 1, long(kSpanToLastRow)));
}

void PVCalsTableGrid::WriteCellRowSpan(PVNode* cell, PVInt32 span) {
  // The reverse of GetCellRowSpanAttr: a span of 3 is written as 2, and a single row as null.
  WriteAttr(cell, u"morerows", span <= 1 ? nullptr : pvTableNumberText(span - 1).c_str());
}

// Start and end names both depend on the column, so the span writer redoes them together. It reads
// the column from the record, which the caller must have set already.
void PVCalsTableGrid::WriteCellColumn(PVNode* cell, PVInt32 column) {
  const PVTableCellInfo* info = CellInfo(cell);
  WriteCellColSpan(cell, info ? info->first[1] : 1);
  (void)column;
}

void PVCalsTableGrid::WriteCellColSpan(PVNode* cell, PVInt32 span) {
  const PVTableCellInfo* info = CellInfo(cell);
  const PVInt32 column = info ? info->first[0] : -1;
  const PVWChar* first = ColumnName(column);
  if (!first) return;
  // Copied, so that the name does not depend on what the second ColumnName call and the attribute
  // writes do to its storage.
  const std::u16string start = first;
  // A single column is named by colname alone. The other three go, as GetCellColumnAttr would look
  // at spanname and namest first.
  if (span <= 1) {
    WriteAttr(cell, u"spanname", nullptr);
    WriteAttr(cell, u"namest", nullptr);
    WriteAttr(cell, u"nameend", nullptr);
    WriteAttr(cell, u"colname", start.c_str());
    return;
  }
  // The end is inclusive: column 1 with a span of 3 ends at the name of column 3.
  const PVWChar* last = ColumnName(column + span - 1);
  if (!last) return;
  const std::u16string end = last;
  WriteAttr(cell, u"colname", nullptr);
  if (HasAttr(cell, u"namest") && HasAttr(cell, u"nameend")) {
    WriteAttr(cell, u"spanname", nullptr);
    WriteAttr(cell, u"namest", start.c_str());
    WriteAttr(cell, u"nameend", end.c_str());
  } else if (HasAttr(cell, u"spanname")) {
    const std::u16string name = SpanSpecName(column, column + span - 1);
    if (!name.empty()) WriteAttr(cell, u"spanname", name.c_str());
  }
}

// Asks the cell, its row, its column, the group and the outer table, in that order. The answer
// depends on the cell's columns and, for parts without attributes, on their types, and that is the
// key under which a pass keeps it.
const PVWChar* PVCalsTableGrid::GetInheritedAttr(const PVNode* part, const PVWChar* name) const {
  const PVInt32 role = RoleOf(part);
  if (role != kPVRoleCell && role != kPVRoleNestedTable) return nullptr;
  const PVNode* row = RowOf(part);
  const PVTableCellInfo* info = CellInfo(part);
  const PVInt32 first = info ? info->first[0] : 0;
  const PVInt32 last = info ? info->first[0] + info->first[1] - 1 : 0;
  // Columns past the colspecs, in a group without spanspecs, all inherit
  // what the group and table give: their values are kept as one.
  const bool columnsMatter = first < passColumnSpecs_ || passSpanSpecs_;
  const PVInt32 keptFirst = columnsMatter ? first : -1;
  const PVInt32 keptLast = columnsMatter ? last : -1;
  const auto columnLevel = [&] { return ReadColumnLevelAttr(first, last, name); };
  const auto inherited = [&]() -> const PVWChar* {
    if (const PVWChar* own = GetAttrOrDefault(part, name)) return own;
    if (const PVWChar* value = GetAttrOrDefault(row, name)) return value;
    // The part below the row level is the same for all cells of these columns, so it is kept under
    // kAnyPart and shared even by cells with attributes of their own.
    return KeptValue({keptFirst, keptLast, kAnyPart, kAnyPart, name, nullptr}, columnLevel);
  };
  const PVInt16 cellType = bareTypeOf(part);
  const PVInt16 rowType = bareTypeOf(row);
  // Attributes on the cell or its row make the answer theirs alone, so it must not be kept for the
  // type.
  if (cellType == kSpecifiesSome || rowType == kSpecifiesSome) return inherited();
  return KeptValue({keptFirst, keptLast, cellType, rowType, name, nullptr}, inherited);
}

// Called at both ends of a pass, and each time it drops what was kept before. At the start it also
// counts the colspecs and notes whether there is a spanspec, from which GetInheritedAttr tells
// whether columns matter.
void PVCalsTableGrid::KeepInheritedValues(bool keep) const {
  keepInheritedValues_ = keep;
  inheritedValues_ = std::vector<InheritedValue>();
  passColumnSpecs_ = 0;
  passSpanSpecs_ = false;
  if (!keep) return;
  FindPartOfRole(kPVRoleColumn, [&](const PVNode*) {
    ++passColumnSpecs_;
    return false;
  });
  passSpanSpecs_ = FindPartOfRole(kPVRoleColumnGroup, [](const PVNode*) { return true; }) != nullptr;
}

template <class Read>
const PVWChar* PVCalsTableGrid::KeptValue(const InheritedValue& key, Read read) const {
  // Outside a pass the attributes may change between two questions, so they are read each time.
  if (!keepInheritedValues_) return read();
  for (const InheritedValue& kept : inheritedValues_)
    if (kept.first == key.first && kept.last == key.last && kept.cellType == key.cellType &&
        kept.rowType == key.rowType && kept.name == key.name)
      return kept.value;
  InheritedValue fresh = key;
  // The read may itself call KeptValue and grow the list, so it runs after the search and before
  // the entry is added. A null answer is kept too, which saves looking again for a missing
  // attribute.
  fresh.value = read();
  inheritedValues_.push_back(fresh);
  return fresh.value;
}

// The colspec comes first, then a spanspec with the same two ends, then the group and last the
// outer table.
const PVWChar* PVCalsTableGrid::ReadColumnLevelAttr(PVInt32 first, PVInt32 last, const PVWChar* name) const {
  if (first >= 0) {
    PVInt32 index = 0;
    // The visitor counts as it goes and stops at the place asked for. Past the last colspec the
    // result is null, and GetAttrOrDefault answers null to that.
    const PVNode* colspec = FindPartOfRole(kPVRoleColumn, [&](const PVNode*) { return index++ == first; });
    if (const PVWChar* column = GetAttrOrDefault(colspec, name)) return column;
  }
  const PVWChar* spanned = nullptr;
  FindPartOfRole(kPVRoleColumnGroup, [&](const PVNode* spanspec) {
    if (ColspecIndex(GetAttrOrDefault(spanspec, u"namest")) != first ||
        ColspecIndex(GetAttrOrDefault(spanspec, u"nameend")) != last)
      return false;
    // A matching spanspec that lacks the attribute does not end the search; another with the same
    // ends may have it.
    spanned = GetAttrOrDefault(spanspec, name);
    return spanned != nullptr;
  });
  if (spanned) return spanned;
  if (const PVWChar* group = GetAttrOrDefault(table_, name)) return group;
  // A nested table takes nothing from the table around it.
  if (RoleOf(table_) == kPVRoleNestedTable) return nullptr;
  return GetAttrOrDefault(OuterTable(), name);
}

bool PVCalsTableGrid::GetWidth(const PVNode* part, PVInt32* value, PVInt32* kind) {
  *value = -1;
  *kind = 4;
  // Only a colspec gives the columns a width; a cell's own width comes from
  // its column, so the layout takes no width from CALS cells.
  if (RoleOf(part) != kPVRoleColumn) return false;
  const PVNode* colspec = part;
  const PVWChar* text = GetAttrOrDefault(colspec, u"colwidth");
  if (!text) return false;
  std::u16string_view view(text);
  std::size_t i = 0;
  while (i < view.size() && view[i] == u' ') ++i;
  const std::size_t digits = i;
  while (i < view.size() && ((view[i] >= u'0' && view[i] <= u'9') || view[i] == u'.')) ++i;
  // Only digits and points were passed over, so narrowing them to char loses nothing.
  const std::string number(view.begin() + long(digits), view.begin() + long(i));
  const double n = number.empty() ? 0 : std::atof(number.c_str());
  std::u16string_view unit = view.substr(i);
  while (!unit.empty() && unit.front() == u' ') unit.remove_prefix(1);
  // Shares are kept in hundredths: "2*" gives 200 and "1.5*" gives 150. A lone star has no number
  // and counts as one share, 100. Text behind the star is ignored.
  if (!unit.empty() && unit.front() == u'*') {
    *value = n == 0 ? 100 : PVInt32(n * 100);
    *kind = 3;
    return true;
  }
  PVInt32 pixels = 0;
  // A number without a unit is taken as points; adding 0.5 rounds the pixels to the nearest whole
  // one.
  if (unit.empty()) {
    pixels = PVInt32(pvPointsToPixels(nullptr, n, false) + 0.5);
  } else {
    const PVUnit code = pvUnitFromName(unit);
    pixels = code == kUnitUnknown || code == kUnitPixel ? PVInt32(pvPointsToPixels(nullptr, n, false) + 0.5)
                                                        : pvToDevicePixels(nullptr, n, code, false);
  }
  *value = pixels;
  *kind = 1;
  return true;
}

PVInt32 PVCalsTableGrid::GetFrame() const {
  enum : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  const PVWChar* text = GetAttrOrDefault(OuterTable(), u"frame");
  // All four sides are the default, so a missing or unknown text draws the full frame.
  unsigned sides = kLeft | kRight | kTop | kBottom;
  if (Same(text, u"sides")) sides = kLeft | kRight;
  else if (Same(text, u"top")) sides = kTop;
  else if (Same(text, u"bottom")) sides = kBottom;
  else if (Same(text, u"topbot")) sides = kTop | kBottom;
  else if (Same(text, u"none")) sides = 0;
  // The groups of one outer table share its frame: the lower edge goes to the last group and the
  // upper edge to the first.
  if (FollowedByGroup()) sides &= ~unsigned(kBottom);
  if (PrecededByGroup()) sides &= ~unsigned(kTop);
  const bool bothSides = (sides & (kLeft | kRight)) == (kLeft | kRight);
  const bool top = sides & kTop;
  const bool bottom = sides & kBottom;
  // The codes match the HTML ones, with 8 and 9 added for a frame open at the bottom or the top.
  // With a full frame, the first of two groups gets 8 and the second 9.
  if (bothSides) return top && bottom ? 10 : top ? 8 : bottom ? 9 : 5;
  return top && bottom ? 4 : top ? 2 : bottom ? 3 : 1;
}

bool PVCalsTableGrid::FollowedByGroup() const {
  for (PVNode* n = table_ ? table_->GetNext() : nullptr; n; n = n->GetNext()) {
    if (RoleOf(n) == kPVRoleTable) return true;
  }
  return false;
}

bool PVCalsTableGrid::PrecededByGroup() const {
  for (PVNode* n = table_ ? table_->GetPrev() : nullptr; n; n = n->GetPrev()) {
    if (RoleOf(n) == kPVRoleTable) return true;
  }
  return false;
}

void PVCalsTableGrid::PrepareColumns() {
  PVTableGridInfo& info = *TableInfo();
  // One entry per colspec, in order, so an entry's place is also the index that ColspecIndex
  // gives.
  for (PVNode* colspec : PartsOfRole(kPVRoleColumn)) {
    PVInt32 width = 100;
    PVInt32 kind = 3;
    // A colspec without a width gets one share, just as "1*" would give it.
    if (!GetWidth(colspec, &width, &kind)) {
      width = 100;
      kind = 3;
    }
    const PVInt32 align = AlignCode(GetAttrOrDefault(colspec, u"align"));
    const PVInt32 valign = VAlignCode(GetAttrOrDefault(colspec, u"valign"));
    PVInt32 character = 0;
    PVInt32 offset = -1;
    // Only alignment on a character uses these two. The character falls back to a point, and an
    // offset outside 1 to 99 to 50.
    if (align == 5) {
      const PVWChar* c = GetAttrOrDefault(colspec, u"char");
      character = c && *c ? *c : u'.';
      long n = 0;
      offset = ReadNumber(GetAttrOrDefault(colspec, u"charoff"), &n) && n >= 1 && n <= 99 ? PVInt32(n) : 50;
    }
    // Here missing alignments become 1 and 2, since the entry holds final values. Cells keep their
    // 0.
    info.AddEntry({width, kind, align == 0 ? 1 : align, valign == 0 ? 2 : valign, character, offset});
  }
}

bool PVCalsTableGrid::GetCharAlign(const PVNode* part, PVInt32 align, PVInt32* character, PVInt32* offset) const {
  *character = 0;
  *offset = -1;
  // Character and offset stay 0 and -1 unless the cell aligns on a character. Otherwise both are
  // inherited, each on its own, so they may come from different levels.
  if (align != 5) return false;
  long n = 0;
  *offset = ReadNumber(GetInheritedAttr(part, u"charoff"), &n) && n >= 1 && n <= 99 ? PVInt32(n) : 50;
  const PVWChar* c = GetInheritedAttr(part, u"char");
  *character = c && *c ? *c : u'.';
  return true;
}

void PVCalsTableGrid::FinishLayout() {
  // Both counts come from the table record, so LayoutCells must have run.
  const PVInt32 columns = GetColumnCount();
  const PVInt32 rows = GetRowCount();
  const bool lastGroup = !FollowedByGroup();
  // A separator is drawn unless the text is a number equal to 0; missing and unreadable texts give
  // 1.
  auto rule = [](const PVWChar* text) {
    long n = 0;
    return !text || !ReadNumber(text, &n) ? 1 : (n != 0 ? 1 : 0);
  };
  for (PVNode* row = FirstRow(); row; row = NextRow()) {
    for (PVNode* cell = FirstCell(); cell; cell = NextCell()) {
      PVTableCellInfo& info = EnsureCellInfo(cell);
      // With 4 columns, a cell at column 2 that spans two reaches 4 and so touches the edge. Its
      // column separator is then left at -1.
      const bool lastColumn = info.first[0] + info.first[1] >= columns;
      const bool lastRow = info.first[2] + info.first[3] >= rows;
      info.middle[0] = -1;
      info.middle[2] = -1;
      info.middle[1] = lastColumn ? -1 : rule(GetInheritedAttr(cell, u"colsep"));
      // The last row of a group that another one follows keeps its separator, because the table
      // goes on below it.
      info.middle[3] = lastRow && lastGroup ? -1 : rule(GetInheritedAttr(cell, u"rowsep"));
    }
  }
}
