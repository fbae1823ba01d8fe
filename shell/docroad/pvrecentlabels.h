#pragma once

#include <string>
#include <string_view>

// The menu text of the recent-file entry at `index` (0-based): "&1 " to "&9 "
// before the first nine, "1&0 " before the tenth, nothing later; every "&"
// of the name doubled.
std::u16string pvRecentMenuLabel(int index, std::u16string_view displayName);

// "ftp:" and "http:" URLs (without regard to case) that are not local paths.
bool pvIsRemoteUrl(std::u16string_view text);

// A remote URL shortened to at most `maxLength` characters for the menu: a URL
// that fits whole; else the scheme and host, "/..." and as many whole
// trailing path components as fit; when not even the last component fits that
// way, the last component alone, or nothing when no name is required.
std::u16string pvShortenRemoteUrl(std::u16string_view url, std::size_t maxLength, bool nameRequired);
