// The head element of a page: shown in the tags-on view or folded away, as
// show_head_element asks.
#include "engine/editor/pvdoceditor.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

void PVDocEditor::FindHeadElementName() {
  viewOptions_.headElementName.clear();
  const PVDocType* docType = GetDocType();
  const PVInt16 id = docType ? pvPageElementId(*this, u"head") : PVInt16(-1);
  if (id < 0) return;
  if (const PVWChar* name = docType->ElementName(id)) viewOptions_.headElementName = name;
}

PVNode* PVDocEditor::GetHeadElement() const {
  const PVDocument* document = GetDocument();
  const PVDocType* docType = GetDocType();
  if (!document || !docType || viewOptions_.headElementName.empty()) return nullptr;
  PVNode* root = document->GetRoot();
  for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
    if (!node->IsElement() || node->GetElementId() < 0) continue;
    const PVWChar* name = docType->ElementName(node->GetElementId());
    if (name && viewOptions_.headElementName == name) return node;
  }
  return nullptr;
}

bool PVDocEditor::IsHeadFolded() const {
  const PVNode* head = GetHeadElement();
  return head && !head->IsShown();
}

void PVDocEditor::ToggleHeadElement() {
  if (PVNode* head = GetHeadElement()) SetShown(head, !head->IsShown());
}

bool PVDocEditor::ApplyHeadElementState() {
  // A document read after it came in has its document type only now.
  if (viewOptions_.headElementName.empty()) FindHeadElementName();
  PVNode* head = GetHeadElement();
  if (!head || !viewOptions_.tagsWanted || pvSettings().show_head_element != IsHeadFolded()) return false;
  ToggleHeadElement();
  // A caret inside a folded head goes just after it.
  MoveSelectionOutOfFolded(true);
  return true;
}
