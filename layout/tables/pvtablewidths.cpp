// The column widths of a table block: the automatic layout of HTML tables
// (and of tables made of display values) and the proportional widths of
// CALS tables.
#include "layout/display/pvdisplay.h"
#include "layout/tables/pvtableblock.h"

#include <algorithm>

namespace {

// Conflicting spanning cells can keep the distribution growing and undoing
// columns for ever; after this many passes the last distribution stands.
constexpr PVInt32 kMaxDistributionPasses = 64;

// The product is formed in 64 bits and the quotient drops its fraction, so shares computed with it
// can add up to less than the whole; callers that need an exact total give the rest to one column.
// A zero denominator yields 0.
PVInt32 scaled(PVInt64 value, PVInt64 numerator, PVInt64 denominator) {
  return denominator != 0 ? PVInt32(value * numerator / denominator) : 0;
}

}  // namespace

bool PVTableBlock::ColumnsDependOnContent() const {
  return !model.isTableElement || !model.isCals || display.automaticCalsLayout;
}

void PVTableBlock::ComputeWidths() {
  if (ColumnsDependOnContent())
    ComputeColumnWidths();
  else
    ComputeCalsColumnWidths();
}

// The result still contains cellExtra for each column but no cell spacing. It follows tableWidth,
// where 0 stands for a width not settled yet, so the same call can give another value once
// ComputeTableWidth or WidenForSpanningCells has set that field.
PVInt32 PVTableBlock::ColumnRoom() const {
  const PVInt32 frame = tableWidth != 0 ? tableWidth : BetweenOffsets();
  return frame - FrameExtent() - ColumnCount() * cellSpacing;
}

// ---- the ranges

void PVTableBlock::ResetRanges() {
  for (PVTableColumn& c : columns_) c.minimum = c.maximum = c.singleMinimum = c.specValue = c.specType = 0;
  for (PVTableSlot& slot : grid_) {
    if (!slot.IsCell()) continue;
    slot.minimum = std::max(slot.minimum, minimumCellWidth);
    slot.maximum = std::max(slot.maximum, minimumCellWidth);
    // Spanning cells only have their own range raised to minimumCellWidth here; they reach the
    // columns later, through WidenForSpanningCells and GrowForSpanningCells.
    if (slot.Spans()) continue;
    PVTableColumn& c = columns_[std::size_t(slot.firstColumn)];
    c.singleMinimum = std::max(c.minimum, slot.minimum);
    c.minimum = std::max(c.minimum, slot.minimum);
    c.maximum = std::max(c.maximum, slot.maximum);
  }
}

// Merges the widths asked for by non-spanning cells into one per column: a percentage replaces a
// fixed width, and between two of the same kind the larger wins. ResetRanges must have run, since
// the minima are raised from what it left.
void PVTableBlock::ApplyCellSpecs() {
  for (PVInt32 col = 0; col < ColumnCount(); ++col) {
    PVTableColumn& c = columns_[std::size_t(col)];
    for (PVInt32 r = 0; r < RowCount(); ++r) {
      const PVTableSlot& slot = *Slot(r, col);
      if (!slot.IsCell() || slot.Spans()) continue;
      if (slot.specType == kWidthFixed) {
        if (c.specType == kWidthAutomatic || (c.specType == kWidthFixed && c.specValue < slot.specValue)) {
          c.specType = kWidthFixed;
          c.specValue = slot.specValue;
        }
        // A fixed column loses its play: with a content minimum of 100 and a fixed width of 80,
        // both minimum and maximum become 100. singleMinimum keeps the content's value, so
        // UndoSpanContributions can later give the difference back.
        if (c.specType == kWidthFixed) {
          c.minimum = std::max(c.minimum, c.specValue);
          c.maximum = c.minimum;
        }
      } else if (slot.specType == kWidthPercent) {
        if (c.specType != kWidthPercent || c.specValue < slot.specValue) {
          c.specType = kWidthPercent;
          c.specValue = slot.specValue;
        }
      }
    }
  }
  PVInt32 sum = 0;
  bool allPercent = !columns_.empty();
  for (const PVTableColumn& c : columns_) {
    allPercent = allPercent && c.specType == kWidthPercent;
    if (c.specType == kWidthPercent) sum += c.specValue;
  }
  // Percentages that cover all columns but stay below 100 are stretched to fill the table: 20 and
  // 30 become 40 and 60. The sum is taken again because rounding down can leave it short, as with
  // three times 10, which gives 33 each and 99 in all.
  if (allPercent && sum > 0 && sum < 100) {
    for (PVTableColumn& c : columns_) c.specValue = c.specValue * 100 / sum;
    sum = 0;
    for (const PVTableColumn& c : columns_) sum += c.specValue;
  }
  percentSum = sum;
}

