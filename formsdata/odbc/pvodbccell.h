#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One value of a result row as the driver gave it, by the column's SQL
// type: small integers, integers, floating numbers, exact numbers (their
// decimal text), dates and time stamps, bits and everything else as text.
// A text lies in its result's texts, so that a cell owns no memory and a
// result of many rows stays small.
struct PVOdbcCell {
  enum Kind : std::uint8_t { kNull, kSmallInteger, kInteger, kFloating, kExact, kTimestamp, kBit, kText };
  struct Timestamp {
    std::int16_t year;
    std::uint8_t month, day, hour, minute, second;
  };
  struct Text {
    std::uint32_t start, length;
  };

  Kind kind = kNull;
  union {
    std::int32_t integer;  // kSmallInteger, kInteger, kBit
    double floating;       // kFloating
    Timestamp timestamp;   // kTimestamp
    Text text;             // kExact, kText
  } value{};
};

// The rows of one query as read: the fields' names, every row's cells, row
// after row, one cell a field, and the texts of the cells one after another.
struct PVOdbcResult {
  std::vector<std::u16string> fieldNames;
  std::vector<PVOdbcCell> cells;
  std::u16string texts;

  // Empty for a cell of another kind.
  std::u16string_view Text(const PVOdbcCell& cell) const {
    if (cell.kind != PVOdbcCell::kText && cell.kind != PVOdbcCell::kExact) return {};
    return std::u16string_view(texts).substr(cell.value.text.start, cell.value.text.length);
  }
};
