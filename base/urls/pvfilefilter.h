#pragma once

#include <string_view>

// File-name patterns as the asset lists and the FTP transfer types use them.

// Whether the name matches one pattern of the list ("*.jpg;*.gif", ";" or
// "," between patterns); an empty list, "*" and "*.*" match every name.
// A pattern's part after its last "." is matched against the name's
// extension, the rest against the name before it, ignoring case.
bool pvMatchesFileFilter(std::u16string_view filters, std::u16string_view name);
// The whole text against the whole pattern: "*" any run, "?" one character,
// others equal ignoring case.
bool pvWildcardMatch(std::u16string_view pattern, std::u16string_view text);
