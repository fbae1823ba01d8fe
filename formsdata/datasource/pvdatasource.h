#pragma once

#include "formsdata/datasource/pvdatasourcedesc.h"
#include "formsdata/datasource/pvtextcolumn.h"
#include "formsdata/odbc/pvodbcconnection.h"
#include "formsdata/odbc/pvodbcrecordset.h"
#include "platform/com/pvvariant.h"

#include <optional>
#include <string>
#include <vector>

// The rows of an ODBC data source as a running form reads them: its
// description, the connection and query opened at the first member that
// needs rows (and kept open), the current row counted from 0, and the
// texts of the values, markup-escaped. Failures to open are E_FAIL with
// the driver's text in OpenError(); nothing here shows a window but the
// password prompt.
class PVDataSource {
public:
  QFDataSourceDesc description;
  ULONG sourceKind = 1;

  // Opens the connection and runs the query unless the connection is open.
  HRESULT Open();
  const std::u16string& OpenError() const { return openError_; }
  // The two steps of opening on their own, for the selection wizard: the
  // connection (closing any before), and the description's query on it.
  HRESULT Connect();
  HRESULT RunQuery();
  bool IsConnected() const { return connection_.IsOpen(); }
  // The connection's table list; none, with OpenError(), when it fails.
  std::optional<std::vector<PVOdbcTable>> Tables();

  // VT_EMPTY with no current row, else the row number as VT_I4.
  HRESULT GetCurrentRowId(VARIANT& id);
  // VT_EMPTY leaves no current row; VT_I2 or VT_I4 n >= 0 moves to row n
  // (n equal to the number of rows is after the last one); anything else,
  // or a row beyond that, is E_INVALIDARG.
  HRESULT PutCurrentRowId(const VARIANT& id);
  // -1, 0 or 1 as r1 is before, at or after r2; VT_EMPTY counts as -1.
  static HRESULT CompareRowIds(const VARIANT& r1, const VARIANT& r2, LONG& order);

  // The current row's value of the column as text: VT_EMPTY with no
  // current row; E_FAIL at the end of the rows or for a column not there.
  HRESULT CurrentValue(std::u16string_view column, VARIANT& value);
  // Every row's text of the column, exactly so named; E_FAIL when no field
  // has that name. The current row stays.
  HRESULT ColumnTexts(std::u16string_view column, PVTextColumn& texts);
  HRESULT ColumnNames(std::vector<std::u16string>& names);

  // "[name] ", or empty without a data source name; opens nothing.
  std::u16string Description() const;

private:
  std::optional<std::u16string> QueryText();

  PVOdbcConnection connection_;
  std::optional<PVOdbcRecordset> records_;
  LONG row_ = -1;
  bool noCurrentRow_ = true;
  std::u16string openError_;
};
