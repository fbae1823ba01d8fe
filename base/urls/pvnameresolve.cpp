#include "base/urls/pvnameresolve.h"

#include "base/urls/pvpath.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlinternal.h"

#include <algorithm>

using pvurl::Text;
using pvurl::View;

namespace {

bool isKnownSchemeName(View name) {
  return pvurl::startsWithNoCase(name, u"http:") || pvurl::startsWithNoCase(name, u"file:") ||
         pvurl::startsWithNoCase(name, u"ftp:");
}

// A folder written as a URL with a host part ("http://h/dir").
bool isUrlFolder(View folder) {
  return pvurl::isUrlLike(folder) && folder.find(u"://") != View::npos;
}

bool isNamedUrl(View name) { return pvurl::isUrlLike(name) && (isKnownSchemeName(name) || pvurl::isRemoteUrl(name)); }

}  // namespace

bool pvIsAbsoluteName(std::u16string_view name) {
  if (name.empty()) return false;
  if (pvIsPathSeparator(name[0])) return true;  // rooted or UNC
  if (name.size() >= 3 && pvurl::isLetter(name[0]) && name[1] == u':' && pvIsPathSeparator(name[2])) return true;
  return isKnownSchemeName(name);
}

std::u16string pvFolderOf(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"/\\");
  if (last == View::npos) return Text();
  return last == 0 ? Text(u"/") : Text(path.substr(0, last));
}

std::u16string pvResolveAgainstFolder(std::u16string_view folder, std::u16string_view name) {
  if (pvIsAbsoluteName(name)) return Text(name);
  if (folder.empty()) return pvurl::normalizeLocalPath(name);
  if (isUrlFolder(folder)) {
    // The scheme and host stay; the path part resolves as a rooted path.
    const std::size_t authority = folder.find(u"://") + 3;
    const std::size_t pathStart = std::min(folder.find(u'/', authority), folder.size());
    const Text joined = Text(folder.substr(pathStart)) + u"/" + Text(name);
    return Text(folder.substr(0, pathStart)) + pvurl::normalizeLocalPath(joined);
  }
  const View separator = pvIsPathSeparator(folder.back()) ? u"" : u"/";
  return pvurl::normalizeLocalPath(Text(folder) + Text(separator) + Text(name));
}

std::u16string pvFileUrlOf(std::u16string_view path) { return pvurl::pathToFileUrl(path); }

std::optional<std::u16string> pvLocalFileOf(std::u16string_view name) {
  if (name.empty()) return std::nullopt;
  if (pvurl::startsWithNoCase(name, u"file:")) {
    const Text text(name);
    PVUrl url(text.c_str());
    const PVWChar* local = url.GetLocalPath(nullptr);
    if (!local) return std::nullopt;
    return Text(local);
  }
  if (isUrlFolder(name) || isKnownSchemeName(name)) return std::nullopt;
  return pvNormalizeSeparators(name);
}

std::optional<std::u16string> pvAbsoluteName(std::u16string_view name, std::u16string_view base) {
  if (name.empty()) return std::nullopt;
  if (isNamedUrl(name)) return Text(name);
  if (pvIsAbsoluteName(name)) return pvNormalizeSeparators(name);
  if (base.empty()) return std::nullopt;
  return pvResolveAgainstFolder(pvFolderOf(base), name);
}

PVNameLocation pvLocateAbsoluteName(std::u16string_view name) {
  PVNameLocation where;
  if (isNamedUrl(name)) {
    where.url = name;
    if (!pvurl::isRemoteUrl(name))
      if (auto local = pvLocalFileOf(name)) where.path = std::move(*local);
  } else {
    where.path = pvNormalizeSeparators(name);
    where.url = pvFileUrlOf(where.path);
  }
  return where;
}

std::optional<PVNameLocation> pvLocateName(std::u16string_view name, std::u16string_view base) {
  const std::optional<Text> absolute = pvAbsoluteName(name, base);
  if (!absolute) return std::nullopt;
  return pvLocateAbsoluteName(*absolute);
}
