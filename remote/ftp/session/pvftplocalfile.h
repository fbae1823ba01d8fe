#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <optional>
#include <string>

// The local files of FTP transfers. A download is written to a new file
// beside its target and takes the target's place only once it is whole, so
// a broken or refused transfer leaves the user's file as it was.

class PVFtpPartialFile {
public:
  // None when the target's folder refuses a new file, or when the target
  // exists and must not be replaced.
  static std::optional<PVFtpPartialFile> Create(const std::u16string& target, bool failIfExists);
  PVFtpPartialFile(PVFtpPartialFile&& other) noexcept;
  PVFtpPartialFile& operator=(PVFtpPartialFile&&) = delete;
  ~PVFtpPartialFile();

  // Takes every byte; false when the disk refused them or earlier ones.
  bool Write(const char* bytes, std::size_t size);
  // Writes what is held, closes the file and hands its path over; the file
  // stays on disk. False when the disk refused the last bytes.
  bool Finish(std::u16string& path);

private:
  PVFtpPartialFile(int handle, std::u16string path) : handle_(handle), path_(std::move(path)) {}
  bool Flush();
  int handle_;
  std::u16string path_;
  std::string held_;  // bytes gathered into whole blocks for the disk
};

// Renames the partial file over the target (never over an existing one when
// failIfExists); on failure the partial file is deleted. An empty partial
// path fails.
bool pvFtpCommitPartialFile(std::u16string& partial, const std::u16string& target, bool failIfExists);
// Deletes the partial file, if any, and empties the path.
void pvFtpDiscardPartialFile(std::u16string& partial);
bool pvFtpLocalFileExists(const std::u16string& path);
// A local file's size in bytes; none when its status cannot be read.
std::optional<std::uint64_t> pvFtpLocalSize(const std::u16string& path);
// A folder itself, not a link to one.
bool pvFtpIsLocalFolder(const std::u16string& path);

class PVFtpLocalReader {
public:
  static std::optional<PVFtpLocalReader> Open(const std::u16string& path);
  PVFtpLocalReader(PVFtpLocalReader&& other) noexcept
      : handle_(other.handle_), block_(std::move(other.block_)), next_(other.next_) {
    other.handle_ = -1;
  }
  PVFtpLocalReader& operator=(PVFtpLocalReader&&) = delete;
  ~PVFtpLocalReader();
  // The bytes read (at most size), 0 at the end, -1 on failure.
  long Read(char* buffer, std::size_t size);

private:
  explicit PVFtpLocalReader(int handle) : handle_(handle) {}
  int handle_;
  std::string block_;  // read from the disk in large blocks, handed out in small ones
  std::size_t next_ = 0;
};
