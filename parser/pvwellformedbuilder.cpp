#include "parser/pvwellformedbuilder.h"

#include "model/pvdoctype.h"
#include "model/pvdocument.h"
#include "parser/pvparserstate.h"
#include "parser/pvreport.h"
#include "parser/pvruletables.h"

namespace {

// The parser's tables and the document type must keep the same ids.
constexpr PVInt32 kTablesDisagree = 198;

}  // namespace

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
  if (!doctype || !name || !*name) return -1;
  ElementId id = addElement(name);
  gRuleTables.cList[static_cast<std::size_t>(id)].contentKind = kContentAny;
  if (doctype->AddElement(name, kContentAny, 0, nullptr, false, nullptr) != id) sgmlFatalError(kTablesDisagree, nullptr);
  return id;
}

AttrIndex PVWellFormedDocBuilder::FindUndeclaredAttribute(const PVWChar* name, ElementId element) {
  PVDocType* doctype = DocType();
  if (!doctype || !name || element < 0) return -1;
  AttrIndex attribute = declareAttribute(name, element);
  if (attribute < 0) return -1;
  if (doctype->AddAttribute(element, name, kValueCdata, nullptr, 0, kDefaultImplied, nullptr, false, nullptr) !=
      attribute)
    sgmlFatalError(kTablesDisagree, nullptr);
  return attribute;
}
