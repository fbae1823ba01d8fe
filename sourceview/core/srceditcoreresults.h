#pragma once

#include "sourceview/buffer/srceditresults.h"

// The result codes of the editor's moves and scrolls: message numbers.
enum SrcEditMoveResult : int {
  kSrcEditAtLastRow = kSrcEditNoNextLine,  // 25005
  kSrcEditAtFirstRow = 25008,
};
