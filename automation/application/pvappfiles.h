#pragma once

#include <string>
#include <string_view>

// The file utilities of the Application object.

// A new empty file in the folder, made so that no other process can have
// it (exclusive creation, never through a link), whose name starts with the
// prefix (then the prefix with a number 0 to 99) and ends in ".tmp" or the
// given extension; the file is left for the caller. Empty when none could
// be made.
std::u16string pvUniqueFileName(std::u16string_view folder, std::u16string_view prefix,
                                std::u16string_view extension);

bool pvIsRegularFile(std::u16string_view path);
bool pvIsReadableFile(std::u16string_view path);
bool pvIsWritableFile(std::u16string_view path);
bool pvIsWritableFolder(std::u16string_view path);

// Copies a local file: the destination's folder is made when missing; an
// existing destination is kept (and counts as done) unless `force`. True on
// success.
bool pvCopyAssetFile(std::u16string_view source, std::u16string_view destination, bool force);
