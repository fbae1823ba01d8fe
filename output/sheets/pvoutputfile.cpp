/*
 * Converts UTF-16 text to UTF-8 in a buffer and sends it to a temporary file that replaces the
 * target only on Commit. The descriptor fd_ doubles as the state: while it is open the destructor
 * closes and deletes the temporary file, and once Commit has cleared it the destructor does
 * nothing.
 */
#include "output/sheets/pvoutputfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1024;
constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// mkstemp creates the file for its owner only, so the usual mode is set afterwards. The mask can
// be read only by setting it, so it is put back at once; a mask of 022 gives 0644.
mode_t createMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFileError::OutputFileError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason), path_(path), reason_(reason) {}

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.empty() || !path_.has_filename()) throw OutputFileError(path_, std::strerror(ENOENT));
  // The same folder keeps both names on one file system, which rename needs.
  std::string pattern = path_.string() + ".XXXXXX";
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) throw OutputFileError(path_, std::strerror(errno));
  temporary_ = pattern;
  ::fchmod(fd_, createMode());
}

OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void OutputFile::Write(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. Both halves have to be in the
      // same call, as nothing is carried over to the next.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (isHigh(text[i]) || isLow(text[i])) {
      code = kReplacement;
    }
    appendUtf8(buffer_, code);
    if (buffer_.size() >= kChunk) Flush();
  }
}

void OutputFile::Flush() {
  std::size_t written = 0;
  while (written < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes is reported as a full disk, or the loop would not end.
    if (n <= 0) throw OutputFileError(path_, std::strerror(n < 0 ? errno : ENOSPC));
    written += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputFile::Commit() {
  Flush();
  const int fd = fd_;
  // Cleared before close and rename can fail, so the destructor does not close the descriptor a
  // second time.
  fd_ = -1;
  if (::close(fd) != 0 || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    // Read before remove, which may change errno.
    const std::string reason = std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    throw OutputFileError(path_, reason);
  }
}