// Gives the part of a spanning cell's percentage not covered by its percent columns to the other
// columns it spans, by maximum plus cellExtra. A 50% cell over a 20% column and two columns
// weighing 100 and 200 has 30 left, which makes them 10% and 20%. They count as percent columns
// for the spanning cells that follow.
void PVTableBlock::SpreadSpanningPercentages() {
  for (const PVTableSlot& slot : grid_) {
    if (!slot.IsCell() || !slot.Spans() || slot.specType != kWidthPercent) continue;
    PVInt32 remainder = slot.specValue;
    PVInt64 weights = 0;
    PVInt32 others = 0, lastOther = -1;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) {
      const PVTableColumn& column = columns_[std::size_t(c)];
      if (column.specType == kWidthPercent) {
        remainder -= column.specValue;
      } else {
        weights += column.maximum + cellExtra;
        ++others;
        lastOther = c;
      }
    }
    if (remainder <= 0 || others == 0) continue;
    PVInt32 given = 0;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) {
      PVTableColumn& column = columns_[std::size_t(c)];
      if (column.specType == kWidthPercent) continue;
      const PVInt32 share = c == lastOther ? remainder - given
                            : weights > 0  ? scaled(remainder, column.maximum + cellExtra, weights)
                                           : remainder / others;
      given += share;
      column.specType = kWidthPercent;
      column.specValue = share;
    }
    percentSum += remainder;
  }
}

// Cuts percentages from left to right so that they never total more than 100: 60, 50, 20 become
// 60, 40, 0. A column cut to 0 stays a percent column, and ComputeTableWidth then asks for the
// whole room on its account.
void PVTableBlock::CapPercentages() {
  PVInt32 running = 0;
  for (PVTableColumn& c : columns_) {
    if (c.specType != kWidthPercent) continue;
    if (running + c.specValue >= 100) c.specValue = std::max(100 - running, 0);
    running += c.specValue;
  }
  percentSum = running;
}

// Settles tableWidth and pins the percent columns to their share of it. With no width yet, it
// looks for one at which every column could have its maximum, limited to the room; with one set,
// it keeps that width and only computes the shares, which is what the second call in
// ComputeColumnWidths relies on.
void PVTableBlock::ComputeTableWidth() {
  const bool automatic = tableWidth == 0;
  const PVInt32 room = ColumnRoom();
  PVInt32 d = room;
  if (automatic) {
    PVInt64 e = 0;
    for (const PVTableColumn& c : columns_)
      if (c.specType != kWidthPercent) e += c.maximum + cellExtra;
    PVInt64 wanted = 0;
    // The other columns must fit into what the percentages leave: maxima of 300 beside 40% want
    // 500. At 100% or more nothing is left to divide by, so the full room is taken.
    if (e > 0) wanted = percentSum < 100 ? e * 100 / (100 - percentSum) : room;
    for (const PVTableColumn& c : columns_) {
      if (c.specType != kWidthPercent) continue;
      // A percent column must also reach its own maximum: 150 at 25% wants 600.
      if (c.specValue > 0)
        wanted = std::max<PVInt64>(wanted, PVInt64(c.maximum + cellExtra) * 100 / c.specValue);
      else
        wanted = room;
    }
    d = PVInt32(std::min<PVInt64>(wanted, room));
  }
  for (PVTableColumn& c : columns_) {
    if (c.specType != kWidthPercent) continue;
    // Minimum and maximum become equal, so later steps treat the column as rigid, but the share
    // never goes below the minimum already there.
    c.minimum = c.maximum = std::max(c.minimum, scaled(d, c.specValue, 100) - cellExtra);
  }
  tableWidth = ColumnCount() * cellSpacing + FrameExtent() + d;
}

