/*
 * Turns a rules identity into a length-prefixed little-endian record and back, and compares
 * identities. WriteTo and ReadFrom mirror each other: header words, then the strings in one fixed
 * order, then the nanoseconds. Serials from a process-wide counter share the first header word
 * with compile times, so IsIssued can tell rules made in memory from rules read from a file.
 */
#include "model/rules/pvrulesid.h"

#include "base/streams/pvstream.h"

#include <cstring>
#include <vector>

namespace {

// The counter of rules made since the program started; compile times are
// far larger than any serial.
PVUInt32 gSerialCounter = 0;

constexpr PVUInt32 kHeaderBytes = 20;
constexpr PVUInt32 kSpareBytes = 8;
constexpr PVUInt16 kNarrowVersion = 3;

void AppendString(std::vector<PVUInt8>& block, const std::u16string& text) {
  for (char16_t c : text) {
    block.push_back(PVUInt8(c & 0xFF));
    block.push_back(PVUInt8(c >> 8));
  }
  block.push_back(0);
  block.push_back(0);
}

// The next NUL-terminated string of a block of 16-bit (or 8-bit) characters.
std::u16string TakeString(const std::vector<PVUInt8>& block, std::size_t& at, bool narrow) {
  std::u16string out;
  const std::size_t step = narrow ? 1 : 2;
  // A string cut off by the block's end is kept as far as it goes; once the block is used up,
  // further calls give empty strings.
  while (at + step <= block.size()) {
    const char16_t c = narrow ? block[at] : char16_t(block[at] | (block[at + 1] << 8));
    at += step;
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

}  // namespace

PVRulesId::PVRulesId(const PVRulesId& other)
    : PVObject(other),
      docTypeName_(other.docTypeName_),
      publicId_(other.publicId_),
      systemId_(other.systemId_),
      rulesFileName_(other.rulesFileName_),
      ctmPath_(other.ctmPath_) {
  std::memcpy(words_, other.words_, sizeof words_);
  nanos_ = other.nanos_;
}

PVUInt32 PVRulesId::BlockSize() const {
  // The 4 stands for the terminators: four empty strings make a block of 20 + 2 * 4 + 8 = 36
  // bytes.
  const std::size_t chars = docTypeName_.size() + publicId_.size() + systemId_.size() +
                            rulesFileName_.size() + 4;
  return PVUInt32(kHeaderBytes + 2 * chars + kSpareBytes);
}

void PVRulesId::WriteTo(PVStream& stream) const {
  std::vector<PVUInt8> block;
  block.reserve(BlockSize());
  for (PVUInt32 word : words_)
    for (int b = 0; b < 4; ++b) block.push_back(PVUInt8(word >> (8 * b)));
  for (const auto* s : {&docTypeName_, &publicId_, &systemId_, &rulesFileName_}) AppendString(block, *s);
  for (int b = 0; b < 4; ++b) block.push_back(PVUInt8(nanos_ >> (8 * b)));
  // The nanoseconds have taken four of the spare bytes; zeros fill the rest, so the block ends at
  // exactly BlockSize().
  block.resize(block.size() + kSpareBytes - 4, 0);
  stream.WriteValue(PVInt32(block.size()));
  stream.WriteArray(block.data(), block.size());
}

void PVRulesId::ReadFrom(PVStream& stream) {
  const PVInt32 size = stream.ReadInt32();
  stream.CheckStoredLength(size);
  // The signed comparison also turns away a negative size before it becomes a vector length.
  if (size < PVInt32(kHeaderBytes)) stream.ThrowDamaged();
  std::vector<PVUInt8> block(std::size_t(size), 0);
  stream.ReadArray(block.data(), block.size());
  for (int w = 0; w < 5; ++w) {
    PVUInt32 value = 0;
    for (int b = 0; b < 4; ++b) value |= PVUInt32(block[std::size_t(4 * w + b)]) << (8 * b);
    words_[w] = value;
  }
  const bool narrow = stream.GetVersion() == kNarrowVersion;
  std::size_t at = kHeaderBytes;
  docTypeName_ = TakeString(block, at, narrow);
  publicId_ = TakeString(block, at, narrow);
  systemId_ = TakeString(block, at, narrow);
  rulesFileName_ = TakeString(block, at, narrow);
  // Older files have no spare words, or zeros there.
  nanos_ = 0;
  if (!narrow && at + 4 <= block.size())
    for (int b = 0; b < 4; ++b) nanos_ |= PVUInt32(block[at + std::size_t(b)]) << (8 * b);
}

// The extra 4 bytes are the size prefix, which BlockSize leaves out.
PVUInt32 PVRulesId::StreamSize(PVStream&) const { return BlockSize() + 4; }

bool PVRulesId::Equals(const PVRulesId& other) const {
  return std::memcmp(words_, other.words_, sizeof words_) == 0 && nanos_ == other.nanos_ &&
         docTypeName_ == other.docTypeName_ &&
         publicId_ == other.publicId_ && systemId_ == other.systemId_;
}

// The first serial is 0 and leaves the counter at 1, so IsIssued holds at once. The initial word
// 0xFFFFFFFF can never lie below the counter, so an untouched identity does not count as issued.
void PVRulesId::AssignSerial() { words_[0] = gSerialCounter++; }
bool PVRulesId::IsIssued() const { return gSerialCounter > words_[0]; }
void PVRulesId::ResetSerialCounterForTests() { gSerialCounter = 0; }

const PVWChar* PVRulesId::GetLocation() {
  // Built once and kept: a later change of the rules file name does not alter a location already
  // derived.
  if (location_.empty() && !rulesFileName_.empty()) location_ = u"file://" + rulesFileName_;
  return location_.c_str();
}
