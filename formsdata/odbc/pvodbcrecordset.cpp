#include "formsdata/odbc/pvodbcrecordset.h"

#include "formsdata/odbc/pvodbcvalues.h"

PVOwnedVariant PVOdbcRecordset::Value(std::size_t field) const { return pvCellVariant(rows_[current_][field]); }

std::optional<std::size_t> PVOdbcRecordset::FieldIndex(std::u16string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i] == name) return i;
  return std::nullopt;
}
