/*
 * Turns an editor result code into a message text, with the base description as fallback.
 */
#include "sourceview/operations/pvsourceeditfailure.h"

#include "base/core/pvmessages.h"

const PVWChar* PVSourceEditFailure::GetDescription() {
  return code_ > 0 && code_ <= 0xFFFF ? pvLoadMessage(PVUInt16(code_)) : Failure::GetDescription();
}
