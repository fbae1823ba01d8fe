#pragma once

#include "forms/framework/larksectiontag.h"
#include "script/slarchive.h"

#include <vector>

// An ordered list of format entries, the base of the framework's format
// lists. Its record: its own section tag (version 0), a 16-bit count, then
// each entry's record. Entry is a value type with Serialize for both
// directions and equality.
template <class Entry>
class CLarkListFmt {
public:
  std::size_t GetCount() const { return m_entries.size(); }
  void RemoveAll() { m_entries.clear(); }
  // A new entry with the list's initial values.
  virtual Entry NewEntry() const { return Entry{}; }

  void SerializeEntries(CSLArchiveWriter& archive) const {
    CLarkSectionTag(archive, "CLarkListFmt", 0).WriteTag();
    archive.WriteUInt16(PVUInt16(m_entries.size()));
    for (const Entry& entry : m_entries) entry.Serialize(archive);
  }
  void SerializeEntries(CSLArchiveReader& archive) {
    CLarkSectionTag(archive, "CLarkListFmt", 0).ReadTag();
    const PVUInt16 count = archive.ReadUInt16();
    m_entries.clear();
    for (PVUInt16 i = 0; i < count; ++i) {
      Entry entry = NewEntry();
      entry.Serialize(archive);
      m_entries.push_back(std::move(entry));
    }
  }

  std::vector<Entry> m_entries;

protected:
  CLarkListFmt() = default;
  CLarkListFmt(const CLarkListFmt&) = default;
  CLarkListFmt& operator=(const CLarkListFmt&) = default;
  virtual ~CLarkListFmt() = default;
};
