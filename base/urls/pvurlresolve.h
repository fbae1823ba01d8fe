#pragma once

#include "base/core/pvtypes.h"

// Resolving references against a base, and turning references into local
// files. Every function that returns a string returns a new heap string
// that the caller frees with pvFree, or null. Nothing here reaches the
// network: a remote URL resolves only to a local copy the remote-file
// manager has recorded.

// The form of pvResolveReference's answer.
inline constexpr int kResolvedLocalPath = 1;  // a local path
inline constexpr int kResolvedUrl = 2;        // a URL (or the reference itself)
inline constexpr int kResolvedNone = 3;       // the base is relative: nothing to resolve against

// A relative reference (or one starting with "/") resolved against a file,
// http or ftp base; null otherwise.
PVWChar* pvCombineUrl(const PVWChar* base, const PVWChar* reference);
PVWChar* pvResolveReference(const PVWChar* reference, const PVWChar* base, int* form);
// A copy of PVUrl::GetLocalPath (base) of the url, or null.
PVWChar* pvUrlLocalPath(const PVWChar* url, const PVWChar* base);
// The local path of a reference against a folder (null or empty: the active
// document's folder); a copy of the reference when it has none.
PVWChar* pvLocalPathAgainstDocument(const PVWChar* reference, const PVWChar* baseFolder);
// The target written relative to the base: both file, http or ftp URLs of
// the same kind and host. Null for file URLs without a common folder.
PVWChar* pvRelativeUrlTo(const PVWChar* base, const PVWChar* target);

PVWChar* pvResolveToFilePath(const PVWChar* base, const PVWChar* url);
PVWChar* pvUrlToLocalPath(const PVWChar* base, const PVWChar* url);
PVWChar* pvToFileUrl(const PVWChar* base, const PVWChar* url);
// The file path of the url against the base; a copy of the url whenever
// that fails.
PVWChar* pvResolvePath(const PVWChar* base, const PVWChar* url);

// 0 with the local file in *path (a new heap string), else an error code
// (1 when there is no such file). A remote url takes its recorded local copy.
int pvResolveToLocalFile(const PVWChar* base, const PVWChar* url, PVWChar** path);
// 1 unless the url is remote; else as pvResolveToLocalFile without a base.
int pvFetchRemoteFile(const PVWChar* url, PVWChar** path);
// For a remote *url (a heap string) with a local copy: *url becomes the
// local path and the old text goes to *replaced (freed when replaced is
// null). False for a null or empty url and when the copy cannot be had (the
// code in *error); true for any other url, which is left as it is.
bool pvLocalizeUrl(PVWChar** url, PVWChar** replaced, int* error);
