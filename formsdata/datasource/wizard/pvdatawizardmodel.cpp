/*
 * Carries a data-source choice from the list of sources through the connection and table choice to
 * sample rows. The pages share source_, which holds both the description being edited and the
 * connection opened from it. LeaveSourcePage has to connect before StartTablePage agrees to begin,
 * and LeaveTablePage has to store the table or query before MakeSample runs it.
 */
#include "formsdata/datasource/wizard/pvdatawizardmodel.h"

#include "formsdata/datasource/pvdatasourcestrings.h"
#include "formsdata/datasource/pvvaluetext.h"

#include <algorithm>

PVDataWizardModel::PVDataWizardModel(QFDataSourceDesc working) { source_.description = std::move(working); }

bool PVDataWizardModel::StartSourcePage(std::u16string& message) {
  choiceChanged_ = false;
  // Only a non-empty list is kept for later visits; after a failure or an empty listing the next
  // start asks again.
  if (!sources_.empty()) return true;
  std::u16string reason;
  std::optional<std::map<std::u16string, std::u16string>> listed = pvOdbcDataSources(&reason);
  if (!listed) {
    message = reason + u"\n" + std::u16string(pvDataSourceString(PVDataSourceString::kNoSourceList));
    return false;
  }
  sources_ = std::move(*listed);
  return true;
}

bool PVDataWizardModel::LeaveSourcePage(const std::u16string& name, const std::u16string& user,
                                        const std::u16string& password, std::u16string& message) {
  // An unlisted name is refused before anything is stored. After this check the description is
  // overwritten first and connected second, so a failed connection leaves the new values in it.
  const auto found = sources_.find(name);
  if (found == sources_.end()) {
    message = pvDataSourceString(PVDataSourceString::kDriverLookupFailed);
    return false;
  }
  QFDataSourceDesc& d = source_.description;
  d.dataSourceName = name;
  d.driverDescription = found->second;
  d.userId = user;
  d.password = password;
  // The flag decides, not a comparison of names: going back and on again without a noted choice
  // keeps the table and query.
  if (choiceChanged_) {
    d.tableName.clear();
    d.sqlQuery.clear();
  }
  if (FAILED(source_.Connect())) {
    message = source_.OpenError();
    return false;
  }
  return ListTables(message);
}

std::vector<std::u16string> PVDataWizardModel::OfferedTables(const std::vector<PVOdbcTable>& listed,
                                                             const std::u16string& driverDescription) {
  // Both driver tests are case-sensitive searches anywhere in the description. With a text driver,
  // "orders.csv" is offered as "orders#csv".
  const bool textDriver = driverDescription.find(u"Text") != std::u16string::npos;
  const bool spreadsheetDriver = driverDescription.find(u"Excel") != std::u16string::npos;
  std::vector<std::u16string> offered;
  for (const PVOdbcTable& table : listed) {
    if (!spreadsheetDriver && table.type != u"TABLE") continue;
    std::u16string name = table.name;
    if (textDriver) std::replace(name.begin(), name.end(), u'.', u'#');
    offered.push_back(std::move(name));
  }
  return offered;
}

bool PVDataWizardModel::ListTables(std::u16string& message) {
  // Cleared before the listing, so a failure cannot leave the previous source's tables on offer.
  tables_.clear();
  const std::optional<std::vector<PVOdbcTable>> listed = source_.Tables();
  if (!listed) {
    message = source_.OpenError();
    return false;
  }
  tables_ = OfferedTables(*listed, source_.description.driverDescription);
  std::sort(tables_.begin(), tables_.end());
  return true;
}

bool PVDataWizardModel::StartTablePage(TableChoice& choice) const {
  if (!source_.IsConnected()) return false;
  choice.table = source_.description.tableName;
  choice.query = source_.description.sqlQuery;
  // The first table in sort order is proposed only when neither a table nor a query is stored, so
  // a stored query is kept and opens the page in query mode.
  if (choice.table.empty() && choice.query.empty() && !tables_.empty()) choice.table = tables_.front();
  choice.wholeTable = !choice.table.empty();
  return true;
}

void PVDataWizardModel::LeaveTablePage(const TableChoice& choice) {
  // Exactly one of the two is kept and the other emptied, even if the page hands over both.
  source_.description.tableName = choice.wholeTable ? choice.table : u"";
  source_.description.sqlQuery = choice.wholeTable ? u"" : choice.query;
}

bool PVDataWizardModel::MakeSample(Sample& sample, std::u16string& message) {
  sample = Sample();
  std::vector<std::u16string> fields;
  std::vector<PVTextColumn> columns;
  HRESULT hr = source_.RunQuery();
  if (SUCCEEDED(hr)) hr = source_.ColumnNames(fields);
  // hr is part of the loop condition, so the first column that fails ends the fetching and its
  // error reaches the check below.
  for (std::size_t i = 0; SUCCEEDED(hr) && i < fields.size(); ++i) {
    columns.emplace_back();
    hr = source_.ColumnTexts(fields[i], columns.back());
  }
  if (FAILED(hr)) {
    message = source_.OpenError() + std::u16string(pvDataSourceString(PVDataSourceString::kSampleFailed));
    return false;
  }
  // Texts arrive column by column and are turned into rows here; the first column's size sets the
  // row count for all of them.
  const std::size_t rows = columns.empty() ? 0 : columns.front().Size();
  if (rows == 0) return true;
  for (const std::u16string& field : fields) sample.columns.push_back(pvEscapeMarkup(field));
  for (std::size_t r = 0; r < rows; ++r) {
    sample.rows.emplace_back();
    for (const PVTextColumn& column : columns) sample.rows.back().emplace_back(column.At(r));
  }
  return true;
}

int PVDataWizardModel::SampleColumnWidth(int clientWidth, std::size_t columns) {
  if (columns == 0) return 0;
  // Up to five columns share the width and further ones keep a fifth each: a client width of 520
  // gives 166 for three columns and 100 for eight.
  return (clientWidth - 20) / int(std::min<std::size_t>(columns, 5));
}
