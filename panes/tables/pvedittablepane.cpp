/*
 * Connects the table at the caret with the property sheet and sends the edited result as a
 * command. Update reads a record, compares it with the shown one and loads the sheet only on a
 * difference; Apply copies the shown record, overlays the sheet's values and dispatches. Both
 * records stay members, because the command receives a pointer to this pane and reads them through
 * it.
 */
#include "panes/tables/pvedittablepane.h"

#include "base/commands/pvcommand.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablepropsoperation.h"
#include "engine/tables/pvtablepropsreaders.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvtableroles.h"

namespace {

using P = PVTableProperties;
using L = PVTablePartLevel;
using TEI = PVTableElementIds;

// An HTML table has no element of its own for a group or column here, so group attributes are
// looked up on the table and column attributes on the cell. A level without an element gives -1.
int elementPosition(bool cals, L level) {
  switch (level) {
    case L::kTable: return TEI::kTable;
    case L::kGroup: return cals ? TEI::kTgroup : TEI::kTable;
    case L::kColumn: return cals ? TEI::kColspec : TEI::kCell;
    case L::kRow: return TEI::kRow;
    case L::kCell: return TEI::kCell;
    case L::kNone: break;
  }
  return -1;
}

bool sameRecord(const P& a, const P& b) {
  return a.fields == b.fields && a.flags == b.flags && a.frameValues == b.frameValues;
}

}  // namespace

PVEditTablePane::PVEditTablePane(bool cals, Dispatch dispatch, ActiveEditor activeEditor)
    : PVTablePane(dispatch, std::move(activeEditor)), sheet_(cals) {}

PVTableProperties PVEditTablePane::Read(PVDocEditor* editor) const {
  return IsCals() ? pvBuildCalsTableProps(editor) : pvBuildHtmlTableProps(editor);
}

PVTableAttributeQuery PVEditTablePane::AttributeQuery(PVDocEditor* editor) const {
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  const bool cals = IsCals();
  // The query captures the document type pointer, not the editor, so it must not be used after
  // that document type is gone.
  return [docType, cals](L level, std::u16string_view attribute) {
    const int position = elementPosition(cals, level);
    if (!docType || position < 0) return false;
    const PVInt16 id = docType->GetTableElementIds()[position];
    const std::u16string name(attribute);
    return docType->IsValidElementId(id) && docType->AttributeIdByName(name.c_str(), id, false) >= 0;
  };
}

bool PVEditTablePane::Update() {
  PVDocEditor* editor = Editor();
  P record = Read(editor);
  // An unchanged record leaves the sheet alone, so values the author has typed but not applied
  // survive repeated updates.
  if (shown_ && sameRecord(*shown_, record)) return false;
  shown_ = std::make_unique<P>(std::move(record));
  columnNames_ = IsCals() ? pvCalsColumnNames(editor, &ownColumn_) : std::vector<std::u16string>{};
  // While this is set, PageChanged ignores page turns caused by the load, and the remembered page
  // stays the author's.
  filling_ = true;
  pagesChanged_ = sheet_.LoadRecord(*shown_, AttributeQuery(editor));
  // One name cannot go to several columns at once.
  if (IsCals() && editor && pvSelectionSpansColumns(*editor))
    sheet_.Page(PVTablePageKind::kColumn).DisableControls(PVTableControlKind::kColumnName);
  filling_ = false;
  return true;
}

std::size_t PVEditTablePane::PageSlot() const {
  // Counts 2, 3 and 4 use slots 0, 1 and 2; any other count, or no record, uses slot 3.
  const int count = shown_ ? pvTablePropsPageCount(*shown_) : 0;
  return count >= 2 && count <= 4 ? std::size_t(count - 2) : 3;
}

int PVEditTablePane::RememberedPage() const {
  const int page = pageOfCount_[PageSlot()];
  const int count = int(sheet_.PagesInUse().size());
  return page >= 0 && page < count ? page : 0;
}

void PVEditTablePane::PageChanged(int index) {
  if (!filling_) pageOfCount_[PageSlot()] = index;
}

bool PVEditTablePane::Apply() {
  PVDocEditor* editor = Editor();
  if (!editor || !GetDispatch() || !shown_ || !sheet_.CanApply()) return false;
  // Starting from the shown record keeps the values of fields that no control edits.
  applied_ = std::make_unique<P>(*shown_);
  sheet_.CollectRecord(*applied_);
  PVCommand command(PVTablePropsOperation::kCommandId, nullptr);
  // The cast selects the base the receiver expects: with two base classes, its address can differ
  // from the pane's own.
  command.SetPointer(static_cast<PVTablePropsRecords*>(this));
  GetDispatch()(*editor, command);
  return true;
}

std::optional<std::u16string> PVEditTablePane::ChangeColumnName(std::size_t control, const std::u16string& text) {
  return sheet_.Page(PVTablePageKind::kColumn).ChangeColumnName(control, text, columnNames_, ownColumn_);
}
