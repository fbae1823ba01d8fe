#include "formsdata/odbc/pvodbccells.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// How a column's values are read: the C type asked for and the cell kind.
struct Reading {
  SQLSMALLINT cType;
  PVOdbcCell::Kind kind;
  SQLLEN size;  // of one value, texts aside
};

Reading readingOf(SQLSMALLINT sqlType) {
  switch (sqlType) {
    case SQL_SMALLINT:
    case SQL_TINYINT:
      return {SQL_C_SSHORT, PVOdbcCell::kSmallInteger, sizeof(SQLSMALLINT)};
    case SQL_INTEGER:
      return {SQL_C_SLONG, PVOdbcCell::kInteger, sizeof(SQLINTEGER)};
    case SQL_BIT:
      return {SQL_C_SLONG, PVOdbcCell::kBit, sizeof(SQLINTEGER)};
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return {SQL_C_DOUBLE, PVOdbcCell::kFloating, sizeof(double)};
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
      return {SQL_C_TYPE_TIMESTAMP, PVOdbcCell::kTimestamp, sizeof(SQL_TIMESTAMP_STRUCT)};
    case SQL_DECIMAL:
    case SQL_NUMERIC:
      return {SQL_C_WCHAR, PVOdbcCell::kExact, 0};
    default:
      return {SQL_C_WCHAR, PVOdbcCell::kText, 0};
  }
}

// A fixed-size value as the driver wrote it into `data`.
PVOdbcCell fixedCell(const Reading& reading, const void* data) {
  PVOdbcCell cell;
  cell.kind = reading.kind;
  switch (reading.cType) {
    case SQL_C_SSHORT:
      cell.value.integer = *static_cast<const SQLSMALLINT*>(data);
      break;
    case SQL_C_SLONG:
      cell.value.integer = *static_cast<const SQLINTEGER*>(data);
      break;
    case SQL_C_DOUBLE:
      cell.value.floating = *static_cast<const double*>(data);
      break;
    default: {
      const auto& stamp = *static_cast<const SQL_TIMESTAMP_STRUCT*>(data);
      cell.value.timestamp = {std::int16_t(stamp.year),   std::uint8_t(stamp.month),  std::uint8_t(stamp.day),
                              std::uint8_t(stamp.hour),   std::uint8_t(stamp.minute), std::uint8_t(stamp.second)};
    }
  }
  return cell;
}

PVOdbcCell textCell(PVOdbcCell::Kind kind, const std::u16string& texts, std::size_t start) {
  PVOdbcCell cell;
  cell.kind = kind;
  cell.value.text = {std::uint32_t(start), std::uint32_t(texts.size() - start)};
  return cell;
}

// Wide text of the current row read in pieces onto the texts.
bool readText(SQLHSTMT statement, SQLUSMALLINT column, PVOdbcCell::Kind kind, PVOdbcResult& result) {
  const std::size_t start = result.texts.size();
  // Left unset: the driver fills what it reports.
  std::array<char16_t, 2048> piece;
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement, column, SQL_C_WCHAR, piece.data(), sizeof piece, &indicator);
    if (rc == SQL_NO_DATA) break;
    if (!succeeded(rc)) return false;
    if (indicator == SQL_NULL_DATA) {
      result.cells.emplace_back();
      return true;
    }
    const std::size_t room = piece.size() - 1;
    const std::size_t got = indicator == SQL_NO_TOTAL || std::size_t(indicator) / sizeof(char16_t) > room
                                ? room
                                : std::size_t(indicator) / sizeof(char16_t);
    result.texts.append(piece.data(), got);
    if (rc == SQL_SUCCESS) break;
  }
  result.cells.push_back(textCell(kind, result.texts, start));
  return true;
}

