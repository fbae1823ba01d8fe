#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class IPersistStreamInit;

// The saved state of a hosted component: the bytes its own Save wrote.
class CExtOcx {
public:
  // Tag (version 0), 32-bit length and the bytes; on reading, the length
  // and bytes are read only when the tag was there.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  bool operator==(const CExtOcx&) const = default;
  bool IsEmpty() const { return m_state.empty(); }

  // The object's whole saved state (its dirty flag cleared); false, and the
  // state left as it was, when it cannot save.
  bool SaveFrom(IPersistStreamInit& object);
  // The object loads the state from a memory stream at its start.
  bool LoadInto(IPersistStreamInit& object) const;

  std::vector<PVUInt8> m_state;
};
