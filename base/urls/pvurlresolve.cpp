#include "base/urls/pvurlresolve.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlinternal.h"
#include "base/urls/pvurlservices.h"

#include <new>

namespace pvurl {
namespace {

bool isHierarchical(PVUrlKind kind) { return kind == kUrlFile || kind == kUrlHttp || kind == kUrlFtp; }

bool endsWithDrive(View path) { return !path.empty() && (path.back() == u':' || path.back() == u'|'); }

MaybeText resolveReference(View reference, const PVWChar* base, int& form) {
  const Text terminated(reference);
  if (PVUrl(terminated.c_str()).GetKind() != kUrlRelative) {
    form = kResolvedUrl;
    return terminated;
  }
  if (base && isAbsoluteLocalPath(base)) {
    form = kResolvedLocalPath;
    return urlLocalPath(reference, base);
  }
  if (pvIsRelativeUrl(base)) {
    form = kResolvedNone;
    return std::nullopt;
  }
  form = kResolvedUrl;
  return base ? combine(base, reference) : std::nullopt;
}

// A file URL as its path; other texts as they are.
Text asFilePath(Text text) {
  if (!isFileUrl(text)) return text;
  MaybeText path = urlToFilePath(text);
  return path ? *path : text;
}

MaybeText resolveToFilePath(View base, View url) {
  const Text terminated(url);
  PVUrl parsed(terminated.c_str());
  if (!parsed.IsValid()) return std::nullopt;
  if (parsed.GetKind() == kUrlRelative && !url.starts_with(u'/')) {
    const MaybeText combined = combine(base, url);
    return combined ? urlToFilePath(*combined) : std::nullopt;
  }
  if (parsed.GetKind() == kUrlRelative || parsed.GetKind() == kUrlFile) return urlToFilePath(url);
  return std::nullopt;
}

}  // namespace

MaybeText combine(View base, View reference) {
  const Text referenceText(reference);
  const Text baseText(base);
  PVUrl ref(referenceText.c_str());
  PVUrl against(baseText.c_str());
  if (!ref.IsValid() || ref.GetKind() != kUrlRelative || !against.IsValid() || !isHierarchical(against.GetKind()))
    return std::nullopt;
  const View refPath = viewOf(ref.GetPath());
  View query = viewOf(ref.GetQuery());
  Text path;
  if (refPath.starts_with(u'/')) {
    path = refPath;
  } else if (refPath.empty()) {
    // A reference within the same document keeps the base document.
    path = viewOf(against.GetPath());
    if (!ref.GetQuery()) query = viewOf(against.GetQuery());
  } else {
    View folder = viewOf(against.GetPath());
    if (folder.starts_with(u'/')) folder.remove_prefix(1);
    Text joined;
    if (endsWithDrive(folder)) {
      joined = Text(folder) + u"/";
    } else {
      const std::size_t slash = folder.rfind(u'/');
      joined = slash == View::npos ? Text() : Text(folder.substr(0, slash + 1));
    }
    path = removeDotSegments(joined + Text(refPath));
  }
  return build(viewOf(against.GetScheme()), viewOf(against.GetHost()), viewOf(against.GetPort()), path, query,
               viewOf(ref.GetFragment()));
}

MaybeText urlLocalPath(View url, const PVWChar* base) {
  const Text terminated(url);
  PVUrl parsed(terminated.c_str());
  const PVWChar* path = parsed.GetLocalPath(base);
  return path ? MaybeText(path) : std::nullopt;
}

}  // namespace pvurl

using pvurl::MaybeText;
using pvurl::Text;
using pvurl::View;

PVWChar* pvCombineUrl(const PVWChar* base, const PVWChar* reference) {
  if (!base || !reference) return nullptr;
  return pvurl::heapCopy(pvurl::combine(base, reference));
}

PVWChar* pvResolveReference(const PVWChar* reference, const PVWChar* base, int* form) {
  int found = kResolvedUrl;
  const MaybeText resolved = pvurl::resolveReference(pvurl::viewOf(reference), base, found);
  if (form) *form = found;
  return pvurl::heapCopy(resolved);
}

PVWChar* pvUrlLocalPath(const PVWChar* url, const PVWChar* base) {
  return url ? pvurl::heapCopy(pvurl::urlLocalPath(url, base)) : nullptr;
}

PVWChar* pvLocalPathAgainstDocument(const PVWChar* reference, const PVWChar* baseFolder) {
  if (!reference || !*reference) return pvurl::heapCopy(View());
  Text folder;
  if (baseFolder && *baseFolder) {
    folder = baseFolder;
  } else {
    // The active document's folder, not its file name.
    const View document = pvActiveDocumentPath();
    if (document.empty()) return pvurl::heapCopy(View(reference));
    const std::size_t separator = document.find_last_of(u"/\\");
    folder = separator == View::npos ? Text() : Text(document.substr(0, separator + 1));
  }
  if (!folder.empty() && !pvIsPathSeparator(folder.back())) folder += u'/';
  const Text built = pvurl::isPathLike(reference) ? pvurl::build(u"file", {}, {}, reference, {}, {})
                                                 : pvurl::build({}, {}, {}, reference, {}, {});
  const MaybeText local = pvurl::urlLocalPath(built, folder.empty() ? nullptr : folder.c_str());
  return pvurl::heapCopy(local ? View(*local) : View(reference));
}

