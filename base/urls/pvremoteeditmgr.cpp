#include "base/urls/pvremoteeditmgr.h"

#include "base/urls/pvurlinternal.h"

PVRemoteEditMgr& PVRemoteEditMgr::GetInstance() {
  static PVRemoteEditMgr manager;
  return manager;
}

const PVWChar* PVRemoteEditMgr::GetLocalCopy(const PVWChar* url) const {
  if (!url) return nullptr;
  const auto found = copies_.find(url);
  return found == copies_.end() ? nullptr : found->second.c_str();
}

int PVRemoteEditMgr::TryFetchLocalCopy(PVWChar** path, const PVWChar* url, const PVWChar*, int, int, int) {
  if (path) *path = nullptr;
  const PVWChar* copy = GetLocalCopy(url);
  if (!copy) return -1;
  if (!*copy) return 1;
  if (path) *path = pvurl::heapCopy(pvurl::View(copy));
  return 0;
}

void PVRemoteEditMgr::RecordLocalCopy(const PVWChar* url, const PVWChar* localPath) {
  if (url && localPath) copies_[url] = localPath;
}
