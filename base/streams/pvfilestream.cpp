/*
 * Opens a C library file in the constructor and carries out each stream operation on it. The
 * file's own position is the only one, so reads, writes and seeks all move the same place.
 * ReadElements and WriteElements translate line ends only for one-byte elements in a text mode;
 * wider elements pass through raw. Failed reads, writes and seeks raise through ThrowIO with the
 * path, while Tell and most failures in Remaining answer -1.
 */
#include "base/streams/pvfilestream.h"

#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// C-library mode strings by stream mode.
constexpr const char* kModeStrings[] = {"rb", "rt", "wb", "wt", "r+b", "r+t", "w+b", "w+t"};

// One C-library call never gets a larger element count.
constexpr std::size_t kMaxRun = 32767;
// Output bytes per text-mode write.
constexpr std::size_t kTextChunk = 512;

// Relies on the modes being numbered read, write, update: 3 gives kOpenWrite, 4 to 7 give
// kOpenUpdate.
PVInt32 openOperation(PVInt32 mode) {
  if (mode <= PVStream::kReadText) return PVIOFailure::kOpenRead;
  if (mode <= PVStream::kWriteText) return PVIOFailure::kOpenWrite;
  return PVIOFailure::kOpenUpdate;
}

}  // namespace

void PVFileStream::FreeName::operator()(PVWChar* name) const { pvFree(name); }

const char* PVFileStream::ModeString(PVInt32 mode) {
  return mode >= 0 && mode < PVInt32(std::size(kModeStrings)) ? kModeStrings[mode] : nullptr;
}

PVFileStream::PVFileStream(const PVWChar* path, PVInt32 mode)
    : PVStream(mode), name_(path ? pvCheckAlloc(pvWcsDup(path)) : nullptr) {
  const char* modeString = ModeString(mode);
  // A null path or a bad mode never reaches fopen, so errno is preset; otherwise a value left by
  // some earlier call would stand there.
  errno = EINVAL;
  if (path && modeString) file_.reset(std::fopen(pvToUtf8(pvU16View(path)).c_str(), modeString));
  if (file_) return;
  // The shared failure object is filled here, whereas ThrowIO allocates a new one for each
  // failure.
  gIOFailure.Set(openOperation(mode), name_.get(), PVIOFailure::kNoDetail);
  pvThrowFailure(&gIOFailure);
}

PVFileStream::~PVFileStream() = default;

const PVWChar* PVFileStream::GetName() const { return name_ ? name_.get() : u""; }

void PVFileStream::ThrowIO(PVInt32 operation, PVInt32 detail) {
  Failure* failure = new PVIOFailure(operation, name_.get(), detail);
  pvSetFailure(failure);
  throw failure;
}

std::size_t PVFileStream::ReadRaw(void* values, std::size_t size, std::size_t count) {
  std::FILE* file = file_.get();
  char* bytes = static_cast<char*>(values);
  std::size_t done = 0;
  while (done < count && !std::feof(file)) {
    // A request for 40000 elements takes 32767 and then 7233; a short read goes round again until
    // the end of the file shows.
    const std::size_t got = std::fread(bytes + done * size, size, std::min(count - done, kMaxRun), file);
    if (std::ferror(file)) ThrowIO(PVIOFailure::kRead, PVIOFailure::kNoDetail);
    done += got;
  }
  // The loop above tests feof first, so a flag left set would make the next read return 0 at once,
  // even if the file had grown.
  if (std::feof(file)) std::clearerr(file);
  return done;
}

// Text translation: every line end (LF, CR LF or a lone CR) reads as CR.
std::size_t PVFileStream::ReadTextBytes(char* bytes, std::size_t count) {
  std::FILE* file = file_.get();
  std::size_t done = 0;
  while (done < count) {
    int c = std::getc(file);
    if (c == EOF) break;
    // CR swallows a following LF, and any other character goes back to be read next. The count is
    // of translated bytes: asking for 3 from "a\r\nb" consumes four bytes and gives a, CR, b.
    if (c == '\r') {
      const int next = std::getc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
    }
    bytes[done++] = c == '\n' ? '\r' : char(c);
  }
  // The error flag must be tested before clearerr, which clears it along with the end-of-file
  // flag.
  if (std::ferror(file)) ThrowIO(PVIOFailure::kRead, PVIOFailure::kNoDetail);
  std::clearerr(file);
  return done;
}

