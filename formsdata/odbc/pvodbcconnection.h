#pragma once

#include "formsdata/odbc/pvodbccell.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One row of the driver's table list.
struct PVOdbcTable {
  std::u16string name;
  std::u16string type;  // "TABLE", "VIEW", "SYSTEM TABLE" ...
};

// A connection to an ODBC data source through the driver manager, as the
// forms data source uses it: opened with a connection string, read-only
// when asked; queries are prepared first and must give a result set. Every
// failure leaves the driver's diagnostic text as LastError(). (The driver
// manager's headers and the automation types cannot meet in one source:
// results come as cells, made VARIANTs by PVOdbcRecordset.)
class PVOdbcConnection {
public:
  PVOdbcConnection();
  PVOdbcConnection(const PVOdbcConnection&) = delete;
  PVOdbcConnection& operator=(const PVOdbcConnection&) = delete;
  ~PVOdbcConnection();

  bool Open(const std::u16string& connectionString, bool readOnly);
  void Close();
  bool IsOpen() const;

  // The rows of a query: refused (none) when the text holds more than one
  // statement, when it gives no result set, or when the driver fails it.
  std::optional<PVOdbcResult> Execute(const std::u16string& query);
  // The tables, views and other objects the driver lists.
  std::optional<std::vector<PVOdbcTable>> Tables();
  // The driver's identifier quote character, empty when it quotes none.
  std::u16string IdentifierQuote();

  const std::u16string& LastError() const { return error_; }

private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::u16string error_;
};

// The data sources the driver manager lists, by name with their driver's
// description; none with the reason in `error` when the listing fails.
std::optional<std::map<std::u16string, std::u16string>> pvOdbcDataSources(std::u16string* error = nullptr);

// Whether a query text holds a second statement after a ";" (outside
// quoted text, quoted names and comments).
bool pvHoldsSecondStatement(std::u16string_view query);
