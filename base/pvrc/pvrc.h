#pragma once

#include "base/core/pvtypes.h"

// The configuration-variable library: named text variables read from the
// files of the PVCONFIG list, the environment and the command line, with
// ${name} references expanded when they are read. Process-wide state, used on
// the user-interface thread only. Strings returned as PVWChar* are new blocks
// of the program heap that the caller frees with pvFree.

// Kind bits of a variable record.
inline constexpr PVUInt16 kRcOrdinary = 1;   // seen by lookups
inline constexpr PVUInt16 kRcOptions = 2;    // a program-options line, seen by getrcopt only
inline constexpr PVUInt16 kRcNoExpand = 4;   // the value is never expanded

// Where a record was set.
inline constexpr PVUInt16 kRcOriginInit = 1;
inline constexpr PVUInt16 kRcOriginEnvironment = 3;
inline constexpr PVUInt16 kRcOriginFile = 4;

// getrc flags.
inline constexpr unsigned kRcAnyProgram = 1;  // admit records qualified "*" from the start
inline constexpr unsigned kRcRaw = 2;         // the value without expansion

// Stores the program name (when not empty) and calls initrc.
int pvInitConfig(const PVWChar* programName, int& argc, char** argv, const PVWChar* userDir);
// Initialises the library: trace level, PVDIR, PVCONFIG, then every file of the
// PVCONFIG list. Takes "-pvtrace", "-pvdir" and "-pvconfig" with their values
// out of the argument vector. 0, or -1 when already initialised.
int initrc(int& argc, char** argv, const PVWChar* userDir);
// True between initrc and closerc.
bool rcIsInitialised();
// Frees every record and the library state; initrc may then run again.
void closerc();

PVWChar* getrc(const PVWChar* name, const PVWChar* defaultValue, unsigned flags = 0);
// getrc with flags 0, the name written to the variable-name log while tracing.
PVWChar* pvGetConfigVar(const PVWChar* name, const PVWChar* defaultValue);

// Defines or redefines a variable; 1, or 0 when refused.
int install(const PVWChar* qualifier, const PVWChar* name, const PVWChar* value, PVUInt16 kind,
            const PVWChar* source, PVUInt16 origin, bool changed);
// Sets a variable of this program, to be written to the user configuration file.
int setrc(const PVWChar* name, const PVWChar* value);
// Writes the changed variables into the user configuration file; 1 on success
// (also when nothing changed), else 0.
int saverc();

// The next option letter, first from the program's options line of the
// configuration, then from the command line; '?' for an unknown option, -1 at
// the end. rcoptarg is the option's argument (null when none) and rcoptind the
// index of the next command-line element.
int getrcopt(int argc, char** argv, const char* letters);
const PVWChar* rcoptarg();
int rcoptind();

// The test a candidate of rcfindfile must pass.
using PVRcFileTest = bool (*)(const PVWChar* path);
// The first candidate for the name along the ";"-separated path list that
// passes the test (default: readable), or null. A null name tests the list's
// entries themselves. The result stays valid until the next call.
const PVWChar* rcfindfile(const PVWChar* name, const PVWChar* pathList, PVRcFileTest test = nullptr);
// A relative path joined to PVDIR; an absolute or empty path is copied; null
// for null.
PVWChar* pvPrependPvdir(const PVWChar* path);

// Trace level 0 off, 1 on, 2 full; marked as set explicitly.
void pvSetTrace(int level);
int pvGetTraceLevel();
