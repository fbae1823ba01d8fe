/*
 * Describes the global active editor to the find pane and sends the pane's commands to that same
 * editor. The state is filled in stages, so an early return leaves the later fields at their
 * defaults.
 */
#include "panes/find/pvfindactiveeditor.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"

PVFindEditorState pvActiveEditorFindState(bool withElements) {
  PVFindEditorState state;
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return state;
  state.editor = editor;
  state.mode = editor->IsSourceMode() ? PVFindEditorState::Mode::kSource : PVFindEditorState::Mode::kStructure;
  PVDocType* doctype = editor->GetDocType();
  // Without a document type the mode and the editor are still reported, but the name and the
  // elements stay empty.
  if (!doctype) return state;
  if (const PVWChar* name = editor->GetDocument() ? editor->GetDocument()->GetDocTypeName() : nullptr) {
    state.docTypeName = name;
  }
  if (!withElements) return state;
  for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id)) {
    state.elements.push_back({editor->GetElementLabel(id, nullptr), editor->GetPrefixedElementName(id, nullptr)});
  }
  return state;
}

bool pvDispatchFindCommand(PVFindReplacePane& pane, const PVFindReplacePane::Command& command) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor || command.id == 0) return false;
  PVCommand message(command.id, nullptr);
  // The element page's command carries a qualified name as its value; the other pages' commands
  // carry a pointer to the pane instead.
  if (pane.GetActivePage() == PVFindReplacePane::kElementPage) message.SetQNameFromText(command.elementName.c_str());
  else message.SetPointer(&pane);
  return pvDispatchCommand(*editor, message);
}
