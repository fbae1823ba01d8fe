/*
 * Reads rows through one connection and one result set, both made lazily: the members that need
 * rows call Open first, which runs Connect and then RunQuery. The position is kept twice, as the
 * cursor inside records_ and as its number in row_, and code that moves one must bring the other
 * along. noCurrentRow_ is a separate flag, so clearing the current row leaves the cursor where it
 * was. Failures on the way to the rows leave their text in openError_, which Connect and RunQuery
 * clear when they start.
 */
#include "formsdata/datasource/pvdatasource.h"

#include "formsdata/datasource/pvconnectionstring.h"
#include "formsdata/datasource/pvvaluetext.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kSourceNotListed = 63210;
constexpr std::uint16_t kTableNotListed = 63212;
constexpr std::uint16_t kPasswordPrompt = 63213;
constexpr std::uint16_t kPasswordTitle = 63214;
constexpr std::uint16_t kPasswordNotGiven = 63215;
constexpr std::uint16_t kNoSuchColumn = 63216;

// Takes only the two integer types that row ids come in; any other type, or a number under the
// lowest allowed, gives none. Moving passes 0 as the lowest, comparing passes -1.
std::optional<LONG> rowNumberOf(const VARIANT& id, LONG lowest) {
  LONG n = 0;
  if (id.vt == VT_I2) n = id.iVal;
  else if (id.vt == VT_I4) n = id.lVal;
  else return std::nullopt;
  if (n < lowest) return std::nullopt;
  return n;
}

// A field's text as readers hand it out, onto the end of `to`; a text needs
// no VARIANT on its way.
void appendFieldText(std::u16string& to, const PVOdbcRecordset& records, std::size_t field) {
  const PVOdbcCell& cell = records.Cell(field);
  if (cell.kind == PVOdbcCell::kText) pvAppendEscapedMarkup(to, records.Text(cell));
  else to += pvFieldText(records.Value(field).Get());
}

}  // namespace

std::u16string PVDataSource::Description() const {
  return description.dataSourceName.empty() ? u"" : u"[" + description.dataSourceName + u"] ";
}

std::optional<std::u16string> PVDataSource::QueryText() {
  if (!description.sqlQuery.empty()) return description.sqlQuery;
  // Asks the driver for its tables, so the connection must be open by now. The table name goes
  // into the query only when it equals a listed name exactly.
  const std::optional<std::vector<PVOdbcTable>> tables = Tables();
  if (!tables) return std::nullopt;
  const bool listed = std::any_of(tables->begin(), tables->end(),
                                  [&](const PVOdbcTable& table) { return table.name == description.tableName; });
  if (!listed) {
    openError_ = pvMessageWith(kTableNotListed, description.tableName);
    return std::nullopt;
  }
  return u"SELECT * from " + pvQuoteIdentifier(description.tableName, connection_.IdentifierQuote());
}

HRESULT PVDataSource::Open() {
  // An open connection without records means that the query failed or was not run. It is not
  // retried here: the caller has to use RunQuery or Connect again.
  if (connection_.IsOpen()) return records_ ? S_OK : E_FAIL;
  if (HRESULT hr = Connect(); FAILED(hr)) return hr;
  return RunQuery();
}

