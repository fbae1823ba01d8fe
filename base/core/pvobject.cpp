#include "base/core/pvobject.h"

PVObject* PVObject::Clone() const { return new PVObject; }

void PVObject::WriteTo(PVStream&) const {}

void PVObject::ReadFrom(PVStream&) {}

PVUInt32 PVObject::StreamSize(PVStream&) const { return 0; }
