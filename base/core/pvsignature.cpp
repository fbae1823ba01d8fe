#include "base/streams/pvfilestream.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvstream.h"

#include <cstring>
#include <memory>
#include <string>

// The signature line that begins each of the program's own binary files:
// "<!PV type>" followed by "format//version//machine" and a zero byte.

namespace {

constexpr std::size_t kLineBuffer = 128;
// Bytes of the rest of the line read before it counts as malformed.
constexpr std::size_t kMaxRemainder = 32;

// The 8-bit buffer the line is read into; the found text of a refusal lives here.
char gLineBuffer[kLineBuffer + 1];

std::string headerOf(const char* type) { return std::string("<!PV ") + type + ">"; }

bool atDataEnd(PVStream& stream) { return stream.Remaining() == 0; }

// "%[^/]//%hd//%s": a non-empty format name up to the first slash, a 16-bit
// decimal version and a machine identifier up to white space.
bool parseRemainder(const char* text, std::string* formatName, PVUInt16* version, std::string* machine) {
  const char* slash = std::strchr(text, '/');
  if (!slash || slash == text || slash[1] != '/') return false;
  const char* p = slash + 2;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  unsigned long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = (value * 10 + unsigned(*p - '0')) & 0xFFFF;
  if (p[0] != '/' || p[1] != '/') return false;
  p += 2;
  const std::size_t length = std::strcspn(p, " \t\n\r\f\v");
  if (length == 0) return false;
  if (formatName) formatName->assign(text, slash);
  if (version) *version = PVUInt16(negative ? 0x10000 - value : value);
  if (machine) machine->assign(p, length);
  return true;
}

[[noreturn]] void raiseSignatureFailure(const PVWChar* path, PVInt32 problem, const std::string& expected,
                                        const char* found) {
  gSignatureFailure.Set(PVIOFailure::kRead, path, problem, expected.c_str(), found);
  pvSetFailure(&gSignatureFailure);
  throw static_cast<Failure*>(&gSignatureFailure);
}

}  // namespace

void PVStream::WriteSignature(const char* type, const char* formatName, PVUInt16 version,
                              const char* machine) {
  RememberType(type);
  const std::string line =
      headerOf(type) + formatName + "//" + std::to_string(version) + "//" + machine;
  WriteArray(line.c_str(), line.size() + 1);
}

bool PVStream::ReadSignature(const char* const* types, int count, std::string* formatName,
                             PVUInt16* version, std::string* machine, const char** found) {
  if (found) *found = nullptr;
  RememberType(nullptr);
  if (count <= 0) return false;
  const std::size_t headerLength = headerOf(types[0]).size();
  if (headerLength > kLineBuffer) return false;
  const PVInt64 left = Remaining();
  if (left >= 0 && left < PVInt64(headerLength)) return false;
  ReadArray(gLineBuffer, headerLength);
  gLineBuffer[headerLength] = 0;
  int matched = 0;
  while (matched < count && headerOf(types[matched]) != gLineBuffer) ++matched;
  if (matched == count) return false;
  RememberType(types[matched]);

  if (found) *found = gLineBuffer;
  std::size_t n = 0;
  for (;; ++n) {
    if (n > kMaxRemainder) {
      gLineBuffer[kMaxRemainder] = 0;
      return false;
    }
    const int byte = atDataEnd(*this) ? -1 : ReadByte();
    if (byte < 0) {  // the file ends inside the line
      gLineBuffer[n] = 0;
      return false;
    }
    gLineBuffer[n] = char(byte);
    if (byte == 0) break;
  }
  return parseRemainder(gLineBuffer, formatName, version, machine);
}

PVFileStream* pvOpenSignedFile(const PVWChar* path, const char* const* types, int typeCount,
                               const char* formatName, PVUInt16 lowestVersion,
                               PVUInt16 highestVersion, const char* machine, bool raise) {
  if (!path) return nullptr;
  const std::string expected =
      std::string(formatName) + "//" + std::to_string(highestVersion) + "//" + machine;
  try {
    auto stream = std::make_unique<PVFileStream>(path, PVStream::kReadBinary);
    PVUInt16 version = 0;
    std::string machineRead;
    const char* found = nullptr;
    if (!stream->ReadSignature(types, typeCount, nullptr, &version, &machineRead, &found)) {
      const std::string foundText = found ? found : "";
      stream.reset();
      if (!raise) return nullptr;
      raiseSignatureFailure(path, found ? PVSignatureFailure::kMalformed : PVSignatureFailure::kWrongType,
                            expected, found ? foundText.c_str() : nullptr);
    }
    stream->SetVersion(version);
    if (version >= lowestVersion && version <= highestVersion && machineRead == machine)
      return stream.release();
    const std::string foundText = gLineBuffer;
    stream.reset();
    if (!raise) return nullptr;
    raiseSignatureFailure(path, PVSignatureFailure::kWrongVersion, expected, foundText.c_str());
  } catch (Failure* failure) {
    if (raise) throw;
    pvDiscardFailure(failure);
    return nullptr;
  }
}
