#pragma once

#include <string>
#include <string_view>

// Document paths compared as this system names files: two local paths are
// the same file when their absolute, normalised forms are equal, with case
// (report.xml and Report.xml are two files here). URLs compare as written.
bool pvSameDocumentPath(std::u16string_view a, std::u16string_view b);
// The absolute, normalised form of a local path (from the current folder);
// an http:, ftp: or file: URL, an empty name or one that cannot be made
// absolute unchanged.
std::u16string pvNormalDocumentPath(std::u16string_view path);
