#pragma once

#include "layout/root/pvlinetable.h"

#include <vector>

// One rectangle of the caret and selection overlay that a window draws over
// the content: where (document coordinates) and how (0 filled, 1 framed).
struct PVOverlayPiece {
  PVDocRect rect;
  PVInt32 drawKind = 0;
  bool operator==(const PVOverlayPiece&) const = default;
};

// The overlay of a selection in a drawing style: nothing for style 0.
std::vector<PVOverlayPiece> pvOverlayPieces(const std::vector<PVDocRect>& rects, PVInt32 style, PVInt32 drawKind);

// What to paint again when the overlay changes from one set of pieces to
// another: the pieces found in only one of them, each widened by the width
// of the frame's pen that reaches past a framed rectangle's edges. Pieces
// in both stay on the screen as they are.
std::vector<PVDocRect> pvOverlayRepaintAreas(const std::vector<PVOverlayPiece>& before,
                                             const std::vector<PVOverlayPiece>& after);

// Adds the pieces not yet among the known ones (what a paint may have put
// on the screen besides them).
void pvMergeOverlayPieces(std::vector<PVOverlayPiece>& known, const std::vector<PVOverlayPiece>& painted);
