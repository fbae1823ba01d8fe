/*
 * Reads the slot table at the head of a compiled rules file and, through it, the identity and the
 * list of sources the rules were built from. A slot holds a stream position, with 0 for an absent
 * part. The source list is a pool of names, a count and the entries; pvWriteSourceList and
 * pvReadSourceList must agree on that layout. Staleness is judged by comparing the recorded stamps
 * with the files on disk. Where a report flag is taken, it decides whether damaged data throws or
 * yields null.
 */
#include "model/rules/pvrulesheader.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvstream.h"
#include "model/rules/pvrulesid.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr PVUInt32 kSlotLimit = 0x10000000u;
constexpr PVUInt16 kBadRulesHeader = 4900;

// The string pool of a source list: a 32-bit byte length, then UTF-16 units.
std::vector<PVWChar> ReadPool(PVStream& stream) {
  const PVInt32 bytes = stream.ReadInt32();
  // Checked before the vector is sized, so a damaged length does not lead to a huge allocation.
  stream.CheckStoredLength(bytes);
  if (bytes % 2 != 0) stream.ThrowDamaged();
  std::vector<PVWChar> units(std::size_t(bytes) / 2);
  stream.ReadArray(units.data(), units.size());
  return units;
}

std::u16string NameAt(PVStream& stream, const std::vector<PVWChar>& pool, PVUInt32 offset) {
  if (offset >= pool.size()) stream.ThrowDamaged();
  std::u16string name;
  // Stops at the pool's end as well as at a terminator, so an unterminated last name is still read
  // within bounds.
  for (std::size_t i = offset; i < pool.size() && pool[i] != 0; ++i) name.push_back(pool[i]);
  return name;
}

}  // namespace

bool pvIsValidRulesHeader(const PVRulesHeader& header) {
  // Slot 8 holds the short-reference maps of the DTDs that have them.
  for (int i = 0; i < 9; ++i)
    if (header[std::size_t(i)] >= kSlotLimit) return false;
  for (int i = 9; i < 16; ++i)
    if (header[std::size_t(i)] != 0) return false;
  return true;
}

std::unique_ptr<PVRulesHeader> pvReadRulesHeader(PVStream& stream, bool report) {
  auto header = std::make_unique<PVRulesHeader>();
  bool ok = true;
  try {
    stream.ReadArray(header->data(), header->size());
  } catch (Failure* failure) {
    // A failed read is passed on as it is; the message box below is for a header that was read but
    // is not valid.
    if (report) throw;
    pvDiscardFailure(failure);
    ok = false;
  }
  if (ok && pvIsValidRulesHeader(*header)) return header;
  if (!report) return nullptr;
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, kBadRulesHeader, stream.GetName()).c_str());
  stream.ThrowDamaged();
}

PVUInt32 pvFileModificationTime(const PVWChar* path) {
  // 0 stands for no path or a file that cannot be examined.
  if (!path || !*path) return 0;
  struct stat info {};
  if (::stat(pvToUtf8(path).c_str(), &info) != 0) return 0;
  return PVUInt32(info.st_mtime);
}

PVFileStamp pvFileStamp(const PVWChar* path) {
  PVFileStamp stamp;
  if (!path || !*path) return stamp;
  struct stat info {};
  // On failure the stamp keeps its initial values; pvRulesAreStale takes seconds of 0 as a source
  // that has gone.
  if (::stat(pvToUtf8(path).c_str(), &info) != 0) return stamp;
  stamp.seconds = PVUInt32(info.st_mtim.tv_sec);
  stamp.nanoseconds = PVUInt32(info.st_mtim.tv_nsec);
  stamp.size = PVUInt64(info.st_size);
  return stamp;
}

