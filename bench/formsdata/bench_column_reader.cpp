// Reading one column of a data source: a table of 100,000 rows in a SQLite
// database behind the SQLite ODBC driver, opened as a form's data source
// and read whole as a column reader reads it, against the sqlite3
// program's SELECT of that column into /dev/null in the same run. The
// column read should take at most 3 times sqlite3's time; the run prints
// both and their ratio.
//
//   bench_column_reader [--rows N] [--runs N]
#include "formsdata/datasource/pvdatasource.h"
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One open and read of the column: its seconds, negative when it failed.
double readColumn(std::size_t expectedRows) {
  const auto start = std::chrono::steady_clock::now();
  PVDataSource source;
  source.description.dataSourceName = u"tcdsn";
  source.description.tableName = u"t";
  PVTextColumn texts;
  if (FAILED(source.ColumnTexts(u"v", texts)) || texts.Size() != expectedRows) {
    std::fprintf(stderr, "bench_column_reader: %s\n", pvToUtf8(source.OpenError()).c_str());
    return -1;
  }
  return seconds(start);
}

double selectColumn(const std::string& database) {
  const auto start = std::chrono::steady_clock::now();
  const std::string command = "sqlite3 '" + database + "' 'SELECT v FROM t' > /dev/null";
  return std::system(command.c_str()) == 0 ? seconds(start) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 100000;
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--rows")) rows = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
  }
  pvLoadDefaultResourceCatalog();
  odbctest::SqliteDsn dsn;
  const std::string fill = "CREATE TABLE t (id INTEGER, v TEXT);\n"
                           "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
                           std::to_string(rows) + ")\nINSERT INTO t SELECT x, 'value ' || x || ' & more' FROM c;\n";
  if (!dsn.Make(fill)) {
    std::fprintf(stderr, "bench_column_reader: the SQLite ODBC driver or sqlite3 is missing\n");
    return 2;
  }
  double ours = 1e9, peer = 1e9;
  for (int run = 0; run < runs; ++run) {
    const double read = readColumn(std::size_t(rows));
    const double selected = selectColumn(dsn.database);
    if (read < 0 || selected < 0) return 1;
    ours = std::min(ours, read);
    peer = std::min(peer, selected);
  }
  std::printf("column reader, %d rows: %.3f s; sqlite3 SELECT: %.3f s; ratio %.2f (goal <= 3)\n", rows, ours, peer,
              ours / peer);
  return 0;
}
