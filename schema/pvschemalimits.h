#pragma once

#include <cstddef>

// Bounds of compiling one content model. Occurrence ranges are expanded by
// copying, and a subset construction can grow exponentially: past these the
// schema is refused with a message rather than exhausting memory or time.
inline constexpr std::size_t kPVSchemaMaxNodes = 200000;   // graph nodes alive at once
inline constexpr std::size_t kPVSchemaMaxStates = 65535;   // automaton states of one model
// Graph nodes summed over the node sets of one subset construction: its
// memory, and the time its closures and moves take.
inline constexpr std::size_t kPVSchemaMaxSetMembers = 20000000;

// Bounds of reading one schema with its includes and imports.
inline constexpr std::size_t kPVSchemaMaxDocumentDepth = 64;        // documents open inside each other
inline constexpr std::size_t kPVSchemaMaxExpansions = 1000000;      // particles and attributes read
inline constexpr std::size_t kPVSchemaMaxErrorLength = 511;         // characters of an error text
