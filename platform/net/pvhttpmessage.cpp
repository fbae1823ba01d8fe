/*
 * Turns a raw header block into a map of fields and answers lookups on it, by exact name or
 * without regard to case. The response parses its headers once, when built, and ReadBody checks
 * the announced length each time before it hands out a copy of the body.
 */
#include "platform/net/pvhttpmessage.h"

#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr std::uint16_t kMsgBadBodyLength = 63581;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a name that is only a prefix of the other
  // does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

PVHttpHeaders pvParseHeaderBlock(std::string_view block) {
  PVHttpHeaders headers;
  bool statusLine = true;
  while (!block.empty()) {
    const std::size_t end = std::size_t(std::find_if(block.begin(), block.end(), isLineEnd) - block.begin());
    const std::string_view line = block.substr(0, end);
    block.remove_prefix(end);
    while (!block.empty() && isLineEnd(block.front())) block.remove_prefix(1);
    // Leading line ends give an empty line; skipping it before the next test keeps it from being
    // taken for the status line.
    if (line.empty()) continue;
    if (std::exchange(statusLine, false)) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // Only the value is trimmed: "X-Space : kept" is stored under "X-Space " with its blank.
    headers[std::string(line.substr(0, colon))] = std::string(trimmed(line.substr(colon + 1)));
  }
  return headers;
}

std::string pvFindHeaderNoCase(const PVHttpHeaders& headers, std::string_view name) {
  for (const auto& [field, value] : headers)
    if (equalNoCase(field, name)) return value;
  return {};
}

std::string PVHttpResponse::GetHeader(const std::string& name) const {
  const auto found = headers_.find(name);
  return found == headers_.end() ? std::string() : found->second;
}

std::vector<std::uint8_t> PVHttpResponse::ReadBody() const {
  const std::string announced = FindHeaderNoCase("Content-Length");
  if (!announced.empty()) {
    unsigned long long length = 0;
    const auto [end, error] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
    // The length is checked for form and limit but not compared with body_, since the answer to a
    // HEAD announces a length and has no body.
    if (error != std::errc() || end != announced.data() + announced.size() || length > kBodyLimit)
      throw IOException(1, pvMessageWith(kMsgBadBodyLength, pvFromUtf8(announced)));
  }
  return body_;
}
