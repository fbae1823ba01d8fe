#include "engine/pvunknowncommandfailure.h"

#include "base/pvformat.h"

const PVWChar* PVUnknownCommandFailure::GetDescription() {
  pvFormatMessageString(description_, kMessage, static_cast<int>(commandId_));
  return description_.c_str();
}
