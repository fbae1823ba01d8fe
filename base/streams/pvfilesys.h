#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

// Tests and small operations on local files and folders. Paths are UTF-16 and
// take "\" or "/" as separators (pvpath.h); a leading separator makes a path
// absolute. There are no drive letters: "C:" is an ordinary folder name.
// Nothing here raises except for lack of memory; failures give false, the
// empty text or a negative code.

// The current working folder in a process-wide buffer that the next call
// overwrites; the empty text when it cannot be read.
const PVWChar* pvGetCurrentDir();

bool pvCanWrite(const PVWChar* path);        // the access test for writing succeeds
bool pvFileIsWritable(const PVWChar* path);  // exists and may be written
bool pvFileIsReadable(const PVWChar* path);  // the access test for reading succeeds
bool pvIsRegularFile(const PVWChar* path);
bool pvIsDirectory(const PVWChar* path);

// Copies a file over the target (replacing it whole: the copy is written
// beside the target and renamed over it, so a failed copy leaves the target as
// it was). False when the source cannot be examined or is a folder, or the copy
// fails.
bool pvCopyFile(const PVWChar* source, const PVWChar* target);
// Deletes a file (never a folder).
bool pvDeleteFile(const PVWChar* path);

// Creates every missing folder of the path; false at the first prefix that is
// a file or cannot be created.
bool pvMakeDirectoryTree(const PVWChar* path);
// True when the folder exists or could be created; false for a null path, one
// too long for the system, or one that names a file.
bool pvEnsureDirectory(const PVWChar* path);

inline constexpr std::size_t kSniffByteCount = 1024;
inline constexpr int kSniffPlainText = 1;
inline constexpr int kSniffMarkup = 2;
inline constexpr int kSniffUnreadable = -1;
inline constexpr int kSniffEmpty = -2;

// Markup or plain text, from the first 1,024 bytes of a file: -1 when the file
// cannot be opened or read, -2 when it is empty, else pvSniffBytes.
int pvSniffFile(const PVWChar* path);
// 2 when the first byte after an optional byte-order mark and blank bytes
// (00, tab, line feed, carriage return, space) is "<", else 1. A UTF-16 mark
// sets *isUtf16 (which may be null).
int pvSniffBytes(const PVUInt8* bytes, std::size_t count, bool* isUtf16);
