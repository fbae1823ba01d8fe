#include "schema/pvschemaerror.h"

#include "base/pvmessages.h"

void pvThrowSchemaError(PVUInt16 message) { throw new PVSchemaError(pvLoadMessage(message)); }
