/*
 * Builds overlay pieces from selection rectangles and compares two sets of them to find what must
 * be repainted. Pieces match on rectangle and draw kind together, so one that only changes its
 * kind is missing from both sides and its area is listed twice. Each lookup is a linear search.
 */
#include "layout/display/pvoverlayareas.h"

#include <algorithm>

namespace {

// A framed piece's pen is 2 pixels wide, centred on the edges.
constexpr PVInt32 kPenReach = 2;

bool contains(const std::vector<PVOverlayPiece>& pieces, const PVOverlayPiece& piece) {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

void addMissing(const std::vector<PVOverlayPiece>& from, const std::vector<PVOverlayPiece>& other,
                std::vector<PVDocRect>& out) {
  for (const PVOverlayPiece& piece : from) {
    if (contains(other, piece) || piece.rect.width <= 0 || piece.rect.height <= 0) continue;
    const PVDocRect& r = piece.rect;
    // Widened whatever the draw kind: left 10, width 100 becomes left 8, width 104.
    out.push_back({r.left - kPenReach, r.top - kPenReach, r.width + 2 * kPenReach, r.height + 2 * kPenReach});
  }
}

}  // namespace

std::vector<PVOverlayPiece> pvOverlayPieces(const std::vector<PVDocRect>& rects, PVInt32 style, PVInt32 drawKind) {
  std::vector<PVOverlayPiece> pieces;
  if (style == 0) return pieces;
  for (const PVDocRect& rect : rects) pieces.push_back({rect, drawKind});
  return pieces;
}

std::vector<PVDocRect> pvOverlayRepaintAreas(const std::vector<PVOverlayPiece>& before,
                                             const std::vector<PVOverlayPiece>& after) {
  std::vector<PVDocRect> areas;
  addMissing(before, after, areas);
  addMissing(after, before, areas);
  return areas;
}

// The search runs on the growing list, so duplicates within painted are added once too.
void pvMergeOverlayPieces(std::vector<PVOverlayPiece>& known, const std::vector<PVOverlayPiece>& painted) {
  for (const PVOverlayPiece& piece : painted)
    if (!contains(known, piece)) known.push_back(piece);
}
