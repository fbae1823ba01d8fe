#pragma once

// How the configuration library tells and joins paths. "/" and "\" both
// separate folders; a path is absolute when it starts with a separator.

#include <string>
#include <string_view>
#include <vector>

bool rcIsAbsolutePath(std::u16string_view path);
// "." or "..", alone or followed by a separator.
bool rcIsExplicitlyRelative(std::u16string_view path);
// The folder without its trailing separators (a lone one stays), "/" and the
// name; the name alone for an empty folder.
std::u16string rcJoinPath(std::u16string_view dir, std::u16string_view name);
// The non-empty items of a ";"-separated list, leading spaces skipped.
std::vector<std::u16string> rcListItems(std::u16string_view list);
