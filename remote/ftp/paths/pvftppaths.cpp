#include "remote/ftp/paths/pvftppaths.h"

#include "base/memory/pvtextedits.h"
#include "base/urls/pvurl.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"

#include <deque>
#include <filesystem>
#include <optional>

namespace {

constexpr std::u16string_view kScheme = u"ftp://";

// Steps 2 and 3 of both URL forms: the second item's path, and "/" for a directory or server.
std::u16string finishUrl(std::u16string url, const PVFtpItem& item, const PVFtpItem* below) {
  if (below) {
    url = pvFtpJoinPath(url, below->GetPath());
    return below->kind == PVFtpItem::kRemoteDirectory ? pvEnsureTrailingChar(url, u'/') : url;
  }
  return item.IsServerOrDirectory() ? pvEnsureTrailingChar(url, u'/') : url;
}

// "ftp://" + host joined with the root directory and the path; none for an unknown server.
std::optional<std::u16string> hostUrl(std::u16string_view serverName, std::u16string_view path) {
  PVFtpServerInfo info;
  if (!pvFtpGetServerInfo(serverName, info)) return std::nullopt;
  return pvFtpJoinPath(pvFtpJoinPath(std::u16string(kScheme) + info.host, info.rootDirectory), path);
}

}  // namespace

std::u16string pvFtpParentPath(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  if (slash == std::u16string_view::npos || slash == 0) return u"/";
  return std::u16string(path.substr(0, slash));
}

std::u16string pvFtpLastComponent(std::u16string_view pathOrUrl) {
  const std::size_t slash = pathOrUrl.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? pathOrUrl : pathOrUrl.substr(slash + 1));
}

std::u16string pvFtpJoinPath(std::u16string_view base, std::u16string_view part) {
  std::u16string result = pvEnsureTrailingChar(base, u'/');
  if (!part.empty() && part.front() == u'/') part.remove_prefix(1);
  result += part;
  result = pvStripTrailingSeparator(result);
  return result.empty() ? u"/" : result;
}

std::u16string pvFtpChildPath(const PVFtpItem& item, std::u16string_view name) {
  return pvFtpJoinPath(item.GetPath(), name);
}

std::u16string pvFtpItemUrl(const PVFtpItem& item, const PVFtpItem* below) {
  return finishUrl(std::u16string(kScheme) + item.GetServerName() + item.GetPath(), item, below);
}

std::u16string pvFtpMakeUrl(std::u16string_view host, std::u16string_view path) {
  std::u16string url = std::u16string(kScheme) + std::u16string(host);
  if (path.empty() || path.front() != u'/') url += u'/';
  return url + std::u16string(path);
}

std::u16string pvFtpItemHostUrl(const PVFtpItem& item, const PVFtpItem* below) {
  auto url = hostUrl(item.GetServerName(), item.GetPath());
  return url ? finishUrl(std::move(*url), item, below) : std::u16string();
}

std::u16string pvFtpHostUrl(std::u16string_view serverName, std::u16string_view path) {
  return hostUrl(serverName, path).value_or(u"");
}

std::u16string pvFtpHostUrlOfUrl(std::u16string_view serverName, std::u16string_view url) {
  const PVUrl parsed(std::u16string(url).c_str());
  const PVWChar* path = parsed.GetPath();
  return pvFtpHostUrl(serverName, path ? std::u16string_view(path) : std::u16string_view());
}

std::u16string pvFtpUrlPath(std::u16string_view url) {
  const PVUrl parsed(std::u16string(url).c_str());
  const PVWChar* path = parsed.GetPath();
  return path && *path ? std::u16string(path) : std::u16string(u"/");
}

std::optional<std::u16string> pvFtpResolveDots(std::u16string_view path, bool clampAtStart) {
  std::vector<std::u16string_view> parts;
  for (std::size_t from = 0; from <= path.size();) {
    std::size_t slash = path.find(u'/', from);
    if (slash == std::u16string_view::npos) slash = path.size();
    const std::u16string_view part = path.substr(from, slash - from);
    if (part == u"..") {
      if (!parts.empty())
        parts.pop_back();
      else if (!clampAtStart)
        return std::nullopt;
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    from = slash + 1;
  }
  std::u16string result;
  for (const std::u16string_view part : parts) result.append(result.empty() ? u"" : u"/").append(part);
  return result;
}

void pvListLocalTree(std::u16string_view folder, std::vector<std::u16string>& paths) {
  namespace fs = std::filesystem;
  std::deque<std::u16string> queue{pvEnsureTrailingChar(folder, u'/')};
  for (; !queue.empty(); queue.pop_front()) {
    std::error_code error;
    for (fs::directory_iterator entries(fs::u8path(pvToUtf8(queue.front())), error), end; !error && entries != end;
         entries.increment(error)) {
      std::u16string path = queue.front() + pvFromUtf8(entries->path().filename().string());
      if (entries->is_directory(error) && !entries->is_symlink(error)) queue.push_back(path + u'/');
      paths.push_back(std::move(path));
    }
  }
}

std::u16string pvReplaceChar(std::u16string_view text, char16_t from, char16_t to) {
  std::u16string result(text);
  for (char16_t& c : result)
    if (c == from) c = to;
  return result;
}

std::u16string pvStripTrailingSeparator(std::u16string_view text) {
  const bool driveRoot = text.size() == 3 && text[1] == u':' && text[2] == u'\\';
  if (text.empty() || driveRoot || (text.back() != u'\\' && text.back() != u'/')) return std::u16string(text);
  return std::u16string(text.substr(0, text.size() - 1));
}
