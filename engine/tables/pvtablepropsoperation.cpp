/*
 * Turns the difference between two property records into changed copies of table parts, and
 * exchanges them with the originals on do, undo and redo. ExecuteCommand locates the table at the
 * selection, then BuildPairs runs passes from the table down to the cell, which gather the edits
 * of one part in one draft. Moving a row to another section is no part of the drafts: the row pass
 * only notes target and row index, the move follows the exchange, and undo takes it back before
 * exchanging again.
 */
#include "engine/tables/pvtablepropsoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablechangescope.h"
#include "engine/tables/pvtablecursor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"

#include <algorithm>

using Props = PVTableProperties;

namespace {

constexpr PVUInt8 kNameTokenGroup = 10, kNotationGroup = 15;

// One text differs from the other: exactly one is empty, or both are
// there and unequal without regard to case.
bool textsDiffer(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return a.empty() != b.empty();
  return !pvEqualNoCase(a, b);
}

bool differ(const Props& old, const Props& now, Props::Field field) {
  return textsDiffer(old[field], now[field]);
}

// A width and its unit as one value; the width alone without a unit.
std::u16string widthText(const Props& record, Props::Field width, Props::Field unit) {
  // A unit without a width is dropped: "50" and "%" give "50%", but an empty width with "%" gives
  // an empty text, which Set treats as removing the attribute.
  if (record[width].empty()) return {};
  return record[width] + record[unit];
}

std::u16string_view orEmpty(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

// A part of the table with the copy that gathers its edits. The operation owns the copy until
// BuildPairs records or deletes it.
struct PVTablePropsOperation::Draft {
  PVNode* part;
  PVElement* copy;
  bool changed;
};

PVTablePropsOperation::PVTablePropsOperation(PVDocEditor* editor)
    : PVPreparedOperation(kCommandId, editor), editor_(editor) {}

PVTablePropsOperation::~PVTablePropsOperation() {
  // BuildPairs empties the list when it finishes, so copies remain here only when building was cut
  // short by an exception.
  for (Draft& draft : drafts_) draft.copy->DeleteSubtree();
}

bool PVTablePropsOperation::IsCals() const { return cursor_->GetGrid()->GetModel() == kPVModelCals; }

// Reads the part in the tree and not its draft. During building, a test made with it therefore
// still sees the value from before the operation, even after an earlier pass has set the same
// attribute.
const PVWChar* PVTablePropsOperation::Current(const PVNode* part, const PVWChar* name) const {
  return part ? cursor_->GetGrid()->GetSpecifiedAttr(part, name) : nullptr;
}

void PVTablePropsOperation::ExecuteCommand(PVCommand& command) {
  const auto* pane = static_cast<const PVTablePropsRecords*>(command.GetPointer());
  const Props* old = pane ? pane->ShownRecord() : nullptr;
  const Props* now = pane ? pane->AppliedRecord() : nullptr;
  const PVCaretPos* selection = editor_->GetSelection();
  if (!old || !now || !selection || !GetDocument()) pvThrowFailure(&gDefaultFailure);
  // The place is kept because do, undo and redo find the table and restore the selection from it,
  // not from whatever is selected by then.
  GetPlace().Set(selection->GetStart(), selection->GetEnd(), selection->GetContainerNode());
  if (!AttachToSelection()) pvThrowFailure(&gDefaultFailure);
  part_ = cursor_->GetGrid()->GetTable();
  outer_ = pvFindTableOfSelection(*editor_);
  if (!outer_) pvThrowFailure(&gDefaultFailure);
  // Stays set only when the selection's table is a different node from the grid's own table part.
  // BuildPairs writes "frame" to this node alone.
  if (outer_ == part_) outer_ = nullptr;
  // The model test must come before the cast, which is valid only for a CALS grid. colspec_ can
  // still be null afterwards, and the passes check for that.
  if (cell_ && IsCals())
    colspec_ = static_cast<PVCalsTableGrid*>(cursor_->GetGrid())->ColumnSpecAt(cursor_->CellColumn(cell_), false);
  BuildPairs(*old, *now);
}

// Sets up cell_ and cursor_ from the selection and returns false when there is no selection or no
// grid. Outside a cell the cursor starts from the selection's container.
bool PVTablePropsOperation::AttachToSelection() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) return false;
  cell_ = pvEnclosingCellElement(*editor_, selection->GetContainerNode());
  cursor_ = std::make_unique<PVTableCursor>(*editor_, cell_ ? cell_ : selection->GetContainerNode());
  if (!cursor_->GetGrid()) return false;
  cursor_->RecomputeLayout();
  // An enclosing cell that is not one of this table's cells is dropped. BuildPairs then skips the
  // column, row and cell passes and changes table values only.
  if (cell_ && !cursor_->IsCellOfTable(cell_)) cell_ = nullptr;
  return true;
}

