#pragma once

#include <cstddef>

// Faults fresh memory in on a helper thread ahead of its first use, so that
// the system's zeroing of new pages runs beside the thread that is going to
// write them rather than in it. Advice only: where the system cannot do it,
// or the helper is still at the last request, nothing happens, and the
// memory faults in when it is first written, as any memory does. Faulting in
// changes no contents, so the memory may be in use meanwhile; it must stay
// mapped.
void pvFaultInAhead(void* start, std::size_t bytes) noexcept;
