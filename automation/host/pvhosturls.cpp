#include "automation/host/pvhosturls.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"

#include <memory>

namespace {

// A heap string of the URL functions, freed here; empty for null.
std::u16string taken(PVWChar* made) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> owned(made);
  return made ? std::u16string(made) : std::u16string();
}

// Text that looks like a URL as it stands, anything else as a "file:" URL.
std::u16string asUrl(const std::u16string& text) {
  if (pvIsUrlLike(text.c_str())) return text;
  std::u16string url = taken(pvPathToFileUrl(text.c_str()));
  return url.empty() ? text : url;
}

}  // namespace

std::u16string pvHostPathToUrl(std::u16string_view path, std::u16string_view base) {
  const std::u16string given(path);
  if (base.empty()) return taken(pvPathToFileUrl(given.c_str()));
  const std::u16string baseUrl = asUrl(std::u16string(base));
  std::u16string combined = taken(pvCombineUrl(baseUrl.c_str(), given.c_str()));
  if (!combined.empty()) return combined;
  return pvIsUrlLike(given.c_str()) ? given : std::u16string();
}

std::u16string pvHostUrlToPath(std::u16string_view url, std::u16string_view base) {
  const std::u16string given(url);
  const std::u16string urlForm = asUrl(given);
  const std::u16string baseUrl = base.empty() ? std::u16string() : asUrl(std::u16string(base));
  std::u16string path = taken(pvUrlToLocalPath(baseUrl.empty() ? nullptr : baseUrl.c_str(), urlForm.c_str()));
  return path.empty() ? given : path;
}
