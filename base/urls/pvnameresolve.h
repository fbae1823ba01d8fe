#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names of files as system identifiers, catalog entries and search paths
// give them (local paths with "/" or "\", UNC paths, file, http and ftp
// URLs), made absolute against the folder or the entity that holds them.
// The URL functions' own steps do the work, so that a name reads the same
// whether a link, a catalog or an entity declaration wrote it.

// A UNC path, a URL starting with "http:", "file:" or "ftp:", or a rooted
// path ("/", "\" or a letter, ":" and a separator).
bool pvIsAbsoluteName(std::u16string_view name);
// The folder of a path or URL: the text before its last separator, or "/"
// for a name in the root; empty when there is no separator.
std::u16string pvFolderOf(std::u16string_view path);
// The name against a folder (a path or a URL): absolute names unchanged;
// otherwise "\" read as "/", the name joined to the folder, doubled "/" and
// "." and ".." segments resolved (a URL keeps its scheme and host; a leading
// "//" stays; ".." never climbs above the root).
std::u16string pvResolveAgainstFolder(std::u16string_view folder, std::u16string_view name);
// A local path's file URL, escaped as URLs are written.
std::u16string pvFileUrlOf(std::u16string_view path);
// The local file a name stands for: a path as it is ("\" read as "/"), a
// file URL's path with its escapes decoded; none for remote and other URLs.
std::optional<std::u16string> pvLocalFileOf(std::u16string_view name);

// Where a name points: its local file ("" for a remote URL) and its URL.
struct PVNameLocation {
  std::u16string path;
  std::u16string url;
};

// The name made absolute against a base (the file or URL of the entity that
// holds it); none for a relative name without a base.
std::optional<std::u16string> pvAbsoluteName(std::u16string_view name, std::u16string_view base);
// An absolute name's location: file and remote URLs as they are (with the
// file URL's local path), paths with their file URL.
PVNameLocation pvLocateAbsoluteName(std::u16string_view name);
// pvAbsoluteName, then its location.
std::optional<PVNameLocation> pvLocateName(std::u16string_view name, std::u16string_view base);
