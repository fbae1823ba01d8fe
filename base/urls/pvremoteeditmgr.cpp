#include "base/urls/pvremoteeditmgr.h"

#include "base/core/pvfailure.h"
#include "base/urls/pvurlinternal.h"

#include <map>
#include <string>

namespace {

// Copies recorded by their callers; nothing is fetched, written or deleted.
class RecordOnlyRemoteEditMgr final : public PVRemoteEditMgr {
public:
  const PVWChar* GetLocalCopy(const PVWChar* url) const override {
    if (!url) return nullptr;
    const auto found = copies_.find(url);
    return found == copies_.end() ? nullptr : found->second.c_str();
  }
  const PVWChar* UrlForLocalCopy(const PVWChar* localPath) const override {
    if (!localPath) return nullptr;
    for (const auto& [url, copy] : copies_)
      if (copy == localPath) return url.c_str();
    return nullptr;
  }
  bool RecordLocalCopy(const PVWChar* url, const PVWChar* localPath) override {
    if (!url || !localPath) return false;
    copies_[url] = localPath;
    return true;
  }
  void ForgetUrl(const PVWChar* url) override {
    if (url) copies_.erase(url);
  }
  // The recorded copy; an empty one counts as none.
  const PVWChar* FetchLocalCopy(const PVWChar* url, const PVWChar*, bool, bool, bool) override {
    const PVWChar* copy = GetLocalCopy(url);
    return copy && *copy ? copy : nullptr;
  }
  const PVWChar* PrepareNewRemoteFile(const PVWChar*, const PVWChar*) override { return nullptr; }
  bool SaveToRemote(const PVWChar*) override { return false; }
  void Clear() override { copies_.clear(); }

private:
  std::map<std::u16string, std::u16string> copies_;
};

std::unique_ptr<PVRemoteEditMgr>& installed() {
  static std::unique_ptr<PVRemoteEditMgr> manager;
  return manager;
}

}  // namespace

PVRemoteEditMgr& PVRemoteEditMgr::GetInstance() {
  static RecordOnlyRemoteEditMgr recordOnly;
  const std::unique_ptr<PVRemoteEditMgr>& manager = installed();
  return manager ? *manager : recordOnly;
}

void PVRemoteEditMgr::Install(std::unique_ptr<PVRemoteEditMgr> manager) {
  // The old manager goes first: its entries' files and locks are released
  // before the new one takes over.
  installed().reset();
  installed() = std::move(manager);
}

int PVRemoteEditMgr::TryFetchLocalCopy(PVWChar** path, const PVWChar* url, const PVWChar* referrer, int reuse,
                                       int ask, int report) {
  if (path) *path = nullptr;
  const PVWChar* copy = nullptr;
  try {
    copy = FetchLocalCopy(url, referrer, reuse != 0, ask != 0, report != 0);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  }
  if (copy && *copy) {
    if (path) *path = pvurl::heapCopy(pvurl::View(copy));
    return 0;
  }
  return HasNoEntry(url) ? -1 : 1;
}

void pvRemoteEditCleanup() { PVRemoteEditMgr::Install(nullptr); }
