/*
 * Resolves the pen and fill colours of tag and entity labels to ids in the colour table, one pair
 * for each kind of label.
 */
#include "layout/pvlabelcolours.h"

#include "style/pvcolortable.h"

namespace {

void definePair(PVColorTable& table, std::u16string_view foreground, std::u16string_view background, PVUInt16* pen,
                PVUInt16* fill) {
  bool penGiven = false, fillGiven = false;
  table.DefinePair(foreground, background, pen, fill, &penGiven, &fillGiven);
  // The table reports for each half whether a colour was given, so a label with just a foreground
  // keeps that pen and gets the default fill.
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
