#pragma once

#include "panes/tables/pvtablepages.h"

#include <array>
#include <vector>

// The pages of one table property sheet (CALS or HTML) and which of them
// the record asks for: the table page always, the column, row and cell
// pages by the record's flags, the cells page in place of the cell page.
class PVTableSheet {
public:
  explicit PVTableSheet(bool cals);

  bool IsCals() const { return cals_; }
  PVTablePage& Page(PVTablePageKind kind) { return pages_[static_cast<int>(kind)]; }
  const PVTablePage& Page(PVTablePageKind kind) const { return pages_[static_cast<int>(kind)]; }
  const std::vector<PVTablePageKind>& PagesInUse() const { return inUse_; }

  // Shows the record; true when the set of pages changed.
  bool LoadRecord(const PVTableProperties& record, const PVTableAttributeQuery& hasAttribute);
  // The pages in use write their values into the record.
  void CollectRecord(PVTableProperties& record) const;
  // OK and Apply: the record found a table.
  bool CanApply() const { return canApply_; }

private:
  bool cals_;
  std::array<PVTablePage, 5> pages_;
  std::vector<PVTablePageKind> inUse_;
  bool canApply_ = false;
};
