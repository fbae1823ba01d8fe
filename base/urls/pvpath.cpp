#include "base/urls/pvpath.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace {

// Position of the last separator, or npos.
std::size_t lastSeparator(std::u16string_view path) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (pvIsPathSeparator(path[i - 1])) return i - 1;
  return std::u16string_view::npos;
}

std::u16string dirPart(std::u16string_view path, bool keepSeparator) {
  const std::size_t cut = lastSeparator(path);
  if (cut == std::u16string_view::npos) return std::u16string();
  return pvNormalizeSeparators(path.substr(0, keepSeparator ? cut + 1 : cut));
}

PVWChar* heapCopy(std::u16string_view text) { return pvWcsDupN(text.data(), text.size()); }

}  // namespace

std::u16string pvNormalizeSeparators(std::u16string_view path) {
  std::u16string out(path);
  std::replace(out.begin(), out.end(), u'\\', u'/');
  return out;
}

std::string pvNativePath(std::u16string_view path) { return pvToUtf8(pvNormalizeSeparators(path)); }

std::string pvNativePath(const PVWChar* path) { return pvNativePath(pvU16View(path)); }

PVWChar* pvGetDirPart(const PVWChar* path, std::span<PVWChar> buffer) {
  if (buffer.empty()) return buffer.data();
  const std::u16string dir = dirPart(pvU16View(path), false);
  const std::size_t n = dir.size() < buffer.size() ? dir.size() : 0;
  std::copy_n(dir.data(), n, buffer.data());
  buffer[n] = 0;
  return buffer.data();
}

const PVWChar* pvGetFileNamePart(const PVWChar* path) {
  if (!path) return path;
  const std::size_t cut = lastSeparator(pvU16View(path));
  return cut == std::u16string_view::npos ? path : path + cut + 1;
}

PVWChar* pvDupDirPart(const PVWChar* path, bool keepSeparator) {
  if (!path) return nullptr;
  return heapCopy(dirPart(pvU16View(path), keepSeparator));
}

PVWChar* pvListItem(const PVWChar* list, int index) {
  if (!list || !*list || index < 0) return nullptr;
  std::u16string_view rest = pvU16View(list);
  int count = 0;
  while (true) {
    const std::size_t end = std::min(rest.find(u';'), rest.size());
    std::u16string_view item = rest.substr(0, end);
    item.remove_prefix(std::min(item.find_first_not_of(u' '), item.size()));
    if (!item.empty() && count++ == index) return pvCheckAlloc(heapCopy(item));
    if (end == rest.size()) return nullptr;
    rest.remove_prefix(end + 1);
  }
}

const PVWChar* pvConcatTemp(const PVWChar* a, const PVWChar* b) {
  static PVWChar* result = nullptr;
  PVWChar* joined = pvCheckAlloc(pvWcsConcat(a, b));
  pvFree(result);
  result = joined;
  return result;
}
