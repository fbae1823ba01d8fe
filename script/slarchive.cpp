#include "script/slarchive.h"

#include "base/core/pviofailure.h"
#include "base/encoding/pvtextencoder.h"

#include <bit>
#include <cerrno>

namespace {

constexpr PVUInt8 kLongLength = 0xFF;
constexpr PVUInt16 kUnicodeMarker = 0xFFFE;
constexpr PVUInt16 kLongerLength = 0xFFFF;
constexpr PVUInt16 kNullTag = 0;
constexpr PVUInt16 kNewClassTag = 0xFFFF;
constexpr PVUInt16 kClassTag = 0x8000;
constexpr PVUInt16 kWideReferenceTag = 0x7FFF;
constexpr PVUInt32 kWideClassTag = 0x80000000;
// Class names are shorter.
constexpr std::size_t kMaxClassName = 64;

}  // namespace

void CSLArchiveWriter::WriteUInt16(PVUInt16 value) {
  WriteUInt8(PVUInt8(value));
  WriteUInt8(PVUInt8(value >> 8));
}

void CSLArchiveWriter::WriteUInt32(PVUInt32 value) {
  WriteUInt16(PVUInt16(value));
  WriteUInt16(PVUInt16(value >> 16));
}

void CSLArchiveWriter::WriteDouble(double value) {
  const auto bits = std::bit_cast<PVUInt64>(value);
  WriteUInt32(PVUInt32(bits));
  WriteUInt32(PVUInt32(bits >> 32));
}

void CSLArchiveWriter::WriteString(std::u16string_view text) {
  WriteUInt8(kLongLength);
  WriteUInt16(kUnicodeMarker);
  WriteLength(text.size());
  for (PVWChar c : text) WriteUInt16(c);
}

void CSLArchiveWriter::WriteString8(std::string_view bytes) {
  WriteLength(bytes.size());
  for (char c : bytes) WriteUInt8(PVUInt8(c));
}

void CSLArchiveWriter::WriteLength(std::size_t length) {
  if (length < kLongLength) {
    WriteUInt8(PVUInt8(length));
  } else if (length < kUnicodeMarker) {
    WriteUInt8(kLongLength);
    WriteUInt16(PVUInt16(length));
  } else {
    WriteUInt8(kLongLength);
    WriteUInt16(kLongerLength);
    WriteUInt32(PVUInt32(length));
  }
}

void CSLArchiveWriter::WriteClassReference(std::string_view className, PVUInt16 schema) {
  for (const auto& [name, number] : classes_) {
    if (name != className) continue;
    if (number < kWideReferenceTag) return WriteUInt16(PVUInt16(kClassTag | number));
    WriteUInt16(kWideReferenceTag);
    return WriteUInt32(kWideClassTag | number);
  }
  WriteUInt16(kNewClassTag);
  WriteUInt16(schema);
  WriteUInt16(PVUInt16(className.size()));
  for (char c : className) WriteUInt8(PVUInt8(c));
  classes_.emplace_back(className, ++count_);
}

void CSLArchiveWriter::WriteObjectClass(std::string_view className, PVUInt16 schema) {
  WriteClassReference(className, schema);
  ++count_;
}

const PVUInt8* CSLArchiveReader::Take(std::size_t count) {
  if (count > Remaining()) Throw(PVIOFailure::kEndOfData);
  const PVUInt8* start = bytes_.data() + position_;
  position_ += count;
  return start;
}

void CSLArchiveReader::Throw(PVInt32 detail) const {
  errno = 0;
  Failure* failure = new PVIOFailure(PVIOFailure::kRead, name_.c_str(), detail);
  pvSetFailure(failure);
  throw failure;
}

std::span<const PVUInt8> CSLArchiveReader::ReadBytes(std::size_t count) { return {Take(count), count}; }

PVUInt8 CSLArchiveReader::ReadUInt8() { return *Take(1); }

PVUInt16 CSLArchiveReader::ReadUInt16() {
  const PVUInt8* b = Take(2);
  return PVUInt16(b[0] | b[1] << 8);
}

PVUInt32 CSLArchiveReader::ReadUInt32() {
  const PVUInt8* b = Take(4);
  return PVUInt32(b[0]) | PVUInt32(b[1]) << 8 | PVUInt32(b[2]) << 16 | PVUInt32(b[3]) << 24;
}

