/*
 * Makes, fills and removes the private folder of one package. Make picks a parent folder, checks
 * the "quenta" folder in it and lets mkdtemp create a fresh one whose path the object keeps.
 * Extract then walks down from that path one descriptor at a time and streams an archive entry
 * into a newly created file. An empty path marks an object without a folder: Remove does nothing
 * for it and Extract answers kNotFound.
 */
#include "packages/reader/pvextractionfolder.h"

#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// With the dash and six random characters the folder's name stays within 71 bytes, well below the
// usual 255-byte limit of a file name.
constexpr std::size_t kMaxBaseNameBytes = 64;

// A folder of the user's own (made when missing): not a link, not shared.
bool ownFolder(const std::string& path) {
  // An existing entry is no failure here, since the lstat below decides whether it will do: mode
  // 0755 passes, 0775 is refused.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The first variable holding an absolute path wins and relative values are skipped. Empty when
// none serves, which makes Make answer none.
std::string parentFolder() {
  if (const char* runtime = ::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') return runtime;
  if (const char* cache = ::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
  if (const char* home = ::getenv("HOME"); home && *home == '/') {
    const std::string cache = std::string(home) + "/.cache";
    if (ownFolder(cache)) return cache;
  }
  return {};
}

// The file name of the path without its extension, kept to letters, digits
// and a few marks so that it is one harmless part of a file name.
std::string baseName(std::string_view path) {
  // "/tmp/My Pack.v2.qps" gives "My_Pack_v2": only the last extension goes, and the other dot
  // becomes "_". A name such as ".qps" leaves nothing and gives "package".
  const std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  std::string base;
  for (char c : name.substr(0, kMaxBaseNameBytes)) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    base += plain ? c : '_';
  }
  return base.empty() ? std::string("package") : base;
}

// Answers 0 even when a removal fails, because any other value would stop nftw and leave the rest
// of the tree in place.
int removeEntry(const char* path, const struct stat*, int kind, struct FTW*) {
  if (kind == FTW_DP)
    ::rmdir(path);
  else
    ::unlink(path);
  return 0;
}

// Owns one file descriptor and closes it on every way out; -1 means none.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Hands the descriptor over unclosed, so that the caller can check the result of close and the
  // destructor does not close it again.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

private:
  int fd_;
};

// The folder of that name in `parent`, made when missing; -1 when it cannot
// be made or is no folder (a link is not followed).
int openFolderIn(int parent, const std::string& name) {
  if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// write may take fewer bytes than asked, so the loop goes on with the rest. An interrupted call is
// repeated; a result of zero counts as failure, or the loop might never end.
bool writeAll(int fd, std::span<const char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(std::size_t(written));
  }
  return true;
}

}  // namespace

std::optional<PVExtractionFolder> PVExtractionFolder::Make(std::string_view packagePath) {
  const std::string parent = parentFolder();
  if (parent.empty()) return std::nullopt;
  const std::string folders = parent + "/quenta";
  if (!ownFolder(folders)) return std::nullopt;
  std::string pattern = folders + "/" + baseName(packagePath) + "-XXXXXX";
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  return PVExtractionFolder(pattern + "/");
}

PVExtractionFolder& PVExtractionFolder::operator=(PVExtractionFolder&& other) noexcept {
  if (this != &other) {
    // The folder held so far goes first; once its path is overwritten nothing could remove it.
    Remove();
    path_ = std::move(other.path_);
    // A moved-from string need not be empty, and a path left there would make the other object's
    // destructor delete this folder.
    other.path_.clear();
  }
  return *this;
}

void PVExtractionFolder::Remove() {
  // The walk must be depth first, as rmdir takes only empty folders, and physical, so that a link
  // is unlinked itself and its target is left alone.
  if (path_.empty()) return;
  ::nftw(path_.c_str(), removeEntry, 16, FTW_PHYS | FTW_DEPTH | FTW_MOUNT);
  path_.clear();
}

PVZipReadResult PVExtractionFolder::Extract(PVZipArchive& archive, std::string_view entry,
                                            const std::vector<std::string>& parts) {
  // Looking the entry up first means that a missing one creates no folders and replaces no file.
  if (path_.empty() || parts.empty() || !archive.Find(entry)) return PVZipReadResult::kNotFound;
  int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // For {"a", "b", "f.txt"} this opens "a", then "b" inside it, closing each outer folder once the
  // inner is open. A failure leaves fd at -1 and ends the loop.
  for (std::size_t i = 0; fd >= 0 && i + 1 < parts.size(); ++i) {
    const int inner = openFolderIn(fd, parts[i]);
    ::close(fd);
    fd = inner;
  }
  const Descriptor folder(fd);
  if (folder.Get() < 0) return PVZipReadResult::kRefused;
  const std::string& file = parts.back();
  // O_EXCL below demands that the name be free, so an earlier file or link is unlinked first. A
  // folder of that name cannot be unlinked this way and the entry is refused.
  if (::unlinkat(folder.Get(), file.c_str(), 0) != 0 && errno != ENOENT) return PVZipReadResult::kRefused;
  Descriptor out(::openat(folder.Get(), file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.Get() < 0) return PVZipReadResult::kRefused;
  PVZipReadResult result =
      archive.Read(entry, [&out](std::span<const char> chunk) { return writeAll(out.Get(), chunk); });
  // close can report a write error that came late, so a read that went well still turns into
  // kRefused. An earlier failure keeps its own result.
  if (::close(out.Release()) != 0 && result == PVZipReadResult::kRead) result = PVZipReadResult::kRefused;
  return result;
}
