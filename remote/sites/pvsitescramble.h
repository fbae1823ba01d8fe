#pragma once

#include <string>
#include <string_view>

// The scramble that keeps site passwords in the profile where no secret
// store runs: each character XOR the next character of the key (eight
// letters, repeated), its low eight bits as two uppercase hexadecimal digits.
// It hides a password from a glance, nothing more.

// The key in force: the setting "Password Key" of the section "Connection",
// "quorbelt" when it is not set.
std::u16string pvSiteScrambleKey();
std::u16string pvScrambleSiteText(std::u16string_view text, std::u16string_view key);
std::u16string pvUnscrambleSiteText(std::u16string_view hex, std::u16string_view key);
// Only characters up to U+00FF survive the scramble.
bool pvCanScrambleSiteText(std::u16string_view text);
