/*
 * Turns recent-file entries into menu text and decides which of them count as remote. The remote
 * test steers the caller: only a remote entry is shortened, and the resulting name then goes
 * through the label function, which adds the access key. These are pure string functions that keep
 * no state.
 */
#include "shell/docroad/pvrecentlabels.h"

#include "platform/text/pvcase.h"

#include <vector>

namespace {

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::u16string number(int value) {
  std::u16string out;
  for (char c : std::to_string(value)) out += static_cast<char16_t>(c);
  return out;
}

}  // namespace

std::u16string pvRecentMenuLabel(int index, std::u16string_view displayName) {
  std::u16string label;
  if (index >= 0 && index < 9) label = u"&" + number(index + 1) + u" ";
  else if (index == 9) label = u"1&0 ";
  for (char16_t c : displayName) {
    // A menu reads a single "&" as the access-key mark, so "R&D" must become "R&&D" to show as
    // written.
    if (c == u'&') label += u'&';
    label += c;
  }
  return label;
}

bool pvIsRemoteUrl(std::u16string_view text) {
  // A backslash marks a local path, whatever the text starts with.
  if (text.empty() || text.find(u'\\') != std::u16string_view::npos) return false;
  return startsWithNoCase(text, u"ftp:") || startsWithNoCase(text, u"http:");
}

std::u16string pvShortenRemoteUrl(std::u16string_view url, std::size_t maxLength, bool nameRequired) {
  if (url.size() <= maxLength) return std::u16string(url);
  // The front: scheme and host, up to the first "/" after "://".
  std::size_t hostStart = url.find(u"://");
  hostStart = hostStart == std::u16string_view::npos ? 0 : hostStart + 3;
  std::size_t pathStart = url.find(u'/', hostStart);
  if (pathStart == std::u16string_view::npos) pathStart = url.size();
  const std::u16string_view front = url.substr(0, pathStart);

  std::u16string_view path = url.substr(pathStart);
  // A closing "/" would otherwise count as a last component without a name.
  if (!path.empty() && path.back() == u'/') path.remove_suffix(1);
  std::vector<std::u16string_view> components;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t next = path.find(u'/', at + 1);
    const std::size_t end = next == std::u16string_view::npos ? path.size() : next;
    components.push_back(path.substr(at, end - at));  // each with its leading "/"
    at = end;
  }
  const std::u16string_view last = components.empty() ? front : components.back().substr(1);

  constexpr std::u16string_view kEllipsis = u"/...";
  std::u16string tail;
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    // At limit 30 with a front of 15, "/a.xml" makes 25 and "/part" 30, both kept; "/docs" would
    // make 35 and ends the loop.
    if (front.size() + kEllipsis.size() + it->size() + tail.size() > maxLength) break;
    tail.insert(0, *it);
  }
  if (tail.empty()) return nameRequired ? std::u16string(last) : std::u16string();
  return std::u16string(front) + std::u16string(kEllipsis) + tail;
}
