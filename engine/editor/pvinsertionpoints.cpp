// Where an image or a table may be inserted near a position: at it, or
// climbing out of its containers one level at a time.
#include "engine/editor/pvdoceditor.h"

#include "engine/tables/pveditortablequeries.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvtableroles.h"
#include "model/doctype/pvvalidator.h"

namespace {

using Finder = bool (PVDocEditor::*)(PVSpan&);

// The finder tried just after the container (when the position is not at
// its end), else just before it (when not at its start); a success moves
// the position there.
bool tryBesideContainer(PVDocEditor& editor, PVSpan& position, Finder find) {
  // The container is read without a null test because both finders check it before they come here.
  PVNode* container = position.GetContainer();
  PVNode* parent = container->GetParent();
  if (!parent) return false;
  const PVUInt32 anchor = container->GetAnchor();
  for (const bool after : {true, false}) {
    // The first side that isn't skipped decides the result. A position that covers its whole
    // container, or lies in an empty one, has both sides skipped and fails.
    if (after ? position.GetEnd() >= container->GetLength() : position.GetStart() == 0) continue;
    // For a container at anchor 4, the place after it is 5 and the place before it is 4, each a
    // collapsed span in the parent.
    PVSpan beside(parent, anchor + (after ? 1 : 0), anchor + (after ? 1 : 0));
    // The finder is the one that called this function, so it climbs a further level itself when
    // the parent refuses. The caller's position is written only after a success, and stays as it
    // was on failure.
    if ((editor.*find)(beside)) {
      position.Set(beside.GetStart(), beside.GetEnd(), beside.GetContainer());
      return true;
    }
    return false;
  }
  return false;
}

// The test for a negative id keeps an element type the document type lacks from matching a node.
bool isElementOf(const PVNode* node, PVInt16 id) { return id >= 0 && node->IsElement() && node->GetElementId() == id; }

}  // namespace

PVInt16 PVDocEditor::FindInsertableImageElement(const PVSpan& position) {
  PVDocType* docType = GetDocType();
  if (!docType) return -1;
  // The customized image elements are tried in their stored order, and the first one allowed wins;
  // img is only the fallback.
  for (const PVImageEntry& entry : docType->GetCustomization().images)
    if (MayInsertElement(position, entry.elementId, false) == kAllowed) return entry.elementId;
  const PVInt16 img = FindHtmlElementId(u"img");
  return docType->IsValidElementId(img) && MayInsertElement(position, img, false) == kAllowed ? img : -1;
}

bool PVDocEditor::FindImageInsertion(PVSpan& position) {
  PVNode* container = position.GetContainer();
  if (!container || !container->GetParent()) return false;
  if (FindInsertableImageElement(position) >= 0) return true;
  return tryBesideContainer(*this, position, &PVDocEditor::FindImageInsertion);
}

bool PVDocEditor::CanInsertImage(const PVSpan& position) {
  // The finder may move the span it is given, so it works on a copy and the caller's position
  // stays put.
  PVSpan copy(position.GetContainer(), position.GetStart(), position.GetEnd());
  const bool found = FindImageInsertion(copy);
  // The search may have asked about places further up the tree; the validator is set back to the
  // position the caller asked about.
  GetValidator().SetPosition(position);
  return found;
}

bool PVDocEditor::FindTableInsertionPoint(PVSpan& position) {
  PVNode* container = position.GetContainer();
  PVDocType* docType = GetDocType();
  if (!container || !container->GetParent() || !docType) return false;
  const PVTableElementIds& ids = docType->GetTableElementIds();
  const auto valid = [&](int which) { return docType->IsValidElementId(ids[which]); };
  // Without both a row and a cell element no table could be filled, so the search ends before any
  // place is tried.
  if (!valid(PVTableElementIds::kRow) || !valid(PVTableElementIds::kCell)) return false;
  const auto allowed = [&](int which) {
    return valid(which) && MayInsertElement(position, ids[which], false) == kAllowed;
  };
  if (allowed(PVTableElementIds::kTable) || allowed(PVTableElementIds::kTgroup)) return true;
  // A cell that may become an entrytbl counts as a place for a table, even where neither a table
  // nor a tgroup may be inserted.
  if (valid(PVTableElementIds::kEntrytbl) && isElementOf(container, ids[PVTableElementIds::kCell]) &&
      MayChangeContainerTo(position, ids[PVTableElementIds::kEntrytbl], false) == kAllowed)
    return true;
  // A table made in a cell stays in that cell.
  for (const PVNode* n = container; n; n = n->GetParent())
    if (isElementOf(n, ids[PVTableElementIds::kCell]) || isElementOf(n, ids[PVTableElementIds::kTh])) return false;
  return tryBesideContainer(*this, position, &PVDocEditor::FindTableInsertionPoint);
}

bool PVDocEditor::CanInsertTable(const PVSpan& position) {
  // In source mode the position plays no part: the answer is only whether table elements exist.
  if (IsSourceMode()) {
    bool cals = false;
    return pvHasTableElements(*this, &cals);
  }
  PVSpan copy(position.GetContainer(), position.GetStart(), position.GetEnd());
  const bool found = FindTableInsertionPoint(copy);
  GetValidator().SetPosition(position);
  return found;
}
