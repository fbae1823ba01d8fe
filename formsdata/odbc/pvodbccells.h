#pragma once

#include "formsdata/odbc/pvodbccell.h"

#include <sqltypes.h>

#include <optional>

// The value of a column of the statement's current row as a cell, read as
// its SQL type says; none when the driver cannot give it.
std::optional<PVOdbcCell> pvReadOdbcCell(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT sqlType);
