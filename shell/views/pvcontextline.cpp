/*
 * Builds the element path by climbing from the node through its parents, then joining the
 * collected names in reverse; no document type gives an empty text.
 */
#include "shell/views/pvcontextline.h"

#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"

#include <vector>

std::u16string pvElementChainText(const PVNode* node, const PVDocType* docType) {
  if (!docType) return {};
  std::vector<const PVWChar*> names;
  for (const PVNode* up = node; up; up = up->GetParent()) {
    if (!up->IsElement()) continue;
    // Elements the type has no name for are left out, without a stray separator.
    if (const PVWChar* name = docType->ElementName(up->GetElementId())) names.push_back(name);
  }
  std::u16string text;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!text.empty()) text += u" > ";
    text += *name;
  }
  return text;
}