// Finds or makes the single draft of a part; a negative type keeps its element type. Use the
// returned reference before the next call, which may grow the list or replace the copy.
PVTablePropsOperation::Draft& PVTablePropsOperation::CopyOf(PVNode* part, PVInt16 type) {
  auto found = std::find_if(drafts_.begin(), drafts_.end(), [part](const Draft& d) { return d.part == part; });
  if (found == drafts_.end()) {
    drafts_.push_back({part, cursor_->CloneTablePart(part, -1), false});
    found = drafts_.end() - 1;
  }
  if (type >= 0 && found->copy->GetElementId() != type) {
    // Retyping starts from the draft and not from the part in the tree, so that the edits of
    // earlier passes are the starting point of the new copy.
    PVElement* retyped = cursor_->CloneTablePart(found->copy, type);
    found->copy->DeleteSubtree();
    found->copy = retyped;
    found->changed = true;
  }
  return *found;
}

// Writes one attribute to the part's draft, where an empty value removes it. A null part, or an
// attribute not found for the draft's element type, is passed over, so callers need not test for
// either.
void PVTablePropsOperation::Set(PVNode* part, const PVWChar* name, const std::u16string& value) {
  if (!part) return;
  PVTableGrid& grid = *cursor_->GetGrid();
  PVDocType* docType = GetDocument()->GetDocType();
  Draft& draft = CopyOf(part);
  const PVInt16 id = docType ? docType->AttributeIdByName(name, draft.copy->GetElementId(), false) : -1;
  if (id < 0) return;
  std::u16string text = value;
  const PVUInt8 type = docType->GetAttributeType(id);
  // Enumerated values take the spelling the document type declares: "LEFT" becomes "left" where
  // "left" is declared. A value with no match stays as entered.
  if (!text.empty() && (type == kNameTokenGroup || type == kNotationGroup)) {
    for (PVInt32 i = 0, n = docType->GetValueCount(id); i < n; ++i)
      if (const PVWChar* declared = docType->GetValue(id, i); declared && pvEqualNoCase(declared, text)) text = declared;
  }
  // Compares exactly, after the spelling was settled, so that a draft whose values all stay the
  // same is not marked as changed and is dropped later.
  if (orEmpty(grid.GetSpecifiedAttr(draft.copy, name)) == text) return;
  if (grid.WriteAttr(draft.copy, name, text.empty() ? nullptr : text.c_str())) draft.changed = true;
}

// Any other text, the empty one included, gives -1, which callers take as leaving the element type
// alone.
PVInt16 PVTablePropsOperation::CellTypeNamed(const std::u16string& type) const {
  PVTableElementIds ids;
  cursor_->GetTableElementIds(ids);
  if (pvEqualNoCase(type, u"TD")) return ids[PVTableElementIds::kCell];
  if (pvEqualNoCase(type, u"TH")) return ids[PVTableElementIds::kTh];
  return -1;
}

void PVTablePropsOperation::BuildPairs(const Props& old, const Props& now) {
  // The passes run from wide to narrow and share drafts, so the last write wins. If both the
  // column and the cell alignment were edited, to "center" and "right", the current cell's draft
  // first gets "center" and ends with "right".
  ApplyToTablePart(old, now);
  if (outer_ && textsDiffer(orEmpty(Current(outer_, u"frame")), now[Props::kTableFrame]))
    Set(outer_, u"frame", now[Props::kTableFrame]);
  ApplyToColumnSpec(old, now);
  if (cell_) {
    ApplyToColumn(old, now);
    ApplyToRow(old, now);
    ApplyToCell(old, now);
  }
  for (Draft& draft : drafts_) {
    // Recording hands the copy over, and an unchanged copy is deleted at once. Clearing the list
    // afterwards keeps the destructor from deleting either a second time.
    if (draft.changed) RecordNode(draft.part, draft.copy);
    else draft.copy->DeleteSubtree();
  }
  drafts_.clear();
}

