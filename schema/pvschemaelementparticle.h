/*
 * A leaf of a content model tree. It refers to its element declaration by reference and owns no
 * children; tree walks test IsGroup before casting, so its false answer must stay.
 */
#pragma once

#include "schema/pvschemaparticle.h"
#include "schema/pvschemaref.h"

class PVSchemaElementParticle : public PVSchemaParticle {
public:
  PVSchemaElementParticle() = default;
  PVSchemaElementParticle(PVSchemaRef elementRef, PVInt32 min, PVInt32 max)
      : PVSchemaParticle(min, max), element(elementRef) {}

  bool IsGroup() const override { return false; }
  std::unique_ptr<PVSchemaParticle> Clone() const override;

  PVSchemaRef element;  // the element declaration
};
