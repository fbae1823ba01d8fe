#include "schema/pvschemaerror.h"

#include "base/core/pvmessages.h"

void pvThrowSchemaError(PVUInt16 message) { throw new PVSchemaError(pvLoadMessage(message)); }
