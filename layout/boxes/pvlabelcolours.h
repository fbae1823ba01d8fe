#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class PVColorTable;
class PVNode;

// The colours of the tags-on view's labels, as entries of the colour table
// (0xFFFF: not set, the label's built-in colours apply): the tag labels'
// text and outline and their fill, the entity labels' likewise.
struct PVLabelColours {
  PVUInt16 tagPen = 0xFFFF, tagFill = 0xFFFF;
  PVUInt16 entityPen = 0xFFFF, entityFill = 0xFFFF;
};

// The label colours of the settings' colour texts. Each pair is defined in
// the table; an empty text is the table's default foreground or background.
PVLabelColours pvLabelColours(PVColorTable& table, std::u16string_view tagColour, std::u16string_view tagBackground,
                              std::u16string_view entityColour, std::u16string_view entityBackground);

// The fill of an element's tag labels: the label colour its element type
// has in the document type, when it has one and it resolves, else tagFill.
PVUInt16 pvElementLabelFill(PVColorTable& table, const PVNode* node, PVUInt16 tagFill);
