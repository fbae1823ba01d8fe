/*
 * Sets or removes the width of one table cell, keeping to the unit the cell already uses. The
 * command's arguments give a node and two pixel widths; the cell is found from the node, the new
 * value is worked out as text, and the base class's attribute steps apply it.
 */
#include "engine/tables/pvcellwidthoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "commands/pvtablegrid.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvattrelement.h"
#include "platform/text/pvutf.h"
#include "style/pvstylevalue.h"
#include "style/pvunits.h"

#include <string>

namespace {

constexpr PVWChar kWidth[] = u"WIDTH";

}  // namespace

PVCellWidthOperation::PVCellWidthOperation(PVInt32 commandId, PVDocEditor* editor) : PVAttrOp(commandId, editor) {
  changesDocument = true;
  keptInHistory = true;
}

void PVCellWidthOperation::ExecuteCommand(PVCommand& command) {
  PVCommandArgs* args = command.GetArgs();
  PVDocType* doctype = editor_->GetDocType();
  if (!args || !doctype) pvThrowFailure(&gDefaultFailure);
  args->Rewind();
  auto* node = static_cast<PVNode*>(args->NextObject());
  const PVInt32 width = args->IsNextInt() ? args->NextInt() : 0;
  const PVInt32 tableWidth = args->IsNextInt() ? args->NextInt() : 0;
  // The node is the cell's text, which is the cell itself here, or a node
  // inside the cell.
  PVNode* cell = node && pvTableRoleOf(editor_->GetDocument(), node) == kPVRoleCell ? node
                 : node                                                             ? node->GetParent()
                                                                                    : nullptr;
  if (!cell || !cell->IsAttrElement()) pvThrowFailure(&gDefaultFailure);
  auto* element = static_cast<PVAttrElement*>(cell);

  // The attribute as the document type spells it (WIDTH in HTML, width in XHTML).
  const PVInt16 id = doctype->AttributeIdByNameAt(kWidth, element, false);
  if (id < 0) pvThrowFailure(&gDefaultFailure);
  const PVWChar* now = element->GetSpecifiedValue(id, doctype);
  PVStyleValue current;
  // A missing or unparsable width counts as not in pixels, so such a cell gets a percentage unless
  // the table's width is 0.
  const bool inPixels = now && current.ParseText(now, PVStyleValue::kAllowPercent) == PVStyleValue::kParsed &&
                        current.GetKind() != kUnitPercent;
  std::u16string value;
  if (width > 0 && (inPixels || tableWidth == 0)) value = pvFromUtf8(std::to_string(width));
  else if (width > 0) value = pvFromUtf8(std::to_string(long(double(width) * 100 / tableWidth)) + "%");
  MakeCopy(*element);
  ApplyValue(doctype->AttributeName(id), value);
}
