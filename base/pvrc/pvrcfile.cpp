#include "base/encoding/pvencodingsniffer.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "base/pvrc/pvrcsyntax.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void installLine(const RcLine& line, const std::u16string& file) {
  if (line.kind == RcLineKind::Options) {
    rcInstall(u"", line.name, line.value, kRcOptions, file, kRcOriginFile, false);
    return;
  }
  if (line.kind == RcLineKind::Assign) {
    rcInstall(line.qualifier, line.name, line.value, kRcOrdinary, file, kRcOriginFile, false);
    return;
  }
  const bool prepend = line.kind == RcLineKind::Prepend;
  std::u16string value = line.value;
  if (const PVRcVariable* current = rcFindRecord(line.qualifier, line.name))
    value = prepend ? line.value + current->value : current->value + line.value;
  else
    rcTrace(RcTrace::JoinWithoutValue, {line.qualifier, line.qualifier.empty() ? u"" : u".", line.name,
                                        prepend ? u"+=" : u"=+"});
  rcInstall(line.qualifier, line.name, value, kRcOrdinary, file, kRcOriginFile, false);
}

void parseText(std::u16string_view text, const std::u16string& file) {
  std::size_t number = 0;
  for (std::u16string_view raw : rcSplitLines(text)) {
    ++number;
    const RcLine line = rcParseLine(raw);
    const std::u16string lineNumber = pvFromUtf8(std::to_string(number));
    switch (line.kind) {
      case RcLineKind::Blank: break;
      case RcLineKind::NoName:
        rcerror(RcError::NoName, {file, lineNumber, std::u16string(1, line.separator)});
        break;
      case RcLineKind::BadPlus: rcerror(RcError::UsePlusEquals, {file, lineNumber}); break;
      default: installLine(line, file);
    }
  }
}

}  // namespace

// Decoded with its length, so that a stray NUL cannot cut the text short
// (and a save then drop what follows it).
std::optional<std::u16string> rcReadText(std::u16string_view path) {
  const std::u16string pathText(path);
  std::vector<PVUInt8> bytes;
  errno = 0;
  if (!pvReadFileBytes(pathText.c_str(), bytes)) return std::nullopt;
  PVEncodingSniffer sniffer(bytes.data(), bytes.size());
  const std::unique_ptr<PVWChar, PVFreeDeleter> text(sniffer.Decode());
  if (!text) return std::nullopt;
  std::u16string_view view(text.get(), sniffer.GetDecodedLength());
  if (!view.empty() && view.front() == u'\uFEFF') view.remove_prefix(1);
  return std::u16string(view);
}

int rcReadFile(std::u16string_view path) {
  const std::u16string file(path);
  struct stat st;
  if (stat(pvNativePath(path).c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      rcTrace(RcTrace::MissingFile, {file});
      return 0;
    }
    rcerror(RcError::ConfigStat, {file}, true);
    return -1;
  }
  if (S_ISDIR(st.st_mode)) rcerror(RcError::ConfigIsDir, {file});
  rcTrace(RcTrace::ReadingFile, {file});
  const std::optional<std::u16string> text = rcReadText(path);
  if (!text) {
    rcerror(RcError::ConfigUnreadable, {file}, true);
    return -1;
  }
  parseText(*text, file);
  return 0;
}