// Raises column maxima, and the table width if none was specified, until spanning cells fit at the
// width they want. Slots are handled in grid order, and each one sees the columns and table width
// its predecessors left.
void PVTableBlock::WidenForSpanningCells() {
  const PVInt32 widest = BetweenOffsets() - FrameExtent() - ColumnCount() * cellSpacing;
  for (const PVTableSlot& slot : grid_) {
    if (!slot.IsCell() || !slot.Spans()) continue;
    const PVInt32 wanted = slot.specType == kWidthFixed ? std::max(slot.specValue, slot.minimum) : slot.maximum;
    PVInt32 spanned = 0;
    bool anyAutomatic = false;
    PVInt32 spannedPercent = 0;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) {
      const PVTableColumn& column = columns_[std::size_t(c)];
      spanned += cellSpacing + column.maximum + cellExtra;
      anyAutomatic = anyAutomatic || column.specType == kWidthAutomatic;
      if (column.specType == kWidthPercent) spannedPercent += column.specValue;
    }
    // The shortfall of the spanned columns. Each column brings its own spacing and cellExtra while
    // the cell needs them once, so the gaps inside the span count as usable width.
    PVInt32 r = cellSpacing + wanted + cellExtra - spanned;
    if (r <= 0) continue;
    const PVInt32 room = ColumnRoom();
    PVInt64 allMaxima = 0, outsidePercent = 0, outsideMaxima = 0;
    for (PVInt32 c = 0; c < ColumnCount(); ++c) {
      const PVTableColumn& column = columns_[std::size_t(c)];
      allMaxima += column.maximum + cellExtra;
      if (column.specType == kWidthPercent && (c < slot.firstColumn || c > slot.lastColumn)) {
        outsidePercent += column.specValue;
        outsideMaxima += column.maximum;
      }
    }
    // The growth the table needs beyond its present room; negative when the room already suffices.
    // Percent columns outside the span grow along with the table, so their part is added on top;
    // at 100% or more outside, the division is avoided and the limit below decides.
    PVInt64 t = r + allMaxima - room;
    if (outsidePercent >= 100)
      t = BetweenOffsets();
    else if (outsidePercent > 0)
      t += outsidePercent * (t + room - outsideMaxima) / (100 - outsidePercent) - outsideMaxima;
    t = std::min<PVInt64>(t, widest - room);
    // Automatic columns take the growth if the span has any, otherwise fixed ones; percent columns
    // gain only through a wider table.
    const PVInt32 chosenType = anyAutomatic ? kWidthAutomatic : kWidthFixed;
    PVInt64 chosenMaxima = 0;
    PVInt32 lastChosen = -1;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c)
      if (columns_[std::size_t(c)].specType == chosenType) {
        chosenMaxima += columns_[std::size_t(c)].maximum;
        lastChosen = c;
      }
    if (chosenMaxima > 0) {
      // As the table grows by t, spanned percent columns grow too, so their part is taken off what
      // the chosen columns must supply. This can push r below zero, which is why the new maximum
      // is held at the column minimum.
      if (t > 0)
        for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c)
          if (columns_[std::size_t(c)].specType == kWidthPercent)
            r -= PVInt32(t * columns_[std::size_t(c)].specValue / 100);
      PVInt32 given = 0;
      for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) {
        PVTableColumn& column = columns_[std::size_t(c)];
        if (column.specType != chosenType) continue;
        // Shares in proportion to the maxima; the last chosen column takes
        // the rounding rest, so equal columns grow equally.
        const PVInt32 share = c == lastChosen ? r - given
                                              : PVInt32(PVInt64(r) * (column.maximum * PVInt64(100) / chosenMaxima) / 100);
        given += share;
        column.maximum = std::max(column.minimum, column.maximum + share);
        if (column.specType == kWidthFixed) column.minimum = column.maximum;
      }
    } else if (spannedPercent > 0 && specifiedWidth == 0) {
      const PVInt64 w = wanted + cellExtra;
      // The content width at which the spanned percentages alone hold the cell: 200 over 40% gives
      // 200 + 60 * 200 / 40 = 500. The table takes it unless that exceeds the space between the
      // offsets.
      const PVInt64 h = w + (100 - spannedPercent) * w / spannedPercent;
      tableWidth = BetweenOffsets() - borderLeft - borderRight - spacingLeft - spacingRight < h
                       ? BetweenOffsets()
                       : PVInt32(ColumnCount() * cellSpacing + FrameExtent() + h);
      continue;
    }
    if (specifiedWidth == 0 && t > 0) tableWidth = PVInt32(ColumnCount() * cellSpacing + FrameExtent() + t + room);
  }
}

