/*
 * Builds the typed, string and object operations of a stream on the width primitives that each
 * implementation supplies. Objects go through the context when one is set. Inconsistent stored
 * data ends in ThrowDamaged, which throws a Failure pointer, so handlers must catch that type.
 */
#include "base/streams/pvstream.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

void PVStream::FreeChars::operator()(char* p) const { pvFree(p); }

PVStream::PVStream(const PVStream& other)
    : PVObject(other), mode_(other.mode_), context_(other.context_), version_(other.version_) {
  // The type name is duplicated for the copy, while the object context pointer is shared.
  RememberType(other.GetSignatureType());
}

PVStream::~PVStream() = default;

char PVStream::ReadValue(char& v) {
  const int byte = ReadByte();
  v = byte < 0 ? 0 : char(byte);
  return v;
}

PVUInt8 PVStream::ReadValue(PVUInt8& v) {
  const int byte = ReadByte();
  v = byte < 0 ? 255 : PVUInt8(byte);
  return v;
}

int PVStream::ReadByte() {
  PVUInt8 byte = 0;
  // This default never returns -1; what happens at the end of data is left to ReadElements.
  ReadElements(&byte, 1, 1);
  return byte;
}

// The string reads take one value at a time until a zero has been stored.
void PVStream::ReadString16(PVWChar* text, std::size_t capacity) {
  if (capacity == 0) ThrowDamaged();
  for (std::size_t i = 0; i < capacity; ++i) {
    ReadElements(&text[i], 2, 1);
    if (text[i] == 0) return;
  }
  // With capacity 4, "abc" fits exactly, but "abcd" leaves "abc" in the buffer and raises, after
  // four values have been consumed.
  text[capacity - 1] = 0;
  ThrowDamaged();
}

void PVStream::ReadString8(char* text, std::size_t capacity) {
  if (capacity == 0) ThrowDamaged();
  for (std::size_t i = 0; i < capacity; ++i) {
    const int byte = ReadByte();
    // The -1 of a memory stream's end closes the string like a stored zero.
    text[i] = byte < 0 ? 0 : char(byte);
    if (text[i] == 0) return;
  }
  text[capacity - 1] = 0;
  ThrowDamaged();
}

void PVStream::WriteString16(const PVWChar* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  WriteElements(text, 2, n);
}

void PVStream::WriteString8(const char* text) { WriteElements(text, 1, std::strlen(text)); }

PVObject* PVStream::ReadNewObject() { return context_ ? context_->ReadNewObject(*this) : nullptr; }

void PVStream::ReadObject(PVObject& object) {
  if (context_)
    context_->ReadObject(*this, object);
  else
    object.ReadFrom(*this);
}

void PVStream::WriteObject(const PVObject& object) {
  if (context_)
    context_->WriteObject(*this, object);
  else
    object.WriteTo(*this);
}

PVUInt32 PVStream::ArraySize(const PVObject& object) {
  return context_ ? context_->ObjectSize(*this, object) : object.StreamSize(*this);
}

PVUInt32 PVStream::StringSize(const char* text) {
  return text ? PVUInt32(std::strlen(text) + 1) : 0;
}

void PVStream::CopyFrom(PVStream& source, PVUInt64 count) {
  char buffer[1024];
  while (count > 0) {
    // 2,500 bytes go as 1,024, 1,024 and 452. If a read raises, the earlier pieces are already
    // written.
    const std::size_t n = std::size_t(std::min<PVUInt64>(count, sizeof buffer));
    source.ReadArray(buffer, n);
    WriteArray(buffer, n);
    count -= n;
  }
}

void PVStream::CheckStoredLength(PVInt64 bytes) {
  if (bytes < 0) ThrowDamaged();
  const PVInt64 left = Remaining();
  // A stream that reports -1 cannot be checked against its end, so any length that is not negative
  // passes. With 40 bytes left, 40 passes and 41 raises.
  if (left >= 0 && bytes > left) ThrowDamaged();
}

void PVStream::ThrowDamaged() {
  // The fault lies in the data and not in a system call, so an errno left from earlier is cleared
  // first.
  errno = 0;
  Failure* failure = new PVIOFailure(PVIOFailure::kRead, GetName(), PVIOFailure::kDamagedData);
  pvSetFailure(failure);
  throw failure;
}

void PVStream::RememberType(const char* type) {
  // The duplicate is made before reset frees the old name, so type may point to the current one.
  signatureType_.reset(type ? static_cast<char*>(pvCheckAlloc(pvMemDup(type, std::strlen(type) + 1)))
                            : nullptr);
}

void* pvReadCountedText(PVStream& stream) {
  const PVInt32 bytes = stream.ReadInt32();
  // Checked before the allocation, so a damaged length does not decide the block's size when the
  // stream knows what is left.
  stream.CheckStoredLength(bytes);
  const bool narrow = stream.GetVersion() == 3;
  const PVInt32 count = narrow ? bytes : bytes / 2;
  char* block = static_cast<char*>(pvCheckAlloc(pvMalloc(4 + 2 * std::size_t(count))));
  // Frees the block if a later read raises; release hands it to the caller at the end.
  std::unique_ptr<char, PVFreeDeleter> owner(block);
  std::memcpy(block, &count, 4);
  PVWChar* chars = reinterpret_cast<PVWChar*>(block + 4);
  if (narrow) {
    std::unique_ptr<PVUInt8, PVFreeDeleter> raw(static_cast<PVUInt8*>(pvCheckAlloc(pvMalloc(std::size_t(bytes)))));
    stream.ReadArray(raw.get(), std::size_t(bytes));
    std::copy_n(raw.get(), bytes, chars);
  } else {
    stream.ReadArray(chars, std::size_t(count));
    // An odd count still has its last byte consumed, so the stream ends just after the stored
    // text: 7 bytes give 3 characters and one dropped byte.
    if (bytes % 2) {
      char odd;
      stream.ReadArray(&odd, 1);
    }
  }
  return owner.release();
}
