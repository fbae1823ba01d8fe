/*
 * Keeps local files intact during transfers by writing downloads to a partial file that is renamed
 * at the end. Create opens it, Write gathers bytes into blocks, Finish flushes and closes it and
 * hands over its path; the caller then commits or discards that path. Uploads are read through a
 * reader that also works in blocks of 64 KB.
 */
#include "remote/ftp/session/pvftplocalfile.h"

#include "platform/text/pvutf.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<unsigned> partialCounter{0};

constexpr std::size_t kDiskBlock = 64 * 1024;

// Stays in the target's folder, so the later rename never crosses file systems. Target
// "/docs/a.xml", process 812 and attempt 3 give "/docs/.a.xml.812-3.part".
std::string partialName(const std::string& target, unsigned attempt) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
}

}  // namespace

std::optional<PVFtpPartialFile> PVFtpPartialFile::Create(const std::u16string& target, bool failIfExists) {
  const std::string path = pvToUtf8(target);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && failIfExists) return std::nullopt;
  // O_EXCL refuses a name already in use, such as one left by an earlier process with the same id;
  // only then is the next number tried. Other errors end at once.
  for (int tries = 0; tries < 100; ++tries) {
    const std::string partial = partialName(path, partialCounter++);
    const int handle = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle >= 0) {
      // The mode given to open is cut by the umask, so the old file's permissions are set
      // explicitly.
      if (exists) ::fchmod(handle, existing.st_mode & 07777);  // the replaced file's permissions
      return PVFtpPartialFile(handle, pvFromUtf8(partial));
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

PVFtpPartialFile::PVFtpPartialFile(PVFtpPartialFile&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)) {
  // The handle has one owner; without this both destructors would close it.
  other.handle_ = -1;
  other.path_.clear();
}

PVFtpPartialFile::~PVFtpPartialFile() {
  // After Finish or a move the handle is -1 and nothing is left to close.
  if (handle_ >= 0) ::close(handle_);
}

bool PVFtpPartialFile::Write(const char* bytes, std::size_t size) {
  if (handle_ < 0) return false;
  held_.append(bytes, size);
  // Below 65536 bytes nothing reaches the disk. With 65000 held, 600 more make 65600 and all of
  // them are written.
  return held_.size() < kDiskBlock || Flush();
}

bool PVFtpPartialFile::Flush() {
  // The buffer is emptied before writing, so bytes the disk refuses are not tried again.
  const std::string block = std::exchange(held_, {});
  const char* bytes = block.data();
  std::size_t size = block.size();
  while (size > 0) {
    // write may take fewer bytes than asked or be interrupted by a signal; the loop goes on with
    // the rest.
    const ssize_t written = ::write(handle_, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PVFtpPartialFile::Finish(std::u16string& path) {
  const bool written = handle_ >= 0 && Flush() && ::close(handle_) == 0;
  if (!written && handle_ >= 0) ::close(handle_);
  handle_ = -1;
  // Handed over on failure too, so that the caller can delete the file.
  path = std::move(path_);
  return written;
}

bool pvFtpCommitPartialFile(std::u16string& partial, const std::u16string& target, bool failIfExists) {
  if (partial.empty()) return false;
  const std::string from = pvToUtf8(partial), to = pvToUtf8(target);
  // The test for an existing target and the rename are one step here, so a file that appeared
  // since Create looked is not overwritten either.
  const int renamed = failIfExists ? ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE)
                                   : ::rename(from.c_str(), to.c_str());
  if (renamed != 0) {
    pvFtpDiscardPartialFile(partial);
    return false;
  }
  partial.clear();
  return true;
}

void pvFtpDiscardPartialFile(std::u16string& partial) {
  if (!partial.empty()) ::unlink(pvToUtf8(partial).c_str());
  partial.clear();
}

bool pvFtpLocalFileExists(const std::u16string& path) {
  struct stat existing {};
  return ::stat(pvToUtf8(path).c_str(), &existing) == 0;
}

std::optional<std::uint64_t> pvFtpLocalSize(const std::u16string& path) {
  struct stat info {};
  if (::stat(pvToUtf8(path).c_str(), &info) != 0) return std::nullopt;
  return std::uint64_t(info.st_size);
}

bool pvFtpIsLocalFolder(const std::u16string& path) {
  struct stat info {};
  // lstat does not follow links, so a link to a folder answers false.
  return ::lstat(pvToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<PVFtpLocalReader> PVFtpLocalReader::Open(const std::u16string& path) {
  const int handle = ::open(pvToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return std::nullopt;
  struct stat info {};
  // Checked on the open handle, so the answer is about the very file that will be read. Folders
  // and devices are refused.
  if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(handle);
    return std::nullopt;
  }
  return PVFtpLocalReader(handle);
}

PVFtpLocalReader::~PVFtpLocalReader() {
  if (handle_ >= 0) ::close(handle_);
}

// Serves from block_ and goes to the disk only when it is used up. A short count is not the end:
// with 65536 bytes held, two reads of 50000 give 50000 and then 15536.
long PVFtpLocalReader::Read(char* buffer, std::size_t size) {
  if (next_ == block_.size()) {
    block_.resize(kDiskBlock);
    ssize_t count;
    do count = ::read(handle_, block_.data(), block_.size());
    while (count < 0 && errno == EINTR);
    // At the end or on failure the block is left empty, so a further call asks the disk again.
    block_.resize(count > 0 ? std::size_t(count) : 0);
    next_ = 0;
    if (count <= 0) return count;
  }
  const std::size_t taken = std::min(size, block_.size() - next_);
  std::memcpy(buffer, block_.data() + next_, taken);
  next_ += taken;
  return long(taken);
}
