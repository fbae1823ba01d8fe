#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names of files as catalogs and system identifiers give them: local paths,
// UNC paths and URLs, made absolute against a folder.

// A UNC path, a URL starting with "http:", "file:" or "ftp:", or a rooted
// path ("/", "\" or a letter, ":" and a separator).
bool pvIsAbsoluteName(std::u16string_view name);
// The name against a folder (a path or a URL): absolute names unchanged,
// otherwise "\" read as "/" and the name put in place of the folder's
// "dummy" last component.
std::u16string pvResolveAgainstFolder(std::u16string_view folder, std::u16string_view name);
// The folder of a path or URL (up to its last separator, excluded).
std::u16string pvFolderOf(std::u16string_view path);
// A local path's file URL.
std::u16string pvFileUrlOf(std::u16string_view path);
// The local file a name stands for: a path as it is (separators normalised),
// a file URL's path; none for remote and other URLs.
std::optional<std::u16string> pvLocalFileOf(std::u16string_view name);
