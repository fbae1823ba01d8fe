#pragma once

#include <string>
#include <string_view>

// The file name of a path: after its last "/" (or "\"), else after its last
// ":", else the whole text. The case is kept: file names on this system
// differ by case; a caller that compares them blind to case says so.
std::string LarkFileNameFromPath(std::string_view path);
// The folder of a path: before its last separator, else before its last
// ":", else empty; the root stays "/". The case is kept.
std::string LarkDirFromPath(std::string_view path);

// The chosen file relative to the folder a file dialog started in: the
// file name alone in that folder, "sub/name" in a folder below it (the
// separator the path uses), else the whole path. Folders compare with
// their case, as this system's file names do.
std::string LarkRelativePathName(std::string_view path, std::string_view startDir);
