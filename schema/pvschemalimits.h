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
