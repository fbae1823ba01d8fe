#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values of a site line in the profile: tokens, each followed by two
// spaces, an empty value written as ".".

// The tokens of a line, cut at every two spaces, "." left as it stands.
std::vector<std::u16string> pvCutSiteTokens(std::u16string_view line);
// Appends the token ("." when empty) and its two spaces.
void pvAppendSiteToken(std::u16string& line, std::u16string_view token);
// The token as a value: "." reads as empty.
std::u16string pvSiteTokenValue(std::u16string_view token);
// Whether a value reads back as written: it holds no two spaces in a row,
// does not end in a space and is not ".". The site manager refuses others.
bool pvIsStorableSiteValue(std::u16string_view value);
// Decimal text of a number, and the number of a token: an optional sign and
// the leading digits, 0 without them.
std::u16string pvSiteNumberText(std::int64_t number);
std::int32_t pvSiteTokenNumber(std::u16string_view token);
