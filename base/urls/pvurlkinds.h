#pragma once

#include "base/core/pvtypes.h"

// Tests that tell local paths, UNC paths and URLs apart. All but
// pvIsPathLike answer false for null. A letter followed by ":" reads as a
// drive, as in files written on other systems; on this system "C:" is an
// ordinary folder name.

bool pvHasText(const PVWChar* text);
// Null, or it starts with "/" or "\", or with a letter and ":" or "|".
bool pvIsPathLike(const PVWChar* text);
// It starts with "/" or "\", or with a letter and ":".
bool pvIsLocalPath(const PVWChar* text);
// The same: a leading separator makes a path absolute here.
bool pvIsAbsoluteLocalPath(const PVWChar* text);
// It starts with two "/" or two "\".
bool pvIsUncPath(const PVWChar* text);
// Not empty, not a local path and without "\".
bool pvIsUrlLike(const PVWChar* text);
// URL-like and "ftp:" or "http:" (ignoring case).
bool pvIsRemoteUrl(const PVWChar* text);
bool pvIsFileUrl(const PVWChar* text);
// URL-like and "http:", "file:" or "ftp:".
bool pvIsKnownSchemeUrl(const PVWChar* text);
// URL-like and none of those three (relative references included).
bool pvIsOtherSchemeUrl(const PVWChar* text);
// "file:" followed by a drive letter from c to z and ":" (ignoring case).
bool pvIsFileDriveUrl(const PVWChar* text);
// Its PVUrl kind is 1 or 2.
bool pvIsRelativeUrl(const PVWChar* text);
// Not empty, of letters, digits, "+", "-" and "." only.
bool pvIsSchemeName(const PVWChar* text);
bool pvStartsWith(const PVWChar* text, const PVWChar* prefix, bool ignoreCase);
