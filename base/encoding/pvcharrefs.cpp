/*
 * Classifies characters against output encodings, writes and resolves references, keeps the
 * entity-name table and decodes single UTF-8 characters. Two pieces of process-wide state sit
 * behind this: one string buffer that the reference writers reuse, and the table, filled on demand
 * when a look-up calls loadCharEntityMap, which calls back to clear it and add entries. Neither
 * has a lock, so calls that use them must not overlap between threads.
 */
#include "base/encoding/pvcharrefs.h"

#include "base/encoding/pvcharentmap.h"

#include "platform/text/pvprintf.h"

#include <algorithm>
#include <vector>

namespace {

struct CodeName {
  PVInt32 code;
  const PVWChar* name;
};

constexpr CodeName kSgmlSet[] = {{0x3C, u"lt"}, {0x3E, u"gt"}, {0x26, u"amp"}};
constexpr CodeName kXmlSet[] = {
    {0x3C, u"lt"}, {0x3E, u"gt"}, {0x26, u"amp"}, {0x22, u"quot"}, {0x27, u"apos"}};

// The Windows-1252 values of 0x80-0x9F that the table keeps; 0 where the
// table leaves a code out (0x8E and 0x9E are left out on purpose).
constexpr PVUInt16 kC1Table[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,  // 98-9F
};

std::u16string& referenceBuffer() {
  static std::u16string buffer;
  return buffer;
}

struct CharEntity {
  PVInt32 code;
  std::u16string name;
};

struct CharEntityTable {
  std::vector<CharEntity> entries;
  bool set = false;  // unset until built; each look-up then tries to read the map
};

CharEntityTable& table() {
  static CharEntityTable t;
  return t;
}

const std::vector<CharEntity>& charEntityMap() {
  // set is false only while there are no entries, so after a failed load the look-up simply
  // searches an empty list.
  if (!table().set) loadCharEntityMap();
  return table().entries;
}

}  // namespace

PVInt32 normalizeCharRange(PVInt32 rangeClass) {
  if (rangeClass >= 1 && rangeClass <= 3) return rangeClass;
  if (rangeClass >= 4 && rangeClass <= 7) return kPVRangeWide;
  return kPVRangeNone;
}

PVInt32 codePointRange(PVInt32 codePoint) {
  if (codePoint < 0) return kPVRangeNone;
  if (codePoint < 128) return kPVRangeAscii;
  if (codePoint < 160) return kPVRangeC1;
  if (codePoint < 256) return kPVRangeLatin1;
  return kPVRangeWide;
}

// Classes compare by rank, with C1 above Latin-1 although its codes are lower. Encoding code 2
// carries 0xE9 (class 2) but not 0x85 (class 3), and 0x20AC needs class 4. A negative code point
// has class 0 and passes for every encoding code.
bool pvEncodingCarries(PVInt32 encodingCode, PVInt32 codePoint) {
  return normalizeCharRange(encodingCode) >= codePointRange(codePoint);
}

bool isC1Char(PVInt32 code) { return code >= 0x80 && code < 0xA0; }

// The table is indexed from 0x80: 0x92 picks entry 0x12, which is 0x2019.
PVInt32 c1ToUnicode(PVInt32 code) { return isC1Char(code) ? kC1Table[code - 0x80] : code; }

PVInt32 mapC1ForOutput(PVInt32 code) {
  const PVInt32 mapped = c1ToUnicode(code);
  return mapped ? mapped : code;
}

PVInt32 toUcs2Char(PVInt32 codePoint) { return codePoint < 0x10000 ? codePoint : 0; }

const PVWChar* hexCharRef(PVInt32 code) {
  std::u16string& out = referenceBuffer();
  out.clear();
  // The width is a minimum: 0x41 is padded to 0041, while 0x1F600 keeps its five digits.
  out = pvSprintf(u"%sx%04X%s", u"&#", unsigned(code), u";");
  return out.c_str();
}

const PVWChar* decimalCharRef(PVInt32 code) {
  std::u16string& out = referenceBuffer();
  out = pvSprintf(u"&#%u;", unsigned(code));
  return out.c_str();
}

