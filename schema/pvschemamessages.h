#pragma once

#include "base/core/pvtypes.h"

// Numbers of the messages that schema errors carry.
inline constexpr PVUInt16 kPVSchemaAllGroupNested = 8600;
inline constexpr PVUInt16 kPVSchemaAllGroupReferenceOccurs = 8601;
inline constexpr PVUInt16 kPVSchemaAllGroupElementOccurs = 8602;
inline constexpr PVUInt16 kPVSchemaAllGroupExtension = 8603;
inline constexpr PVUInt16 kPVSchemaTooManyNodes = 63600;
inline constexpr PVUInt16 kPVSchemaTooManyStates = 63601;
inline constexpr PVUInt16 kPVSchemaTooManyComponents = 63602;
inline constexpr PVUInt16 kPVSchemaTooManyGrammars = 63603;
inline constexpr PVUInt16 kPVSchemaParticleOutsideGroup = 63604;
