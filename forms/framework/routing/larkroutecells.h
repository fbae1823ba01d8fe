#pragma once

#include "base/core/pvtypes.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

// A lattice node of the connector router's search.
struct LarkNode {
  PVInt32 column = 0;
  PVInt32 row = 0;
  bool operator==(const LarkNode&) const = default;
};

// What the search knows of one node: where it was reached from and at what cost.
struct LarkRouteCell {
  static constexpr PVInt32 kUnknown = std::numeric_limits<PVInt32>::max();
  PVInt32 predecessorColumn = -1;
  PVInt32 predecessorRow = -1;
  PVInt32 estimate = kUnknown;  // length so far plus the distance left, in lattice steps
  PVInt32 length = kUnknown;    // lattice steps from the source
  PVInt32 bends = kUnknown;
};

// The node records of one search: a dense block around the two start nodes,
// addressed by position, and a map for the nodes the search reaches beyond it.
class CLarkRouteCells {
public:
  static constexpr PVInt32 kDenseMargin = 10;

  // Every record untouched; the block spans the two nodes grown by the
  // margin, clipped to the lattice, then one column and one row more.
  void Reset(PVInt32 columns, PVInt32 rows, LarkNode a, LarkNode b);
  LarkRouteCell& At(LarkNode node);
  std::size_t SparseCount() const { return m_sparse.size(); }

private:
  PVInt32 m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  std::vector<LarkRouteCell> m_dense;
  std::unordered_map<std::int64_t, LarkRouteCell> m_sparse;
};
