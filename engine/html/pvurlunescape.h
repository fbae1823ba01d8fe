#pragma once

#include <string>

// Decodes the %-escapes of a URL taken from a page in place: "%" and two
// hexadecimal digits give that character, "%%" gives "%". Anything else
// stays as written: a "%" without two hexadecimal digits, and "%00", which
// would cut the text short where a path is made of it.
void pvUrlUnescape(std::u16string& text);
