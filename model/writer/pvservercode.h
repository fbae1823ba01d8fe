#pragma once

#include <string_view>

// Server code in a page is kept as an instruction with the whole block as
// its data, and written back as the block: "<%" to "%>" with the target ASP,
// "<?php" to "?>" with the target PHP.
inline constexpr std::u16string_view kServerCodeTarget = u"ASP";
inline constexpr std::u16string_view kPhpCodeTarget = u"PHP";

// The server-code block an instruction's text holds, or the text of a
// tool's comment form (an instruction of any target whose data begins with
// "<!--"), which a page is written back with as it stood; empty when it
// holds neither.
inline std::u16string_view pvServerCodeBlock(std::u16string_view instruction) {
  const std::size_t blank = instruction.find(u' ');
  if (blank == std::u16string_view::npos) return {};
  const std::u16string_view target = instruction.substr(0, blank);
  const std::u16string_view data = instruction.substr(blank + 1);
  if (data.starts_with(u"<!--")) return data;
  if (target == kServerCodeTarget && data.starts_with(u"<%")) return data;
  if (target == kPhpCodeTarget && data.starts_with(u"<?")) return data;
  return {};
}
