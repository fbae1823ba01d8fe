/*
 * Replaces elements that have a table role with table parts in two passes, because unlinking nodes
 * during the walk would break its path through the tree.
 */
#include "layout/tests/tablepartsupport.h"

#include "commands/pvtablegrid.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"

#include <vector>

void makeTableParts(PVDocument& document) {
  std::vector<PVNode*> elements;
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder())
    if (node->IsAttrElement() && node->GetKind() != kKindTableElement && pvTableRoleOf(&document, node) > 0)
      elements.push_back(node);
  PVDocType* docType = document.GetDocType();
  for (PVNode* old : elements) {
    PVInt32 model = 0;
    const PVInt32 role = pvTableRoleOf(&document, old, &model);
    auto* part = new PVTableElement(old->GetElementId(), role, model);
    part->CopyAttrsFrom(static_cast<PVElement*>(old), docType, docType);
    old->InsertBefore(part, 0);
    // The content moves over before the old element is deleted, so nested elements collected
    // earlier are still there when their turn comes.
    part->AbsorbContent(old, 0);
    old->Unlink();
    old->DeleteSubtree();
  }
}
