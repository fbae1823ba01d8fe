#pragma once

#include <optional>
#include <string>
#include <string_view>

// CSS backslash escapes resolved: one to four hexadecimal digits give a
// character code (0 gives nothing), an escaped line end gives nothing
// (lenient) or a line end (strict), any other character stands for itself.
// None when the text ends in a backslash, or, in strict mode, when a code
// is above 255.
enum class UnescapeMode { kLenient, kStrict };
std::optional<std::u16string> unescapeCss(std::u16string_view text, UnescapeMode mode);

// The text unescaped, or as it stands when that fails.
std::u16string unescapeCssOrKeep(std::u16string_view text, UnescapeMode mode);
