#pragma once

#include <string>

// What a forms data source reads: the ODBC data source name with the
// description its driver manager lists for it, the user and password to
// connect with, and either a whole table or a query.
struct QFDataSourceDesc {
  std::u16string dataSourceName;
  std::u16string driverDescription;
  std::u16string userId;
  std::u16string password;
  std::u16string tableName;  // empty when a query is used
  std::u16string sqlQuery;   // empty when a whole table is used

  bool operator==(const QFDataSourceDesc&) const = default;
};
