#pragma once

#include "formsdata/odbc/pvodbccell.h"
#include "formsdata/odbc/pvownedvariant.h"

#include <optional>
#include <string>
#include <vector>

// The rows of one query, fetched whole when it ran (a static cursor): its
// fields by name and position, a current row that moves first and next,
// and an end after the last row. Bookmarks are not offered, so callers
// count rows to find one again.
class PVOdbcRecordset {
public:
  explicit PVOdbcRecordset(PVOdbcResult result) : fields_(std::move(result.fieldNames)), rows_(std::move(result.rows)) {}

  std::size_t FieldCount() const { return fields_.size(); }
  const std::u16string& FieldName(std::size_t field) const { return fields_[field]; }
  // The position of the field of exactly that name (case-sensitive).
  std::optional<std::size_t> FieldIndex(std::u16string_view name) const;

  std::size_t RowCount() const { return rows_.size(); }
  bool IsEOF() const { return current_ >= rows_.size(); }
  void MoveFirst() { current_ = 0; }
  void MoveNext() {
    if (!IsEOF()) ++current_;
  }
  // The field's value in the current row, made a VARIANT when asked for:
  // small integers VT_I2, integers VT_I4, floating numbers VT_R8, exact
  // numbers VT_DECIMAL (text when they do not fit), dates VT_DATE, bits
  // VT_BOOL, texts VT_BSTR, nulls VT_NULL. Not at the end.
  PVOwnedVariant Value(std::size_t field) const;
  // The field's value in the current row as the driver gave it.
  const PVOdbcCell& Cell(std::size_t field) const { return rows_[current_][field]; }
  // Whether the record set answers bookmarks and moving back: it does not.
  static constexpr bool SupportsBookmarks() { return false; }
  static constexpr bool SupportsMovingBack() { return true; }

private:
  std::vector<std::u16string> fields_;
  std::vector<std::vector<PVOdbcCell>> rows_;
  std::size_t current_ = 0;
};
