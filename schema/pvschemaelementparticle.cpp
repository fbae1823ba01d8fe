/*
 * Copies the particle as a new leaf with the same element reference and occurrence range.
 */
#include "schema/pvschemaelementparticle.h"

std::unique_ptr<PVSchemaParticle> PVSchemaElementParticle::Clone() const {
  return std::make_unique<PVSchemaElementParticle>(element, minOccurs, maxOccurs);
}
