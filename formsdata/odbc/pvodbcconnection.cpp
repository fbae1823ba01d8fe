/*
 * Opens an ODBC connection through the driver manager and reads query results, table lists and
 * data source names from it. Execute() first passes the text through pvHoldsSecondStatement(),
 * then prepares it, counts its columns and only then runs it; describeColumns() and
 * pvReadOdbcRows() turn the rows into cells. The connection's methods share the handles made by
 * Open() and released by Close(). Diagnostics belong to a handle, so they are copied into error_
 * before that handle is freed.
 */
#include "formsdata/odbc/pvodbcconnection.h"

#include "formsdata/odbc/pvodbccells.h"
#include "platform/text/pvmessagetexts.h"

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace {

// Serves both refusals in Execute(): a second statement in the text, and a statement without
// result columns.
constexpr std::uint16_t kQueryRefused = 63211;

// ODBC's wide calls take non-const pointers, so callers holding a const string copy it first.
SQLWCHAR* wide(std::u16string& text) { return reinterpret_cast<SQLWCHAR*>(text.data()); }

bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The driver's diagnostic records of a handle, one a line.
std::u16string diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::u16string text;
  // Records count from 1; the first call that does not succeed, SQL_NO_DATA after the last record,
  // ends the loop.
  for (SQLSMALLINT record = 1;; ++record) {
    std::array<char16_t, 6> state{};
    std::array<char16_t, 1024> message{};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!succeeded(SQLGetDiagRecW(type, handle, record, reinterpret_cast<SQLWCHAR*>(state.data()), &native,
                                  reinterpret_cast<SQLWCHAR*>(message.data()), SQLSMALLINT(message.size()), &length)))
      break;
    if (!text.empty()) text += u"\n";
    // For a cut message the driver reports the full length, so it is limited to what the buffer
    // holds: 1500 reported gives 1023 units, the last place being the terminator.
    text += std::u16string(message.data(), std::min<std::size_t>(std::size_t(std::max<SQLSMALLINT>(length, 0)), message.size() - 1));
  }
  return text;
}

// A statement handle freed when it goes.
class Statement {
public:
  explicit Statement(SQLHDBC connection) {
    // A failed allocation leaves the null handle, which callers must test through Get() before
    // using the statement.
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_))) handle_ = SQL_NULL_HSTMT;
  }
  ~Statement() {
    if (handle_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, handle_);
  }
  // A copy would free the same handle twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  SQLHSTMT Get() const { return handle_; }
  // To be called right after the failing call, since the next ODBC call on the handle discards its
  // records.
  std::u16string Error() const { return diagnostics(SQL_HANDLE_STMT, handle_); }

private:
  SQLHSTMT handle_ = SQL_NULL_HSTMT;
};

struct Column {
  std::u16string name;
  SQLSMALLINT type = 0;
};

// All columns or none: one that cannot be described fails the whole list. ODBC numbers columns
// from 1.
std::optional<std::vector<Column>> describeColumns(SQLHSTMT statement, SQLSMALLINT count) {
  std::vector<Column> columns;
  for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(count); ++i) {
    std::array<char16_t, 512> name{};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (!succeeded(SQLDescribeColW(statement, i, reinterpret_cast<SQLWCHAR*>(name.data()), SQLSMALLINT(name.size()),
                                   &nameLength, &type, &size, &digits, &nullable)))
      return std::nullopt;
    // The reported length may exceed the buffer; a name of 600 units is kept as its first 511.
    columns.push_back({std::u16string(name.data(), std::min<std::size_t>(std::size_t(nameLength), name.size() - 1)), type});
  }
  return columns;
}

// Names and types are filled from one list in column order, so that field i names the i-th cell of
// a row.
std::optional<PVOdbcResult> readResult(SQLHSTMT statement, SQLSMALLINT columnCount) {
  const std::optional<std::vector<Column>> columns = describeColumns(statement, columnCount);
  if (!columns) return std::nullopt;
  PVOdbcResult result;
  std::vector<SQLSMALLINT> types;
  for (const Column& column : *columns) {
    result.fieldNames.push_back(column.name);
    types.push_back(column.type);
  }
  if (!pvReadOdbcRows(statement, types, result)) return std::nullopt;
  return result;
}

}  // namespace

struct PVOdbcConnection::Handles {
  SQLHENV environment = SQL_NULL_HENV;
  SQLHDBC connection = SQL_NULL_HDBC;
  // Kept apart from the handle, which exists before the connection is made: SQLDisconnect is meant
  // only for a connected one.
  bool open = false;
};

