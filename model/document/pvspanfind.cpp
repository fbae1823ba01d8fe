// Finding an element by name from a span, for the editor's element search.
#include "model/document/pvspan.h"

#include "base/encoding/pvqname.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"

namespace {

// An empty wanted local name matches before the element's name is looked up, so even an element
// with no qualified name is found; with any other wanted name such an element never matches.
bool nameMatches(PVElement& element, PVDocType* doctype, const PVQName& wanted) {
  if (wanted.GetLocalName().empty()) return true;
  const PVWChar* name = element.GetQualifiedElementName(doctype);
  if (!name) return false;
  const PVWChar* uri = element.GetDeclaredNamespace(doctype);
  const PVQName found = uri && *uri ? PVQName(uri, name) : PVQName::FromQualified(name);
  return wanted.Matches(found);
}

}  // namespace

bool PVSpan::FindElement(PVDocument* document, const PVQName& name, bool forward, bool collapse) {
  PVDocType* doctype = document ? document->GetDocType() : nullptr;
  for (PVNode* node = NodeNear(forward); node; node = forward ? node->NextInDocOrder() : node->PrevInDocOrder()) {
    if (!node->IsElement() || !nameMatches(*static_cast<PVElement*>(node), doctype, name)) continue;
    PVNode* firstChild = node->GetFirstChild();
    // Anchors are offsets in the parent, so text "ab" before the first child gives the span [0,
    // 2). Without children the whole length is taken.
    const PVUInt32 leadingEnd = firstChild ? firstChild->GetAnchor() : node->GetLength();
    // The span moves only on a match; a failed search leaves it where it was.
    Set(0, collapse ? 0 : leadingEnd, node);
    return true;
  }
  return false;
}
