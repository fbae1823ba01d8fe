/*
 * Names the message numbers in two runs, 8600 to 8606 and 63600 to 63612. A number selects the
 * text that is loaded or formatted when an error is raised, so changing one also changes which
 * text is shown.
 */
#pragma once

#include "base/core/pvtypes.h"

// Numbers of the messages that schema errors and compiled-record failures carry.
inline constexpr PVUInt16 kPVSchemaAllGroupNested = 8600;
inline constexpr PVUInt16 kPVSchemaAllGroupReferenceOccurs = 8601;
inline constexpr PVUInt16 kPVSchemaAllGroupElementOccurs = 8602;
inline constexpr PVUInt16 kPVSchemaAllGroupExtension = 8603;
inline constexpr PVUInt16 kPVSchemaUnexpectedVersion = 8604;
inline constexpr PVUInt16 kPVSchemaSimpleContentOverElements = 8605;
inline constexpr PVUInt16 kPVSchemaValueNotChecked = 8606;
// Raised at 200,000 live graph nodes, or before copying starts when the copies would not fit.
inline constexpr PVUInt16 kPVSchemaTooManyNodes = 63600;
// Also raised when the node sets of one subset construction exceed 20,000,000 members in total.
inline constexpr PVUInt16 kPVSchemaTooManyStates = 63601;
// Raised when a grammar's list already holds 65,535 components.
inline constexpr PVUInt16 kPVSchemaTooManyComponents = 63602;
inline constexpr PVUInt16 kPVSchemaTooManyGrammars = 63603;
inline constexpr PVUInt16 kPVSchemaParticleOutsideGroup = 63604;
inline constexpr PVUInt16 kPVSchemaIncludeCycle = 63605;
inline constexpr PVUInt16 kPVSchemaDocumentsTooDeep = 63606;
inline constexpr PVUInt16 kPVSchemaNotLocal = 63607;
inline constexpr PVUInt16 kPVSchemaTooManyExpansions = 63608;
inline constexpr PVUInt16 kPVSchemaCircularSimpleType = 63609;
inline constexpr PVUInt16 kPVSchemaFacetsRefused = 63610;
inline constexpr PVUInt16 kPVSchemaUnnamedFacetsRefused = 63611;
inline constexpr PVUInt16 kPVSchemaDatatypesMissing = 63612;
