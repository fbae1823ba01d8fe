#pragma once

#include "base/core/pvtypes.h"

// Conversions between local paths and URLs. Every function returns a new
// heap string that the caller frees with pvFree, or null when it does not
// apply. Paths produced use "/"; "\" is accepted as a separator on input.

// "file:" for a UNC path, "file://" for one that starts with a separator,
// "file:///" for one with a drive letter, nothing for any other text;
// then the path with "/" separators, escaped ("?" too).
PVWChar* pvPathToFileUrl(const PVWChar* path);
// For a pvIsFileDriveUrl text ("file:c:/x"), the file URL of its path.
PVWChar* pvFileDriveUrlToFileUrl(const PVWChar* text);
// A URL from its parts (each may be null), escaped. A host is only written
// together with a scheme or as a network path ("//host/...").
PVWChar* pvBuildUrl(const PVWChar* scheme, const PVWChar* host, const PVWChar* port, const PVWChar* path,
                    const PVWChar* query, const PVWChar* fragment);
// The file path of a file URL or relative reference, dot segments removed:
// file:///dir/a%20b.xml gives /dir/a b.xml, file://server/share/x gives
// //server/share/x, and a drive URL keeps its drive as the first folder
// (file:///C:/dir gives C:/dir).
PVWChar* pvUrlToFilePath(const PVWChar* url);
// The link to store in a document for a local path: the URL of a site that
// publishes it, else (urls_default_to_relative on) the path relative to the
// base document (null: the active document), else the absolute file URL.
// Any text that is not a path is copied.
PVWChar* pvPathToLinkUrl(const PVWChar* path, const PVWChar* base);
// The path relative to the base file's folder ("img/a.gif", "../x/y.htm"),
// or the absolute file URL when there is no base or the two have different
// first folders (as different drives elsewhere).
PVWChar* pvRelativeFileUrl(const PVWChar* basePath, const PVWChar* path);
// The url with its tail replaced by the reference: from its root for a
// reference that starts with "/", else after its last "/".
PVWChar* pvReplaceUrlTail(const PVWChar* url, const PVWChar* reference);