void PVTableBlock::ComputeTableExtents() {
  PVInt32 minSum = 0, maxSum = 0;
  for (const PVTableColumn& c : columns_) {
    minSum += c.minimum + cellExtra;
    maxSum += c.maximum + cellExtra;
  }
  const PVInt32 frame = ColumnCount() * cellSpacing + FrameExtent();
  minimumWidth = std::max(minSum, 1) + frame;
  maximumWidth = std::max(maxSum, 1) + frame;
}

// ---- automatic layout

void PVTableBlock::ComputeColumnWidths() {
  // A specified width of 0 leaves tableWidth at 0, which ComputeTableWidth reads as a request to
  // find one.
  tableWidth = specifiedWidth;
  minimumWidth = maximumWidth = 0;
  distributionPasses = 0;
  if (columns_.empty()) {
    tableWidth = FrameExtent();
    return;
  }
  // The order matters: specs build on the reset ranges, spreading weighs columns by their maxima,
  // the cap must see the spread percentages, and the table width needs the final percentSum.
  ResetRanges();
  ApplyCellSpecs();
  SpreadSpanningPercentages();
  CapPercentages();
  ComputeTableWidth();
  WidenForSpanningCells();
  // Widening may have changed tableWidth, so the percent columns need their shares computed afresh
  // before distribution.
  ComputeTableWidth();
  ComputeTableExtents();
  PVInt32 sum = 0;
  while (distributionPasses < kMaxDistributionPasses) {
    ++distributionPasses;
    // A result of 0 means that minima were changed and the widths must be distributed again from
    // the new ranges.
    sum = Distribute();
    if (sum != 0) break;
  }
  if (sum == 0) sum = SumColumnWidths(ColumnCount());
  tableWidth = FrameExtent() + sum;
}

// Picks the distribution by comparing the room with the sums of minima and maxima, then checks the
// spanning cells against the result. Returns the sum of the widths, or 0 to ask for another pass.
PVInt32 PVTableBlock::Distribute() {
  const PVInt32 room = ColumnRoom();
  PVInt32 minSum = 0, maxSum = 0;
  for (const PVTableColumn& c : columns_) {
    minSum += c.minimum + cellExtra;
    maxSum += c.maximum + cellExtra;
  }
  minSum = std::max(minSum, 1);
  maxSum = std::max(maxSum, 1);
  if (minSum >= room) {
    // Raised minima are given back before the table is allowed to be wider than its room; only
    // when none is left do the columns stand at their minima.
    if (UndoSpanContributions()) return 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) extents_[i] = columns_[i].minimum + cellExtra + cellSpacing;
  } else if (room < maxSum) {
    DistributeBetweenRanges(room, minSum, maxSum);
  } else {
    DistributeExtraRoom(room, maxSum);
  }
  if (GrowForSpanningCells()) return 0;
  ComputeTableExtents();
  if (minimumWidth < specifiedWidth) minimumWidth = maximumWidth = specifiedWidth;
  return SumColumnWidths(ColumnCount());
}