HRESULT PVDataSource::Connect() {
  connection_.Close();
  records_.reset();
  openError_.clear();
  const std::optional<std::map<std::u16string, std::u16string>> sources = pvOdbcDataSources(&openError_);
  if (!sources) return E_FAIL;
  std::optional<std::u16string> connectionString = pvConnectionString(description);
  // The string is built here only to see whether the name is acceptable, so that a bad or unlisted
  // name fails before the user is asked for a password.
  if (!connectionString || !sources->count(description.dataSourceName)) {
    openError_ = pvMessageWith(kSourceNotListed, description.dataSourceName);
    return E_FAIL;
  }
  // A user's password is asked for once and kept for the object's life.
  if (!description.userId.empty() && description.password.empty()) {
    const std::optional<std::u16string> given = pvUserInterface().AskPassword(
        pvMessageWith(kPasswordPrompt, description.userId, description.dataSourceName), pvMessageString(kPasswordTitle));
    if (!given) {
      openError_ = pvMessageString(kPasswordNotGiven);
      return E_FAIL;
    }
    description.password = *given;
  }
  // Built again because the prompt may have supplied the password since. The name has not changed,
  // so there is a string to dereference.
  connectionString = pvConnectionString(description);
  const bool connected = connection_.Open(*connectionString, true);
  connectionString->assign(connectionString->size(), u'\0');
  if (!connected) {
    openError_ = connection_.LastError();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT PVDataSource::RunQuery() {
  records_.reset();
  openError_.clear();
  const std::optional<std::u16string> query = QueryText();
  if (!query) return E_FAIL;
  std::optional<PVOdbcResult> result = connection_.Execute(*query);
  if (!result) {
    openError_ = connection_.LastError();
    return E_FAIL;
  }
  records_.emplace(std::move(*result));
  // Reached only after the query succeeded: the first row becomes the current one, also for an
  // empty result, where CurrentValue then finds the end of the rows and fails.
  row_ = 0;
  noCurrentRow_ = false;
  return S_OK;
}

std::optional<std::vector<PVOdbcTable>> PVDataSource::Tables() {
  std::optional<std::vector<PVOdbcTable>> tables = connection_.Tables();
  if (!tables) openError_ = connection_.LastError();
  return tables;
}

HRESULT PVDataSource::GetCurrentRowId(VARIANT& id) {
  VariantInit(&id);
  // Opening comes first because it sets the current row: the first call on a fresh object answers
  // 0, not VT_EMPTY.
  if (HRESULT hr = Open(); FAILED(hr)) return hr;
  if (noCurrentRow_) return S_OK;
  id = pvVariantLong(row_);
  return S_OK;
}

HRESULT PVDataSource::PutCurrentRowId(const VARIANT& id) {
  if (HRESULT hr = Open(); FAILED(hr)) return hr;
  if (id.vt == VT_EMPTY) {
    noCurrentRow_ = true;
    return S_OK;
  }
  noCurrentRow_ = false;
  const std::optional<LONG> n = rowNumberOf(id, 0);
  if (!n) return E_INVALIDARG;
  // The cursor is only ever stepped forward or reset, so a lower row is reached from the start:
  // from row 5 to row 2 is MoveFirst and two steps.
  if (*n < row_) {
    records_->MoveFirst();
    row_ = 0;
  }
  // With 3 rows, asking for row 3 stops after the last one and succeeds; asking for row 5 also
  // stops at 3, and the mismatch gives E_INVALIDARG.
  while (row_ < *n && !records_->IsEOF()) {
    ++row_;
    records_->MoveNext();
  }
  return row_ == *n ? S_OK : E_INVALIDARG;
}

HRESULT PVDataSource::CompareRowIds(const VARIANT& r1, const VARIANT& r2, LONG& order) {
  // An empty id becomes -1, so it sorts before row 0 and equals an explicit -1. No rows are
  // needed, so nothing is opened.
  const std::optional<LONG> a = r1.vt == VT_EMPTY ? std::optional<LONG>(-1) : rowNumberOf(r1, -1);
  const std::optional<LONG> b = r2.vt == VT_EMPTY ? std::optional<LONG>(-1) : rowNumberOf(r2, -1);
  if (!a || !b) return E_INVALIDARG;
  order = *a < *b ? -1 : *a == *b ? 0 : 1;
  return S_OK;
}

HRESULT PVDataSource::CurrentValue(std::u16string_view column, VARIANT& value) {
  VariantInit(&value);
  if (HRESULT hr = Open(); FAILED(hr)) return hr;
  if (noCurrentRow_) return S_OK;
  if (records_->IsEOF()) return E_FAIL;
  const std::optional<std::size_t> field = records_->FieldIndex(column);
  if (!field) {
    pvUserInterface().ShowMessageBox(pvMessageWith(kNoSuchColumn, std::u16string(column)), u"", 0);
    return E_FAIL;
  }
  std::u16string text;
  appendFieldText(text, *records_, *field);
  value.vt = VT_BSTR;
  value.bstrVal = pvAllocBstr(text);
  return S_OK;
}

HRESULT PVDataSource::ColumnTexts(std::u16string_view column, PVTextColumn& texts) {
  texts = PVTextColumn();
  if (HRESULT hr = Open(); FAILED(hr)) return hr;
  const std::optional<std::size_t> field = records_->FieldIndex(column);
  if (!field) return E_FAIL;
  texts.Reserve(records_->RowCount());
  // The texts go straight into the column's buffer, and EndRow must follow each one, an empty one
  // too, to keep row numbers in step.
  for (records_->MoveFirst(); !records_->IsEOF(); records_->MoveNext()) {
    appendFieldText(texts.Buffer(), *records_, *field);
    texts.EndRow();
  }
  // The loop left the cursor at the end while row_ stayed, so the cursor is walked back: for row_
  // 2, to the first row and two on. The end check covers a row_ that is after the last row.
  records_->MoveFirst();
  for (LONG i = 0; i < row_ && !records_->IsEOF(); ++i) records_->MoveNext();
  return S_OK;
}

HRESULT PVDataSource::ColumnNames(std::vector<std::u16string>& names) {
  names.clear();
  if (HRESULT hr = Open(); FAILED(hr)) return hr;
  for (std::size_t i = 0; i < records_->FieldCount(); ++i) names.push_back(records_->FieldName(i));
  return S_OK;
}