// The table part's own values, and every cell's where the part's value
// would otherwise be hidden by the cell's own.
void PVTablePropsOperation::ApplyToTablePart(const Props& old, const Props& now) {
  struct Inherited {
    const PVWChar* name;
    Props::Field field;
  };
  std::vector<const Inherited*> toCells;
  static constexpr Inherited kInherited[] = {
      {u"colsep", Props::kTableColSep}, {u"rowsep", Props::kTableRowSep}, {u"align", Props::kTableAlign}};
  for (const Inherited& value : kInherited) {
    // Compares with the document and not with the shown record, so a value is written when the
    // table part itself lacks it, even if the pane's field was not edited.
    if (!IsCals() || !textsDiffer(orEmpty(Current(part_, value.name)), now[value.field])) continue;
    Set(part_, value.name, now[value.field]);
    toCells.push_back(&value);
  }
  struct Own {
    const PVWChar* name;
    Props::Field field;
  };
  static constexpr Own kOwn[] = {{u"bgcolor", Props::kTableBgColor},
                                 {u"border", Props::kTableBorder},
                                 {u"cellpadding", Props::kCellPadding},
                                 {u"cellspacing", Props::kCellSpacing}};
  for (const Own& value : kOwn)
    if (differ(old, now, value.field)) Set(part_, value.name, now[value.field]);
  if (differ(old, now, Props::kTableWidth) || differ(old, now, Props::kTableWidthUnit))
    Set(part_, u"width", widthText(now, Props::kTableWidth, Props::kTableWidthUnit));
  if (toCells.empty()) return;
  for (PVNode* row = cursor_->FirstRow(); row; row = cursor_->NextRow())
    for (PVNode* cell = cursor_->FirstCell(row); cell; cell = cursor_->NextCell())
      for (const Inherited* value : toCells) Set(cell, value->name, now[value->field]);
}

void PVTablePropsOperation::ApplyToColumnSpec(const Props& old, const Props& now) {
  // Without a current cell, in a table that is not CALS, or in a column that has no spec there is
  // nothing to write to.
  if (!colspec_) return;
  if (differ(old, now, Props::kColumnAlign)) Set(colspec_, u"align", now[Props::kColumnAlign]);
  if (differ(old, now, Props::kColumnColSep)) Set(colspec_, u"colsep", now[Props::kColumnColSep]);
  if (differ(old, now, Props::kColumnRowSep)) Set(colspec_, u"rowsep", now[Props::kColumnRowSep]);
  if (differ(old, now, Props::kColumnName)) RenameColumn(now[Props::kColumnName]);
  if (differ(old, now, Props::kColumnWidth) || differ(old, now, Props::kColumnWidthUnit)) {
    std::u16string width = now[Props::kColumnWidth] + now[Props::kColumnWidthUnit];
    // Only the part before the first space is kept: "10" and "pt x" give "10pt". Without a space
    // find returns npos and the whole text stays.
    width = width.substr(0, width.find(u' '));
    Set(colspec_, u"colwidth", width);
  }
}

// Every cell and spanspec that names the column by its old name follows it.
void PVTablePropsOperation::RenameColumn(const std::u16string& name) {
  const std::u16string was(orEmpty(Current(colspec_, u"colname")));
  // A column that had no name cannot be referred to. Without this test, every cell lacking one of
  // these attributes would match the empty name and be given the new one.
  if (!was.empty()) {
    auto& grid = static_cast<PVCalsTableGrid&>(*cursor_->GetGrid());
    auto follow = [&](PVNode* part, std::initializer_list<const PVWChar*> names) {
      // The match is exact, unlike the comparison of records. Renaming "c2" to "price" turns a
      // cell with namest "c2" and nameend "c4" into one from "price" to "c4"; an empty new name
      // removes the references.
      for (const PVWChar* attr : names)
        if (orEmpty(Current(part, attr)) == was) Set(part, attr, name);
    };
    for (PVNode* row = cursor_->FirstRow(); row; row = cursor_->NextRow())
      for (PVNode* cell = cursor_->FirstCell(row); cell; cell = cursor_->NextCell())
        follow(cell, {u"colname", u"namest", u"nameend"});
    for (PVNode* spanspec : grid.SpanSpecs()) follow(spanspec, {u"namest", u"nameend"});
  }
  Set(colspec_, u"colname", name);
}

