/*
 * Turns a data source description into bytes and back. Reading goes through Reader, which tracks
 * how many bytes the stream has left, so that a count is checked before memory is taken for it;
 * the result is collected in a local object and handed over only at the end. Writing, reading and
 * the size calculation each go through the fields in the same order, so a change to the format has
 * to be made in all three.
 */
#include "formsdata/datasource/pvdescriptionformat.h"

#include "platform/text/pvwindows1252.h"

#include <array>
#include <optional>

namespace {

constexpr ULONG kWrittenVersion = 3;
constexpr ULONG kMaxUnits = 64 * 1024;

class Reader {
public:
  // left_ stays unset when the stream cannot tell its size or position; counts are then limited by
  // kMaxUnits alone.
  explicit Reader(IStream& stream) : stream_(stream) {
    STATSTG statistics{};
    ULARGE_INTEGER position{};
    if (SUCCEEDED(stream.Stat(&statistics, STATFLAG_NONAME)) &&
        SUCCEEDED(stream.Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &position)) &&
        position.QuadPart <= statistics.cbSize.QuadPart)
      left_ = statistics.cbSize.QuadPart - position.QuadPart;
  }

  bool Bytes(void* into, ULONG count) {
    ULONG read = 0;
    const HRESULT hr = stream_.Read(into, count, &read);
    if (FAILED(hr)) error_ = hr;
    // A short read fails without setting error_, so a truncated stream is unreadable while Error()
    // still gives S_OK.
    if (FAILED(hr) || read != count) return false;
    if (left_) *left_ -= std::min<ULONGLONG>(*left_, count);
    return true;
  }
  std::optional<ULONG> U32() {
    std::array<BYTE, 4> b{};
    if (!Bytes(b.data(), 4)) return std::nullopt;
    return ULONG(b[0]) | ULONG(b[1]) << 8 | ULONG(b[2]) << 16 | ULONG(b[3]) << 24;
  }
  // A string of `unitSize` bytes a unit, its count checked before any is read.
  std::optional<std::u16string> String(ULONG unitSize) {
    const std::optional<ULONG> count = U32();
    // The product is taken in 64 bits so it cannot wrap. A count of 100 two-byte units needs 200
    // bytes and is refused when 150 are left.
    if (!count || *count > kMaxUnits || (left_ && ULONGLONG(*count) * unitSize > *left_)) return std::nullopt;
    std::vector<BYTE> bytes(std::size_t(*count) * unitSize);
    if (!bytes.empty() && !Bytes(bytes.data(), ULONG(bytes.size()))) return std::nullopt;
    std::u16string text;
    if (unitSize == 1) {
      for (BYTE b : bytes) text += char16_t(pvWindows1252Char(b));
      return text;
    }
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const char16_t unit = char16_t(bytes[i] | bytes[i + 1] << 8);
      // The text ends at the first zero unit, but all its bytes were already read, so the next
      // field still starts in the right place.
      if (unit == u'\0') break;
      text += unit;
    }
    return text;
  }
  HRESULT Error() const { return error_; }

private:
  IStream& stream_;
  std::optional<ULONGLONG> left_;
  HRESULT error_ = S_OK;
};

HRESULT writeU32(IStream& stream, ULONG value) {
  const std::array<BYTE, 4> b{BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
  ULONG written = 0;
  const HRESULT hr = stream.Write(b.data(), 4, &written);
  return FAILED(hr) ? hr : written == 4 ? S_OK : STG_E_MEDIUMFULL;
}

HRESULT writeString(IStream& stream, const std::u16string& text) {
  HRESULT hr = writeU32(stream, ULONG(text.size()));
  // An empty text is its count of 0 and nothing more.
  if (FAILED(hr) || text.empty()) return hr;
  std::vector<BYTE> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    bytes.push_back(BYTE(unit));
    bytes.push_back(BYTE(unit >> 8));
  }
  ULONG written = 0;
  hr = stream.Write(bytes.data(), ULONG(bytes.size()), &written);
  return FAILED(hr) ? hr : written == bytes.size() ? S_OK : STG_E_MEDIUMFULL;
}

}  // namespace

PVSourceRead pvReadSourceDescription(IStream& stream, PVPersistedSource& into, HRESULT* streamError) {
  Reader in(stream);
  const auto unreadable = [&] {
    if (streamError) *streamError = in.Error();
    return PVSourceRead::kUnreadable;
  };
  PVPersistedSource read;
  const std::optional<ULONG> version = in.U32();
  // The kind is read before the version is judged, so a stream that ends after the version is
  // unreadable, whatever that version is.
  const std::optional<ULONG> kind = version ? in.U32() : std::nullopt;
  if (!kind) return unreadable();
  if (*version < 1 || *version > kWrittenVersion) return PVSourceRead::kUnknownVersion;
  read.version = *version;
  read.sourceKind = *kind;
  const ULONG unitSize = *version == 3 ? 2 : 1;
  QFDataSourceDesc& d = read.description;
  for (std::u16string* field : {&d.dataSourceName, &d.driverDescription, &d.userId, &d.password, &d.tableName, &d.sqlQuery}) {
    std::optional<std::u16string> text = in.String(unitSize);
    if (!text) return unreadable();
    *field = std::move(*text);
  }
  // Cleared only after being read, since the string takes up bytes in the stream.
  if (*version == 1) d.sqlQuery.clear();
  into = std::move(read);
  return PVSourceRead::kRead;
}

HRESULT pvWriteSourceDescription(IStream& stream, ULONG sourceKind, const QFDataSourceDesc& d) {
  HRESULT hr = writeU32(stream, kWrittenVersion);
  if (SUCCEEDED(hr)) hr = writeU32(stream, sourceKind);
  const std::u16string noPassword;
  for (const std::u16string* field : {&d.dataSourceName, &d.driverDescription, &d.userId, &noPassword, &d.tableName, &d.sqlQuery})
    if (SUCCEEDED(hr)) hr = writeString(stream, *field);
  return hr;
}

ULONGLONG pvSourceDescriptionSize(const QFDataSourceDesc& d) {
  // Starts with the 8 bytes of version and kind. Each text adds 4 for its count and 2 a unit, so a
  // three-letter name takes 10, and an empty description comes to 32 in all.
  ULONGLONG size = 8;
  for (const std::u16string* field : {&d.dataSourceName, &d.driverDescription, &d.userId, &d.tableName, &d.sqlQuery})
    size += 4 + 2 * ULONGLONG(field->size());
  return size + 4;  // the empty password
}
