#pragma once

#include "base/core/pvtypes.h"

#include <memory>

// A content particle: an element particle or a group, with its occurrence
// bounds. maxOccurs -1 is unbounded.
class PVSchemaParticle {
public:
  static constexpr PVInt32 kUnbounded = -1;

  PVSchemaParticle() = default;
  PVSchemaParticle(PVInt32 min, PVInt32 max) : minOccurs(min), maxOccurs(max) {}
  PVSchemaParticle(const PVSchemaParticle&) = delete;
  PVSchemaParticle& operator=(const PVSchemaParticle&) = delete;
  virtual ~PVSchemaParticle();

  virtual bool IsGroup() const = 0;
  // A deep copy; a group's copy has no parent.
  virtual std::unique_ptr<PVSchemaParticle> Clone() const = 0;

  PVInt32 minOccurs = 1;
  PVInt32 maxOccurs = 1;
};
