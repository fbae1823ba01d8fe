#include "formsdata/odbc/pvodbcrecordset.h"

#include "formsdata/odbc/pvodbcvalues.h"

PVOdbcRecordset::PVOdbcRecordset(PVOdbcResult result) : fields_(std::move(result.fieldNames)) {
  rows_.reserve(result.rows.size());
  for (const std::vector<PVOdbcCell>& cells : result.rows) {
    Row row;
    row.reserve(cells.size());
    for (const PVOdbcCell& cell : cells) row.push_back(pvCellVariant(cell));
    rows_.push_back(std::move(row));
  }
}

std::optional<std::size_t> PVOdbcRecordset::FieldIndex(std::u16string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i] == name) return i;
  return std::nullopt;
}
