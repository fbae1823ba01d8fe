/*
 * Answers questions about paths and copies, deletes and creates files and folders, reporting
 * failure by a plain result and raising nothing itself. Paths are converted by pvNativePath just
 * before the system call, and null or empty ones are refused first. Both folder makers end in
 * makeFolder, which handles one level at a time. Both sniffers share one scan, in pvSniffBytes.
 */
#include "base/streams/pvfilesys.h"

#include "base/urls/pvpath.h"
#include "base/streams/pvreplacingfile.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasText(const PVWChar* path) { return path && *path; }

bool statOf(const PVWChar* path, struct stat& st) {
  return hasText(path) && stat(pvNativePath(path).c_str(), &st) == 0;
}

bool accessible(const PVWChar* path, int mode) {
  return hasText(path) && access(pvNativePath(path).c_str(), mode) == 0;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// What a prefix of a path is when the folder tree is made.
enum class PrefixState { Folder, Created, Blocked };

// stat comes first so that an existing folder passes even where mkdir would be refused. It follows
// symbolic links, so a link to a folder counts as a folder.
PrefixState makeFolder(const std::string& prefix) {
  struct stat st;
  if (stat(prefix.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? PrefixState::Folder : PrefixState::Blocked;
  if (mkdir(prefix.c_str(), 0777) == 0) return PrefixState::Created;
  // Someone else may have made it meanwhile.
  return errno == EEXIST && stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? PrefixState::Folder
                                                                                    : PrefixState::Blocked;
}

}  // namespace

const PVWChar* pvGetCurrentDir() {
  // The result points into this one string, so the next call overwrites it and a caller that keeps
  // the path must copy it. It is empty when getcwd fails.
  static std::u16string current;
  current.clear();
  std::unique_ptr<char, decltype(&std::free)> dir(getcwd(nullptr, 0), &std::free);
  if (dir) current = pvFromUtf8(dir.get());
  return current.c_str();
}

bool pvCanWrite(const PVWChar* path) { return accessible(path, W_OK); }

bool pvFileIsWritable(const PVWChar* path) { return accessible(path, F_OK) && accessible(path, W_OK); }

bool pvFileIsReadable(const PVWChar* path) { return accessible(path, R_OK); }

bool pvIsRegularFile(const PVWChar* path) {
  struct stat st;
  return statOf(path, st) && S_ISREG(st.st_mode);
}

bool pvIsDirectory(const PVWChar* path) {
  struct stat st;
  return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool pvCopyFile(const PVWChar* source, const PVWChar* target) {
  struct stat st;
  // Folders are refused here because fopen can succeed on one for reading and fail only at the
  // first read.
  if (!statOf(source, st) || S_ISDIR(st.st_mode) || !hasText(target)) return false;
  FilePtr in(std::fopen(pvNativePath(source).c_str(), "rbe"));
  if (!in) return false;
  PVReplacingFile out(pvNativePath(target));
  if (!out.IsOpen()) return false;
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
    if (!out.Write(buffer, n)) return false;
  // fread returns 0 both at the end and on an error; without this test a copy cut short would be
  // committed.
  if (std::ferror(in.get())) return false;
  return out.Commit();
}

// A symbolic link is removed itself, not the file it points to.
bool pvDeleteFile(const PVWChar* path) { return hasText(path) && unlink(pvNativePath(path).c_str()) == 0; }

bool pvMakeDirectoryTree(const PVWChar* path) {
  if (!hasText(path)) return false;
  const std::string native = pvNativePath(path);
  // Each separator (after the root, and once for a run of them) and the end
  // of the path end a prefix that must be a folder.
  for (std::size_t i = 1; i <= native.size(); ++i) {
    if (i < native.size() && native[i] != '/') continue;
    // For "/a//b" the prefixes tried are "/a" and "/a//b": the second slash of the run is skipped
    // here. Folders already made stay when a later prefix is blocked.
    if (native[i - 1] == '/') continue;
    if (makeFolder(native.substr(0, i)) == PrefixState::Blocked) return false;
  }
  return true;
}

bool pvEnsureDirectory(const PVWChar* path) {
  if (!path) return false;
  std::u16string_view text = pvU16View(path);
  if (text.size() >= PATH_MAX) return false;
  // Trailing separators are dropped for the test, but one character is always kept, so "/" is
  // tested as the root.
  std::u16string_view tested = text;
  while (tested.size() > 1 && pvIsPathSeparator(tested.back())) tested.remove_suffix(1);
  if (tested.empty()) return false;
  struct stat st;
  // Whatever already stands at the path decides: a regular file there gives false and nothing is
  // created.
  if (stat(pvNativePath(tested).c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return pvMakeDirectoryTree(path);
}

int pvSniffFile(const PVWChar* path) {
  if (!hasText(path)) return kSniffUnreadable;
  FilePtr file(std::fopen(pvNativePath(path).c_str(), "rbe"));
  if (!file) return kSniffUnreadable;
  PVUInt8 bytes[kSniffByteCount];
  const std::size_t n = std::fread(bytes, 1, sizeof bytes, file.get());
  // Tested before the empty case, since a failed read can also give n = 0.
  if (std::ferror(file.get())) return kSniffUnreadable;
  if (n == 0) return kSniffEmpty;
  return pvSniffBytes(bytes, n, nullptr);
}

// Skips a byte order mark and blanks, then judges by the first byte left: '<' means markup,
// anything else plain text.
int pvSniffBytes(const PVUInt8* bytes, std::size_t count, bool* isUtf16) {
  std::size_t i = 0;
  bool utf16 = false;
  if (count >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    utf16 = true;
    i = 2;
  } else if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    i = 3;
  }
  // Set before the scan, so it holds on every return; only a UTF-16 mark makes it true, not the
  // three-byte UTF-8 one.
  if (isUtf16) *isUtf16 = utf16;
  for (; i < count; ++i) {
    const PVUInt8 b = bytes[i];
    // Skipping zero bytes lets one loop serve both byte orders: FE FF 00 3C passes the 00 and
    // finds '<', as FF FE 3C 00 does directly.
    if (b == 0x00 || b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20) continue;
    return b == '<' ? kSniffMarkup : kSniffPlainText;
  }
  // Nothing but blanks, or no bytes at all, counts as plain text; pvSniffFile answers kSniffEmpty
  // for an empty file before it gets here.
  return kSniffPlainText;
}
