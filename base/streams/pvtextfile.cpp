#include "base/streams/pvtextfile.h"

#include "base/encoding/pvcharcodec.h"
#include "base/encoding/pvencodedwriter.h"
#include "base/encoding/pvencodingsniffer.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/streams/pvfilestream.h"
#include "base/core/pviofailure.h"
#include "base/urls/pvpath.h"
#include "base/streams/pvreplacingfile.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <new>
#include <optional>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Appends the rest of an open file; false on a read error.
bool readRest(std::FILE* file, std::vector<PVUInt8>& bytes) {
  PVUInt8 chunk[16384];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  return !std::ferror(file);
}

// Every byte of a file through a file stream, whose failures propagate.
std::vector<PVUInt8> readStreamBytes(const PVWChar* path) {
  if (pvIsDirectory(path)) {
    // The C library opens a folder for reading; refuse it as the open would.
    errno = EISDIR;
    gIOFailure.Set(PVIOFailure::kOpenRead, path, PVIOFailure::kNoDetail);
    Failure* failure = pvSetFailure(&gIOFailure);
    throw failure;
  }
  PVFileStream stream(path, PVStream::kReadBinary);
  stream.SeekEnd();
  const PVInt64 size = stream.Tell();
  stream.Rewind();
  std::vector<PVUInt8> bytes(static_cast<std::size_t>(size > 0 ? size : 0));
  stream.ReadArray(bytes.data(), bytes.size());
  return bytes;
}

// Runs a step that allocates, turning std::bad_alloc into the program's
// out-of-memory failure.
template <class F>
auto withMemoryFailure(F step) -> decltype(step()) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    pvThrowOutOfMemory();
  }
}

struct Found {
  PVFileEncoding encoding;
  bool hasBOM;
  bool fitsInByte;
};

PVWChar* decode(const std::vector<PVUInt8>& bytes, PVEncodingSniffer& sniffer, Found* found = nullptr) {
  PVWChar* text = pvDecodeText(bytes.size(), bytes.data(), sniffer);
  if (found) *found = {sniffer.GetEncoding(), sniffer.HasBOM(), sniffer.FitsInByte()};
  return text;
}

template <class Sniffer>
PVWChar* readFromPath(const PVWChar* path, Found* found = nullptr) {
  std::optional<std::vector<PVUInt8>> bytes = withMemoryFailure([&]() -> std::optional<std::vector<PVUInt8>> {
    std::vector<PVUInt8> read;
    if (!pvReadFileBytes(path, read)) return std::nullopt;
    return read;
  });
  if (!bytes) return nullptr;
  Sniffer sniffer;
  return decode(*bytes, sniffer, found);
}

template <class Sniffer>
PVWChar* readFromStream(const PVWChar* path, Found* found = nullptr) {
  const std::vector<PVUInt8> bytes = withMemoryFailure([&] { return readStreamBytes(path); });
  Sniffer sniffer;
  return decode(bytes, sniffer, found);
}

void store(const Found& found, PVFileEncoding* encoding, bool* hasBOM) {
  if (encoding) *encoding = found.encoding;
  if (hasBOM) *hasBOM = found.hasBOM;
}

// The encoding and mark that the content-deciding writers use: a text that
// needs more than one byte per character keeps the asked encoding (UTF-8 when
// SingleByte was asked, which could not hold it) and gets its mark.
std::pair<PVFileEncoding, bool> byContent(PVFileEncoding encoding, const PVWChar* text, std::size_t count) {
  if (!text || !pvHasWideChars(count, text)) return {PVFileEncoding::SingleByte, false};
  return {encoding == PVFileEncoding::SingleByte ? PVFileEncoding::Utf8 : encoding, true};
}

void encodeInto(const PVEncodedWriter::Sink& sink, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                std::size_t count) {
  PVEncodedWriter writer(sink, encoding);
  if (withBOM) writer.WriteBOM();
  if (text) writer.Write(text, count);
}

[[noreturn]] void raiseCreateFailure(const PVWChar* path, int error) {
  errno = error;
  gIOFailure.Set(PVIOFailure::kOpenWrite, path, PVIOFailure::kNoDetail);
  Failure* failure = pvSetFailure(&gIOFailure);
  throw failure;
}

[[noreturn]] void raiseWriteFailure(const PVWChar* path, int error) {
  errno = error;
  Failure* failure = pvSetFailure(pvCheckAlloc(new (std::nothrow) PVIOFailure(PVIOFailure::kWrite, path)));
  throw failure;
}

// Writes through the platform file layer: the replacing file itself.
void writeFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
               std::size_t count) {
  PVReplacingFile file(pvNativePath(path));
  if (!file.IsOpen()) raiseCreateFailure(path, file.Error());
  encodeInto([&](const PVUInt8* bytes, std::size_t n) { file.Write(bytes, n); }, encoding, withBOM, text, count);
  if (!file.Commit()) raiseWriteFailure(path, file.Error());
}

