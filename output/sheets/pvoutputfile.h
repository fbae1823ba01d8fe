#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that cannot be created or written: the path and the system's reason.
class OutputFileError : public std::runtime_error {
public:
  OutputFileError(const std::filesystem::path& path, const std::string& reason);
  const std::filesystem::path& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

private:
  std::filesystem::path path_;
  std::string reason_;
};

// A generated sheet on its way to its file: UTF-8 without a byte-order
// mark, written into a temporary file beside the target that Commit
// renames over it, so a failure leaves any old file as it was. Throws
// OutputFileError.
class OutputFile {
public:
  explicit OutputFile(std::filesystem::path path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The text in UTF-8; a surrogate without its partner becomes U+FFFD.
  void Write(std::u16string_view text);
  // Closes the file and puts it in place.
  void Commit();

private:
  void Flush();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::string buffer_;
};
