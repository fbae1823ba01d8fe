/*
 * Formats message 4262 into the failure's own string, which keeps the returned pointer alive.
 */
#include "commands/pvtablerowfailure.h"

#include "base/core/pvformat.h"

const PVWChar* PVEntryTblRowFailure::GetDescription() {
  pvFormatMessageString(description_, 4262);
  return description_.c_str();
}
