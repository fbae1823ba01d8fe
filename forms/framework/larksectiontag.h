#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

class CSLArchiveReader;
class CSLArchiveWriter;

// The hash of a form class's name that older form files hold in their
// section tags: h = h * 33 + c * 256 over the name's bytes taken as signed,
// wrapping at 32 bits; its low byte is always 0.
PVUInt32 LarkClassNameHash(std::string_view className);

// The versioned tag in front of a section of a form archive: one 32-bit
// value, 0xBACDCD in the upper 24 bits (older files: the upper 24 bits of
// the owner's class-name hash) and the version in the low byte. It lives for
// one Serialize call: WriteTag when storing; ReadTag when loading, then each
// field read when GetVersion says its layout has it.
class CLarkSectionTag {
public:
  // ownerClass: the registered name of the object whose section this is.
  CLarkSectionTag(CSLArchiveWriter& archive, std::string_view ownerClass, int version);
  CLarkSectionTag(CSLArchiveReader& archive, std::string_view ownerClass, int version, bool acceptAny = false);

  void WriteTag();
  // True when the next four bytes are a tag; they are consumed then. Else
  // the position is unchanged and the version is -1 (a section written
  // before its class had tags).
  bool ReadTag();
  // -2 before ReadTag, -1 when no tag was taken, else 0..255.
  int GetVersion() const { return m_nFound; }
  // Steps back over the tag taken, for a caller that reads the section as untagged after all.
  void UnreadTag();

  static constexpr PVUInt32 kMark = 0xBACDCD00;

private:
  CSLArchiveWriter* m_pWriter = nullptr;
  CSLArchiveReader* m_pReader = nullptr;
  int m_nVersion;     // the version this code writes
  bool m_bAcceptAny = false;
  int m_nFound = -2;
  PVUInt32 m_nClassHash;
};

// Older archives put a marker before optional trailing fields: true, and
// the marker taken, when the next four bytes are it; else nothing is taken.
bool LarkReadMarker(CSLArchiveReader& archive, PVUInt32 marker);
inline constexpr PVUInt32 kLarkArchiveMarker = 0x22222222;

// The marker of an archive being read, as the objects' records test for it.
class CLarkArchiveMarker {
public:
  explicit CLarkArchiveMarker(CSLArchiveReader& archive, PVUInt32 marker = kLarkArchiveMarker)
      : m_archive(archive), m_nMarker(marker) {}
  // LarkReadMarker with this marker.
  bool ReadMatch() { return LarkReadMarker(m_archive, m_nMarker); }

private:
  CSLArchiveReader& m_archive;
  PVUInt32 m_nMarker;
};
