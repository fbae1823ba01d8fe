#include "base/pvrc/pvrcpath.h"

#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/text/pvutf.h"

namespace {

bool isReadableFile(const PVWChar* path) { return pvFileIsReadable(path) && !pvIsDirectory(path); }

}  // namespace

bool rcIsAbsolutePath(std::u16string_view path) { return !path.empty() && pvIsPathSeparator(path.front()); }

bool rcIsExplicitlyRelative(std::u16string_view path) {
  std::size_t dots = 0;
  while (dots < path.size() && dots < 2 && path[dots] == u'.') ++dots;
  return dots > 0 && (dots == path.size() || pvIsPathSeparator(path[dots]));
}

std::u16string rcJoinPath(std::u16string_view dir, std::u16string_view name) {
  if (dir.empty()) return std::u16string(name);
  while (dir.size() > 1 && pvIsPathSeparator(dir.back())) dir.remove_suffix(1);
  std::u16string out = pvNormalizeSeparators(dir);
  if (out != u"/") out += u'/';
  return out + std::u16string(name);
}

std::vector<std::u16string> rcListItems(std::u16string_view list) {
  std::vector<std::u16string> items;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(u';', start);
    if (end == std::u16string_view::npos) end = list.size();
    std::u16string_view item = list.substr(start, end - start);
    while (!item.empty() && item.front() == u' ') item.remove_prefix(1);
    if (!item.empty()) items.emplace_back(item);
    start = end + 1;
  }
  return items;
}

const PVWChar* rcfindfile(const PVWChar* name, const PVWChar* pathList, PVRcFileTest test) {
  PVRcState& state = rcState();
  state.findResult.clear();
  if (!test) test = isReadableFile;
  const auto passes = [&](const std::u16string& candidate) {
    if (!test(candidate.c_str())) return false;
    state.findResult = candidate;
    return true;
  };

  const std::vector<std::u16string> entries = rcListItems(pvU16View(pathList));
  if (!name) {
    for (const std::u16string& entry : entries)
      if (passes(entry)) return state.findResult.c_str();
    return nullptr;
  }
  const std::u16string_view file = pvU16View(name);
  if (file.empty()) return nullptr;
  if (rcIsAbsolutePath(file) || rcIsExplicitlyRelative(file))
    return passes(std::u16string(file)) ? state.findResult.c_str() : nullptr;
  for (const std::u16string& entry : entries) {
    std::u16string candidate = rcJoinPath(entry, file);
    if (!rcIsAbsolutePath(candidate)) candidate = rcJoinPath(state.pvdir, candidate);
    if (passes(candidate)) return state.findResult.c_str();
  }
  return nullptr;
}

PVWChar* pvPrependPvdir(const PVWChar* path) {
  if (!path || !*path) {
    rcTrace(RcTrace::PrependEmpty, {path ? u"empty" : u"null"});
    return path ? rcHeapCopy(std::u16string()) : nullptr;
  }
  const std::u16string_view text = pvU16View(path);
  if (rcIsAbsolutePath(text)) {
    rcTrace(RcTrace::PrependAbsolute, {std::u16string(text)});
    return rcHeapCopy(std::u16string(text));
  }
  const std::u16string joined = rcJoinPath(rcState().pvdir, text);
  rcTrace(RcTrace::PrependRelative, {std::u16string(text), joined});
  return rcHeapCopy(joined);
}
