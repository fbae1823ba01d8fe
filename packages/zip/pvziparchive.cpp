/*
 * Reads ZIP entries by name through minizip. Open wraps the file handle and has Index walk the
 * central directory once; Find and Read then work from the resulting map, and Read jumps straight
 * to the stored position. All reads share one handle with one current entry, so a receiver must
 * not start another Read on the same archive. The count of inflated bytes also runs across all
 * reads.
 */
#include "packages/zip/pvziparchive.h"

#include <minizip/unzip.h>

#include <array>

namespace {

// Changes only A to Z, whatever the locale; the bytes of other characters stay as they are.
// "Docs/É.TXT" becomes "docs/É.txt", so an accented capital does not match its small letter.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

// Bit 0 of an entry's general purpose flags in the ZIP format.
constexpr unsigned long kEncryptedFlag = 1;

}  // namespace

std::unique_ptr<PVZipArchive> PVZipArchive::Open(const std::string& path, const PVZipLimits& limits) {
  unzFile file = unzOpen64(path.c_str());
  if (!file) return nullptr;
  // The archive owns the handle from here on, so a failing Index closes it through the destructor.
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<PVZipArchive> archive(new PVZipArchive(file, limits));
  if (!archive->Index()) return nullptr;
  return archive;
}

PVZipArchive::~PVZipArchive() { unzClose(file_); }

bool PVZipArchive::Index() {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(file_, &global) != UNZ_OK || global.number_entry > limits_.maxEntries) return false;
  for (int status = unzGoToFirstFile(file_); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(file_)) {
    if (status != UNZ_OK) return false;
    unz_file_info64 info{};
    std::array<char, kMaxNameBytes + 1> name{};
    if (unzGetCurrentFileInfo64(file_, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // size_filename is the full length even when the buffer took only part of the name. Skipping
    // such an entry keeps a cut name out of the map, and the rest of the archive stays readable.
    if (info.size_filename > kMaxNameBytes) continue;
    const std::string_view written(name.data(), info.size_filename);
    unz64_file_pos position{};
    if (unzGetFilePos64(file_, &position) != UNZ_OK) return false;
    if (entries_.size() >= limits_.maxEntries) return false;
    // try_emplace leaves an existing key alone: "A.txt" followed by "a.TXT" keeps the entry of
    // "A.txt".
    entries_.try_emplace(lowerAscii(written),
                         Entry{std::string(written), position.pos_in_zip_directory, position.num_of_file,
                               info.compressed_size});
  }
  return true;
}

std::optional<std::string> PVZipArchive::Find(std::string_view name) const {
  if (name.size() > kMaxNameBytes) return std::nullopt;
  const auto found = entries_.find(lowerAscii(name));
  if (found == entries_.end()) return std::nullopt;
  return found->second.name;
}

PVZipReadResult PVZipArchive::Read(std::string_view name, const Receiver& receive) {
  if (name.size() > kMaxNameBytes) return PVZipReadResult::kNotFound;
  const auto found = entries_.find(lowerAscii(name));
  if (found == entries_.end()) return PVZipReadResult::kNotFound;
  const Entry& entry = found->second;
  unz64_file_pos position{entry.directoryOffset, entry.fileNumber};
  unz_file_info64 info{};
  // The order matters: seek, read the entry's data, test its flag, and open it last. Whichever
  // step fails, no entry is left open.
  if (unzGoToFilePos64(file_, &position) != UNZ_OK ||
      unzGetCurrentFileInfo64(file_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      (info.flag & kEncryptedFlag) || unzOpenCurrentFile(file_) != UNZ_OK)
    return PVZipReadResult::kDamaged;

  PVZipReadResult result = PVZipReadResult::kRead;
  std::uint64_t entryBytes = 0;
  std::array<char, kChunkBytes> chunk;
  for (;;) {
    const int got = unzReadCurrentFile(file_, chunk.data(), unsigned(chunk.size()));
    if (got == 0) break;
    if (got < 0) {
      result = PVZipReadResult::kDamaged;
      break;
    }
    // Counted before the chunk is handed on, so the receiver never gets the chunk that passes a
    // limit. Bytes of refused or failed reads stay in bytesRead_ and use up the archive's total.
    // The ratio is tested by division, which cannot overflow: at 200, an entry of 10000 compressed
    // bytes may give 2000199 bytes, since 2000199 / 200 is still 10000.
    entryBytes += unsigned(got);
    bytesRead_ += unsigned(got);
    if (entryBytes > limits_.maxEntryBytes || bytesRead_ > limits_.maxBytes ||
        (entryBytes > PVZipLimits::kRatioGrace && entryBytes / limits_.maxRatio > entry.compressedBytes)) {
      result = PVZipReadResult::kTooLarge;
      break;
    }
    if (!receive(std::span<const char>(chunk.data(), std::size_t(got)))) {
      result = PVZipReadResult::kRefused;
      break;
    }
  }
  // The CRC is compared only when the whole entry was read.
  const int closed = unzCloseCurrentFile(file_);
  // An earlier kTooLarge or kRefused is kept. On a CRC error the receiver has already had every
  // byte, so callers must look at the result before using them.
  if (result == PVZipReadResult::kRead && closed != UNZ_OK) result = PVZipReadResult::kDamaged;
  return result;
}
