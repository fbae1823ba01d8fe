#pragma once

#include <string>
#include <string_view>

// Temporary documents of the forms designer: "~DSL" and a unique part,
// made in the user's private temporary folder.
inline constexpr std::string_view kLarkTempPrefix = "~DSL";

// A new, empty file with an unguessable name in the private temporary
// folder, its name followed by the suffix (an extension such as ".qft");
// empty when none could be made. The file stays for the caller.
std::string LarkMakeTempName(std::string_view suffix);
// The file-name part of the path begins with "~DSL", in any case.
bool LarkIsTempDocName(std::string_view path);
// Makes the folder readable by the user alone (0700) when it is missing;
// false when it cannot be made, or exists but is no folder of this user
// with that mode (a link, someone else's, open to others).
bool LarkMakePrivateDir(const std::string& path);
// Creates the folder when the path is not empty (one that exists is no
// error) and, when asked, makes it current; false only when that fails.
bool LarkMakeDir(const std::string& path, bool makeCurrent);
