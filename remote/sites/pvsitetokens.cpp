#include "remote/sites/pvsitetokens.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::u16string_view kSeparator = u"  ";
}

std::vector<std::u16string> pvCutSiteTokens(std::u16string_view line) {
  std::vector<std::u16string> tokens;
  while (!line.empty()) {
    const std::size_t end = line.find(kSeparator);
    tokens.emplace_back(line.substr(0, end));
    line.remove_prefix(end == std::u16string_view::npos ? line.size() : end + kSeparator.size());
  }
  return tokens;
}

void pvAppendSiteToken(std::u16string& line, std::u16string_view token) {
  line += token.empty() ? u"." : token;
  line += kSeparator;
}

std::u16string pvSiteTokenValue(std::u16string_view token) {
  return token == u"." ? std::u16string() : std::u16string(token);
}

bool pvIsStorableSiteValue(std::u16string_view value) {
  return value != u"." && value.find(kSeparator) == std::u16string_view::npos &&
         (value.empty() || value.back() != u' ');
}

std::u16string pvSiteNumberText(std::int64_t number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

std::int32_t pvSiteTokenNumber(std::u16string_view token) {
  const bool negative = !token.empty() && token[0] == u'-';
  std::int64_t number = 0;
  for (std::size_t i = negative ? 1 : 0; i < token.size() && token[i] >= u'0' && token[i] <= u'9'; ++i)
    number = std::min<std::int64_t>(number * 10 + (token[i] - u'0'), INT32_MAX);
  return std::int32_t(negative ? -number : number);
}
