/*
 * Appends blocks to a growing byte vector and reads them back through one cursor over a span. The
 * integer and block reads go through Take, which throws PVRulesDamage when the data runs short, so
 * decoding code needs no length tests of its own.
 */
#include "parser/rulesfile/pvrulesbytes.h"

#include "parser/dtd/pvstringspace.h"

void PVRulesWriter::PutBytes(const void* data, std::size_t count) {
  if (count == 0) return;
  const auto* p = static_cast<const PVUInt8*>(data);
  bytes_.insert(bytes_.end(), p, p + count);
}

void PVRulesWriter::PatchU32(std::size_t at, PVUInt32 value) { std::memcpy(bytes_.data() + at, &value, sizeof value); }

std::size_t PVRulesWriter::PutBlock(const void* data, std::size_t byteCount) {
  const std::size_t at = Position();
  PutU32(data ? static_cast<PVUInt32>(byteCount) : 0);
  if (data) PutBytes(data, byteCount);
  return at;
}

std::size_t PVRulesWriter::PutStringSpace(const PVStringSpace& space) { return PutVector(space.Units()); }

std::span<const PVUInt8> PVRulesReader::Take(std::size_t count) {
  // The cursor stays at or below the size, so this subtraction cannot wrap, whereas at_ + count
  // could for a huge count.
  Require(count <= bytes_.size() - at_);
  std::span<const PVUInt8> out = bytes_.subspan(at_, count);
  at_ += count;
  return out;
}

PVUInt16 PVRulesReader::U16() {
  PVUInt16 value;
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

PVUInt32 PVRulesReader::U32() {
  PVUInt32 value;
  std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  return value;
}

void PVRulesReader::StringSpace(PVStringSpace* space) {
  std::vector<PVWChar> units = Records<PVWChar>();
  Require(!units.empty() && units.front() == 0 && units.back() == 0);
  // Appending every string in turn rebuilds the same units at the same offsets.
  space->Clear();
  // Unit 0 is the leading terminator. For the units 0 A B 0 C 0, "AB" is appended at i = 3 and "C"
  // at i = 5.
  std::size_t start = 1;
  for (std::size_t i = 1; i < units.size(); ++i) {
    if (units[i] != 0) continue;
    space->Append(std::u16string_view(units.data() + start, i - start));
    start = i + 1;
  }
}

bool stringsFit(const PVStringSpace& space, PVUInt32 offset, PVUInt32 count) {
  const std::vector<PVWChar>& units = space.Units();
  std::size_t at = offset;
  for (PVUInt32 i = 0; i < count; ++i) {
    // For the units 0 A 0 and offset 1, one string fits and leaves at = 3; asking for two fails
    // here.
    if (at >= units.size()) return false;
    while (units[at] != 0) ++at;  // the space ends with a terminator
    ++at;
  }
  return count == 0 || at <= units.size();
}

bool listEndsInside(const std::vector<PVInt16>& list, PVInt32 start) {
  if (start < 0) return false;
  for (std::size_t i = static_cast<std::size_t>(start); i < list.size(); ++i)
    if (list[i] < 0) return true;
  return false;
}
