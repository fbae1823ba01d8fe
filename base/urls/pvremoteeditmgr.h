#pragma once

#include "base/core/pvtypes.h"

#include <map>
#include <string>

// The manager of local copies of remote documents. The remote-file
// subsystem records the copies it makes; this manager fetches nothing
// itself, so a URL without a recorded copy stays unresolved.
class PVRemoteEditMgr {
public:
  static PVRemoteEditMgr& GetInstance();

  // The local file recorded for the URL, or null; owned by the manager.
  const PVWChar* GetLocalCopy(const PVWChar* url) const;
  // 0 with a new heap copy of the local path in *path, 1 when a fetch gave
  // no path, -1 when the URL has no entry afterwards.
  int TryFetchLocalCopy(PVWChar** path, const PVWChar* url, const PVWChar* base, int option1, int option2,
                        int option3);

  void RecordLocalCopy(const PVWChar* url, const PVWChar* localPath);
  void Clear() { copies_.clear(); }

private:
  std::map<std::u16string, std::u16string> copies_;
};
