#pragma once

#include <string>
#include <string_view>

// The URL conversions of the DocumentHost object. An empty base counts as
// none.

// The path as an absolute URL: resolved against the base when there is one,
// else the path's "file:" URL. Empty when nothing results.
std::u16string pvHostPathToUrl(std::u16string_view path, std::u16string_view base);
// The local file path of the URL (a relative one against the base); the URL
// unchanged when it names no local file (a network URL).
std::u16string pvHostUrlToPath(std::u16string_view url, std::u16string_view base);
