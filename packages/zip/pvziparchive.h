#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Bounds on what reading an archive may inflate, counted while inflating:
// archives are outside input, and a small file may claim or hold far more.
struct PVZipLimits {
  std::size_t maxEntries = 10000;
  std::uint64_t maxEntryBytes = std::uint64_t(64) << 20;
  std::uint64_t maxBytes = std::uint64_t(512) << 20;  // for all entries read from one archive
  // Inflated bytes per compressed byte of an entry, checked once an entry
  // has given more than kRatioGrace bytes (short texts compress far better
  // than large files may).
  std::uint64_t maxRatio = 200;
  static constexpr std::uint64_t kRatioGrace = std::uint64_t(1) << 20;
};

enum class PVZipReadResult {
  kRead,
  kNotFound,
  kDamaged,    // an inflate or CRC error, an encrypted entry, a read error
  kTooLarge,   // a limit was passed
  kRefused,    // the receiver of the bytes stopped the read
};

// A ZIP archive (entries stored or deflated) opened for reading. Entries are
// found by name without regard to ASCII letter case, the first of equal
// names in the central directory counting; names of 256 bytes or more are
// never found. Not copyable; closed when destroyed.
class PVZipArchive {
public:
  // Null when the file is no ZIP archive or holds more entries than the limit.
  static std::unique_ptr<PVZipArchive> Open(const std::string& path, const PVZipLimits& limits = {});
  ~PVZipArchive();
  PVZipArchive(const PVZipArchive&) = delete;
  PVZipArchive& operator=(const PVZipArchive&) = delete;

  // The entry's name as the archive holds it.
  std::optional<std::string> Find(std::string_view name) const;
  // Reads the entry in chunks of 4096 bytes, each handed to `receive`
  // (false stops the read). The entry's CRC is checked at its end.
  using Receiver = std::function<bool(std::span<const char> chunk)>;
  PVZipReadResult Read(std::string_view name, const Receiver& receive);
  // Bytes inflated so far by all reads.
  std::uint64_t BytesRead() const { return bytesRead_; }

  static constexpr std::size_t kChunkBytes = 4096;
  static constexpr std::size_t kMaxNameBytes = 255;

private:
  struct Entry {
    std::string name;
    std::uint64_t directoryOffset;
    std::uint64_t fileNumber;
    std::uint64_t compressedBytes;
  };
  PVZipArchive(void* file, PVZipLimits limits) : file_(file), limits_(limits) {}
  bool Index();

  void* file_;
  PVZipLimits limits_;
  std::map<std::string, Entry> entries_;  // by the name in lower case
  std::uint64_t bytesRead_ = 0;
};
