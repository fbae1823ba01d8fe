/*
 * Works out the attribute values that a column resize or a new row height calls for, and appends
 * them to the caller's list without setting them on the elements. pvResizeColumnChanges checks the
 * request and picks the path by the table's model: resizeCals goes through the colspecs,
 * resizeHtml through the cells of the grid. Both start from the same adjusted width list. Row
 * heights take a shorter path over the cells of one row, and a CALS table is refused there.
 */
#include "commands/pvtableresize.h"

#include "commands/pvtablegrid.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"
#include "style/pvunits.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Widens char by char, which is right for plain ASCII only; the callers pass digits, a sign and a
// decimal point.
std::u16string ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::u16string numberText(long n) { return ascii(std::to_string(n)); }

// A number with two decimals, written the same whatever the locale.
std::u16string fixed2(double value) {
  // Rounding to whole hundredths comes first, so a carry reaches the whole part: 1.999 becomes 200
  // and then "2.00". The sign is written apart because a whole part of 0 would lose it: -0.05
  // gives "-0.05".
  const long hundredths = std::lround(value * 100);
  const long whole = std::labs(hundredths) / 100, fraction = std::labs(hundredths) % 100;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole) + ".";
  text += char('0' + fraction / 10);
  text += char('0' + fraction % 10);
  return ascii(text);
}

bool holds(const PVWChar* text, PVWChar c) { return text && std::u16string_view(text).find(c) != std::u16string_view::npos; }

// Asks the document type whether the element may carry the attribute, not whether it has one, so a
// cell without a WIDTH can still get its first. Without a document type the answer is false.
bool hasAttribute(PVTableGrid& grid, const PVNode* element, const PVWChar* name) {
  PVDocType* docType = grid.GetDocument() ? grid.GetDocument()->GetDocType() : nullptr;
  return docType && element && element->IsElement() &&
         docType->AttributeIdByName(name, element->GetElementId(), false) >= 0;
}

// The widths after the resize: the column takes its new width and, unless
// it is the last, its right neighbour gives or takes the difference.
std::vector<PVInt32> resizedWidths(const PVColumnResize& request) {
  std::vector<PVInt32> widths = request.widths;
  const std::size_t i = std::size_t(request.column);
  const PVInt32 change = request.newWidth - widths[i];
  widths[i] = request.newWidth;
  // The neighbour absorbs the change, so the total stays: 100, 80, 60 with column 0 set to 120
  // gives 120, 60, 60. Setting the last column to 90 gives 100, 80, 90, and the total grows by 30.
  if (i + 1 < widths.size()) widths[i + 1] -= change;
  return widths;
}

// Both ends are clamped to the list, so a span that runs past the last known width adds just the
// columns that exist.
PVInt32 sumOf(const std::vector<PVInt32>& widths, PVInt32 first, PVInt32 last) {
  PVInt32 sum = 0;
  for (PVInt32 c = std::max(first, 0); c <= last && c < PVInt32(widths.size()); ++c) sum += widths[std::size_t(c)];
  return sum;
}

bool resizeHtml(PVTableGrid& grid, const PVColumnResize& request, std::vector<PVTableAttrChange>* out) {
  const std::vector<PVInt32> widths = resizedWidths(request);
  const PVInt32 total = std::accumulate(widths.begin(), widths.end(), 0);
  // The percent values below divide by this total.
  if (total <= 0) return false;
  const PVInt32 i = request.column;
  const bool last = i == PVInt32(widths.size()) - 1;
  grid.RecomputeLayout();
  for (PVNode* row = grid.FirstRow(); row; row = grid.NextRow()) {
    for (PVNode* cell = grid.FirstCell(); cell; cell = grid.NextCell()) {
      if (!hasAttribute(grid, cell, u"WIDTH")) continue;
      const PVInt32 first = grid.CurrentColumn(), end = first + grid.CurrentColSpan() - 1;
      const bool percent = holds(grid.GetSpecifiedAttr(cell, u"WIDTH"), u'%');
      // Resizing the last column changes the total, so each percent cell needs a new share, while
      // absolute widths change only in cells covering that column. For another column the total
      // holds, and just the cells touching it or its right neighbour are rewritten.
      const bool overlaps = last ? (first <= i && i <= end) || percent : first <= i + 1 && end >= i;
      if (!overlaps) continue;
      // With widths 120, 60, 60 a percent cell in column 1 gets 60 * 100 / 240 = 25%. An absolute
      // one with a correction of 4 gets 56, as the correction never enters the percent sum.
      const PVInt32 sum = sumOf(widths, first, end);
      out->push_back({cell, u"WIDTH",
                      percent ? numberText(long(sum) * 100 / total) + u"%" : numberText(sum - request.correction)});
    }
  }
  // The table's own width follows only when the last column moved, and only if the markup
  // specifies one.
  const PVWChar* tableWidth = grid.GetSpecifiedAttr(grid.GetTable(), u"WIDTH");
  if (!last || !tableWidth) return true;
  const PVInt32 width = request.tableWidth + request.newWidth - request.widths[std::size_t(i)];
  // The floor of 20 keeps the divisor positive. A table of 240 whose last column goes from 60 to
  // 90 becomes 270, or 45% of a reference width of 600.
  const PVInt32 reference = std::max(request.referenceWidth, 20);
  out->push_back({grid.GetTable(), u"WIDTH",
                  holds(tableWidth, u'%') ? numberText(long(width) * 100 / reference) + u"%" : numberText(width)});
  return true;
}

