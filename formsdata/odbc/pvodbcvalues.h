#pragma once

#include "formsdata/odbc/pvodbccell.h"
#include "formsdata/odbc/pvownedvariant.h"

#include <optional>
#include <string_view>

// A cell as a VARIANT (as PVOdbcRecordset gives its values), with its text
// for a text or an exact number.
PVOwnedVariant pvCellVariant(const PVOdbcCell& cell, std::u16string_view text);

// An exact number written in decimal ("-12.50") as a VT_DECIMAL value;
// none when it has no digits or more than fit.
std::optional<PVOwnedVariant> pvDecimalFromText(std::u16string_view text);