// Writes through a file stream opened on the replacing file's work file; a
// failure of the stream is raised again under the target's name.
void writeStream(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                 std::size_t count) {
  PVReplacingFile file(pvNativePath(path));
  if (!file.IsOpen()) raiseCreateFailure(path, file.Error());
  try {
    const std::u16string work = pvFromUtf8(file.WorkPath());
    PVFileStream stream(work.c_str(), PVStream::kCreateUpdateBinary);
    encodeInto([&](const PVUInt8* bytes, std::size_t n) { stream.WriteArray(bytes, n); }, encoding, withBOM,
               text, count);
  } catch (Failure* failure) {
    auto* io = dynamic_cast<PVIOFailure*>(failure);
    if (!io) throw;
    errno = io->GetErrno();
    io->Set(io->GetOperation(), path, io->GetDetail());
    throw;
  }
  if (!file.Commit()) raiseWriteFailure(path, file.Error());
}

// Runs a write, turning a file failure into false. The failure is cleared and,
// when it was made for this write, freed.
template <class F>
bool writeOrFalse(F write) {
  try {
    write();
    return true;
  } catch (Failure* failure) {
    if (!dynamic_cast<PVIOFailure*>(failure)) throw;
    if (gCurrentFailure == failure) pvSetFailure(nullptr);
    if (failure != &gIOFailure) delete failure;
    return false;
  }
}

}  // namespace

bool pvReadFileBytes(const PVWChar* path, std::vector<PVUInt8>& bytes) {
  bytes.clear();
  if (!path || !*path) return false;
  // Opened without blocking, so that a FIFO cannot hold the program; only a
  // regular file of a size the parser can count is read (a device such as
  // /dev/zero would never end).
  const int fd = ::open(pvNativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kPVMaxWholeFileBytes) {
    ::close(fd);
    errno = EINVAL;
    return false;
  }
  FilePtr file(::fdopen(fd, "rb"));
  if (!file) {
    ::close(fd);
    return false;
  }
  return readRest(file.get(), bytes);
}

PVWChar* pvDecodeText(std::size_t byteCount, const PVUInt8* bytes, PVEncodingSniffer& sniffer) {
  sniffer.SetBuffer(bytes, byteCount);
  return sniffer.Decode();
}

PVWChar* pvReadTextHandle(std::FILE* file) {
  if (!file) return nullptr;
  try {
    std::vector<PVUInt8> bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
      const long size = std::ftell(file);
      if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
      std::rewind(file);
    }
    if (!readRest(file, bytes)) return nullptr;
    PVEncodingSniffer sniffer;
    return decode(bytes, sniffer);
  } catch (Failure*) {
    pvSetFailure(nullptr);
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

PVWChar* pvReadTextFile(const PVWChar* path) { return readFromPath<PVEncodingSniffer>(path); }

PVWChar* pvReadTextFileStream(const PVWChar* path) { return readFromStream<PVEncodingSniffer>(path); }

PVWChar* pvReadTextFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM) {
  Found found{};
  PVWChar* text = readFromStream<PVEncodingSniffer>(path, &found);
  store(found, encoding, hasBOM);
  return text;
}

PVWChar* pvReadCssFile(const PVWChar* path) { return readFromStream<PVCssEncodingSniffer>(path); }

PVWChar* pvReadCssFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM) {
  Found found{};
  PVWChar* text = readFromPath<PVCssEncodingSniffer>(path, &found);
  if (text) store(found, encoding, hasBOM);
  return text;
}

PVWChar* pvReadXmlFile(const PVWChar* path) { return readFromPath<PVXmlEncodingSniffer>(path); }

PVWChar* pvReadXmlFileEx(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM, bool* fitsInByte) {
  Found found{};
  PVWChar* text = readFromPath<PVXmlEncodingSniffer>(path, &found);
  if (text) {
    store(found, encoding, hasBOM);
    if (fitsInByte) *fitsInByte = found.fitsInByte;
  }
  return text;
}

void pvWriteTextStream(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                       std::size_t count) {
  writeStream(path, encoding, withBOM, text, count);
}

void pvWriteTextFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                     std::size_t count) {
  writeFile(path, encoding, withBOM, text, count);
}

void pvWriteTextStreamAuto(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text, std::size_t count) {
  const auto [chosen, mark] = byContent(encoding, text, count);
  writeStream(path, chosen, mark, text, count);
}

void pvWriteTextFileAuto(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text, std::size_t count) {
  const auto [chosen, mark] = byContent(encoding, text, count);
  writeFile(path, chosen, mark, text, count);
}

bool pvTryWriteTextFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM, const PVWChar* text,
                        std::size_t count) {
  return writeOrFalse([&] { writeFile(path, encoding, withBOM, text, count); });
}

bool pvWriteTextFileChecked(const PVWChar* path, PVFileEncoding encoding, const PVWChar* text,
                            std::size_t count) {
  return writeOrFalse([&] { pvWriteTextFileAuto(path, encoding, text, count); });
}
