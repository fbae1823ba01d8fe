#pragma once

#include <cstddef>
#include <string>

// Writes a file whole or not at all: the bytes go to a new file with a unique
// name in the target's folder, which Commit renames over the target. Until
// then the target keeps its old content, and a writer that is destroyed
// without Commit removes its temporary file. A target that is a symbolic link
// has the file it points to replaced; a target that exists but is not a
// regular file (a device, a pipe) is written directly.
class PVReplacingFile {
public:
  // The path is the system's narrow form (pvNativePath).
  explicit PVReplacingFile(std::string targetPath);
  ~PVReplacingFile();
  PVReplacingFile(const PVReplacingFile&) = delete;
  PVReplacingFile& operator=(const PVReplacingFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The file the bytes go to before Commit: the temporary file, or the target
  // when it is written directly.
  const std::string& WorkPath() const { return workPath_; }
  // False after a short write; the errno is kept.
  bool Write(const void* bytes, std::size_t count);
  // Flushes, closes and renames over the target; false on any failure, and the
  // target is then unchanged.
  bool Commit();
  // errno of the first failure, 0 when none.
  int Error() const { return error_; }

private:
  bool Fail();
  void Discard();

  std::string target_;
  std::string workPath_;
  int fd_ = -1;
  bool direct_ = false;
  int error_ = 0;
};
