#include "layout/display/pvselectionoutline.h"

#include "layout/root/pvlinetable.h"

#include <algorithm>

namespace {

std::vector<PVInt32> sortedUnique(std::vector<PVInt32> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

std::size_t indexOf(const std::vector<PVInt32>& values, PVInt32 value) {
  return std::size_t(std::lower_bound(values.begin(), values.end(), value) - values.begin());
}

// The rectangles' area on the grid of their own edges: cell (i, j) spans
// xs[i]..xs[i + 1] and ys[j]..ys[j + 1].
class CoverGrid {
public:
  explicit CoverGrid(const std::vector<PVDocRect>& rects) {
    std::vector<PVInt32> x, y;
    for (const PVDocRect& r : rects) {
      if (r.width <= 0 || r.height <= 0) continue;
      x.insert(x.end(), {r.left, r.left + r.width});
      y.insert(y.end(), {r.top, r.top + r.height});
    }
    xs = sortedUnique(std::move(x));
    ys = sortedUnique(std::move(y));
    if (xs.size() < 2) return;
    covered_.assign((xs.size() - 1) * (ys.size() - 1), false);
    for (const PVDocRect& r : rects) {
      if (r.width <= 0 || r.height <= 0) continue;
      for (std::size_t i = indexOf(xs, r.left); xs[i] < r.left + r.width; ++i)
        for (std::size_t j = indexOf(ys, r.top); ys[j] < r.top + r.height; ++j) covered_[i * (ys.size() - 1) + j] = true;
    }
  }
  // Outside the grid nothing is covered.
  bool Covered(std::ptrdiff_t i, std::ptrdiff_t j) const {
    if (i < 0 || j < 0 || i + 1 >= std::ptrdiff_t(xs.size()) || j + 1 >= std::ptrdiff_t(ys.size())) return false;
    return covered_[std::size_t(i) * (ys.size() - 1) + std::size_t(j)];
  }

  std::vector<PVInt32> xs, ys;

private:
  std::vector<bool> covered_;
};

// Walks one grid line: the piece k lies between cells a(k) and b(k); a
// piece is an edge where exactly one of them is covered, and neighbouring
// edges with the covered side on the same side join.
template <typename Sides, typename Emit>
void walkLine(std::size_t pieces, Sides sides, Emit emit) {
  std::size_t start = 0;
  int open = 0;  // 0 none, 1 covered before the line, 2 after it
  for (std::size_t k = 0; k <= pieces; ++k) {
    int side = 0;
    if (k < pieces) {
      const auto [before, after] = sides(k);
      side = before == after ? 0 : before ? 1 : 2;
    }
    if (side == open) continue;
    if (open != 0) emit(start, k);
    open = side;
    start = k;
  }
}

}  // namespace

std::vector<PVOutlineSegment> pvUnionOutline(const std::vector<PVDocRect>& rects) {
  const CoverGrid grid(rects);
  std::vector<PVOutlineSegment> outline;
  if (grid.xs.size() < 2) return outline;
  const std::ptrdiff_t columns = std::ptrdiff_t(grid.xs.size()) - 1, rows = std::ptrdiff_t(grid.ys.size()) - 1;
  for (std::ptrdiff_t j = 0; j <= rows; ++j)
    walkLine(
        std::size_t(columns),
        [&](std::size_t i) { return std::pair{grid.Covered(std::ptrdiff_t(i), j - 1), grid.Covered(std::ptrdiff_t(i), j)}; },
        [&](std::size_t from, std::size_t to) {
          outline.push_back({grid.xs[from], grid.ys[std::size_t(j)], grid.xs[to], grid.ys[std::size_t(j)]});
        });
  for (std::ptrdiff_t i = 0; i <= columns; ++i)
    walkLine(
        std::size_t(rows),
        [&](std::size_t j) { return std::pair{grid.Covered(i - 1, std::ptrdiff_t(j)), grid.Covered(i, std::ptrdiff_t(j))}; },
        [&](std::size_t from, std::size_t to) {
          outline.push_back({grid.xs[std::size_t(i)], grid.ys[from], grid.xs[std::size_t(i)], grid.ys[to]});
        });
  return outline;
}
