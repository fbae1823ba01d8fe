/*
 * Formats the failure's text on request into a member string, so the returned pointer is good only
 * while the failure lives.
 */
#include "engine/dispatch/pvunknowncommandfailure.h"

#include "base/core/pvformat.h"

const PVWChar* PVUnknownCommandFailure::GetDescription() {
  pvFormatMessageString(description_, kMessage, static_cast<int>(commandId_));
  return description_.c_str();
}

void pvThrowUnknownCommand(PVInt32 commandId) {
  pvThrowFailure(new PVUnknownCommandFailure(commandId));
  throw pvGetFailure();  // pvThrowFailure has raised it already
}
