/*
 * Keeps form windows in step with a display's painting and scrolling. pvClipDocFormHosts opens a
 * paint pass, and pvPlaceDocFormHosts ends it by hiding the windows in its rectangle that were not
 * placed meanwhile. gPass holds a single pass, so both calls must name the same surface; scrolling
 * does not use it.
 */
#include "engine/formats/pvdocformplacement.h"

#include "engine/formats/pvdocformhost.h"

#include <algorithm>
#include <numeric>

namespace {

struct PaintPass {
  const void* surface = nullptr;
  PVInt32 left = 0, top = 0, right = 0, bottom = 0;
};

PaintPass gPass;

std::vector<PVDocFormHost*> shownOn(const void* surface) {
  std::vector<PVDocFormHost*> shown;
  for (PVDocFormHost* host : PVDocFormHost::AllLive()) {
    const PVDocFormWindow* window = host->GetWindow();
    if (window && window->GetSurface() == surface && window->IsShown()) shown.push_back(host);
  }
  return shown;
}

bool overlaps(const PVDocFormHost& host, const PaintPass& pass) {
  const PVInt32 x = host.GetPlacedX(), y = host.GetPlacedY();
  // Touching edges do not count: a window at x 10 with width 20 misses a pass whose left is 30.
  return x < pass.right && x + host.GetWidth() > pass.left && y < pass.bottom && y + host.GetHeight() > pass.top;
}

}  // namespace

void pvClipDocFormHosts(const void* surface, PVInt32 left, PVInt32 top, PVInt32 right, PVInt32 bottom) {
  gPass = {surface, left, top, right, bottom};
  for (PVDocFormHost* host : PVDocFormHost::AllLive()) host->StartPaint();
}

void pvPlaceDocFormHosts(const void* surface) {
  if (gPass.surface != surface) return;
  for (PVDocFormHost* host : shownOn(surface))
    if (!host->IsPlacedInPaint() && overlaps(*host, gPass)) host->GetWindow()->Show(false);
  // The surface is null again, so a repeated call for this display hides nothing.
  gPass = {};
}

void pvScrollDocFormHosts(const void* surface, PVInt32 dx, PVInt32 dy) {
  if (dx == 0 && dy == 0) return;
  const std::vector<PVDocFormHost*> shown = shownOn(surface);
  std::vector<PVInt32> coordinates;
  for (const PVDocFormHost* host : shown) coordinates.push_back(dx != 0 ? host->GetPlacedX() : host->GetPlacedY());
  for (std::size_t index : pvFarthestFirst(coordinates, dx != 0 ? dx : dy)) shown[index]->MoveWindowBy(dx, dy);
}

std::vector<std::size_t> pvFarthestFirst(const std::vector<PVInt32>& coordinates, PVInt32 move) {
  std::vector<std::size_t> order(coordinates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // For coordinates 10, 50, 30 a move of 5 gives the indices 1, 2, 0 and a move of -5 gives 0, 2,
  // 1; equal coordinates keep their order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return move > 0 ? coordinates[a] > coordinates[b] : coordinates[a] < coordinates[b];
  });
  return order;
}
