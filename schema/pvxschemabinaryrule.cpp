/*
 * Stores and restores the basic pieces of a binary schema: strings, references, counts, flags and
 * versions. Writers and readers come in pairs that must keep the same order and widths, as nothing
 * in the stream marks a field. The readers check lengths and ranges before relying on them and
 * report bad ones through the stream. The stream's signature type tells which format it has, and
 * so whether a version number is stored at all.
 */
#include "schema/pvxschemabinaryrule.h"

#include "base/core/pvmessages.h"
#include "base/streams/pvstream.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemarefarray.h"

#include <cstring>

namespace {

// Claims up to this size are read as they come: a read past the end raises
// the stream's failure anyway, and asking a file for the bytes left costs a
// refill of its buffer.
constexpr PVInt64 kUncheckedBytes = 65536;

// A negative size goes to the stream's check as well, whatever its amount.
void CheckRoomFor(PVStream& stream, PVInt64 bytes) {
  if (bytes < 0 || bytes > kUncheckedBytes) stream.CheckStoredLength(bytes);
}

// A stream without a signature type matches no tag.
bool TagIs(PVStream& stream, const char* tag) {
  const char* own = stream.GetSignatureType();
  return own && std::strcmp(own, tag) == 0;
}

}  // namespace

const PVWChar* PVXSchemaBinaryRule::UnexpectedVersionException::GetDescription() {
  return pvLoadMessage(kPVSchemaUnexpectedVersion);
}

bool PVXSchemaBinaryRule::UnexpectedVersionException::GetErrorMessage(PVWChar* buffer, std::size_t size) const {
  pvSchemaCopyMessage(pvLoadMessage(kPVSchemaUnexpectedVersion), buffer, size);
  return true;
}

// The length counts UTF-16 units, not bytes, and no terminator is written.
void PVXSchemaBinaryRule::WriteString(PVStream& stream, std::u16string_view text) {
  stream.WriteValue(PVInt32(text.size()));
  stream.WriteArray(text.data(), text.size());
}

void PVXSchemaBinaryRule::ReadString(PVStream& stream, std::u16string& target) {
  const PVInt32 count = stream.ReadInt32();
  // Widened before doubling: a damaged count of 1073741824 would overflow 32 bits when multiplied
  // by two. The check has to precede the assign, which allocates the whole length.
  CheckRoomFor(stream, PVInt64(count) * 2);
  target.assign(std::size_t(count), u'\0');
  stream.ReadArray(target.data(), target.size());
}

void PVXSchemaBinaryRule::WriteRef(PVStream& stream, PVSchemaRef ref) {
  stream.WriteValue(PVUInt16(ref.Item()));
  stream.WriteValue(PVUInt16(ref.Grammar()));
}

PVSchemaRef PVXSchemaBinaryRule::ReadRef(PVStream& stream) {
  // Read into locals because the stored order is item, then grammar, the reverse of the
  // constructor's, and C++ does not fix the order in which arguments are evaluated.
  const PVUInt16 item = stream.ReadUInt16();
  const PVUInt16 grammar = stream.ReadUInt16();
  return PVSchemaRef(grammar, item);
}

void PVXSchemaBinaryRule::WriteRefArray(PVStream& stream, const PVSchemaRefArray& refs) {
  stream.WriteValue(PVInt32(refs.GetSize()));
  for (const PVSchemaRef ref : refs) WriteRef(stream, ref);
}

void PVXSchemaBinaryRule::ReadRefArray(PVStream& stream, PVSchemaRefArray& refs) {
  // Four bytes is the size of one stored reference: two 16-bit numbers.
  const std::size_t count = ReadCount(stream, 4);
  refs = PVSchemaRefArray();
  for (std::size_t n = 0; n < count; ++n) refs.Add(ReadRef(stream));
}

// Returns 0 and writes nothing unless the stream has the current tag; ReadVersion reads a number
// under that same condition, so the two must change together.
PVInt32 PVXSchemaBinaryRule::WriteVersion(PVStream& stream, PVInt32 version) {
  if (!TagIs(stream, kFormatTag)) return 0;
  stream.WriteValue(version);
  return version;
}

PVInt32 PVXSchemaBinaryRule::ReadVersion(PVStream& stream, PVInt32 highest) {
  if (!stream.GetSignatureType()) return 0;
  // This tag implies version 1 with no number in the stream; reading one would consume the field
  // that follows.
  if (TagIs(stream, kFormatTag1b)) return 1;
  if (!TagIs(stream, kFormatTag)) return 0;
  const PVInt32 version = stream.ReadInt32();
  if (version > highest) {
    auto* failure = new UnexpectedVersionException();
    pvSetFailure(failure);
    // The cast sets the type of the exception: it is caught as Failure*, and a handler for the
    // derived pointer would not match.
    throw static_cast<Failure*>(failure);
  }
  // A version below those ever written is damage too.
  if (version < 0) stream.ThrowDamaged();
  return version;
}

// The index is there for each tagged format except 1a, and not in a stream without a tag.
bool PVXSchemaBinaryRule::HasMainGrammarIndex(PVStream& stream) {
  return stream.GetSignatureType() && !TagIs(stream, kFormatTag1a);
}

void PVXSchemaBinaryRule::WriteInt32(PVStream& stream, PVInt32 value) { stream.WriteValue(value); }
void PVXSchemaBinaryRule::WriteInt16(PVStream& stream, PVInt16 value) { stream.WriteValue(value); }
void PVXSchemaBinaryRule::WriteFlag(PVStream& stream, bool flag) { stream.WriteValue(PVUInt8(flag ? 1 : 0)); }
PVInt32 PVXSchemaBinaryRule::ReadInt32(PVStream& stream) { return stream.ReadInt32(); }
PVInt16 PVXSchemaBinaryRule::ReadInt16(PVStream& stream) { return stream.ReadInt16(); }

bool PVXSchemaBinaryRule::ReadFlag(PVStream& stream) {
  PVUInt8 byte = 0;
  stream.ReadValue(byte);
  // WriteFlag stores 0 or 1, but any other byte reads as true as well.
  return byte != 0;
}

// Both bounds are included in the range.
PVInt32 PVXSchemaBinaryRule::ReadInt32In(PVStream& stream, PVInt32 lowest, PVInt32 highest) {
  const PVInt32 value = stream.ReadInt32();
  if (value < lowest || value > highest) stream.ThrowDamaged();
  return value;
}

// The minimum is the least one item can take, so the product is the least the stream must still
// hold: 20000 items of 4 bytes claim 80000 and are checked against the stream, while 1000 claim
// 4000 and are not.
std::size_t PVXSchemaBinaryRule::ReadCount(PVStream& stream, std::size_t minBytes, std::size_t highest) {
  const PVInt32 count = stream.ReadInt32();
  // The sign is tested first, as a negative count would turn into a huge size_t.
  if (count < 0 || std::size_t(count) > highest) stream.ThrowDamaged();
  CheckRoomFor(stream, PVInt64(count) * PVInt64(minBytes));
  return std::size_t(count);
}
