// A data source of the SQLite ODBC driver for the tests: odbcinst.ini and
// odbc.ini written into a folder of the test's own, named to the driver
// manager through ODBCSYSINI and ODBCINI, and a database made by the
// sqlite3 program from the statements given.
#pragma once


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace odbctest {

inline constexpr char kDriver[] = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

class SqliteDsn {
public:
  // Names the data source "tcdsn" over a new database; false when the
  // driver or the sqlite3 program is missing.
  bool Make(const std::string& statements) {
    if (!std::filesystem::exists(kDriver) || std::system("command -v sqlite3 >/dev/null") != 0) return false;
    char pattern[] = "/tmp/qn-odbc-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    folder_ = pattern;
    database = folder_ + "/data.db";
    std::ofstream(folder_ + "/odbcinst.ini") << "[TCSQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" << kDriver << "\n";
    std::ofstream(folder_ + "/odbc.ini") << "[tcdsn]\nDescription=SQLite3 ODBC Driver\nDriver=TCSQLite3\nDatabase="
                                         << database << "\n";
    setenv("ODBCSYSINI", folder_.c_str(), 1);
    setenv("ODBCINI", (folder_ + "/odbc.ini").c_str(), 1);
    return Run(statements);
  }
  bool Run(const std::string& statements) {
    const std::string script = folder_ + "/make.sql";
    std::ofstream(script) << statements;
    return std::system(("sqlite3 '" + database + "' < '" + script + "'").c_str()) == 0;
  }
  ~SqliteDsn() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  std::string database;

private:
  std::string folder_;
};

}  // namespace odbctest