PVUInt32 CSLArchiveReader::ReadCount(std::size_t minRecordBytes) {
  const PVUInt32 count = ReadUInt32();
  if (minRecordBytes > 0 && count > Remaining() / minRecordBytes) Throw(PVIOFailure::kDamagedData);
  return count;
}

double CSLArchiveReader::ReadDouble() {
  const PVUInt64 low = ReadUInt32();
  const PVUInt64 high = ReadUInt32();
  return std::bit_cast<double>(high << 32 | low);
}

std::size_t CSLArchiveReader::ReadLength(bool& wide) {
  wide = false;
  std::size_t length = ReadUInt8();
  if (length == kLongLength) {
    length = ReadUInt16();
    if (length == kUnicodeMarker) {
      wide = true;
      length = ReadUInt8();
      if (length == kLongLength) length = ReadUInt16();
      // A second marker after the first one is no length the writer makes.
      if (length == kUnicodeMarker) Throw(PVIOFailure::kDamagedData);
    }
    if (length == kLongerLength) length = ReadUInt32();
  }
  const std::size_t unit = wide ? 2 : 1;
  if (length > Remaining() / unit) Throw(PVIOFailure::kEndOfData);
  return length;
}

std::u16string CSLArchiveReader::ReadString() {
  bool wide = false;
  const std::size_t length = ReadLength(wide);
  const std::size_t unit = wide ? 2 : 1;
  const PVUInt8* b = Take(length * unit);
  std::u16string text(length, u'\0');
  for (std::size_t i = 0; i < length; ++i)
    text[i] = wide ? PVWChar(b[2 * i] | b[2 * i + 1] << 8) : PVWChar(b[i]);
  return text;
}

std::string CSLArchiveReader::ReadString8() {
  bool wide = false;
  const std::size_t length = ReadLength(wide);
  const PVUInt8* b = Take(wide ? 2 * length : length);
  if (!wide) return std::string(reinterpret_cast<const char*>(b), length);
  std::string text(length, '\0');
  bool narrowed = false;
  for (std::size_t i = 0; i < length; ++i) {
    const PVUInt32 character = PVUInt32(b[2 * i] | b[2 * i + 1] << 8);
    text[i] = char(pvUnicodeToWindows1252(character));
    narrowed = narrowed || (text[i] == '?' && character != '?');
  }
  if (narrowed) ++narrowed_;
  return text;
}

const SLArchiveClass* CSLArchiveReader::ReadReference(bool& objectReference) {
  objectReference = false;
  lastClass_.clear();
  const PVUInt16 tag = ReadUInt16();
  if (tag == kNullTag) return nullptr;
  if (tag == kNewClassTag) {
    SLArchiveClass read;
    read.schema = ReadUInt16();
    const std::size_t length = ReadUInt16();
    const PVUInt8* b = Take(length);
    read.name.assign(reinterpret_cast<const char*>(b), length);
    lastClass_ = read.name;
    classes_.emplace_back(std::move(read), ++count_);
    return &classes_.back().first;
  }
  PVUInt32 reference = tag;
  bool isClass = tag & kClassTag;
  if (tag == kWideReferenceTag) {
    reference = ReadUInt32();
    isClass = reference & kWideClassTag;
    reference &= ~kWideClassTag;
  } else {
    reference &= ~PVUInt32(kClassTag);
  }
  if (reference == 0 || reference > count_) Throw(PVIOFailure::kDamagedData);
  if (!isClass) {
    objectReference = true;
    return nullptr;
  }
  for (const auto& [known, number] : classes_)
    if (number == reference) {
      lastClass_ = known.name;
      return &known;
    }
  Throw(PVIOFailure::kDamagedData);
}

std::string CSLArchiveReader::ReadClassReference() {
  bool objectReference = false;
  const SLArchiveClass* read = ReadReference(objectReference);
  if (objectReference) Throw(PVIOFailure::kDamagedData);
  return read ? read->name : std::string();
}

SLArchiveClass CSLArchiveReader::ReadObjectClass() {
  bool objectReference = false;
  const SLArchiveClass* read = ReadReference(objectReference);
  if (objectReference) Throw(PVIOFailure::kDamagedData);
  if (!read) return {};
  if (read->name.size() >= kMaxClassName) Throw(PVIOFailure::kDamagedData);
  ++count_;
  return *read;
}
