/*
 * The constructor marks the operation as a document change kept in history. Execution only checks
 * that the selection's container lies in a table; having no selection is refused with the same
 * failure as standing outside one.
 */
#include "engine/tables/pvtablemarkoperation.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablecommandfailure.h"
#include "engine/tables/pveditortablequeries.h"

PVTableMarkOperation::PVTableMarkOperation(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

void PVTableMarkOperation::ExecuteCommand(PVCommand&) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !pvEnclosingTable(*editor_, selection->GetContainerNode()))
    pvThrowTableCommandFailure(PVTableCommandFailure::kMarker, PVTableCommandFailure::kNoCell);
}
