#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names given to the open command, made into the file to open: Internet
// shortcuts (".url", the "URL" of section "InternetShortcut") and desktop
// links (".desktop" of type Link, the "URL" of section "Desktop Entry") name
// the file their file: URL points to; symbolic links their target.

// The value of a key in a section of an INI-style file; none when the file,
// the section or the key is missing. Keys and sections compare exactly.
std::optional<std::u16string> pvReadIniFileValue(std::u16string_view path, std::u16string_view section,
                                                  std::u16string_view key);

// The URL a shortcut or link file holds; none for other files or when it has none.
std::optional<std::u16string> pvReadShortcutUrl(std::u16string_view path);

// The name to open: a remote URL as it is; any other name without its
// quotation marks, made a full path, a symbolic link followed and a
// shortcut replaced by the local file of its URL (escapes decoded). None,
// with message 7010 shown, for a shortcut whose URL is not a file: URL.
std::optional<std::u16string> pvResolveOpenName(std::u16string_view name);
