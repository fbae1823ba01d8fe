/*
 * Fills a pool of terminated strings from spans or from a stream, in wide or single-byte form.
 * Both stored forms end in the same check of the last terminator.
 */
#include "base/memory/pvstringpool.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvstream.h"

#include <algorithm>
#include <memory>

namespace {

// Streams of this version store pools one byte per character.
constexpr PVUInt16 kNarrowPoolVersion = 3;

}  // namespace

PVStringPool::PVStringPool(PVUInt32 capacity) { ReserveBy(2 * capacity, ResizeAsBuffer); }

PVUInt32 PVStringPool::Append(const PVStringSpan& span) {
  return AppendBytes(span.Bytes()) / 2;
}

void PVStringPool::ReadFrom(PVStream& stream) {
  if (stream.GetVersion() == kNarrowPoolVersion)
    ReadNarrowForm(stream);
  else
    PVBuffer::ReadFrom(stream);
  const PVUInt32 count = CharCount();
  // The parity test comes first because CharCount rounds down: a single stray byte would otherwise
  // pass as an empty pool.
  if (GetLength() % 2 == 0 && (count == 0 || GetString(count - 1)[0] == 0)) return;
  PVBuffer::Truncate(0);
  stream.ThrowDamaged();
}

void PVStringPool::ReadNarrowForm(PVStream& stream) {
  const PVInt32 count = stream.ReadInt32();
  // The count is checked before it sizes any allocation; the owning pointers free both blocks if a
  // later step throws.
  stream.CheckStoredLength(count);
  Truncate(0);
  if (count == 0) return;
  std::unique_ptr<PVUInt8, PVFreeDeleter> bytes(static_cast<PVUInt8*>(pvCheckAlloc(pvMalloc(std::size_t(count)))));
  std::unique_ptr<PVWChar, PVFreeDeleter> chars(static_cast<PVWChar*>(pvCheckAlloc(pvMalloc(2 * std::size_t(count)))));
  stream.ReadArray(bytes.get(), std::size_t(count));
  std::copy_n(bytes.get(), count, chars.get());
  Append(PVStringSpan(chars.get(), PVUInt32(count)));
}
