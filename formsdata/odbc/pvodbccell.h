#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One value of a result row as the driver gave it, by the column's SQL
// type: small integers, integers, floating numbers, exact numbers (their
// decimal text), dates and time stamps, bits and everything else as text.
struct PVOdbcCell {
  enum Kind { kNull, kSmallInteger, kInteger, kFloating, kExact, kTimestamp, kBit, kText };
  struct Timestamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };

  Kind kind = kNull;
  std::int32_t integer = 0;  // kSmallInteger, kInteger, kBit
  double floating = 0;       // kFloating
  Timestamp timestamp;       // kTimestamp
  std::u16string text;       // kExact, kText
};

// The rows of one query as read: the fields' names and every row's cells.
struct PVOdbcResult {
  std::vector<std::u16string> fieldNames;
  std::vector<std::vector<PVOdbcCell>> rows;
};
