/*
 * Turns colour texts into colour table entries for labels. One path makes the view-wide pens and
 * fills from the settings; the other looks for an element type's own fill and falls back to the
 * view-wide one.
 */
#include "layout/boxes/pvlabelcolours.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "style/pvcolortable.h"

namespace {

void definePair(PVColorTable& table, std::u16string_view foreground, std::u16string_view background, PVUInt16* pen,
                PVUInt16* fill) {
  bool penGiven = false, fillGiven = false;
  table.DefinePair(foreground, background, pen, fill, &penGiven, &fillGiven);
  // DefinePair reports each side separately, so one side can take the table's default while the
  // other keeps its given colour.
  if (!penGiven) *pen = table.DefaultForegroundId();
  if (!fillGiven) *fill = table.DefaultBackgroundId();
}

}  // namespace

PVLabelColours pvLabelColours(PVColorTable& table, std::u16string_view tagColour, std::u16string_view tagBackground,
                              std::u16string_view entityColour, std::u16string_view entityBackground) {
  PVLabelColours colours;
  definePair(table, tagColour, tagBackground, &colours.tagPen, &colours.tagFill);
  definePair(table, entityColour, entityBackground, &colours.entityPen, &colours.entityFill);
  return colours;
}

// Walks from the node to its document root, document and document type; a null at any step ends in
// tagFill, so detached nodes are fine here.
PVUInt16 pvElementLabelFill(PVColorTable& table, const PVNode* node, PVUInt16 tagFill) {
  if (!node || !node->IsElement()) return tagFill;
  const PVDocRoot* root = node->GetDocRoot();
  const PVDocument* document = root ? root->GetDocument() : nullptr;
  const PVDocType* docType = document ? document->GetDocType() : nullptr;
  const PVWChar* colour = docType ? docType->GetTagColor(node->GetElementId()) : nullptr;
  if (!colour || !*colour) return tagFill;
  PVUInt16 pen = PVColorTable::kNoEntry, fill = PVColorTable::kNoEntry;
  bool penGiven = false, fillGiven = false;
  // Only the background is wanted, so the colour goes in as the second text and the pen is
  // dropped.
  table.DefinePair(u"", colour, &pen, &fill, &penGiven, &fillGiven);
  return fillGiven && fill != PVColorTable::kNoEntry ? fill : tagFill;
}
