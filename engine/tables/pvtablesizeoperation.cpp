/*
 * Turns a border drag into a list of attribute changes and applies that list by swapping values.
 * ExecuteCommand fills changes_ and table_ from the command; Exchange writes the kept values and
 * keeps the ones it replaces. A second swap takes back the first, so the steps must alternate, and
 * table_ must still be a node of the document at each of them.
 */
#include "engine/tables/pvtablesizeoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablechangescope.h"
#include "model/nodes/pvnode.h"

PVTableSizeOperation::PVTableSizeOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

void PVTableSizeOperation::ExecuteCommand(PVCommand& command) {
  PVDocument* document = editor_->GetDocument();
  bool made = false;
  if (GetCommandId() == kColumnWidth) {
    // The cast is unchecked: the sender must pass a PVColumnResize or null.
    const auto* request = static_cast<const PVColumnResize*>(command.GetPointer());
    if (request && request->table) {
      const std::unique_ptr<PVTableGrid> grid = pvMakeTableGrid(document, request->table);
      made = grid && pvResizeColumnChanges(*grid, *request, &changes_);
      if (grid) table_ = grid->GetTable();
    }
  } else if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    auto* node = static_cast<PVNode*>(args->NextObject());
    // A missing or non-integer argument becomes row -1 or height 0, which pvRowHeightChanges is
    // left to judge.
    const PVInt32 row = args->IsNextInt() ? args->NextInt() : -1;
    const PVInt32 height = args->IsNextInt() ? args->NextInt() : 0;
    const std::unique_ptr<PVTableGrid> grid = node ? pvMakeTableGrid(document, node) : nullptr;
    made = grid && pvRowHeightChanges(*grid, row, height, &changes_);
    if (grid) table_ = grid->GetTable();
  }
  // Bad input and a drag without effect end alike, so an accepted operation has at least one
  // change to swap.
  if (!made || changes_.empty()) pvThrowFailure(&gDefaultFailure);
}

// Every element takes the kept value and keeps the one it had; the table
// is laid out again once, when the change bracket closes.
void PVTableSizeOperation::Exchange() {
  // Made anew for each swap, since the table may have changed after the command was read. A
  // failure here comes before any value is swapped, so changes_ still matches the document.
  const std::unique_ptr<PVTableGrid> grid = pvMakeTableGrid(editor_->GetDocument(), table_);
  if (!grid) pvThrowFailure(&gDefaultFailure);
  PVTableChangeScope scope(*editor_, table_);
  for (PVTableAttrChange& change : changes_) {
    const PVWChar* now = grid->GetSpecifiedAttr(change.element, change.name.c_str());
    // Copied before the write, which may replace the text that `now` points to. With "50" in the
    // table and "80" kept, Do leaves "50" kept and Undo leaves "80"; an absent attribute is kept
    // as nullopt. An element and name may stand in the list only once, or the forward walk would
    // not restore the first value.
    std::optional<std::u16string> previous = now ? std::optional<std::u16string>(now) : std::nullopt;
    grid->WriteAttr(change.element, change.name.c_str(), change.value ? change.value->c_str() : nullptr);
    change.value = std::move(previous);
  }
  // The table's records (column specifications, cell places) are read anew
  // before the displays lay the table out.
  grid->RecomputeLayout();
}

void PVTableSizeOperation::Do() {
  Exchange();
  PVOperation::Do();
}

void PVTableSizeOperation::Undo() {
  Exchange();
  PVOperation::Undo();
}

void PVTableSizeOperation::Redo() {
  Exchange();
  PVOperation::Redo();
}