// The cells whose first column is the current cell's.
void PVTablePropsOperation::ApplyToColumn(const Props& old, const Props& now) {
  // A cell spanning several columns belongs only to its first: when the current cell starts in
  // column 2, a cell covering columns 1 to 3 is left out.
  const PVInt32 column = cursor_->CellColumn(cell_);
  const PVInt16 type = differ(old, now, Props::kColumnCellType) ? CellTypeNamed(now[Props::kColumnCellType]) : -1;
  std::vector<PVNode*> cells;
  for (PVNode* row = cursor_->FirstRow(); row; row = cursor_->NextRow())
    for (PVNode* cell = cursor_->FirstCell(row); cell; cell = cursor_->NextCell())
      if (cursor_->CellColumn(cell) == column) cells.push_back(cell);
  for (PVNode* cell : cells) {
    // The type goes first because Set looks up each attribute for the draft's element type.
    if (type >= 0) CopyOf(cell, type);
    if (differ(old, now, Props::kColumnBgColor)) Set(cell, u"bgcolor", now[Props::kColumnBgColor]);
    if (differ(old, now, Props::kColumnAlign)) Set(cell, u"align", now[Props::kColumnAlign]);
    if (!IsCals()) {
      if (differ(old, now, Props::kColumnVAlign)) Set(cell, u"valign", now[Props::kColumnVAlign]);
      if (differ(old, now, Props::kColumnWidth) || differ(old, now, Props::kColumnWidthUnit))
        Set(cell, u"width", widthText(now, Props::kColumnWidth, Props::kColumnWidthUnit));
    } else if (colspec_) {
      // The column spec in the tree still holds its old value here, since its edit is only in a
      // draft. If it has "1" and the record "0", the cells get "0" too, so that their own values
      // do not hide the new one.
      if (textsDiffer(orEmpty(Current(colspec_, u"colsep")), now[Props::kColumnColSep]))
        Set(cell, u"colsep", now[Props::kColumnColSep]);
      if (textsDiffer(orEmpty(Current(colspec_, u"rowsep")), now[Props::kColumnRowSep]))
        Set(cell, u"rowsep", now[Props::kColumnRowSep]);
    }
  }
}

void PVTablePropsOperation::ApplyToRow(const Props& old, const Props& now) {
  PVNode* row = cell_->GetParent();
  const PVInt32 parentRole = pvTableRoleOf(GetDocument(), row->GetParent());
  // A section change is considered only for a row whose parent has one of the section roles;
  // otherwise the field is ignored.
  if (differ(old, now, Props::kRowSection) && parentRole >= kHead && parentRole <= kBody) {
    const std::u16string& section = now[Props::kRowSection];
    target_ = pvEqualNoCase(section, u"thead")   ? kHead
              : pvEqualNoCase(section, u"tbody") ? kBody
              : pvEqualNoCase(section, u"tfoot") ? kFoot
                                                 : kNoMove;
    // An unknown section name or the row's present section leaves no move to make.
    if (target_ == parentRole) target_ = kNoMove;
    // The row is remembered by index because the exchange may put a copy in place of the row node
    // before the move takes place.
    if (target_ != kNoMove) rowIndex_ = cursor_->CellRow(cell_);
  }
  if (differ(old, now, Props::kRowRowSep)) Set(row, u"rowsep", now[Props::kRowRowSep]);
  if (differ(old, now, Props::kRowVAlign)) Set(row, u"valign", now[Props::kRowVAlign]);
  const PVInt16 type = !IsCals() && differ(old, now, Props::kRowCellType) ? CellTypeNamed(now[Props::kRowCellType]) : -1;
  // Taken from the row in the tree, so it still shows the difference although the new value has
  // just been set on the row's draft.
  const bool rowsep = textsDiffer(orEmpty(Current(row, u"rowsep")), now[Props::kRowRowSep]);
  for (PVNode* cell = cursor_->FirstCell(row); cell; cell = cursor_->NextCell()) {
    if (type >= 0) CopyOf(cell, type);
    if (differ(old, now, Props::kRowBgColor)) Set(cell, u"bgcolor", now[Props::kRowBgColor]);
    if (differ(old, now, Props::kRowVAlign)) Set(cell, u"valign", now[Props::kRowVAlign]);
    if (!IsCals() && differ(old, now, Props::kRowAlign)) Set(cell, u"align", now[Props::kRowAlign]);
    if (differ(old, now, Props::kRowHeight)) Set(cell, u"height", now[Props::kRowHeight]);
    if (rowsep) Set(cell, u"rowsep", now[Props::kRowRowSep]);
  }
}