// Lowers minima to singleMinimum, for one width type per call: automatic, then fixed, then
// percent. The difference stems from fixed widths and percent shares; growth kept by FoldBack
// raises singleMinimum as well and therefore stays.
bool PVTableBlock::UndoSpanContributions() {
  for (PVInt32 type : {kWidthAutomatic, kWidthFixed, kWidthPercent}) {
    bool changed = false;
    for (PVTableColumn& c : columns_) {
      if (c.specType != type || c.singleMinimum >= c.minimum) continue;
      c.minimum = c.singleMinimum;
      changed = true;
    }
    if (changed) return true;
  }
  return false;
}

void PVTableBlock::DistributeBetweenRanges(PVInt32 room, PVInt32 minSum, PVInt32 maxSum) {
  for (PVTableColumn& c : columns_)
    if (c.specType == kWidthAutomatic) ++c.maximum;
  const PVInt32 free = room - minSum;
  PVInt32 given = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    PVTableColumn& c = columns_[i];
    PVInt32 share = i + 1 < columns_.size() ? (maxSum > minSum ? scaled(free, c.maximum - c.minimum, maxSum - minSum) : 0)
                                            : free - given;
    if (share < 0 || free < given) share = 0;
    given += share;
    extents_[i] = c.minimum + cellExtra + cellSpacing + share;
  }
}

void PVTableBlock::DistributeExtraRoom(PVInt32 room, PVInt32 maxSum) {
  if (tableWidth == 0) {
    for (std::size_t i = 0; i < columns_.size(); ++i) extents_[i] = columns_[i].maximum + cellExtra + cellSpacing;
    return;
  }
  const auto hasType = [&](PVInt32 type) {
    return std::any_of(columns_.begin(), columns_.end(), [&](const PVTableColumn& c) { return c.specType == type; });
  };
  // Only one type takes the extra room: automatic columns if there are any, else fixed, else
  // percent. Shares round down, so 100 over weights 100 and 200 gives 33 and 66, and the final
  // table width follows the actual sum.
  const PVInt32 type = hasType(kWidthAutomatic) ? kWidthAutomatic : hasType(kWidthFixed) ? kWidthFixed : kWidthPercent;
  const PVInt32 extra = room - maxSum;
  PVInt64 weights = 0;
  for (const PVTableColumn& c : columns_)
    if (c.specType == type) weights += c.maximum + cellExtra;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const PVTableColumn& c = columns_[i];
    PVInt32 share = 0;
    if (c.specType == type) share = weights < 1 ? extra / ColumnCount() : scaled(extra, c.maximum + cellExtra, weights);
    extents_[i] = c.maximum + share + cellExtra + cellSpacing;
  }
}

// Turns a column's present extent back into its minimum, without spacing and cellExtra, so that
// the next pass cannot make it narrower. The maximum is raised too, to keep it at or above the
// minimum.
void PVTableBlock::FoldBack(PVInt32 column) {
  PVTableColumn& c = columns_[std::size_t(column)];
  c.singleMinimum = std::max(c.singleMinimum, extents_[std::size_t(column)] - cellSpacing - cellExtra);
  c.minimum = std::max(c.minimum, c.singleMinimum);
  c.maximum = std::max(c.maximum, c.minimum);
}

