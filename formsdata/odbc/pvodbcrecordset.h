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
  explicit PVOdbcRecordset(PVOdbcResult result)
      : result_(std::move(result)),
        rows_(result_.fieldNames.empty() ? 0 : result_.cells.size() / result_.fieldNames.size()) {}

  std::size_t FieldCount() const { return result_.fieldNames.size(); }
  const std::u16string& FieldName(std::size_t field) const { return result_.fieldNames[field]; }
  // The position of the field of exactly that name (case-sensitive).
  std::optional<std::size_t> FieldIndex(std::u16string_view name) const;

  std::size_t RowCount() const { return rows_; }
  bool IsEOF() const { return current_ >= rows_; }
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
  const PVOdbcCell& Cell(std::size_t field) const { return result_.cells[current_ * FieldCount() + field]; }
  // The text of a text or exact-number cell of this record set; empty for
  // another.
  std::u16string_view Text(const PVOdbcCell& cell) const { return result_.Text(cell); }
  // Whether the record set answers bookmarks and moving back: it does not.
  static constexpr bool SupportsBookmarks() { return false; }
  static constexpr bool SupportsMovingBack() { return true; }

private:
  PVOdbcResult result_;
  std::size_t rows_;
  std::size_t current_ = 0;
};
