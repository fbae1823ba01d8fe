#include "base/urls/pvurlpaths.h"

#include "base/urls/pvpath.h"
#include "base/urls/pvsiteurlmap.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlescape.h"
#include "base/urls/pvurlinternal.h"
#include "base/urls/pvurlservices.h"

#include <vector>

namespace pvurl {
namespace {

struct Components {
  bool absolute = false;
  std::vector<View> names;
};

Components split(View path) {
  Components components;
  components.absolute = !path.empty() && path[0] == u'/';
  while (!path.empty() && path[0] == u'/') path.remove_prefix(1);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(u'/', start);
    if (end == View::npos) end = path.size();
    components.names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

Text join(const std::vector<View>& names, std::size_t from) {
  Text joined;
  for (std::size_t i = from; i < names.size(); ++i) {
    if (i > from) joined += u'/';
    joined += names[i];
  }
  return joined;
}

}  // namespace

Text pathToFileUrl(View path) {
  Text prefix;
  if (isUncPath(path))
    prefix = u"file:";
  else if (!path.empty() && (path[0] == u'/' || path[0] == u'\\'))
    prefix = u"file://";
  else if (path.size() >= 2 && isLetter(path[0]) && path[1] == u':')
    prefix = u"file:///";
  return prefix + escape(pvNormalizeSeparators(path), kUrlPartPath, u"?");
}

Text urlForm(View text) { return isUrlLike(text) ? Text(text) : pathToFileUrl(text); }

Text build(View scheme, View host, View port, View path, View query, View fragment) {
  const Text s = escape(scheme, kUrlPartScheme, u":");
  const Text h = escape(host, kUrlPartHost, u":/");
  const Text pt = escape(port, kUrlPartPort, u"/");
  Text p = escape(pvNormalizeSeparators(path), kUrlPartPath, u"?");
  const Text q = escape(query, kUrlPartQuery, {});
  const Text f = escape(fragment, kUrlPartFragment, {});
  Text url;
  if (!s.empty() || !h.empty()) {
    if (p.starts_with(u'/')) p.erase(0, 1);
    const View separator = s.empty() ? View(u"//") : pvUrlSchemeSeparator(s);
    url = s + Text(separator);
    if (equalNoCase(s, u"mailto")) {
      url += p;
      if (!h.empty()) url += u"@" + h;
      return url;
    }
    if (!h.empty()) {
      url += h;
      if (!pt.empty()) url += u":" + pt;
      url += u'/';
    } else if (separator == u"://") {
      url += u'/';
    }
  }
  url += p;
  if (!q.empty()) url += u"?" + q;
  if (!f.empty()) url += u"#" + f;
  return url;
}

// "." segments go, and each ".." takes the segment before it with it
// (unless that is ".." too); a path ending in "/", "." or ".." keeps its final "/".
Text removeDotSegments(View path) {
  std::vector<View> kept;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(u'/', start);
    if (end == View::npos) end = path.size();
    const View segment = path.substr(start, end - start);
    const bool last = end == path.size();
    if (segment == u"." || segment == u"..") {
      if (segment == u".." && (kept.empty() || kept.back() == u".."))
        kept.push_back(segment);
      else if (segment == u"..")
        kept.pop_back();
      if (last && (kept.empty() || kept.back() != u"..")) kept.push_back({});
    } else {
      kept.push_back(segment);
    }
    start = end + 1;
  }
  return join(kept, 0);
}

Text normalizeLocalPath(View input) {
  const Text path = pvNormalizeSeparators(input);
  std::size_t lead = 0;
  while (lead < path.size() && lead < 2 && path[lead] == u'/') ++lead;
  Text rest;
  for (std::size_t i = lead; i < path.size(); ++i)
    if (path[i] != u'/' || rest.empty() || rest.back() != u'/') rest += path[i];
  if (rest.starts_with(u'/')) rest.erase(0, 1);
  Text resolved = removeDotSegments(rest);
  // Above the root there is only the root.
  if (lead > 0)
    while (resolved == u".." || resolved.starts_with(u"../")) resolved.erase(0, resolved.size() == 2 ? 2 : 3);
  return path.substr(0, lead) + resolved;
}

MaybeText urlToFilePath(View text) {
  const Text terminated(text);
  PVUrl url(terminated.c_str());
  if (!url.IsValid() || !url.GetPath() || (url.GetKind() != kUrlRelative && url.GetKind() != kUrlFile))
    return std::nullopt;
  View path = url.GetPath();
  if (path.starts_with(u'/')) path.remove_prefix(1);
  Text result = removeDotSegments(path);
  if (url.GetKind() == kUrlFile || text.starts_with(u'/')) {
    const View host = viewOf(url.GetHost());
    if (!host.empty() && !equalNoCase(host, u"localhost"))
      result = u"//" + Text(host) + (result.starts_with(u'/') ? u"" : u"/") + result;
    else if (result.size() >= 3 && isLetter(result[0]) && (result[1] == u':' || result[1] == u'|') && result[2] == u'/')
      result[1] = u':';
    else
      result.insert(0, 1, u'/');
  }
  return result;
}

MaybeText relativeFileUrl(const MaybeText& basePath, View path) {
  const Text target = pvNormalizeSeparators(path);
  const Text base = basePath ? pvNormalizeSeparators(*basePath) : Text();
  const Components to = split(target);
  Components from = split(base);
  // File names compare exactly: the file system here tells case apart.
  if (base.empty() || from.absolute != to.absolute || from.names.front() != to.names.front())
    return build(u"file", {}, {}, target, {}, {});
  from.names.pop_back();  // the base document's own name
  std::size_t common = 0;
  while (common < from.names.size() && common + 1 < to.names.size() && from.names[common] == to.names[common])
    ++common;
  Text relative;
  for (std::size_t i = common; i < from.names.size(); ++i) relative += u"../";
  relative += join(to.names, common);
  return build({}, {}, {}, relative, {}, {});
}

}  // namespace pvurl

