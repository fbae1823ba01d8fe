#include "commands/pvtablerowfailure.h"

#include "base/pvformat.h"

const PVWChar* PVEntryTblRowFailure::GetDescription() {
  pvFormatMessageString(description_, 4262);
  return description_.c_str();
}