std::vector<PVRulesSource> pvReadSourceList(PVStream& stream, const PVRulesHeader& header) {
  std::vector<PVRulesSource> sources;
  const PVUInt32 at = header[kPVSourceListSlot];
  if (at == 0) return sources;
  stream.SeekTo(at);
  const std::vector<PVWChar> pool = ReadPool(stream);
  const PVInt32 stored = stream.ReadInt32();
  // The sign of the count tells the entry form: -3 means three entries with full stamps, 3 means
  // three entries of 8 bytes, seconds and name offset. Widening before the negation keeps the
  // lowest 32-bit value from overflowing.
  const bool stamped = stored < 0;
  const PVInt64 count = stamped ? -PVInt64(stored) : PVInt64(stored);
  stream.CheckStoredLength(count * (stamped ? kPVStampedSourceEntryBytes : 8));
  for (PVInt64 i = 0; i < count; ++i) {
    PVRulesSource source;
    source.stamped = stamped;
    source.stamp.seconds = stream.ReadUInt32();
    if (stamped) {
      source.stamp.nanoseconds = stream.ReadUInt32();
      source.stamp.size = stream.ReadUInt32();
      // The size is stored low half first, and the name offset follows it, so these reads must
      // keep their order.
      source.stamp.size |= PVUInt64(stream.ReadUInt32()) << 32;
    }
    source.path = NameAt(stream, pool, stream.ReadUInt32());
    sources.push_back(std::move(source));
  }
  return sources;
}

bool pvRulesAreStale(PVStream& stream, const PVRulesHeader& header) {
  // Without a source list there is nothing to compare, so the rules count as stale.
  if (header[kPVSourceListSlot] == 0) return true;
  try {
    for (const PVRulesSource& source : pvReadSourceList(stream, header)) {
      const PVFileStamp now = pvFileStamp(source.path.c_str());
      // A source that has gone never makes stale rules current, nor current ones stale.
      if (now.seconds == 0) continue;
      // A full stamp must match exactly, a bare time must only not be exceeded. With 100 stored, a
      // file dated 90 makes stamped rules stale but leaves unstamped ones current.
      if (source.stamped ? !(now == source.stamp) : now.seconds > source.stamp.seconds) return true;
    }
    return false;
  } catch (Failure* failure) {
    // A damaged list cannot vouch for the rules: build them again.
    pvDiscardFailure(failure);
    return true;
  }
}

PVUInt32 pvWriteSourceList(const PVWChar* sourcePath, PVStream& stream) {
  const std::u16string path = sourcePath ? sourcePath : u"";
  // A null path is written as one entry with an empty name, not as an empty list.
  return pvWriteSourceList(std::span<const std::u16string>(&path, 1), stream);
}

PVUInt32 pvWriteSourceList(std::span<const std::u16string> sourcePaths, PVStream& stream) {
  const PVUInt32 at = PVUInt32(stream.Tell());
  std::vector<PVUInt32> offsets;
  PVUInt32 units = 0;
  for (const std::u16string& path : sourcePaths) {
    // Offsets count UTF-16 units, terminators included: "ab" and "c" start at 0 and 3, making 5
    // units and a stored length of 10 bytes.
    offsets.push_back(units);
    units += PVUInt32(path.size() + 1);
  }
  stream.WriteValue(PVInt32(2 * units));
  for (const std::u16string& path : sourcePaths) stream.WriteArray(path.c_str(), path.size() + 1);
  // Negative to mark the stamped form. An empty list writes 0, which reads back as no entries.
  stream.WriteValue(PVInt32(-PVInt32(sourcePaths.size())));
  for (std::size_t i = 0; i < sourcePaths.size(); ++i) {
    const PVFileStamp stamp = pvFileStamp(sourcePaths[i].c_str());
    stream.WriteValue(stamp.seconds);
    stream.WriteValue(stamp.nanoseconds);
    stream.WriteValue(PVUInt32(stamp.size));
    stream.WriteValue(PVUInt32(stamp.size >> 32));
    stream.WriteValue(offsets[i]);
  }
  // The list's start, the position that pvReadSourceList expects in the source list slot.
  return at;
}

std::unique_ptr<PVRulesId> pvReadRulesIdentity(PVStream& stream, bool report) {
  const std::unique_ptr<PVRulesHeader> header = pvReadRulesHeader(stream, report);
  // Rules without an identity give null even with reporting on; that is not treated as damage.
  if (!header || (*header)[kPVRulesIdSlot] == 0) return nullptr;
  auto id = std::make_unique<PVRulesId>();
  try {
    stream.SeekTo((*header)[kPVRulesIdSlot]);
    id->ReadFrom(stream);
  } catch (Failure* failure) {
    if (report) throw;
    pvDiscardFailure(failure);
    return nullptr;
  }
  return id;
}
