#pragma once

#include "forms/framework/larkpropitems.h"

class CLinePropStyle;

// A line's width and pen style as two linked items of one object: a line
// wider than 1 pixel is solid, a dashed or dotted one 1 pixel wide. A
// committed edit of either puts the other right and redraws its row.
class CLinePropWidth : public CPropInt {
public:
  CLinePropWidth(PVUInt32 propId, PVInt32* width) : CPropInt(propId, width) {}
  void OnChanged() override;
  CLinePropStyle* m_pStyle = nullptr;  // not owned
};

class CLinePropStyle : public CPropCombo {
public:
  CLinePropStyle(PVUInt32 propId, PVInt32* style) : CPropCombo(propId, style) {}
  void OnChanged() override;
  CLinePropWidth* m_pWidth = nullptr;  // not owned
};

// Links the two items both ways.
void LarkLinkLineItems(CLinePropWidth& width, CLinePropStyle& style);

inline constexpr PVInt32 kLarkPenSolid = 0;