PVWChar* pvPathToFileUrl(const PVWChar* path) {
  return path ? pvurl::heapCopy(pvurl::pathToFileUrl(path)) : nullptr;
}

PVWChar* pvFileDriveUrlToFileUrl(const PVWChar* text) {
  if (!text || !pvurl::isFileDriveUrl(text)) return nullptr;
  return pvurl::heapCopy(pvurl::pathToFileUrl(pvurl::View(text).substr(5)));
}

PVWChar* pvBuildUrl(const PVWChar* scheme, const PVWChar* host, const PVWChar* port, const PVWChar* path,
                    const PVWChar* query, const PVWChar* fragment) {
  using pvurl::viewOf;
  return pvurl::heapCopy(
      pvurl::build(viewOf(scheme), viewOf(host), viewOf(port), viewOf(path), viewOf(query), viewOf(fragment)));
}

PVWChar* pvUrlToFilePath(const PVWChar* url) { return url ? pvurl::heapCopy(pvurl::urlToFilePath(url)) : nullptr; }

PVWChar* pvPathToLinkUrl(const PVWChar* path, const PVWChar* base) {
  if (!path) return nullptr;
  const PVWChar* baseText = base ? base : pvActiveDocumentPath();
  const bool pathLike = pvurl::isPathLike(path);
  if (pathLike)
    if (PVSiteUrlMap* map = pvSiteUrlMap())
      if (const std::optional<pvurl::Text> address = map->WebAddressOf(path)) return pvurl::heapCopy(*address);
  if (!pathLike) return pvurl::heapCopy(pvurl::View(path));
  PVUrl baseUrl(baseText);
  pvurl::MaybeText basePath;
  if (baseUrl.GetKind() == kUrlOtherColon || baseUrl.GetKind() == kUrlRelative)
    basePath = pvurl::Text(baseText);
  else if (const PVWChar* local = baseUrl.GetLocalPath(nullptr))
    basePath = pvurl::Text(local);
  return pvurl::heapCopy(pvurl::relativeFileUrl(gUrlsDefaultToRelative ? basePath : std::nullopt, path));
}

PVWChar* pvRelativeFileUrl(const PVWChar* basePath, const PVWChar* path) {
  if (!path) return nullptr;
  const pvurl::MaybeText base = basePath ? pvurl::MaybeText(basePath) : std::nullopt;
  return pvurl::heapCopy(pvurl::relativeFileUrl(base, path));
}

PVWChar* pvReplaceUrlTail(const PVWChar* url, const PVWChar* reference) {
  if (!url || !reference) return nullptr;
  const pvurl::View text(url);
  const pvurl::View tail(reference);
  const std::size_t slash = tail.starts_with(u'/') ? text.find(u'/', 7) : text.rfind(u'/');
  if (slash == pvurl::View::npos || slash < 7) return nullptr;
  const std::size_t keep = tail.starts_with(u'/') ? slash : slash + 1;
  return pvurl::heapCopy(pvurl::Text(text.substr(0, keep)) + pvurl::Text(tail));
}