PVOdbcConnection::PVOdbcConnection() : handles_(std::make_unique<Handles>()) {}

PVOdbcConnection::~PVOdbcConnection() { Close(); }

bool PVOdbcConnection::Open(const std::u16string& connectionString, bool readOnly) {
  // Opening again first releases the earlier handles, which would otherwise leak.
  Close();
  error_.clear();
  Handles& h = *handles_;
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.environment))) {
    // Without an environment there is no handle to ask for diagnostics, hence the fixed text.
    error_ = u"SQLAllocHandle failed";
    return false;
  }
  // The version must be declared before a connection handle can be allocated from the environment.
  SQLSetEnvAttr(h.environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, h.environment, &h.connection))) {
    error_ = diagnostics(SQL_HANDLE_ENV, h.environment);
    Close();
    return false;
  }
  if (readOnly)
    SQLSetConnectAttr(h.connection, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  std::u16string text = connectionString;
  std::array<char16_t, 1024> completed{};
  SQLSMALLINT length = 0;
  const SQLRETURN rc = SQLDriverConnectW(h.connection, nullptr, wide(text), SQLSMALLINT(text.size()),
                                         reinterpret_cast<SQLWCHAR*>(completed.data()), SQLSMALLINT(completed.size()),
                                         &length, SQL_DRIVER_NOPROMPT);
  // The completed string may carry the password: it is cleared at once.
  completed.fill(u'\0');
  text.assign(text.size(), u'\0');
  if (!succeeded(rc)) {
    // Read before Close(), which frees the handle holding the records.
    error_ = diagnostics(SQL_HANDLE_DBC, h.connection);
    Close();
    return false;
  }
  h.open = true;
  return true;
}

// Children go before parents: disconnect, free the connection, then its environment, which ODBC
// will not free while a connection handle remains. Resetting the handles lets it be called
// repeatedly, as Open() and the destructor do. It leaves error_ alone, so the reason for a failed
// Open() survives.
void PVOdbcConnection::Close() {
  Handles& h = *handles_;
  if (h.open) SQLDisconnect(h.connection);
  h.open = false;
  if (h.connection != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, h.connection);
  if (h.environment != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, h.environment);
  h.connection = SQL_NULL_HDBC;
  h.environment = SQL_NULL_HENV;
}

bool PVOdbcConnection::IsOpen() const { return handles_->open; }

std::optional<PVOdbcResult> PVOdbcConnection::Execute(const std::u16string& query) {
  error_.clear();
  if (!IsOpen()) return std::nullopt;
  if (pvHoldsSecondStatement(query)) {
    error_ = pvMessageString(kQueryRefused);
    return std::nullopt;
  }
  Statement statement(handles_->connection);
  if (statement.Get() == SQL_NULL_HSTMT) {
    // No statement handle exists here, so the connection holds the reason.
    error_ = diagnostics(SQL_HANDLE_DBC, handles_->connection);
    return std::nullopt;
  }
  std::u16string text = query;
  SQLSMALLINT columns = 0;
  // Preparing tells the column count without running anything: an UPDATE gives 0 and is refused
  // below before it can change data.
  if (!succeeded(SQLPrepareW(statement.Get(), wide(text), SQLINTEGER(text.size()))) ||
      !succeeded(SQLNumResultCols(statement.Get(), &columns))) {
    error_ = statement.Error();
    return std::nullopt;
  }
  if (columns <= 0) {
    error_ = pvMessageString(kQueryRefused);
    return std::nullopt;
  }
  // The count is asked again because the rows are described and read by what the executed
  // statement reports.
  if (!succeeded(SQLExecute(statement.Get())) || !succeeded(SQLNumResultCols(statement.Get(), &columns))) {
    error_ = statement.Error();
    return std::nullopt;
  }
  std::optional<PVOdbcResult> result = readResult(statement.Get(), columns);
  if (!result) error_ = statement.Error();
  return result;
}

