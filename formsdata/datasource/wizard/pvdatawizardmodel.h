#pragma once

#include "formsdata/datasource/pvdatasource.h"

#include <map>
#include <string>
#include <vector>

// How the wizard's sheet ended.
enum class PVWizardEnd { kFinish, kCancel, kOther };

// The data-source selection wizard without its windows: a working
// description edited page by page, the data sources the driver manager
// lists, the wizard's own connection with its table list, and the sample
// rows of the choice. Each page's leaving answers whether the wizard may go
// on; `message` then holds what the user is shown when it may not.
class PVDataWizardModel {
public:
  explicit PVDataWizardModel(QFDataSourceDesc working);

  const QFDataSourceDesc& Working() const { return source_.description; }

  // First page: the data sources (listed once; false with the message
  // when the listing fails, the page staying usable with none).
  bool StartSourcePage(std::u16string& message);
  const std::map<std::u16string, std::u16string>& Sources() const { return sources_; }
  // Next is offered while the working data source is one of the list.
  bool SourceAllowsNext() const { return sources_.count(source_.description.dataSourceName) != 0; }
  void NoteSourceChoice() { choiceChanged_ = true; }
  // Takes the chosen name, user and password, clears table and query when
  // the choice changed, connects and lists the tables.
  bool LeaveSourcePage(const std::u16string& name, const std::u16string& user, const std::u16string& password,
                       std::u16string& message);

  // Second page: refused without a connection.
  struct TableChoice {
    bool wholeTable = true;
    std::u16string table;
    std::u16string query;
  };
  bool StartTablePage(TableChoice& choice) const;
  const std::vector<std::u16string>& Tables() const { return tables_; }
  void LeaveTablePage(const TableChoice& choice);

  // Third page: the query's fields and rows as the list shows them (no
  // columns when it gives no rows); false with the message when it fails.
  struct Sample {
    std::vector<std::u16string> columns;
    std::vector<std::vector<std::u16string>> rows;
  };
  bool MakeSample(Sample& sample, std::u16string& message);
  // The width of each sample column in a list of that client width: five
  // columns fill it.
  static int SampleColumnWidth(int clientWidth, std::size_t columns);

  // The names a driver's table list offers: every entry with a spreadsheet
  // driver, else only those of type "TABLE"; a text driver's "." become "#".
  static std::vector<std::u16string> OfferedTables(const std::vector<PVOdbcTable>& listed,
                                                   const std::u16string& driverDescription);

private:
  bool ListTables(std::u16string& message);

  PVDataSource source_;
  std::map<std::u16string, std::u16string> sources_;
  std::vector<std::u16string> tables_;
  bool choiceChanged_ = false;
};