void PVTablePropsOperation::ApplyToCell(const Props& old, const Props& now) {
  if (!IsCals() && differ(old, now, Props::kCellType))
    if (const PVInt16 type = CellTypeNamed(now[Props::kCellType]); type >= 0) CopyOf(cell_, type);
  // An untouched cell field equals the document and writes nothing, so it does not undo a wider
  // pass. With "1" in the cell and its field, and "0" set by the row pass, the draft keeps "0".
  if (textsDiffer(orEmpty(Current(cell_, u"colsep")), now[Props::kCellColSep]))
    Set(cell_, u"colsep", now[Props::kCellColSep]);
  if (textsDiffer(orEmpty(Current(cell_, u"rowsep")), now[Props::kCellRowSep]))
    Set(cell_, u"rowsep", now[Props::kCellRowSep]);
  if (differ(old, now, Props::kCellBgColor)) Set(cell_, u"bgcolor", now[Props::kCellBgColor]);
  if (differ(old, now, Props::kCellVAlign)) Set(cell_, u"valign", now[Props::kCellVAlign]);
  if (differ(old, now, Props::kCellAlign)) Set(cell_, u"align", now[Props::kCellAlign]);
  if (differ(old, now, Props::kCellHeight)) Set(cell_, u"height", now[Props::kCellHeight]);
  if (differ(old, now, Props::kCellWidth) || differ(old, now, Props::kCellWidthUnit))
    Set(cell_, u"width", widthText(now, Props::kCellWidth, Props::kCellWidthUnit));
}

// ---- Do, undo, redo ----

