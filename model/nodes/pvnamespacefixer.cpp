/*
 * Asks the visited element for a prefix for each namespace it uses, its type's first and then
 * those of its attributes. PrefixFor can change the element, so each group of URIs is collected
 * before the calls that use it.
 */
#include "model/nodes/pvnamespacefixer.h"

#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvextraattrs.h"

#include <string>
#include <vector>

int PVNamespaceFixer::VisitElement(PVElement* element) {
  element->PrefixFor(element->GetDeclaredNamespace(doctype_), false, doctype_);
  // PrefixFor may add declarations to the element: collect the URIs first.
  std::vector<const PVWChar*> implied;
  // Plain pointers are enough here, since class namespaces are constants that outlive the element.
  if (const PVExtraAttrs* extra = element->PeekExtraAttrs())
    for (int i = 0; i < extra->GetCount(); ++i)
      if (const PVWChar* uri = extra->GetClassNamespace(i)) implied.push_back(uri);
  for (const PVWChar* uri : implied) element->PrefixFor(uri, true, doctype_);
  // Without a document type the namespaces of declared attributes cannot be looked up.
  if (!doctype_) return 1;
  std::vector<std::u16string> attributeUris;
  for (PVUInt16 i = 0; i < element->GetAttrCount(); ++i)
    if (const PVWChar* uri = doctype_->GetAttributeNamespace(element->GetAttrIdAt(i, doctype_)); uri && *uri)
      attributeUris.emplace_back(uri);
  for (const std::u16string& uri : attributeUris) element->PrefixFor(uri.c_str(), true, doctype_);
  return 1;
}
