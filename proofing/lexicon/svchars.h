#pragma once

// Case of the speller's 16-bit characters: the high byte is the character
// set, the low byte the character. Set 0 is ASCII (A-Z and a-z differ by
// 0x20); sets 1 to 15 keep lower and upper case in pairs inside a case range,
// the odd character of a pair being the lower-case one; sets above 15 have no
// case.
namespace sv {

bool isUpper(char16_t c);
bool isLower(char16_t c);
char16_t toLower(char16_t c);
char16_t toUpper(char16_t c);

}  // namespace sv
