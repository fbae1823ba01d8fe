#include "formsdata/odbc/pvodbccells.h"

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace {

bool readSucceeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

template <class Number, SQLSMALLINT cType>
std::optional<PVOdbcCell> readNumber(SQLHSTMT statement, SQLUSMALLINT column, PVOdbcCell::Kind kind) {
  Number number{};
  SQLLEN indicator = 0;
  if (!readSucceeded(SQLGetData(statement, column, cType, &number, sizeof number, &indicator))) return std::nullopt;
  PVOdbcCell cell;
  if (indicator == SQL_NULL_DATA) return cell;
  cell.kind = kind;
  if constexpr (cType == SQL_C_DOUBLE) cell.floating = number;
  else cell.integer = std::int32_t(number);
  return cell;
}

std::optional<PVOdbcCell> readTimestamp(SQLHSTMT statement, SQLUSMALLINT column) {
  SQL_TIMESTAMP_STRUCT stamp{};
  SQLLEN indicator = 0;
  if (!readSucceeded(SQLGetData(statement, column, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &indicator)))
    return std::nullopt;
  PVOdbcCell cell;
  if (indicator == SQL_NULL_DATA) return cell;
  cell.kind = PVOdbcCell::kTimestamp;
  cell.timestamp = {stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second};
  return cell;
}

// Wide text read in pieces.
std::optional<PVOdbcCell> readText(SQLHSTMT statement, SQLUSMALLINT column, PVOdbcCell::Kind kind) {
  PVOdbcCell cell;
  // Left unset: the driver fills what it reports.
  std::array<char16_t, 2048> piece;
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement, column, SQL_C_WCHAR, piece.data(), sizeof piece, &indicator);
    if (rc == SQL_NO_DATA) return cell;
    if (!readSucceeded(rc)) return std::nullopt;
    if (indicator == SQL_NULL_DATA) return PVOdbcCell();
    cell.kind = kind;
    const std::size_t room = piece.size() - 1;
    const std::size_t got = indicator == SQL_NO_TOTAL || std::size_t(indicator) / sizeof(char16_t) > room
                                ? room
                                : std::size_t(indicator) / sizeof(char16_t);
    cell.text.append(piece.data(), got);
    if (rc == SQL_SUCCESS) return cell;
  }
}

}  // namespace

std::optional<PVOdbcCell> pvReadOdbcCell(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT sqlType) {
  switch (sqlType) {
    case SQL_SMALLINT:
    case SQL_TINYINT:
      return readNumber<SQLSMALLINT, SQL_C_SSHORT>(statement, column, PVOdbcCell::kSmallInteger);
    case SQL_INTEGER:
      return readNumber<SQLINTEGER, SQL_C_SLONG>(statement, column, PVOdbcCell::kInteger);
    case SQL_BIT:
      return readNumber<SQLINTEGER, SQL_C_SLONG>(statement, column, PVOdbcCell::kBit);
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return readNumber<double, SQL_C_DOUBLE>(statement, column, PVOdbcCell::kFloating);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
      return readTimestamp(statement, column);
    case SQL_DECIMAL:
    case SQL_NUMERIC:
      return readText(statement, column, PVOdbcCell::kExact);
    default:
      return readText(statement, column, PVOdbcCell::kText);
  }
}
