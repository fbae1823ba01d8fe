#include "parser/builders/pvwellformedbuilder.h"

#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvtablesinstep.h"

void PVWellFormedDocBuilder::InitParser() {
  PVDocBuilder::InitParser();
  gParseOptions.wellFormed = true;
}

bool PVWellFormedDocBuilder::HasDocumentType() {
  if (!GetDocument()->GetRules()) DtdComplete(nullptr);
  return GetDocument()->GetRules() != nullptr;
}

ElementId PVWellFormedDocBuilder::UnknownElement(const PVWChar* name) {
  // The first start tag of a document without DOCTYPE may come before the
  // parser asks for a document type.
  if (!DocType()) HasDocumentType();
  PVDocType* doctype = DocType();
  if (!doctype) return -1;
  return pvAddElementInStep(*doctype, name, false);
}

AttrIndex PVWellFormedDocBuilder::FindUndeclaredAttribute(const PVWChar* name, ElementId element) {
  PVDocType* doctype = DocType();
  return doctype ? pvAddAttributeInStep(*doctype, element, name) : -1;
}
