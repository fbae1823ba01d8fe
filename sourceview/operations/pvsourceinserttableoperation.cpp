/*
 * Inserts table markup through the base insert operation and keeps the statement of the command
 * for recording.
 */
#include "sourceview/operations/pvsourceinserttableoperation.h"

#include "base/memory/pvwcs.h"

PVSourceInsertTableOperation::PVSourceInsertTableOperation(PVInt32 commandId, PVCmdTarget* target,
                                                           SrcEditCore* window, SrcEditBuffer* buffer,
                                                           const std::u16string& markup,
                                                           const PVSourceFormatter& formatter, PVWChar* statement)
    : PVSourceInsertOperation(commandId, target, window, buffer, markup, formatter), statement_(statement) {}

// Hands out a copy, because the operation keeps ownership of its statement and can be asked again.
PVWChar* PVSourceInsertTableOperation::GetScriptText() { return pvWcsDup(statement_.get()); }
