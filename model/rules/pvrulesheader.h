#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

class PVRulesId;
class PVStream;

// The 64-byte header of a compiled rules file: sixteen 32-bit offsets.
using PVRulesHeader = std::array<PVUInt32, 16>;

enum PVRulesHeaderSlot : int {
  kPVRulesIdSlot = 0,
  kPVSgmlDecSlot = 1,
  kPVElementsSlot = 2,
  kPVNotationsSlot = 3,
  kPVGEntitiesSlot = 4,
  kPVPEntitiesSlot = 5,
  kPVSgmlTextSlot = 6,
  kPVSourceListSlot = 7,
  kPVShortRefsSlot = 8,  // read by the parser only; 0 without short-reference maps
};

// Slots 0-8 below 0x10000000, slots 9-15 zero.
bool pvIsValidRulesHeader(const PVRulesHeader& header);

// Reads 64 bytes at the stream's position. A header that fails the test gives
// null, or with `report` shows message 4900 naming the file and throws.
std::unique_ptr<PVRulesHeader> pvReadRulesHeader(PVStream& stream, bool report);

// True when the compiled file must be rebuilt: it has no source list, the list
// is damaged, or some source that still exists is newer than recorded. A
// source that has gone is passed over; it never makes stale rules current.
bool pvRulesAreStale(PVStream& stream, const PVRulesHeader& header);

// Writes a source list of the files (each path with its current stamp; the
// main source first) at the stream's position and returns that position.
PVUInt32 pvWriteSourceList(std::span<const std::u16string> sourcePaths, PVStream& stream);
PVUInt32 pvWriteSourceList(const PVWChar* sourcePath, PVStream& stream);

// The identity recorded in an opened compiled file (the stream just after
// its signature line): read at the header's RulesID offset. Null when the
// header or the identity is not sound; with `report` a damaged header or
// identity throws instead.
std::unique_ptr<PVRulesId> pvReadRulesIdentity(PVStream& stream, bool report);

// The file's modification time in seconds since 1970; 0 when it cannot be examined.
PVUInt32 pvFileModificationTime(const PVWChar* path);

// What a source list records of a file: its modification time at full
// resolution and its size, so that a change within the same second shows.
struct PVFileStamp {
  PVUInt32 seconds = 0;  // 0: the file could not be examined
  PVUInt32 nanoseconds = 0;
  PVUInt64 size = 0;
  bool operator==(const PVFileStamp&) const = default;
};
PVFileStamp pvFileStamp(const PVWChar* path);

// A file a source list records, with its stamp when compiled (only the
// seconds unless stamped).
struct PVRulesSource {
  std::u16string path;
  PVFileStamp stamp;
  bool stamped = false;
};
// The files of the compiled file's source list in their order (empty
// without one); a damaged list throws.
std::vector<PVRulesSource> pvReadSourceList(PVStream& stream, const PVRulesHeader& header);

// Source lists: a string pool, then an int32 count and per file either
// (seconds, name offset) or, when the count is negative, its negation of
// entries (seconds, nanoseconds, size low, size high, name offset).
inline constexpr PVUInt32 kPVStampedSourceEntryBytes = 20;
