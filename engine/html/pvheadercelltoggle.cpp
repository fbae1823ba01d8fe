/*
 * Prepares the switch of a table cell between TD and TH: it finds the cell around the selection,
 * puts the opposite element name into the command and returns the operation for the change. The
 * selection and the command are touched only once every check has passed, so a failure leaves both
 * as they were.
 */
#include "engine/html/pvheadercelltoggle.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/operations/pvstyleoperations.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvnode.h"

#include <new>

PVOperation* pvCreateHeaderCellToggle(PVDocEditor& editor, PVCommand& command) {
  const PVCaretPos* selection = editor.GetSelection();
  PVDocType* doctype = editor.GetDocType();
  const PVInt16 data = pvPageElementId(editor, u"td"), header = pvPageElementId(editor, u"th");
  if (!selection || !doctype || data < 0 || header < 0) pvThrowFailure(&gDefaultFailure);
  PVNode* cell = selection->GetContainerNode();
  // Starts at the container itself and climbs, so in nested tables the innermost cell is changed.
  while (cell && !(cell->IsElement() && (cell->GetElementId() == data || cell->GetElementId() == header)))
    cell = cell->GetParent();
  if (!cell) pvThrowFailure(&gDefaultFailure);
  // The name comes from the document type, by the id the cell does not have now.
  const PVWChar* other = doctype->ElementName(cell->GetElementId() == data ? header : data);
  if (!other) pvThrowFailure(&gDefaultFailure);
  editor.SelectSpan(PVSpan(cell, 0, 0));
  command.SetQName(PVQName(u"", other));
  return pvCheckAlloc(new (std::nothrow) PVInsertMarkupOperation(pvcmd::kContainerName, &editor));
}
