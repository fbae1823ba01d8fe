#pragma once

#include <cstddef>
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

  // Writes every byte; false when the disk refuses.
  bool Write(const char* bytes, std::size_t size);
  // Closes the file and hands its path over; the file stays on disk.
  std::u16string Release();

private:
  PVFtpPartialFile(int handle, std::u16string path) : handle_(handle), path_(std::move(path)) {}
  int handle_;
  std::u16string path_;
};

// Renames the partial file over the target (never over an existing one when
// failIfExists); on failure the partial file is deleted. An empty partial
// path fails.
bool pvFtpCommitPartialFile(std::u16string& partial, const std::u16string& target, bool failIfExists);
// Deletes the partial file, if any, and empties the path.
void pvFtpDiscardPartialFile(std::u16string& partial);
bool pvFtpLocalFileExists(const std::u16string& path);

class PVFtpLocalReader {
public:
  static std::optional<PVFtpLocalReader> Open(const std::u16string& path);
  PVFtpLocalReader(PVFtpLocalReader&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
  PVFtpLocalReader& operator=(PVFtpLocalReader&&) = delete;
  ~PVFtpLocalReader();
  // The bytes read, 0 at the end, -1 on failure.
  long Read(char* buffer, std::size_t size);

private:
  explicit PVFtpLocalReader(int handle) : handle_(handle) {}
  int handle_;
};
