#pragma once

// The URL functions' own forms over std::u16string, shared by their files.
// Callers outside the URL code use pvurl.h, pvurlkinds.h, pvurlpaths.h and
// pvurlresolve.h.

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace pvurl {

using Text = std::u16string;
using View = std::u16string_view;
using MaybeText = std::optional<std::u16string>;

// The empty view for null.
inline View viewOf(const PVWChar* text) { return text ? View(text) : View(); }
// A new heap string (pvMalloc); raises the out-of-memory failure.
PVWChar* heapCopy(View text);
PVWChar* heapCopy(const MaybeText& text);  // null for none
inline PVWChar* heapCopy(const Text& text) { return heapCopy(View(text)); }

PVWChar asciiLower(PVWChar c);
bool startsWithNoCase(View text, View prefix);
bool equalNoCase(View a, View b);

bool isLetter(PVWChar c);  // ASCII
bool isHexDigit(PVWChar c);

// Classification (pvurlkinds.h) over views.
bool isPathLike(View text);
bool isLocalPath(View text);
bool isAbsoluteLocalPath(View text);
bool isUncPath(View text);
bool isUrlLike(View text);
bool isRemoteUrl(View text);
bool isFileUrl(View text);
bool isOtherSchemeUrl(View text);
bool isSchemeName(View text);
bool isFileDriveUrl(View text);

// Escapes (pvurlescape.h).
Text escape(View text, int part, View extra);
bool unescape(Text& text);

// Conversions (pvurlpaths.h).
Text pathToFileUrl(View path);
// The text as a URL: unchanged when it is URL-like, else as a file URL.
Text urlForm(View text);
Text build(View scheme, View host, View port, View path, View query, View fragment);
Text removeDotSegments(View path);
// A local path with "\" made "/", doubled slashes, "." and ".." segments
// resolved; a leading "/" or "//" stays, and ".." never climbs above it.
Text normalizeLocalPath(View path);
MaybeText urlToFilePath(View url);
MaybeText relativeFileUrl(const MaybeText& basePath, View path);

// Resolution (pvurlresolve.h).
MaybeText combine(View base, View reference);
MaybeText urlLocalPath(View url, const PVWChar* base);

}  // namespace pvurl