void PVTablePropsOperation::WithTableChange(void (PVTablePropsOperation::*step)()) {
  // The outermost part may be one of the parts exchanged: it is found
  // again from the selection after the change.
  auto outermost = [this] {
    PVNode* table = pvFindEnclosingTable(GetDocument(), GetPlace().GetContainer());
    return PVTableChangeScope::OutermostPart(GetDocument(), table);
  };
  // Closes the change on both the normal and the failing path, so that each BeginNodeChange gets
  // its EndNodeChange. The cursor is attached again first because its nodes may have left the
  // tree.
  auto finish = [&] {
    cursor_->Attach(GetPlace().GetContainer());
    cursor_->RecomputeLayout();
    editor_->EndNodeChange(outermost());
  };
  editor_->BeginNodeChange(outermost());
  try {
    (this->*step)();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void PVTablePropsOperation::AfterExchange(PVNode* inTree, PVNode* kept) {
  // Moves all children from the node kept aside into the one now in the tree. Copies thus need no
  // content of their own, and the same step serves both directions.
  PVSpan content(kept, 0, kept->GetLength());
  content.MoveTo(inTree);
}

void PVTablePropsOperation::Exchange() {
  // Swapping is its own inverse, so do and undo share this call. With nothing prepared, as when
  // only a section move was asked for, it is skipped.
  if (IsPrepared()) SwapRecordedNodes();
  cursor_->Attach(GetPlace().GetContainer());
}

void PVTablePropsOperation::MoveForward() {
  Exchange();
  // The move comes after the exchange so that it works on the nodes now in the tree. A refused
  // move gives kNoMove: the attribute changes stay, and undo leaves the row where it is.
  if (target_ != kNoMove) previous_ = MoveRowToSection(rowIndex_, target_);
  RestoreSelection();
}

void PVTablePropsOperation::Do() {
  if (!GetPlace().GetContainer()) pvThrowFailure(&gDefaultFailure);
  WithTableChange(&PVTablePropsOperation::MoveForward);
  PVDocOperation::Do();
}

void PVTablePropsOperation::Undo() {
  WithTableChange(&PVTablePropsOperation::MoveBack);
  PVDocOperation::Undo();
}

void PVTablePropsOperation::Redo() {
  WithTableChange(&PVTablePropsOperation::MoveForward);
  PVDocOperation::Redo();
}

void PVTablePropsOperation::RestoreSelection() { editor_->SelectSpan(GetPlace()); }

// The row leaves the section the move put it in, that section goes when
// the move made it, the section the row left empty comes back, and the
// row returns to the place it left.
void PVTablePropsOperation::MoveBack() {
  // Holds the kind of section the row left, or kNoMove when the last forward step moved no row.
  if (previous_ != kNoMove) {
    cursor_->Attach(GetPlace().GetContainer());
    std::unique_ptr<PVDocument> removed = cursor_->RemoveRow(rowIndex_);
    if (createdSection_) {
      createdSection_->Unlink();
      createdSection_->DeleteSubtree();
      createdSection_ = nullptr;
    }
    if (emptied_) {
      PVNode* table = cursor_->GetTableElement();
      emptied_->PutBack(0, table, [table](PVNode* part) { table->InsertChild(part, table->GetLength()); });
      emptied_.reset();
    }
    // The places saved when the row was first taken out replace those of this removal, so the row
    // is restored to its former section.
    dynamic_cast<PVTableScratch&>(*removed).SetOrigins(rowOrigins_);
    cursor_->RestoreRow(std::move(removed), rowIndex_);
    previous_ = kNoMove;
  }
  // The exchange comes last, in reverse of the forward step, because the saved places belong to
  // the nodes that were in the tree during the move.
  Exchange();
  RestoreSelection();
}

// ---- Section moves ----

PVNode* PVTablePropsOperation::RowAt(PVInt32 index) {
  // An index before the first row or past the last gives null, so callers may ask for neighbours
  // at index - 1 and index + 1 without a range check. The call moves the cursor.
  return index >= 0 && cursor_->GoToRow(index) ? cursor_->CurrentRow() : nullptr;
}

bool PVTablePropsOperation::CanMoveRowToSection(PVInt32 index, PVInt32 kind) {
  if (kind != kHead && kind != kFoot && kind != kBody) return false;
  // Attaches to the selection when there is no cursor yet, so the question can be asked before the
  // command has run.
  if (pvHasMultiCellSelection(*editor_) || (!cursor_ && !AttachToSelection()) || !cursor_->GetGrid()) return false;
  PVDocument* document = GetDocument();
  PVNode* table = cursor_->GetTableElement();
  if (kind == kFoot && pvTableRoleOf(document, table) == kPVRoleNestedTable) return false;
  PVNode* row = RowAt(index);
  if (!row) return false;
  for (PVNode* r = cursor_->FirstRow(); r; r = cursor_->NextRow())
    for (PVNode* cell = cursor_->FirstCell(r); cell; cell = cursor_->NextCell())
      if (cursor_->CellLastRow(cell) > cursor_->CellRow(cell) && cursor_->CellRow(cell) <= index &&
          index <= cursor_->CellLastRow(cell))
        return false;
  PVNode* section = row->GetParent();
  const PVInt32 from = pvTableRoleOf(document, section);
  if (from == kind) return true;
  PVNode* before = RowAt(index - 1);
  PVNode* after = RowAt(index + 1);
  // A missing neighbour counts like one in another section, so the first and last rows of the
  // table are edges too.
  const bool firstOfSection = !before || before->GetParent() != section;
  const bool lastOfSection = !after || after->GetParent() != section;
  // The only row of a body section may not leave it. A head or foot may lose its only row, and
  // MoveRowToSection then takes the emptied section out.
  if (from == kBody && firstOfSection && lastOfSection) return false;
  // Moves between head and foot are refused; one of the two sections has to be a body.
  if (kind != kBody && from != kBody) return false;
  if (kind != kBody) {
    for (PVNode* cell = cursor_->FirstCell(row); cell; cell = cursor_->NextCell())
      if (pvTableRoleOf(document, cell) == kPVRoleNestedTable) return false;
  }
  // Only edge rows move. Of body rows 1 to 3, row 1 may go to the head and row 3 to the foot,
  // while row 2 may go to neither. In the other direction, a head gives up its last row and a foot
  // its first.
  if (kind == kHead) return firstOfSection;
  if (kind == kFoot) return lastOfSection;
  if (from == kHead) return lastOfSection;
  if (from == kFoot) return firstOfSection;
  return true;
}

PVNode* PVTablePropsOperation::FindSection(PVInt32 kind, bool first) const {
  std::vector<PVNode*> found;
  PVNode* table = cursor_->GetTableElement();
  // Looks at the table's direct children only, so the sections of tables nested in cells are not
  // found.
  for (PVNode* child = table->GetFirstChild(); child; child = child->GetNext())
    if (pvTableRoleOf(GetDocument(), child) == kind) found.push_back(child);
  if (found.empty()) return nullptr;
  return first ? found.front() : found.back();
}

// A head or foot section for the table, before its first foot or body
// (before its first body for a foot).
PVNode* PVTablePropsOperation::NewSection(PVInt32 kind) {
  PVTableElementIds ids;
  cursor_->GetTableElementIds(ids);
  // A body is never made here: its type is -1, which leads to the failure below before anything is
  // inserted.
  const PVInt16 type = kind == kBody ? -1 : ids[kind == kHead ? PVTableElementIds::kThead : PVTableElementIds::kTfoot];
  PVNode* before = kind == kHead ? FindSection(kFoot, true) : nullptr;
  if (!before) before = FindSection(kBody, true);
  if (type < 0 || !before) pvThrowFailure(&gDefaultFailure);
  PVElement* section = cursor_->GetGrid()->NewPart(type, kind);
  cursor_->GetTableElement()->InsertChild(section, before->GetAnchor());
  return section;
}

// Returns the kind of section the row came from, which MoveBack needs, or kNoMove with the table
// untouched when the move is not allowed.
PVInt32 PVTablePropsOperation::MoveRowToSection(PVInt32 index, PVInt32 kind) {
  if (!CanMoveRowToSection(index, kind)) return kNoMove;
  PVNode* row = RowAt(index);
  const PVInt32 from = pvTableRoleOf(GetDocument(), row->GetParent());
  PVTableChangeScope scope(*editor_, cursor_->GetTableElement());
  PVNode* left = row->GetParent();
  PVNode* before = RowAt(index - 1);
  PVNode* after = RowAt(index + 1);
  // Settled before the row is removed, since afterwards its index no longer stands for it and the
  // neighbours cannot be told this way.
  const bool alone = (!before || before->GetParent() != left) && (!after || after->GetParent() != left);
  // The row leaves first, then its emptied section: undo puts them back
  // in the other order, after the section made here has gone.
  std::unique_ptr<PVDocument> removed = cursor_->RemoveRow(index);
  auto& scratch = dynamic_cast<PVTableScratch&>(*removed);
  // Copied before ForgetAnchors takes effect on the scratch document, because MoveBack needs the
  // original places.
  rowOrigins_ = scratch.Origins();
  scratch.ForgetAnchors();
  if (alone) {
    emptied_ = std::make_unique<PVTableScratch>(GetDocument()->GetRules());
    PVTableScratch::Origin origin;
    // The anchor is read while the section is still in the table, so that undo can put it back
    // where it was.
    origin.anchor = left->GetAnchor();
    emptied_->Take(left, origin);
  }
  // A head row goes into the body's first section, a foot row into its last.
  PVNode* target = FindSection(kind, from != kFoot);
  // createdSection_ is set only for a section made here, so undo deletes that one and leaves a
  // section that already existed alone.
  if (!target) target = createdSection_ = NewSection(kind);
  // The row goes back in under the same index, which is why MoveBack can take it out again by
  // rowIndex_.
  cursor_->RestoreRow(std::move(removed), index, target);
  cursor_->RecomputeLayout();
  return from;
}