std::optional<std::vector<PVOdbcTable>> PVOdbcConnection::Tables() {
  error_.clear();
  if (!IsOpen()) return std::nullopt;
  Statement statement(handles_->connection);
  // Every table of every kind: some drivers list nothing for a null name.
  std::u16string everyName = u"%";
  if (statement.Get() == SQL_NULL_HSTMT ||
      !succeeded(SQLTablesW(statement.Get(), nullptr, 0, nullptr, 0, wide(everyName), SQL_NTS, nullptr, 0))) {
    error_ = statement.Get() == SQL_NULL_HSTMT ? diagnostics(SQL_HANDLE_DBC, handles_->connection) : statement.Error();
    return std::nullopt;
  }
  // The columns of SQLTables: catalog, schema, name, type, remarks.
  constexpr SQLUSMALLINT kName = 3, kType = 4;
  std::vector<PVOdbcTable> tables;
  for (;;) {
    const SQLRETURN rc = SQLFetch(statement.Get());
    // A driver that lists nothing gives an empty list, unlike the nullopt of a failure.
    if (rc == SQL_NO_DATA) return tables;
    if (!succeeded(rc)) {
      error_ = statement.Error();
      return std::nullopt;
    }
    PVOdbcTable table;
    // Read in ascending column order, since many drivers let SQLGetData move only forward within a
    // row.
    table.name = pvReadOdbcText(statement.Get(), kName);
    table.type = pvReadOdbcText(statement.Get(), kType);
    tables.push_back(std::move(table));
  }
}

std::u16string PVOdbcConnection::IdentifierQuote() {
  if (!IsOpen()) return {};
  std::array<char16_t, 8> quote{};
  SQLSMALLINT length = 0;
  // This call takes its length in bytes: 16 less 2 leaves the last unit zero, so the text is
  // terminated.
  if (!succeeded(SQLGetInfoW(handles_->connection, SQL_IDENTIFIER_QUOTE_CHAR, quote.data(),
                             SQLSMALLINT(sizeof(quote) - sizeof(char16_t)), &length)))
    return {};
  std::u16string text(quote.data());
  // ODBC reports a single space when identifiers cannot be quoted.
  return text == u" " ? std::u16string() : text;
}

std::optional<std::map<std::u16string, std::u16string>> pvOdbcDataSources(std::u16string* error) {
  SQLHENV environment = SQL_NULL_HENV;
  // Frees the environment on the failing paths; the null test covers a failed allocation.
  const auto fail = [&](const char16_t* text) -> std::optional<std::map<std::u16string, std::u16string>> {
    if (error) *error = text;
    if (environment != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return std::nullopt;
  };
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) return fail(u"SQLAllocHandle failed");
  if (!succeeded(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
    return fail(u"SQLSetEnvAttr failed");
  std::map<std::u16string, std::u16string> sources;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  for (;;) {
    std::array<char16_t, 1024> name{};
    std::array<char16_t, 1024> description{};
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    if (SQLDataSourcesW(environment, direction, reinterpret_cast<SQLWCHAR*>(name.data()), SQLSMALLINT(name.size()),
                        &nameLength, reinterpret_cast<SQLWCHAR*>(description.data()), SQLSMALLINT(description.size()),
                        &descriptionLength) != SQL_SUCCESS)
      break;
    // A name listed twice keeps the later description.
    sources[std::u16string(name.data())] = std::u16string(description.data());
    direction = SQL_FETCH_NEXT;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return sources;
}

// One pass that skips quoted parts and comments and notes the first ";". "SELECT 1; -- x" gives
// false, "SELECT 1; DELETE" true at the "D".
bool pvHoldsSecondStatement(std::u16string_view query) {
  bool ended = false;
  for (std::size_t i = 0; i < query.size(); ++i) {
    const char16_t c = query[i];
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      const char16_t close = c == u'[' ? u']' : c;
      // A doubled quote needs no case of its own: in 'a'';b' the first part closes at index 2, the
      // next opens at 3 and closes at 6, so the ";" stays hidden.
      const std::size_t end = query.find(close, i + 1);
      if (end == std::u16string_view::npos) return ended;
      if (ended) return true;
      i = end;
    } else if (c == u'-' && i + 1 < query.size() && query[i + 1] == u'-') {
      const std::size_t end = query.find(u'\n', i);
      // The comment runs to the end of the text, so nothing can follow.
      if (end == std::u16string_view::npos) return false;
      i = end;
    } else if (c == u'/' && i + 1 < query.size() && query[i + 1] == u'*') {
      const std::size_t end = query.find(u"*/", i + 2);
      if (end == std::u16string_view::npos) return false;
      i = end + 1;
    } else if (c == u';') {
      // Further semicolons change nothing: "SELECT 1;;" is still one statement.
      ended = true;
    } else if (ended && c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
      return true;
    }
  }
  return false;
}
