#pragma once

#include "script/textblock/srtextblockedit.h"

#include <string_view>

// A block whose cells are 8 units wide and lines 16 high (240 twips with the
// fixed measurer), holding text.
inline void UseEightUnitCells(CSRTextBlock& block) {
  CHARFORMATW cf = SRMakeCharFormat();
  cf.dwMask = CFM_SIZE;
  cf.yHeight = 240;
  block.SetDefaultCharFormat(cf);
}

struct EightUnitBlock : CSRTextBlockEdit {
  explicit EightUnitBlock(std::u16string_view text = {}) {
    UseEightUnitCells(*this);
    Insert(0, text);
  }
};
