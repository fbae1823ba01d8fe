#include "assets/drop/pvfxeditorsteps.h"

#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"

#include <string>

namespace {

std::u16string mapped(const PVWChar* name, PVWChar (*map)(PVWChar)) {
  std::u16string text(name);
  for (PVWChar& c : text) c = map(c);
  return text;
}

PVInt16 idOf(const PVDocType& doctype, const std::u16string& name) {
  const PVInt16 id = doctype.ElementIdByName(name.c_str());
  return id >= 0 ? id : kPVNoElement;
}

}  // namespace

std::optional<PVInt16> pvFxElementType(PVDocEditor& editor, const PVWChar* name) {
  const PVDocType* doctype = editor.GetDocType();
  if (!doctype || !name || !*name) return std::nullopt;
  PVInt16 id = idOf(*doctype, name);
  if (id == kPVNoElement && !doctype->IsCaseSensitive()) id = idOf(*doctype, mapped(name, pvToUpper));
  if (id == kPVNoElement && !doctype->IsCaseSensitive()) id = idOf(*doctype, mapped(name, pvToLower));
  if (id == kPVNoElement) return std::nullopt;
  return id;
}

bool pvFxIsElementOf(const PVNode* node, PVInt16 type) {
  return node && node->IsElement() && node->GetElementId() == type;
}

bool pvFxDispatch(PVDocEditor& editor, PVInt32 commandId, const PVWChar* text) {
  PVCommand command(commandId, nullptr);
  if (text) command.SetString(text);
  return pvDispatchCommand(editor, command);
}

bool pvFxDispatchPointer(PVDocEditor& editor, PVInt32 commandId, void* pointer) {
  PVCommand command(commandId, pointer, nullptr);
  return pvDispatchCommand(editor, command);
}

void pvFxTakeSelection(PVDocEditor& editor, PVSpan& span) {
  if (const PVCaretPos* selection = editor.GetSelection()) span.Assign(*selection);
}

void pvFxSelectNode(PVDocEditor& editor, PVNode* node) {
  PVSpan on(node, 0, 0);
  on.SelectNode();
  editor.SelectSpan(on);
}