bool PVTableBlock::GrowForSpanningCells() {
  std::vector<PVInt32> counts(columns_.size(), 0);
  for (const PVTableSlot& slot : grid_) {
    if (!slot.IsCell() || !slot.Spans()) continue;
    PVInt32 singles = 0;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c)
      singles += columns_[std::size_t(c)].singleMinimum + cellSpacing + cellExtra;
    // Counts for each column how many spanning cells are wider than the single minima they cover.
    // Growth goes to the columns with the highest count, where one widening serves several cells.
    if (slot.minimum > singles)
      for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) ++counts[std::size_t(c)];
  }
  bool grew = false;
  for (const PVTableSlot& slot : grid_) {
    if (!slot.IsCell() || !slot.Spans()) continue;
    const PVInt32 need = slot.minimum + cellSpacing + cellExtra;
    PVInt32 have = 0;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) have += extents_[std::size_t(c)];
    if (need <= have) continue;
    PVInt32 highest = 0;
    PVInt64 widths = 0;
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c) {
      // All spanned columns keep their present width, not just those about to grow; otherwise the
      // next pass could take from one what another gained.
      FoldBack(c);
      highest = std::max(highest, counts[std::size_t(c)]);
    }
    std::vector<PVInt32> targets;
    // With all counts at 0 every spanned column matches, so there is always a target to take the
    // deficit. A deficit of 30 over widths 100 and 50 is split 20 and 10.
    for (PVInt32 c = slot.firstColumn; c <= slot.lastColumn; ++c)
      if (counts[std::size_t(c)] == highest) {
        targets.push_back(c);
        widths += extents_[std::size_t(c)];
      }
    const PVInt32 deficit = need - have;
    PVInt32 given = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      PVInt32& width = extents_[std::size_t(targets[i])];
      const PVInt32 share = i + 1 == targets.size() ? deficit - given
                            : widths > 0            ? scaled(deficit, width, widths)
                                                    : deficit / PVInt32(targets.size());
      given += share;
      width += share;
      FoldBack(targets[i]);
    }
    grew = true;
  }
  return grew;
}

// ---- CALS

bool PVTableBlock::ComputeCalsColumnWidths() {
  if (!model.isTableElement || !model.isCals) return false;
  tableWidth = 0;
  PVInt32 fixedSum = 0;
  PVInt64 proportionalSum = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    PVTableColumn& c = columns_[i];
    // Columns without a usable width become proportional with weight 100. In this method specValue
    // of a percent column is a relative weight, not a percentage of the table.
    if (c.specType == kWidthAutomatic || c.specValue < 0) {
      c.specType = kWidthPercent;
      c.specValue = 100;
    }
    if (c.specType == kWidthFixed) {
      extents_[i] = c.specValue * display.xScale;
      tableWidth += extents_[i];
      fixedSum += extents_[i];
    } else {
      proportionalSum += c.specValue;
    }
  }
  const PVInt32 room = BetweenOffsets() - spacingLeft - spacingRight - fixedSum - borderLeft - borderRight;
  PVInt32 lastProportional = -1;
  for (PVInt32 i = 0; i < ColumnCount(); ++i)
    if (columns_[std::size_t(i)].specType != kWidthFixed) lastProportional = i;
  PVInt32 unassigned = room;
  double exactUnassigned = room;
  for (PVInt32 i = 0; i < ColumnCount(); ++i) {
    const PVTableColumn& c = columns_[std::size_t(i)];
    PVInt32& width = extents_[std::size_t(i)];
    if (c.specType == kWidthFixed) continue;
    // The last proportional column takes whatever is left, so the proportional columns together
    // fill the room exactly.
    if (i == lastProportional) {
      width = unassigned;
    } else {
      const double share = proportionalSum > 0 ? double(room) / double(proportionalSum) * c.specValue : 0;
      width = PVInt32(share);
      // Carries the fractions lost by rounding down into a later column once they reach a whole
      // unit. Four equal columns in a room of 103 have shares of 25.75 and come out as 25, 25, 26
      // and 27.
      const PVInt32 carry = PVInt32(double(unassigned) - exactUnassigned);
      if (carry >= 1) width += carry;
      exactUnassigned -= share;
    }
    unassigned -= width;
    tableWidth += width;
  }
  tableWidth += FrameExtent();
  return true;
}
