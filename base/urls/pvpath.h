#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The parts of a path and items of ";"-separated lists. Paths are UTF-16;
// "\" and "/" both separate folders (values written for other systems use
// "\"), and the paths these functions produce use "/".

inline constexpr bool pvIsPathSeparator(PVWChar c) { return c == u'/' || c == u'\\'; }

// The path with every "\" turned into "/".
std::u16string pvNormalizeSeparators(std::u16string_view path);
// The path as the system's narrow (UTF-8) file name, separators normalised.
std::string pvNativePath(std::u16string_view path);
std::string pvNativePath(const PVWChar* path);

// The text before the last separator, separators normalised; empty when there
// is none. Stores it in the buffer and returns the buffer; a folder that does
// not fit leaves the buffer empty rather than cut.
PVWChar* pvGetDirPart(const PVWChar* path, std::span<PVWChar> buffer);
// The file name: a pointer into the path just after its last separator, or the
// path itself when it has none.
const PVWChar* pvGetFileNamePart(const PVWChar* path);
// A heap copy of the path cut at its last separator, keeping the separator or
// not; the empty text when there is no separator; null for a null path or
// when the copy cannot be made.
PVWChar* pvDupDirPart(const PVWChar* path, bool keepSeparator);

// A heap copy of the index-th non-empty item (from 0) of a ";"-separated list.
// Leading spaces of an item are skipped, trailing ones stay. Null for a null
// or empty list, a negative index or no such item.
PVWChar* pvListItem(const PVWChar* list, int index);

// a followed by b (null counts as empty) in a process-wide heap string that
// the next call replaces.
const PVWChar* pvConcatTemp(const PVWChar* a, const PVWChar* b);
