#include "parser/pvresolvenames.h"

#include "base/pvpath.h"
#include "base/pvurl.h"
#include "base/pvurlkinds.h"

#include <vector>

namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool startsNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isUrlText(std::u16string_view s) {
  return s.find(u'\\') == std::u16string_view::npos && !s.empty() && !pvIsPathSeparator(s[0]) &&
         !(s.size() >= 2 && isLetter(s[0]) && s[1] == u':') && s.find(u"://") != std::u16string_view::npos;
}

// "a/./b/../c" as "a/c"; a leading "/" stays.
std::u16string removeDots(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  std::size_t i = 0;
  const bool rooted = !path.empty() && path[0] == u'/';
  while (i <= path.size()) {
    std::size_t j = path.find(u'/', i);
    if (j == std::u16string_view::npos) j = path.size();
    const std::u16string_view part = path.substr(i, j - i);
    if (part == u"..") {
      if (!parts.empty() && parts.back() != u"..") parts.pop_back();
      else if (!rooted) parts.push_back(part);
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::u16string out = rooted ? u"/" : u"";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k) out += u'/';
    out += parts[k];
  }
  if (!path.empty() && path.back() == u'/' && !parts.empty()) out += u'/';
  return out;
}

}  // namespace

bool pvIsAbsoluteName(std::u16string_view name) {
  if (name.empty()) return false;
  if (pvIsPathSeparator(name[0])) return true;  // rooted or UNC
  if (name.size() >= 3 && isLetter(name[0]) && name[1] == u':' && pvIsPathSeparator(name[2])) return true;
  return startsNoCase(name, u"http:") || startsNoCase(name, u"file:") || startsNoCase(name, u"ftp:");
}

std::u16string pvFolderOf(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"/\\");
  return last == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, last));
}

std::u16string pvResolveAgainstFolder(std::u16string_view folder, std::u16string_view name) {
  if (pvIsAbsoluteName(name)) return std::u16string(name);
  const std::u16string relative = pvNormalizeSeparators(name);
  if (folder.empty()) return removeDots(relative);
  if (isUrlText(folder)) {
    // Keep the scheme and authority; resolve the path part.
    const std::size_t authority = folder.find(u"://") + 3;
    const std::size_t pathStart = std::min(folder.find(u'/', authority), folder.size());
    std::u16string joined = std::u16string(folder.substr(pathStart)) + u"/" + relative;
    return std::u16string(folder.substr(0, pathStart)) + removeDots(joined);
  }
  return removeDots(pvNormalizeSeparators(folder) + u"/" + relative);
}

std::u16string pvFileUrlOf(std::u16string_view path) {
  const std::u16string normal = pvNormalizeSeparators(path);
  if (normal.starts_with(u"//")) return u"file:" + normal;
  return u"file://" + normal;
}

std::optional<std::u16string> pvLocalFileOf(std::u16string_view name) {
  if (name.empty()) return std::nullopt;
  if (startsNoCase(name, u"file:")) {
    const std::u16string text(name);
    PVUrl url(text.c_str());
    const PVWChar* local = url.GetLocalPath(nullptr);
    if (!local) return std::nullopt;
    return pvNormalizeSeparators(local);
  }
  if (isUrlText(name) || startsNoCase(name, u"http:") || startsNoCase(name, u"ftp:")) return std::nullopt;
  return pvNormalizeSeparators(name);
}
