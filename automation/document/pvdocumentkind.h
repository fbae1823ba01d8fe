#pragma once

class PVDocument;

// What a document is to scripts: HTML (which is SGML too), other SGML, or XML.
enum class PVDocumentKind { kHtml = 0, kSgml = 1, kXml = 2 };

// XML when the document is read as XML; else HTML when its document type
// is named HTML (in any letter case), else SGML.
PVDocumentKind pvDocumentKindOf(const PVDocument& document);
