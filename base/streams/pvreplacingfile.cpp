/*
 * Runs one replacement from constructor to Commit, with fd_ as the state: it is open while writing
 * can go on and -1 after a failure or Commit. Each failure closes the descriptor, so later calls
 * just return false.
 */
#include "base/streams/pvreplacingfile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a link finally names; the path itself when it is no link or the
// link dangles.
std::string resolveLink(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

std::string nameOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The permission bits a new file gets under the process's umask.
mode_t newFileMode() {
  // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

PVReplacingFile::PVReplacingFile(std::string targetPath) : target_(resolveLink(targetPath)) {
  struct stat st;
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    direct_ = true;
    workPath_ = target_;
    fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) error_ = errno;
    return;
  }
  std::string folder = folderOf(target_);
  // For "docs/a.txt" the pattern is "docs/.a.txt.XXXXXX", and mkostemp writes the unique name into
  // workPath_ itself. Sharing the folder lets rename work within one file system.
  workPath_ = (folder == "/" ? "" : folder) + "/." + nameOf(target_) + ".XXXXXX";
  fd_ = mkostemp(workPath_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  // mkostemp creates the file with mode 0600, so the old target's bits, or those of a new file,
  // are set explicitly.
  if (fchmod(fd_, exists ? (st.st_mode & 07777) : newFileMode()) != 0) Fail();
}

PVReplacingFile::~PVReplacingFile() { Discard(); }

bool PVReplacingFile::Fail() {
  // errno is taken before Discard, whose close and unlink may change it.
  if (!error_) error_ = errno ? errno : EIO;
  Discard();
  return false;
}

void PVReplacingFile::Discard() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  if (!direct_) unlink(workPath_.c_str());
}

bool PVReplacingFile::Write(const void* bytes, std::size_t count) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t n = write(fd_, p, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail();
    p += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PVReplacingFile::Commit() {
  if (fd_ < 0) return false;
  // The data must reach the disk before the rename gives it the target's name. Pipes and many
  // devices refuse fsync, so direct writing skips it.
  if (!direct_ && fsync(fd_) != 0) return Fail();
  const int fd = fd_;
  // Cleared before close so that the destructor cannot close the descriptor again or unlink after
  // the rename.
  fd_ = -1;
  if (close(fd) != 0) {
    error_ = errno;
    if (!direct_) unlink(workPath_.c_str());
    return false;
  }
  if (direct_) return true;
  if (std::rename(workPath_.c_str(), target_.c_str()) != 0) {
    error_ = errno;
    unlink(workPath_.c_str());
    return false;
  }
  return true;
}
