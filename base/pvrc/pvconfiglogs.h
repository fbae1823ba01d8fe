#pragma once

#include "base/core/pvtypes.h"

#include <cstdio>

// The configuration library's two logs in the user's log folder
// (pvUserStateDir): the trace "qn_pvrc_log.txt" and the names of looked-up
// variables "qn_ini_variable_log.txt". Each is created afresh on its first
// write in a process, beginning with the date and time, and stays open;
// nothing is written while the folder cannot be found or made.

// Appends each string of the null-ended list and a line end to the trace log.
// Returns false.
bool pvWriteTraceLines(const PVWChar* const* lines);
// Appends the name and a line end to the variable-name log.
void pvLogVariableName(const PVWChar* name);

// Also copies the trace lines to a stream (null: none), for tools that show
// the trace as they run.
void pvSetTraceMirror(std::FILE* stream);
