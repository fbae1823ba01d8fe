#pragma once

#include "base/core/pvtypes.h"

class PVStream;

// Root of the program's own polymorphic objects: nodes, spans, documents,
// document types and the persistent containers.
class PVObject {
public:
  PVObject() = default;
  PVObject(const PVObject&) = default;
  PVObject& operator=(const PVObject&) = default;
  virtual ~PVObject() = default;

  // A new copy on the heap; the root gives a new bare object.
  virtual PVObject* Clone() const;

  // Persistence: the object's stored form written to or read from a stream,
  // and the number of bytes WriteTo produces. The root stores nothing.
  virtual void WriteTo(PVStream& stream) const;
  virtual void ReadFrom(PVStream& stream);
  virtual PVUInt32 StreamSize(PVStream& stream) const;
};
