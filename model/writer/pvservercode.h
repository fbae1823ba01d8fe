#pragma once

#include <string_view>

// Server code in a page ("<%" to "%>") is kept as an instruction with this
// target and the whole block as its data, and written back as the block.
inline constexpr std::u16string_view kServerCodeTarget = u"ASP";

// The server-code block an instruction's text holds; empty when it holds none.
inline std::u16string_view pvServerCodeBlock(std::u16string_view instruction) {
  if (!instruction.starts_with(kServerCodeTarget)) return {};
  const std::u16string_view data = instruction.substr(kServerCodeTarget.size());
  return data.starts_with(u" <%") ? data.substr(1) : std::u16string_view();
}
