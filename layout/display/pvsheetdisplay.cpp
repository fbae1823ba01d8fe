/*
 * Answers the layout's style questions by passing them to the style engine. Both style methods ask
 * HasStyle first and return null when there is nothing to compute, so callers must expect a null
 * style. The document may be null as well; the engine then gets a null document type.
 */
#include "layout/display/pvsheetdisplay.h"

#include "layout/boxes/pvgeneratedcontent.h"
#include "layout/root/pvlinetable.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyleengine.h"

bool PVSheetLayoutDisplay::HasStyle(const PVNode* node, int pseudo) const {
  // The document root itself has no style of its own.
  if (node->GetKind() == kKindDocRoot) return false;
  // Most elements have no generated content: no empty style is made for them.
  return pseudo == 0 || pvMayGenerateContent(engine_, node, document_ ? document_->GetDocType() : nullptr, pseudo);
}

std::unique_ptr<PVStyle> PVSheetLayoutDisplay::ComputeStyle(const PVNode* node, int pseudo) {
  if (!HasStyle(node, pseudo)) return nullptr;
  return engine_.ComputeStyle(node, document_ ? document_->GetDocType() : nullptr, pseudo);
}

// Applies the same test as ComputeStyle, but hands the pool to the engine and returns a shared,
// read-only style.
std::shared_ptr<const PVStyle> PVSheetLayoutDisplay::ComputeSharedStyle(const PVNode* node, int pseudo,
                                                                         PVStylePool& pool) {
  if (!HasStyle(node, pseudo)) return nullptr;
  return engine_.ComputeSharedStyle(node, document_ ? document_->GetDocType() : nullptr, pseudo, pool);
}

PVCssSiblingReach PVSheetLayoutDisplay::GetSiblingReach() const { return engine_.SiblingReach(); }
bool PVSheetLayoutDisplay::HasPlusMinus() const { return engine_.HasPlusMinus(); }

bool PVSheetLayoutDisplay::HasStructureViewIcons() const { return engine_.HasStructureViewIcons(); }

bool PVSheetLayoutDisplay::HasStartOnlyTags() const { return engine_.HasStartOnlyTags(); }

// Both arguments are ignored, and callers must cope with the null table.
std::unique_ptr<PVLineTable> PVSheetLayoutDisplay::CreateLineTable(PVLayoutBox&, PVDocument*) { return nullptr; }
