#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "base/pvrc/pvrcsyntax.h"
#include "base/streams/pvtextfile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

// The file name with an extension of one to three characters replaced by
// ".tmp", else with ".tmp" appended; never the file itself.
std::u16string temporaryName(const std::u16string& file) {
  const std::size_t nameStart = file.find_last_of(u"/\\") + 1;
  const std::size_t dot = file.rfind(u'.');
  std::u16string tmp = file;
  if (dot != std::u16string::npos && dot > nameStart && file.size() - dot - 1 >= 1 && file.size() - dot - 1 <= 3)
    tmp.erase(dot);
  tmp += u".tmp";
  return tmp == file ? tmp + u".tmp" : tmp;
}

// A variable's line, with its program qualifier. Line breaks inside the value
// would start new lines of the file, so they are written as blanks.
std::u16string variableLine(const PVRcVariable& record) {
  std::u16string line = record.IsQualified() ? record.qualifier + u"." : std::u16string();
  line += record.name + u" = " + record.value;
  for (char16_t& c : line)
    if (c == u'\r' || c == u'\n') c = u' ';
  return line;
}

// The line each changed variable replaces: the last line of the same name and
// qualifier (the one a reader keeps), else for a qualified variable the last
// plain line of its name; npos when it is appended.
std::vector<std::size_t> targetLines(const std::vector<RcLine>& lines, const std::vector<PVRcVariable*>& changed) {
  std::vector<bool> taken(lines.size(), false);
  std::vector<std::size_t> targets;
  const auto lastMatch = [&](const PVRcVariable& record, const std::u16string& qualifier) {
    for (std::size_t i = lines.size(); i > 0; --i) {
      const RcLine& line = lines[i - 1];
      if (!taken[i - 1] && line.IsVariable() && line.name == record.name && line.qualifier == qualifier)
        return i - 1;
    }
    return std::u16string::npos;
  };
  for (const PVRcVariable* record : changed) {
    std::size_t at = lastMatch(*record, record->qualifier);
    if (at == std::u16string::npos && record->IsQualified()) at = lastMatch(*record, std::u16string());
    if (at != std::u16string::npos) taken[at] = true;
    targets.push_back(at);
  }
  return targets;
}

std::u16string rewrite(std::u16string_view oldText, const std::vector<PVRcVariable*>& changed) {
  const std::vector<std::u16string_view> raw = rcSplitLines(oldText);
  std::vector<RcLine> lines;
  for (std::u16string_view line : raw) lines.push_back(rcParseLine(line));
  const std::vector<std::size_t> targets = targetLines(lines, changed);

  std::vector<const PVRcVariable*> replacing(raw.size(), nullptr);
  std::u16string appended;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (targets[i] != std::u16string::npos) replacing[targets[i]] = changed[i];
    else appended += variableLine(*changed[i]) + std::u16string(kLineEnd);
  }
  std::u16string out;
  for (std::size_t i = 0; i < raw.size(); ++i)
    out += (replacing[i] ? variableLine(*replacing[i]) : std::u16string(raw[i])) + std::u16string(kLineEnd);
  return out + appended;
}

// The file a link names, so that saving keeps the link.
std::string resolvedTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Writes the new text into the temporary file and renames it over the file,
// so that the file is replaced whole or not at all.
bool replaceFile(const std::u16string& file, const std::u16string& text, const struct stat* old) {
  const std::u16string tmp = temporaryName(file);
  const std::string tmpPath = pvNativePath(tmp);
  unlink(tmpPath.c_str());
  if (!pvTryWriteTextFile(tmp.c_str(), PVFileEncoding::Utf16LE, true, text.c_str(), text.size())) {
    rcerror(RcError::SaveNoTemp, {tmp}, true);
    return false;
  }
  if (old) chmod(tmpPath.c_str(), old->st_mode & 07777);
  if (std::rename(tmpPath.c_str(), resolvedTarget(pvNativePath(file)).c_str()) != 0) {
    rcerror(RcError::CannotWrite, {file}, true);
    unlink(tmpPath.c_str());
    return false;
  }
  return true;
}

}  // namespace

int saverc() {
  PVRcState& state = rcState();
  if (!rcIsInitialised()) return 0;
  if (!state.userFile) {
    rcerror(RcError::NoUserFile);
    return 0;
  }
  std::vector<PVRcVariable*> changed;
  for (PVRcVariable& record : state.variables)
    if (record.changed && (record.kind & kRcOrdinary)) changed.push_back(&record);
  if (changed.empty()) return 1;

  const std::u16string file = *state.userFile;
  const std::string native = pvNativePath(file);
  struct stat st;
  std::u16string oldText = u"# \r\n";
  const bool exists = stat(native.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) {
    rcerror(RcError::ConfigStat, {file}, true);
    return 0;
  }
  if (exists) {
    if (S_ISDIR(st.st_mode)) {
      rcerror(RcError::SaveTargetIsDir, {file});
      return 0;
    }
    std::optional<std::u16string> text = rcReadText(file);
    if (!text) {
      rcerror(RcError::ConfigUnreadable, {file}, true);
      return 0;
    }
    if (access(native.c_str(), W_OK) != 0) {
      rcerror(RcError::CannotWrite, {file}, true);
      return 0;
    }
    oldText = std::move(*text);
  }
  // A first save goes to a per-user folder that may not exist yet.
  const std::size_t folderEnd = file.find_last_of(u"/\\");
  if (!exists && folderEnd != std::u16string::npos && folderEnd > 0)
    pvMakeDirectoryTree(file.substr(0, folderEnd).c_str());
  if (!replaceFile(file, rewrite(oldText, changed), exists ? &st : nullptr)) return 0;
  for (PVRcVariable* record : changed) record->changed = false;
  return 1;
}
