/*
 * Defines the particle base's virtual destructor out of line, in one place.
 */
#include "schema/pvschemaparticle.h"

PVSchemaParticle::~PVSchemaParticle() = default;
