/*
 * Finds the record of a lattice node for one search: Reset sizes the block and empties the map,
 * then At answers by index inside the block and by key outside it.
 */
#include "forms/framework/routing/larkroutecells.h"

#include <algorithm>

void CLarkRouteCells::Reset(PVInt32 columns, PVInt32 rows, LarkNode a, LarkNode b) {
  const PVInt32 left = std::max(0, std::min(a.column, b.column) - kDenseMargin);
  const PVInt32 top = std::max(0, std::min(a.row, b.row) - kDenseMargin);
  const PVInt32 right = std::min(columns - 1, std::max(a.column, b.column) + kDenseMargin) + 1;
  const PVInt32 bottom = std::min(rows - 1, std::max(a.row, b.row) + kDenseMargin) + 1;
  m_left = left;
  m_top = top;
  m_width = std::max(0, right - left + 1);
  m_height = std::max(0, bottom - top + 1);
  m_dense.assign(std::size_t(m_width) * std::size_t(m_height), LarkRouteCell{});
  m_sparse.clear();
}

LarkRouteCell& CLarkRouteCells::At(LarkNode node) {
  const PVInt32 column = node.column - m_left;
  const PVInt32 row = node.row - m_top;
  if (column >= 0 && column < m_width && row >= 0 && row < m_height)
    return m_dense[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
  // An absent key inserts a record of unknown cost. The unsigned cast keeps a negative row from
  // disturbing the column's upper half.
  return m_sparse[(std::int64_t(node.column) << 32) ^ std::uint32_t(node.row)];
}
