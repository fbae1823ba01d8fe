#pragma once

#include "formsdata/datasource/pvdatasourcedesc.h"

#include <optional>
#include <string>
#include <string_view>

// The connection string of a data source: "DSN=name;UID={user};PWD={password};"
// with the user and password in braces and each "}" in them doubled, so
// that no value can end its field or add a key (no DRIVER, FILEDSN or
// SAVEFILE ever comes from a description). A data source name cannot
// hold the characters []{}(),;?*=!@ and drivers take a braced one for a
// name of its own: a name with any of them gives none.
std::optional<std::u16string> pvConnectionString(const QFDataSourceDesc& description);

// A name quoted as an identifier with the driver's quote character, each
// quote character in it doubled; the name as it is when the driver quotes
// none.
std::u16string pvQuoteIdentifier(std::u16string_view name, std::u16string_view quote);