PVWChar* pvRelativeUrlTo(const PVWChar* base, const PVWChar* target) {
  if (!base || !target) return nullptr;
  PVUrl from(base);
  PVUrl to(target);
  if (!from.IsValid() || !to.IsValid() || from.GetKind() != to.GetKind() || !pvurl::isHierarchical(from.GetKind()))
    return nullptr;
  const View fromHost = pvurl::viewOf(from.GetHost());
  const View toHost = pvurl::viewOf(to.GetHost());
  if (fromHost != toHost) return nullptr;
  View fromPath = pvurl::viewOf(from.GetPath());
  View toPath = pvurl::viewOf(to.GetPath());
  if (fromPath.starts_with(u'/')) fromPath.remove_prefix(1);
  if (toPath.starts_with(u'/')) toPath.remove_prefix(1);
  // Local file names tell case apart here; server paths compare ignoring it.
  const bool isFile = from.GetKind() == kUrlFile;
  std::size_t same = 0;
  while (same < fromPath.size() && same < toPath.size() &&
         (isFile ? fromPath[same] == toPath[same]
                 : pvurl::asciiLower(fromPath[same]) == pvurl::asciiLower(toPath[same])))
    ++same;
  const std::size_t slash = fromPath.substr(0, same).rfind(u'/');
  const std::size_t common = slash == View::npos ? 0 : slash + 1;
  if (common == 0 && isFile) return nullptr;
  Text path;
  for (PVWChar c : fromPath.substr(common))
    if (c == u'/') path += u"../";
  path += toPath.substr(common);
  return pvurl::heapCopy(
      pvurl::build({}, {}, {}, path, pvurl::viewOf(to.GetQuery()), pvurl::viewOf(to.GetFragment())));
}

PVWChar* pvResolveToFilePath(const PVWChar* base, const PVWChar* url) {
  if (!url) return nullptr;
  return pvurl::heapCopy(pvurl::resolveToFilePath(pvurl::viewOf(base), url));
}

PVWChar* pvUrlToLocalPath(const PVWChar* base, const PVWChar* url) {
  if (!url) return nullptr;
  Text text = pvurl::urlForm(url);
  if (pvurl::isOtherSchemeUrl(text)) {
    if (!base) return nullptr;
    const Text baseUrl = pvurl::urlForm(base);
    if (!pvurl::isFileUrl(baseUrl)) return nullptr;
    const MaybeText combined = pvurl::combine(baseUrl, text);
    if (!combined) return nullptr;
    text = *combined;
  }
  return pvurl::heapCopy(pvurl::urlToFilePath(text));
}

PVWChar* pvToFileUrl(const PVWChar* base, const PVWChar* url) {
  if (!url) return nullptr;
  if (pvurl::isFileDriveUrl(url)) return pvurl::heapCopy(pvurl::pathToFileUrl(View(url).substr(5)));
  Text text = pvurl::urlForm(url);
  if (pvurl::isOtherSchemeUrl(text)) {
    if (!base) return nullptr;
    const MaybeText combined = pvurl::combine(pvurl::urlForm(base), text);
    if (!combined) return nullptr;
    text = *combined;
  }
  return pvurl::isFileUrl(text) ? pvurl::heapCopy(View(text)) : nullptr;
}

PVWChar* pvResolvePath(const PVWChar* base, const PVWChar* url) {
  if (!url) return nullptr;
  try {
    const Text text = pvurl::urlForm(url);
    const MaybeText path = base && *base ? pvurl::resolveToFilePath(pvurl::urlForm(base), text)
                                         : pvurl::urlToFilePath(text);
    if (path) return pvurl::heapCopy(View(*path));
  } catch (Failure*) {
    pvSetFailure(nullptr);
  } catch (const std::bad_alloc&) {
  }
  return pvurl::heapCopy(View(url));
}

int pvResolveToLocalFile(const PVWChar* base, const PVWChar* url, PVWChar** path) {
  if (path) *path = nullptr;
  if (!url || !path) return 1;
  if (pvurl::isRemoteUrl(url)) {
    PVRemoteEditMgr& manager = PVRemoteEditMgr::GetInstance();
    if (const PVWChar* copy = manager.GetLocalCopy(url)) {
      *path = pvurl::heapCopy(View(copy));
      return 0;
    }
    return manager.TryFetchLocalCopy(path, url, base, 0, 0, 0);
  }
  MaybeText candidate = Text(url);
  if (base) {
    int form = kResolvedUrl;
    candidate = pvurl::resolveReference(url, base, form);
  }
  // A file URL names its file through its path.
  if (candidate) candidate = pvurl::asFilePath(*candidate);
  if (!candidate || !pvIsRegularFile(candidate->c_str())) return 1;
  *path = pvurl::heapCopy(View(*candidate));
  return 0;
}

int pvFetchRemoteFile(const PVWChar* url, PVWChar** path) {
  if (path) *path = nullptr;
  if (!url || !pvurl::isRemoteUrl(url)) return 1;
  return pvResolveToLocalFile(nullptr, url, path);
}

bool pvLocalizeUrl(PVWChar** url, PVWChar** replaced, int* error) {
  if (!url || !*url || !**url) return false;
  if (!pvurl::isRemoteUrl(*url)) return true;
  PVWChar* local = nullptr;
  const int code = pvFetchRemoteFile(*url, &local);
  if (error) *error = code;
  if (code != 0 || !local || !*local) {
    pvFree(local);
    return false;
  }
  if (replaced)
    *replaced = *url;
  else
    pvFree(*url);
  *url = local;
  return true;
}
