/*
 * Classifies a document for scripts, testing XML first, so an XML document whose type is named
 * html stays XML.
 */
#include "automation/document/pvdocumentkind.h"

#include "model/document/pvdocument.h"
#include "platform/text/pvcase.h"

PVDocumentKind pvDocumentKindOf(const PVDocument& document) {
  if (document.IsXml()) return PVDocumentKind::kXml;
  const PVWChar* name = document.GetDocTypeName();
  // A document without a type name counts as SGML.
  return name && pvEqualNoCase(name, u"html") ? PVDocumentKind::kHtml : PVDocumentKind::kSgml;
}