// One value of the current row onto the result.
bool readCell(SQLHSTMT statement, SQLUSMALLINT column, const Reading& reading, PVOdbcResult& result) {
  if (reading.cType == SQL_C_WCHAR) return readText(statement, column, reading.kind, result);
  alignas(std::max_align_t) std::array<unsigned char, sizeof(SQL_TIMESTAMP_STRUCT)> value{};
  SQLLEN indicator = 0;
  if (!succeeded(SQLGetData(statement, column, reading.cType, value.data(), reading.size, &indicator))) return false;
  result.cells.push_back(indicator == SQL_NULL_DATA ? PVOdbcCell() : fixedCell(reading, value.data()));
  return true;
}

bool readCellByCell(SQLHSTMT statement, const std::vector<Reading>& readings, PVOdbcResult& result) {
  for (;;) {
    const SQLRETURN rc = SQLFetch(statement);
    if (rc == SQL_NO_DATA) return true;
    if (!succeeded(rc)) return false;
    for (std::size_t i = 0; i < readings.size(); ++i)
      if (!readCell(statement, SQLUSMALLINT(i + 1), readings[i], result)) return false;
  }
}

// Blocks of rows fetched into buffers bound column by column. A text
// buffer holds kTextRoom units and its terminator; longer texts are not
// read this way.
class BlockReader {
public:
  enum class Outcome { kRead, kNotBound, kTooLong, kFailed };

