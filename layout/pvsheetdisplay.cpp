#include "layout/pvsheetdisplay.h"

#include "layout/pvgeneratedcontent.h"
#include "layout/pvlinetable.h"
#include "model/pvdocument.h"
#include "model/pvnode.h"
#include "style/pvstyleengine.h"

std::unique_ptr<PVStyle> PVSheetLayoutDisplay::ComputeStyle(const PVNode* node, int pseudo) {
  // The document root itself has no style of its own.
  if (node->GetKind() == kKindDocRoot) return nullptr;
  PVDocType* docType = document_ ? document_->GetDocType() : nullptr;
  // Most elements have no generated content: no empty style is made for them.
  if (pseudo != 0 && !pvMayGenerateContent(engine_, node, docType, pseudo)) return nullptr;
  return engine_.ComputeStyle(node, docType, pseudo);
}

bool PVSheetLayoutDisplay::HasPlusMinus() const { return engine_.HasPlusMinus(); }

bool PVSheetLayoutDisplay::HasStructureViewIcons() const { return engine_.HasStructureViewIcons(); }

bool PVSheetLayoutDisplay::HasStartOnlyTags() const { return engine_.HasStartOnlyTags(); }

std::unique_ptr<PVLineTable> PVSheetLayoutDisplay::CreateLineTable(PVLayoutBox&, PVDocument*) { return nullptr; }
