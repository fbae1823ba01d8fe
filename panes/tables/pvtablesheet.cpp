/*
 * Turns the record's flags into the list of pages in use, fills those pages from the record and
 * later writes the same pages back to it.
 */
#include "panes/tables/pvtablesheet.h"

namespace {

using P = PVTableProperties;
using PageKind = PVTablePageKind;

std::vector<PageKind> pagesFor(const P& record) {
  std::vector<PageKind> pages{PageKind::kTable};
  if (record.flags[P::kShowColumnPage]) pages.push_back(PageKind::kColumn);
  if (record.flags[P::kShowRowPage]) pages.push_back(PageKind::kRow);
  if (record.flags[P::kShowSecondCellPage]) pages.push_back(PageKind::kCellVariant);
  else if (record.flags[P::kShowCellPage]) pages.push_back(PageKind::kCell);
  return pages;
}

}  // namespace

// The order must match the enumerators of PVTablePageKind, because Page() indexes the array by the
// enum's value.
PVTableSheet::PVTableSheet(bool cals)
    : cals_(cals),
      pages_{PVTablePage(cals, PageKind::kTable), PVTablePage(cals, PageKind::kColumn), PVTablePage(cals, PageKind::kRow),
             PVTablePage(cals, PageKind::kCell), PVTablePage(cals, PageKind::kCellVariant)} {}

bool PVTableSheet::LoadRecord(const P& record, const PVTableAttributeQuery& hasAttribute) {
  std::vector<PageKind> pages = pagesFor(record);
  // Compared before the move below replaces the old list.
  const bool changed = pages != inUse_;
  inUse_ = std::move(pages);
  canApply_ = record.flags[P::kTableFound];
  for (PageKind kind : inUse_) {
    PVTablePage& page = Page(kind);
    // Only the table page depends on a found table; the others are here because their own flag
    // asked for them.
    page.EnableControls(kind == PageKind::kTable ? canApply_ : true, record, hasAttribute);
    page.Load(record);
  }
  return changed;
}

void PVTableSheet::CollectRecord(P& record) const {
  // Pages not in use are skipped, so old values left in them can't reach the record.
  for (PageKind kind : inUse_) Page(kind).Store(record);
}
