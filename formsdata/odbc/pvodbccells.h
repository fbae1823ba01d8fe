#pragma once

#include "formsdata/odbc/pvodbccell.h"

#include <sqltypes.h>

#include <span>

// Every row of an executed statement into the result's cells and texts,
// by the columns' SQL types: a block of rows at a time through bound
// buffers, or one value at a time where the driver cannot fill blocks or
// a value is longer than its buffer (the statement is then run again).
// False when the driver cannot give a value or a row.
bool pvReadOdbcRows(SQLHSTMT statement, std::span<const SQLSMALLINT> sqlTypes, PVOdbcResult& result);

// The text of a column of the statement's current row, read whole; empty
// for a null value or one the driver cannot give.
std::u16string pvReadOdbcText(SQLHSTMT statement, SQLUSMALLINT column);
