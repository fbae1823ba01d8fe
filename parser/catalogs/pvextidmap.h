#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>
#include <vector>

class PVExtIdEntry;

// The external-identifier map (extid.map): lines of a public-identifier
// pattern, a system-identifier pattern and a result template, tried in file
// order. Read once; a malformed line is reported and ends the reading, the
// lines before it stay in force.
class PVExtIdMap {
public:
  PVExtIdMap();
  ~PVExtIdMap();
  PVExtIdMap(const PVExtIdMap&) = delete;
  PVExtIdMap& operator=(const PVExtIdMap&) = delete;

  // Reads and parses the file; a null path or a map already loaded changes
  // nothing, a file that cannot be opened leaves the map unloaded.
  void Load(const PVWChar* path);
  // From the first entry: the first result for the identifiers, or null.
  const PVWChar* Lookup(const PVWChar* publicId, const PVWChar* systemId);
  // The next result after the last one returned, or null.
  const PVWChar* Next(const PVWChar* publicId, const PVWChar* systemId);
  // A compiled rules file the identifiers map to: the first candidate found
  // along the rules registry's search path whose identity reads, or null
  // (the text lies in a buffer the next call overwrites). index gets the
  // registry slot of rules with the same identity, -1 when none.
  const PVWChar* FindRules(const PVWChar* publicId, const PVWChar* systemId, PVUInt8 kind, PVInt32* index);

  bool IsLoaded() const { return loaded_; }
  std::size_t GetCount() const { return entries_.size(); }
  // 0, or the code of the line that ended the reading: 4 text after the
  // third field, 5-7 the first, second or third field unreadable.
  int GetErrorCode() const { return errorCode_; }
  PVInt32 GetLineNumber() const { return lineNumber_; }

  // Parses a map's text as Load does with a file's (for the map's own tests).
  void LoadText(std::u16string_view text, const PVWChar* path);

private:
  class LineReader;
  void ReportError() const;

  std::vector<std::unique_ptr<PVExtIdEntry>> entries_;
  std::size_t cursor_ = 0;  // the next entry a lookup tries
  std::u16string path_;
  PVInt32 lineNumber_ = 1;
  int errorCode_ = 0;
  bool loaded_ = false;
};

// The engine's map, read on first use from the configuration variable
// extid_map (default ${PVDIR}/extid.map).
PVExtIdMap& pvEngineExtIdMap();
// FindRules of the engine's map without the index.
const PVWChar* mapRulesExternalId(PVUInt8 kind, const PVWChar* publicId, const PVWChar* systemId);