struct UnitName {
  PVUnit unit;
  const char16_t* name;
};
// Points must stay first: unitOf falls back on the first entry.
constexpr UnitName kUnitNames[] = {{kUnitPoint, u"pt"},       {kUnitPica, u"pi"}, {kUnitMillimetre, u"mm"},
                                   {kUnitCentimetre, u"cm"}, {kUnitInch, u"in"}};

// A fixed colwidth's unit as written back: one of the unit table's, else points.
UnitName unitOf(std::u16string_view colwidth) {
  std::size_t i = 0;
  while (i < colwidth.size() && (colwidth[i] == u' ' || colwidth[i] == u'.' || (colwidth[i] >= u'0' && colwidth[i] <= u'9')))
    ++i;
  std::u16string_view suffix = colwidth.substr(i);
  while (!suffix.empty() && suffix.back() == u' ') suffix.remove_suffix(1);
  for (const UnitName& known : kUnitNames)
    if (pvEqualNoCase(suffix, known.name)) return known;
  return kUnitNames[0];
}

// Rewrites the width of each colspec it collects, not just the two at the moved border, because
// the narrowest proportional column, by which the others are measured, may have changed.
bool resizeCals(PVTableGrid& grid, const PVColumnResize& request, std::vector<PVTableAttrChange>* out) {
  if (request.column >= PVInt32(request.widths.size()) - 1) return true;
  const std::vector<PVInt32> widths = resizedWidths(request);
  if (std::accumulate(widths.begin(), widths.end(), 0) <= 0) return false;
  std::vector<PVNode*> colspecs;
  // Colspecs are matched to columns by their order among the table's direct children; the search
  // ends at the first row or when each width has its colspec.
  for (PVNode* child = grid.GetTable()->GetFirstChild(); child; child = child->GetNext()) {
    const PVInt32 role = pvTableRoleOf(grid.GetDocument(), child);
    if (role == kPVRoleRow || colspecs.size() == widths.size()) break;
    if (role == kPVRoleColumn) colspecs.push_back(child);
  }
  // A missing or empty colwidth counts as proportional, so unitOf below is never handed a null
  // text.
  const auto proportional = [&](const PVNode* colspec) {
    const PVWChar* text = grid.GetAttrOrDefault(colspec, u"colwidth");
    return !text || !*text || holds(text, u'*');
  };
  // The narrowest proportional column is one part.
  PVInt32 unit = 0;
  // Columns of width 0 or less are passed over to keep the divisor positive. Widths 120, 60, 90
  // give a unit of 60 and the values "2.00*", "1.00*", "1.50*".
  for (std::size_t k = 0; k < colspecs.size(); ++k)
    if (proportional(colspecs[k]) && widths[k] > 0 && (unit == 0 || widths[k] < unit)) unit = widths[k];
  for (std::size_t k = 0; k < colspecs.size(); ++k) {
    if (proportional(colspecs[k])) {
      if (unit > 0) out->push_back({colspecs[k], u"colwidth", fixed2(double(widths[k]) / unit) + u"*"});
      continue;
    }
    const UnitName kept = unitOf(grid.GetAttrOrDefault(colspecs[k], u"colwidth"));
    // Pixels go through machine units into the unit the colspec already used, so a width given in
    // "in" stays in inches.
    const PVInt32 machine = pvToMachineUnits(nullptr, widths[k], kUnitPixel, false);
    out->push_back({colspecs[k], u"colwidth", fixed2(pvFromMachineUnits(nullptr, machine, kept.unit, false)) + kept.name});
  }
  return true;
}

}  // namespace

bool pvResizeColumnChanges(PVTableGrid& grid, const PVColumnResize& request, std::vector<PVTableAttrChange>* out) {
  // Both paths index the widths with this column unchecked, so the range test has to come before
  // them.
  if (!grid.IsValid() || request.column < 0 || request.column >= PVInt32(request.widths.size())) return false;
  return grid.GetModel() == kPVModelCals ? resizeCals(grid, request, out) : resizeHtml(grid, request, out);
}

bool pvRowHeightChanges(PVTableGrid& grid, PVInt32 row, PVInt32 pixels, std::vector<PVTableAttrChange>* out) {
  if (!grid.IsValid() || grid.GetModel() == kPVModelCals) return false;
  grid.RecomputeLayout();
  // Moves the grid to the row, so that FirstCell and NextCell below walk that row's cells.
  if (!grid.GoToRow(row)) return false;
  const std::optional<std::u16string> height =
      pixels < 1 ? std::nullopt : std::optional<std::u16string>(numberText(pixels));
  for (PVNode* cell = grid.FirstCell(); cell; cell = grid.NextCell())
    if (hasAttribute(grid, cell, u"HEIGHT")) out->push_back({cell, u"HEIGHT", height});
  return !out->empty();
}
