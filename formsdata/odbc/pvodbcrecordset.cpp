/*
 * Turns cells of the current row into VARIANTs on request and finds fields by exact name, the
 * first winning among duplicates.
 */
#include "formsdata/odbc/pvodbcrecordset.h"

#include "formsdata/odbc/pvodbcvalues.h"

PVOwnedVariant PVOdbcRecordset::Value(std::size_t field) const {
  const PVOdbcCell& cell = Cell(field);
  return pvCellVariant(cell, Text(cell)); }

std::optional<std::size_t> PVOdbcRecordset::FieldIndex(std::u16string_view name) const {
  for (std::size_t i = 0; i < FieldCount(); ++i)
    if (FieldName(i) == name) return i;
  return std::nullopt;
}
