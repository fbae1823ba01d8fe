#pragma once

// The configuration library's process-wide state, shared by its files.

#include "base/core/pvtypes.h"

#include <list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct PVRcVariable {
  std::u16string name;
  PVUInt16 kind = 0;
  PVUInt16 origin = 0;
  const std::u16string* source = nullptr;  // interned in PVRcState::sources
  std::u16string qualifier;                // empty: a plain variable; "*": any program
  std::u16string value;
  bool busy = false;     // set while the value is being expanded, to catch cycles
  bool changed = false;  // set by setrc until the next save

  bool IsQualified() const { return !qualifier.empty(); }
};

struct PVRcState {
  int initCount = 0;
  bool closed = false;
  std::u16string pvdir;
  std::u16string pvdirSource = u"an unknown location";
  std::optional<std::u16string> pvconfig;
  std::u16string pvconfigSource = u"an unknown location";
  std::optional<std::u16string> userFile;
  std::u16string programName;
  int traceLevel = 0;
  bool traceExplicit = false;
  bool traceSuppressed = false;
  bool initialising = false;

  // getrcopt: the options of the program's options line (entry 0 is the
  // program), which list is being handed out, and the parser's position.
  std::vector<std::u16string> programOptions;
  bool optionsStarted = false;
  bool onCommandLine = false;
  int optionIndex = 1;
  std::optional<std::u16string> optionArgument;

  std::u16string findResult;

  // In ascending code-unit order of the names; a std::list keeps records in
  // place while a lookup installs further ones.
  std::list<PVRcVariable> variables;
  std::set<std::u16string, std::less<>> sources;
};

PVRcState& rcState();

// Stops the process with E15 or E16 when the library is not usable.
void rcRequireInitialised();

const std::u16string* rcInternSource(std::u16string_view source);
bool rcInstall(std::u16string_view qualifier, std::u16string_view name, std::u16string_view value,
               PVUInt16 kind, std::u16string_view source, PVUInt16 origin, bool changed);
// The record with exactly this qualifier and name among ordinary records
// (options records when options is true); null when none.
PVRcVariable* rcFindRecord(std::u16string_view qualifier, std::u16string_view name, bool options = false);

// Lookups and expansion (pvrclookup.cpp).
std::optional<std::u16string> rcLookup(std::u16string_view name, const std::optional<std::u16string>& dflt,
                                       unsigned flags);
std::optional<std::u16string> rcConfigVar(std::u16string_view name, const std::optional<std::u16string>& dflt);
// Expands a text that belongs to no record (a default, a replacement PVCONFIG).
std::optional<std::u16string> rcExpandText(std::u16string_view name, std::u16string_view value,
                                           const std::optional<std::u16string>& dflt);

// Reading a configuration file (pvrcfile.cpp): 0, or -1 when its status or
// content cannot be read.
int rcReadFile(std::u16string_view path);
// The file's decoded text; none when it cannot be read (errno tells why).
std::optional<std::u16string> rcReadText(std::u16string_view path);

// The heap copy that the library hands out; E32 ends the process when it cannot be made.
PVWChar* rcHeapCopy(const std::optional<std::u16string>& text);
