/*
 * Turns character and paragraph formatting into a block of bytes and back. Serialize writes six
 * sections, each a 4-byte count followed by fixed-size records, and Parse reads them in the same
 * order, stopping at the first that fails. Runs are stored as a list of indices into a format
 * table beside a list of lengths. Parse looks only at counts and sizes, so whether the indices and
 * lengths make sense for a given text is a separate question, answered by FitsText.
 */
#include "script/textblock/srformatruns.h"


namespace {

// Shifting an unsigned copy makes the bytes independent of the host's byte order and leaves out
// past them: 258 becomes 2, 1, 0, 0.
void PutInt(std::uint8_t*& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt(const std::uint8_t* in) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// The records are written field by field, little-endian, without padding.
void PutRecord(std::uint8_t*& out, const CHARFORMATW& cf) {
  PutInt(out, static_cast<std::int32_t>(cf.cbSize));
  PutInt(out, static_cast<std::int32_t>(cf.dwMask));
  PutInt(out, static_cast<std::int32_t>(cf.dwEffects));
  PutInt(out, cf.yHeight);
  PutInt(out, cf.yOffset);
  PutInt(out, static_cast<std::int32_t>(cf.crTextColor));
  *out++ = cf.bCharSet;
  *out++ = cf.bPitchAndFamily;
  for (char16_t ch : cf.szFaceName) {
    *out++ = static_cast<std::uint8_t>(ch);
    *out++ = static_cast<std::uint8_t>(ch >> 8);
  }
  // The record's two bytes of alignment padding.
  *out++ = 0;
  *out++ = 0;
}

void PutRecord(std::uint8_t*& out, const PARAFORMAT& pf) {
  PutInt(out, static_cast<std::int32_t>(pf.cbSize));
  PutInt(out, static_cast<std::int32_t>(pf.dwMask));
  // Two 16-bit fields share one integer, the first in the low half, so they land in the bytes in
  // field order. Below, alignment 3 with 2 tabs gives 3, 0, 2, 0.
  PutInt(out, pf.wNumbering | (pf.wReserved << 16));
  PutInt(out, pf.dxStartIndent);
  PutInt(out, pf.dxRightIndent);
  PutInt(out, pf.dxOffset);
  PutInt(out, pf.wAlignment | (static_cast<std::uint16_t>(pf.cTabCount) << 16));
  // All tab slots are written whatever cTabCount says, which keeps the record's size fixed.
  for (std::int32_t tab : pf.rgxTabs) PutInt(out, tab);
}

void PutRecord(std::uint8_t*& out, std::int32_t value) { PutInt(out, value); }

void GetRecord(const std::uint8_t* in, CHARFORMATW& cf) {
  cf = SRMakeCharFormat();
  cf.cbSize = static_cast<std::uint32_t>(GetInt(in));
  cf.dwMask = static_cast<std::uint32_t>(GetInt(in + 4));
  cf.dwEffects = static_cast<std::uint32_t>(GetInt(in + 8));
  cf.yHeight = GetInt(in + 12);
  cf.yOffset = GetInt(in + 16);
  cf.crTextColor = static_cast<std::uint32_t>(GetInt(in + 20));
  cf.bCharSet = in[24];
  cf.bPitchAndFamily = in[25];
  // The name starts at byte 26, after six 4-byte integers and two single bytes. The two padding
  // bytes behind it are not read.
  for (int i = 0; i < SR_LF_FACESIZE; ++i)
    cf.szFaceName[i] = static_cast<char16_t>(in[26 + 2 * i] | (in[27 + 2 * i] << 8));
}

void GetRecord(const std::uint8_t* in, PARAFORMAT& pf) {
  pf = PARAFORMAT{};
  pf.cbSize = static_cast<std::uint32_t>(GetInt(in));
  pf.dwMask = static_cast<std::uint32_t>(GetInt(in + 4));
  const auto numbering = static_cast<std::uint32_t>(GetInt(in + 8));
  pf.wNumbering = static_cast<std::uint16_t>(numbering);
  pf.wReserved = static_cast<std::uint16_t>(numbering >> 16);
  pf.dxStartIndent = GetInt(in + 12);
  pf.dxRightIndent = GetInt(in + 16);
  pf.dxOffset = GetInt(in + 20);
  const auto alignment = static_cast<std::uint32_t>(GetInt(in + 24));
  pf.wAlignment = static_cast<std::uint16_t>(alignment);
  pf.cTabCount = static_cast<std::int16_t>(alignment >> 16);
  for (int i = 0; i < SR_MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = GetInt(in + 28 + 4 * i);
}

void GetRecord(const std::uint8_t* in, std::int32_t& value) { value = GetInt(in); }

// Sizes and strides come from the type in memory, so each PutRecord must write exactly sizeof(T)
// bytes and GetRecord must use the same offsets. A field added to a record has to be added to
// both. The wide type keeps count times size from overflowing.
template <class T>
constexpr long long kRecordSize = sizeof(T);

template <class T>
void PutSection(std::uint8_t*& out, const std::vector<T>& entries) {
  PutInt(out, static_cast<std::int32_t>(entries.size()));
  for (const T& entry : entries) PutRecord(out, entry);
}

template <class T>
long long SectionSize(const std::vector<T>& entries) {
  return 4 + kRecordSize<T> * static_cast<long long>(entries.size());
}

// Reads one section at offset; false when its count is negative or its
// entries do not end where the next count still fits (the last section:
// within the data).
template <class T>
bool GetSection(const std::uint8_t* data, long long size, long long& offset, bool last,
                std::vector<T>& entries) {
  // Four readable bytes at offset are a precondition: Parse tests them for the first section, and
  // each accepted section that is not the last has left room for the next count.
  const std::int32_t count = GetInt(data + offset);
  if (count < 0) return false;
  const long long end = offset + 4 + kRecordSize<T> * count;
  if (last ? end > size : end + 4 >= size) return false;
  // The entries are allocated only after the size test, so a huge count in a short block is
  // refused before it costs memory.
  entries.resize(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) GetRecord(data + offset + 4 + kRecordSize<T> * i, entries[i]);
  offset = end;
  return true;
}

// An empty list passes even against an empty table; an index equal to the table's size fails.
bool IndicesInside(const std::vector<std::int32_t>& indices, std::size_t tableSize) {
  for (std::int32_t index : indices)
    if (index < 0 || static_cast<std::size_t>(index) >= tableSize) return false;
  return true;
}

bool LengthsWithin(const std::vector<std::int32_t>& lengths, int textLength) {
  // The sum is wider than its terms, so large lengths cannot wrap round to a small total. Runs may
  // cover less than the text: lengths 3 and 4 pass for 7 or 10 characters, not for 6.
  long long sum = 0;
  for (std::int32_t length : lengths) {
    if (length < 0) return false;
    sum += length;
  }
  return sum <= textLength;
}

}  // namespace

int SRFORMATRUNS::Serialize(std::uint8_t* buf, int size) const {
  const long long total = SectionSize(charFormats) + SectionSize(runFormats) + SectionSize(runLengths) +
                          SectionSize(paraFormats) + SectionSize(paraRunFormats) + SectionSize(paraRunLengths);
  // Without a large enough buffer nothing is written and the needed size is returned, so a caller
  // can ask with null first and must compare the result with its own size.
  if (buf == nullptr || size < total) return static_cast<int>(total);
  std::uint8_t* out = buf;
  PutSection(out, charFormats);
  PutSection(out, runFormats);
  PutSection(out, runLengths);
  PutSection(out, paraFormats);
  PutSection(out, paraRunFormats);
  PutSection(out, paraRunLengths);
  return static_cast<int>(total);
}

int SRFORMATRUNS::Parse(const std::uint8_t* data, int size) {
  // The old contents go even when parsing fails, and sections read before a failure stay filled,
  // so the object is meaningful only after a result of 0.
  Clear();
  if (data == nullptr || size < 4) return -1;
  long long offset = 0;
  // The order must match Serialize, since the sections carry no tags. Each call moves offset on
  // only when it succeeds, and the chain stops at the first failure. Bytes after the last section
  // are ignored.
  const bool read = GetSection(data, size, offset, false, charFormats) &&
                    GetSection(data, size, offset, false, runFormats) &&
                    GetSection(data, size, offset, false, runLengths) &&
                    GetSection(data, size, offset, false, paraFormats) &&
                    GetSection(data, size, offset, false, paraRunFormats) &&
                    GetSection(data, size, offset, true, paraRunLengths);
  return read ? 0 : -1;
}

bool SRFORMATRUNS::FitsText(int textLength) const {
  // Run k takes its format from one list and its length from the other, so the two must be equally
  // long.
  return runFormats.size() == runLengths.size() && paraRunFormats.size() == paraRunLengths.size() &&
         IndicesInside(runFormats, charFormats.size()) && IndicesInside(paraRunFormats, paraFormats.size()) &&
         LengthsWithin(runLengths, textLength) && LengthsWithin(paraRunLengths, textLength);
}

void SRFORMATRUNS::Clear() {
  charFormats.clear();
  runFormats.clear();
  runLengths.clear();
  paraFormats.clear();
  paraRunFormats.clear();
  paraRunLengths.clear();
}