  // `expectedRows`: how many the driver says the result has, or 0.
  BlockReader(SQLHSTMT statement, const std::vector<Reading>& readings, std::size_t expectedRows)
      : statement_(statement), readings_(readings), expectedRows_(expectedRows) {}
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;
  // The statement reads a row at a time again, with nothing bound.
  ~BlockReader() {
    SQLFreeStmt(statement_, SQL_UNBIND);
    SQLSetStmtAttr(statement_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
    SQLSetStmtAttr(statement_, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    SQLSetStmtAttr(statement_, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
  }

  Outcome Read(PVOdbcResult& result) {
    if (!Bind()) return Outcome::kNotBound;
    for (;;) {
      const SQLRETURN rc = SQLFetchScroll(statement_, SQL_FETCH_NEXT, 0);
      if (rc == SQL_NO_DATA) return Outcome::kRead;
      if (!succeeded(rc)) return Outcome::kFailed;
      for (SQLULEN row = 0; row < fetched_; ++row) {
        if (statuses_[row] != SQL_ROW_SUCCESS && statuses_[row] != SQL_ROW_SUCCESS_WITH_INFO) return Outcome::kFailed;
        for (Column& column : columns_)
          if (!Take(column, row, result)) return Outcome::kTooLong;
      }
      if (result.cells.size() == fetched_ * columns_.size()) ReserveTexts(result);
    }
  }

private:
  static constexpr SQLLEN kTextRoom = 511;
  static constexpr std::size_t kBlockBytes = 512 * 1024;
  static constexpr SQLULEN kMostRows = 512;

  struct Column {
    Reading reading;
    SQLLEN width;  // bytes of one value's buffer
    std::vector<unsigned char> data;
    std::vector<SQLLEN> indicators;
  };

  bool Bind() {
    SQLLEN rowBytes = 0;
    for (const Reading& reading : readings_) {
      const SQLLEN width = reading.cType == SQL_C_WCHAR ? (kTextRoom + 1) * SQLLEN(sizeof(char16_t)) : reading.size;
      columns_.push_back({reading, width, {}, {}});
      rowBytes += width + SQLLEN(sizeof(SQLLEN));
    }
    SQLULEN rows = std::clamp<SQLULEN>(kBlockBytes / SQLULEN(std::max<SQLLEN>(rowBytes, 1)), 1, kMostRows);
    // A driver may take fewer rows a block than asked, or only one.
    if (!succeeded(SQLSetStmtAttr(statement_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows), 0)) ||
        !succeeded(SQLGetStmtAttr(statement_, SQL_ATTR_ROW_ARRAY_SIZE, &rows, 0, nullptr)) || rows == 0)
      return false;
    statuses_.assign(rows, SQL_ROW_NOROW);
    if (!succeeded(SQLSetStmtAttr(statement_, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, 0)) ||
        !succeeded(SQLSetStmtAttr(statement_, SQL_ATTR_ROW_STATUS_PTR, statuses_.data(), 0)) ||
        !succeeded(SQLSetStmtAttr(statement_, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0)))
      return false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      Column& column = columns_[i];
      column.data.resize(std::size_t(column.width) * rows);
      column.indicators.resize(rows);
      if (!succeeded(SQLBindCol(statement_, SQLUSMALLINT(i + 1), column.reading.cType, column.data.data(), column.width,
                                column.indicators.data())))
        return false;
    }
    return true;
  }

  // Room for the texts of the rows to come, as long as the first block's.
  void ReserveTexts(PVOdbcResult& result) const {
    if (fetched_ == 0 || expectedRows_ <= fetched_) return;
    result.texts.reserve(result.texts.size() / fetched_ * expectedRows_ + result.texts.size());
  }

  // The row's value of the column onto the result; false when it did not fit.
  static bool Take(const Column& column, SQLULEN row, PVOdbcResult& result) {
    const SQLLEN indicator = column.indicators[row];
    const unsigned char* data = column.data.data() + std::size_t(column.width) * row;
    if (indicator == SQL_NULL_DATA) {
      result.cells.emplace_back();
      return true;
    }
    if (column.reading.cType != SQL_C_WCHAR) {
      result.cells.push_back(fixedCell(column.reading, data));
      return true;
    }
    if (indicator == SQL_NO_TOTAL || indicator < 0 || indicator / SQLLEN(sizeof(char16_t)) > kTextRoom) return false;
    const std::size_t start = result.texts.size();
    result.texts.append(reinterpret_cast<const char16_t*>(data), std::size_t(indicator) / sizeof(char16_t));
    result.cells.push_back(textCell(column.reading.kind, result.texts, start));
    return true;
  }

  SQLHSTMT statement_;
  const std::vector<Reading>& readings_;
  std::vector<Column> columns_;
  std::size_t expectedRows_;
  std::vector<SQLUSMALLINT> statuses_;
  SQLULEN fetched_ = 0;
};

// The number of rows the driver says the result has (a hint only, kept to
// a sane bound), or 0.
std::size_t expectedRows(SQLHSTMT statement) {
  constexpr SQLLEN kMostExpected = 10'000'000;
  SQLLEN rows = 0;
  if (!succeeded(SQLGetDiagField(SQL_HANDLE_STMT, statement, 0, SQL_DIAG_CURSOR_ROW_COUNT, &rows, 0, nullptr)))
    return 0;
  return rows > 0 ? std::size_t(std::min(rows, kMostExpected)) : 0;
}

}  // namespace

bool pvReadOdbcRows(SQLHSTMT statement, std::span<const SQLSMALLINT> sqlTypes, PVOdbcResult& result) {
  std::vector<Reading> readings;
  for (SQLSMALLINT type : sqlTypes) readings.push_back(readingOf(type));
  const std::size_t rows = expectedRows(statement);
  result.cells.reserve(rows * readings.size());
  BlockReader::Outcome outcome;
  {
    BlockReader blocks(statement, readings, rows);
    outcome = blocks.Read(result);
  }
  if (outcome == BlockReader::Outcome::kRead) return true;
  if (outcome == BlockReader::Outcome::kFailed) return false;
  result.cells.clear();
  result.texts.clear();
  // A long text was met: the rows are read again, a value at a time.
  if (outcome == BlockReader::Outcome::kTooLong &&
      (!succeeded(SQLCloseCursor(statement)) || !succeeded(SQLExecute(statement))))
    return false;
  return readCellByCell(statement, readings, result);
}

std::u16string pvReadOdbcText(SQLHSTMT statement, SQLUSMALLINT column) {
  PVOdbcResult read;
  if (!readText(statement, column, PVOdbcCell::kText, read)) return {};
  return std::u16string(read.Text(read.cells.front()));
}
