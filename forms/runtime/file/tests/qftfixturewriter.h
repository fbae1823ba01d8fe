#pragma once

// Form files built byte by byte after the file's own tables, apart from
// the code that reads and writes them: integers, counted strings, section
// tags and object records with one counter for classes and objects.
#include "base/core/pvtypes.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QftFixtureWriter {
public:
  QftFixtureWriter& u8(PVUInt8 value) {
    bytes.push_back(value);
    return *this;
  }
  QftFixtureWriter& u16(PVUInt16 value) { return u8(PVUInt8(value)).u8(PVUInt8(value >> 8)); }
  QftFixtureWriter& u32(PVUInt32 value) { return u16(PVUInt16(value)).u16(PVUInt16(value >> 16)); }
  QftFixtureWriter& raw(std::span<const PVUInt8> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  QftFixtureWriter& tag(int version) { return u32(0xBACDCD00 | PVUInt32(version)); }

  // Below 255: one byte; to 65,533: 0xFF and a WORD; longer: 0xFF, 0xFFFF and a DWORD.
  QftFixtureWriter& counted(std::string_view text) {
    prefix(text.size());
    for (char c : text) u8(PVUInt8(c));
    return *this;
  }
  // 0xFF, 0xFFFE, then the prefix counting 16-bit characters.
  QftFixtureWriter& wideCounted(std::u16string_view text) {
    u8(0xFF).u16(0xFFFE);
    prefix(text.size());
    for (char16_t c : text) u16(PVUInt16(c));
    return *this;
  }

  // A new object: its class as a new class record or a reference to the
  // class's number, then the body.
  QftFixtureWriter& object(const std::string& className, std::span<const PVUInt8> body, PVUInt16 schema = 0) {
    const auto known = classes_.find(className);
    if (known == classes_.end()) {
      u16(0xFFFF).u16(schema).u16(PVUInt16(className.size()));
      for (char c : className) u8(PVUInt8(c));
      classes_[className] = ++count_;
    } else if (known->second < 0x7FFF) {
      u16(PVUInt16(0x8000 | known->second));
    } else {
      u16(0x7FFF).u32(0x80000000 | known->second);
    }
    ++count_;
    return raw(body);
  }
  QftFixtureWriter& null() { return u16(0); }

  std::vector<PVUInt8> bytes;

private:
  void prefix(std::size_t length) {
    if (length < 0xFF) {
      u8(PVUInt8(length));
    } else if (length < 0xFFFE) {
      u8(0xFF).u16(PVUInt16(length));
    } else {
      u8(0xFF).u16(0xFFFF).u32(PVUInt32(length));
    }
  }

  std::map<std::string, PVUInt32> classes_;
  PVUInt32 count_ = 0;
};
