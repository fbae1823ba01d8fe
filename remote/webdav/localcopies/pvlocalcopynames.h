#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the local copies of remote documents live, and the name each URL's
// copy gets there.

// The local-copy folder: remote_edit_temp_dir when it is set, else a folder
// of the user's own ($XDG_CACHE_HOME/quenta/remote, made with mode 0700).
// Empty when none can be had.
std::u16string pvLocalCopyFolder();

// The local file for an ftp: or http: URL below `folder`: the folder, the
// host (without port) and the URL's path (an http: path without its query)
// joined with '/', at most 220 characters, ':' in the copied part made '_',
// "." and ".." segments dropped so that the name never leaves the folder.
// A path naming a folder gets a generated ".html" name in it; an empty path,
// or one cut at the limit, a generated "xme" name in the deepest folder
// copied whole. The folders on the way are made (a link is never followed).
// None when the URL has no host or a folder cannot be made.
std::optional<std::u16string> pvLocalCopyName(std::u16string_view folder, std::u16string_view url);
