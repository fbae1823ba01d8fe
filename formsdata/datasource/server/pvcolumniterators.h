#pragma once

#include "formsdata/datasource/pviqfdatasource.h"
#include "formsdata/datasource/pvtextcolumn.h"

#include <string>
#include <vector>

// A column reader: every row's text of one column, copied when it was
// made, with a cursor; it stays usable after its data source is gone.
// One reference, or null when it cannot be made.
IQFDSColumnReader* pvMakeColumnReader(PVTextColumn texts, std::u16string tableName, std::u16string columnName);

// An iterator over a record set's field names in field order.
IQFDSColumnNames* pvMakeColumnNames(std::vector<std::u16string> names);