// A read that the file cannot satisfy leaves zeros in the missing values and
// raises: stored lengths and offsets must never be taken from made-up data.
void PVFileStream::ReadElements(void* values, std::size_t size, std::size_t count) {
  const std::size_t done = IsTextMode() && size == 1 ? ReadTextBytes(static_cast<char*>(values), count)
                                                     : ReadRaw(values, size, count);
  if (done == count) return;
  std::memset(static_cast<char*>(values) + done * size, 0, (count - done) * size);
  // Running out of data is not a system error, so no old errno may be left to explain it.
  errno = 0;
  ThrowIO(PVIOFailure::kRead, PVIOFailure::kEndOfData);
}

// Text translation: CR and CR LF are written as LF.
void PVFileStream::WriteTextBytes(const char* bytes, std::size_t count) {
  char chunk[kTextChunk];
  std::size_t i = 0;
  while (i < count) {
    std::size_t n = 0;
    for (; i < count && n < kTextChunk; ++i) {
      // The CR of a CR LF is dropped and the LF copied on the next turn: "a\r\nb" goes out as
      // "a\nb".
      if (bytes[i] == '\r' && i + 1 < count && bytes[i + 1] == '\n') continue;
      chunk[n++] = bytes[i] == '\r' ? '\n' : bytes[i];
    }
    if (std::fwrite(chunk, 1, n, file_.get()) != n) ThrowIO(PVIOFailure::kWrite, PVIOFailure::kNoDetail);
  }
}

void PVFileStream::WriteElements(const void* values, std::size_t size, std::size_t count) {
  if (IsTextMode() && size == 1) return WriteTextBytes(static_cast<const char*>(values), count);
  if (std::fwrite(values, size, count, file_.get()) != count)
    ThrowIO(PVIOFailure::kWrite, PVIOFailure::kNoDetail);
}

// The terminator is written too, so "ab" takes 6 bytes.
void PVFileStream::WriteString16(const PVWChar* text) { WriteElements(text, 2, pvWcsLen(text) + 1); }

void PVFileStream::WriteString8(const char* text) { WriteElements(text, 1, std::strlen(text) + 1); }

void PVFileStream::Seek(PVInt64 offset, int origin) {
  if (fseeko(file_.get(), off_t(offset), origin) < 0) ThrowIO(PVIOFailure::kSeek, PVIOFailure::kNoDetail);
}

void PVFileStream::SeekTo(PVInt64 offset) { Seek(offset, SEEK_SET); }

void PVFileStream::SeekBy(PVInt64 delta) { Seek(delta, SEEK_CUR); }

void PVFileStream::Rewind() { Seek(0, SEEK_SET); }

void PVFileStream::SeekEnd() { Seek(0, SEEK_END); }

PVInt64 PVFileStream::Tell() { return ftello(file_.get()); }

bool PVFileStream::AtEnd() {
  // feof turns true only after a read has failed, so one byte is read ahead and pushed back.
  const int c = std::getc(file_.get());
  if (c == EOF) {
    std::clearerr(file_.get());
    return true;
  }
  std::ungetc(c, file_.get());
  return false;
}

PVInt64 PVFileStream::Remaining() {
  std::FILE* file = file_.get();
  const off_t here = ftello(file);
  // A file that cannot seek, such as a pipe, answers -1 here.
  if (here < 0 || fseeko(file, 0, SEEK_END) < 0) return -1;
  const off_t end = ftello(file);
  // Failing to return raises instead of answering -1, because the stream would otherwise carry on
  // from the end of the file.
  if (fseeko(file, here, SEEK_SET) < 0) ThrowIO(PVIOFailure::kSeek, PVIOFailure::kNoDetail);
  // The first case covers a position beyond the end and also a failed ftello, whose -1 is below
  // any valid position.
  return end < here ? -1 : PVInt64(end - here);
}