// name must not be null or point into the reference buffer, which is overwritten before name is
// read.
const PVWChar* pvEntityRefText(const PVWChar* name) {
  std::u16string& out = referenceBuffer();
  out.assign(u"&");
  out.append(name);
  out.push_back(u';');
  return out.c_str();
}

const PVWChar* predefinedEntityRef(PVInt32 code) {
  for (const CodeName& e : kSgmlSet)
    if (e.code == code) return pvEntityRefText(e.name);
  return nullptr;
}

PVInt32 predefinedEntityCode(const PVWChar* name, bool sgmlOnly) {
  if (!name) return 0;
  const std::u16string_view wanted(name);
  if (sgmlOnly) {
    for (const CodeName& e : kSgmlSet)
      if (wanted == e.name) return e.code;
    return 0;
  }
  for (const CodeName& e : kXmlSet)
    if (wanted == e.name) return e.code;
  return 0;
}

PVInt32 lookupCharEntity(const PVWChar* name) {
  if (!name) return 0;
  // The first entry with the name wins, so later duplicates stay hidden.
  for (const CharEntity& e : charEntityMap())
    if (e.name == name) return e.code;
  return 0;
}

// The pointer belongs to a table entry; adding, clearing or resetting entries can invalidate it,
// so copy the name to keep it.
const PVWChar* charEntityNameFor(PVInt32 code) {
  for (const CharEntity& e : charEntityMap())
    if (e.code == code) return e.name.c_str();
  return nullptr;
}

bool pvAddCharEntity(PVInt32 code, const PVWChar* name) {
  if (code < 1 || code > 0xFFFF || !name || !*name) return false;
  table().entries.push_back({code, name});
  // An entry added before the first look-up also marks the table set, so look-ups then do not read
  // the map file until a reset.
  table().set = true;
  return true;
}

void pvClearCharEntityMap() {
  table().entries.clear();
  table().set = true;
}

void pvResetCharEntityMap() {
  table().entries.clear();
  table().set = false;
}

namespace {

class FunctionReader : public PVByteReader {
public:
  FunctionReader(PVNextByteFunction next, void* context) : next_(next), context_(context) {}
  PVInt32 NextByte() override { return next_(context_); }

private:
  PVNextByteFunction next_;
  void* context_;
};

}  // namespace

PVInt32 pvDecodeUtf8Char(PVByteReader& reader) {
  const PVInt32 a = reader.NextByte();
  if (a < 0) return -1;
  int more = 0;
  PVInt32 value = a;
  // Each branch keeps the payload bits of the lead: C3 A9 starts with 3 and ends as 0xE9. A byte
  // from 0x80 to 0xBF matches no branch and is returned as its own value.
  if (a >= 0xF0 && a <= 0xFF) {
    more = 3;
    value = a & 7;
  } else if (a >= 0xE0) {
    more = 2;
    value = a & 0x0F;
  } else if (a >= 0xC0) {
    more = 1;
    value = a & 0x1F;
  }
  for (int i = 0; i < more; ++i) {
    const PVInt32 b = reader.NextByte();
    // Bytes already taken from the reader are not given back.
    if (b < 0) return -1;
    value = (value << 6) | (b & 0x3F);
  }
  return value;
}

PVInt32 pvDecodeUtf8CharFrom(PVNextByteFunction nextByte, void* context) {
  if (!nextByte) return -1;
  FunctionReader reader(nextByte, context);
  return pvDecodeUtf8Char(reader);
}

PVInt32 encodingChoiceOf(PVInt32 encodingCode) {
  // Codes 1 to 3 share choice 0, which encodingOfChoice turns into 2, so a round trip does not
  // preserve 1 or 3.
  if (encodingCode >= 1 && encodingCode <= 3) return 0;
  if (encodingCode >= 4 && encodingCode <= 6) return encodingCode - 3;
  return -1;
}

PVInt32 encodingOfChoice(PVInt32 choice) {
  constexpr PVInt32 kCodes[] = {2, 4, 5, 6};
  return choice >= 0 && choice <= 3 ? kCodes[choice] : 0;
}
