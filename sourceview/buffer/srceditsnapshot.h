#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>

// A whole-text copy of a source buffer with a selection (1-based lines,
// 0-based offsets), kept by the source operations for undo.
struct SrcEditSnapshot {
  std::optional<std::u16string> text;
  PVInt32 startLine = 1, startOffset = 0, endLine = 1, endOffset = 0;
};
