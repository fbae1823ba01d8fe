#pragma once

#include "base/core/pvtypes.h"

#include <memory>

// The manager of local copies of remote documents (ftp: and http: URLs):
// each URL it knows has an entry with the local file that stands for it.
// The remote-file subsystem installs the manager that fetches and writes
// back; until then a record-only manager answers, which fetches nothing, so
// a URL without a recorded copy stays unresolved. UI thread only.
class PVRemoteEditMgr {
public:
  // The installed manager, else the record-only one.
  static PVRemoteEditMgr& GetInstance();
  // The manager GetInstance answers from now on; null goes back to the
  // record-only one. The manager in force before is destroyed.
  static void Install(std::unique_ptr<PVRemoteEditMgr> manager);

  virtual ~PVRemoteEditMgr() = default;

  // The local file of the URL's entry, or null; owned by the manager.
  virtual const PVWChar* GetLocalCopy(const PVWChar* url) const = 0;
  // The URL of the entry whose local file is exactly this path, or null.
  virtual const PVWChar* UrlForLocalCopy(const PVWChar* localPath) const = 0;
  bool HasNoEntry(const PVWChar* url) const { return !GetLocalCopy(url); }
  // Adds an entry for the pair (a file copied beside a local copy); false
  // when it cannot be made.
  virtual bool RecordLocalCopy(const PVWChar* url, const PVWChar* localPath) = 0;
  // Drops the URL's entry: its local file is deleted and a lock it holds on
  // the server released. Nothing happens without an entry.
  virtual void ForgetUrl(const PVWChar* url) = 0;
  // The local file of an up-to-date copy of the URL (referrer: the URL of the
  // document that refers to it, or null), or null. `reuse` takes a local file
  // that exists as it is; `ask` lets the author decide on a document that
  // cannot be written back; `report` shows why a fetch failed. A failed or
  // declined fetch raises the silent failure.
  virtual const PVWChar* FetchLocalCopy(const PVWChar* url, const PVWChar* referrer, bool reuse, bool ask,
                                        bool report) = 0;
  // FetchLocalCopy without raising: 0 with a new heap copy of the local path
  // in *path, 1 when no path was had, -1 when the URL has no entry afterwards.
  int TryFetchLocalCopy(PVWChar** path, const PVWChar* url, const PVWChar* referrer, int reuse, int ask, int report);
  // The local file for a remote document a save is about to create, or null.
  // Failures of the server pass to the caller (XException classes).
  virtual const PVWChar* PrepareNewRemoteFile(const PVWChar* url, const PVWChar* referrer) = 0;
  // Writes the URL's local copy back to its server; false after the author
  // was told why it was not written.
  virtual bool SaveToRemote(const PVWChar* url) = 0;
  // Drops every entry, as ForgetUrl does.
  virtual void Clear() = 0;
};

// The end of remote editing (the engine is destroyed): every entry of the
// installed manager is dropped with its local file and its lock, and the
// record-only manager answers again.
void pvRemoteEditCleanup();
