#pragma once

#include "script/slarchive.h"

#include <optional>
#include <vector>

// An ordered list of format entries, the base of the framework's format
// lists. Its record: a 16-bit count, then each entry's record; a concrete
// list that needs a section tag writes it before. Entry is a value type
// with Serialize for both directions. The item hooks say how a new entry
// starts, how one is copied and when two are equal; the base's entries are
// never equal and copy nothing of their source.
template <class Entry>
class CLarkListFmt {
public:
  std::size_t GetCount() const { return m_entries.size(); }
  void RemoveAll() { m_entries.clear(); }
  // A new entry with the list's initial values.
  virtual Entry NewEntry() const { return Entry{}; }
  virtual void CopyItem(Entry& /*destination*/, const Entry& /*source*/) const {}
  virtual bool IsItemEqual(const Entry& /*a*/, const Entry& /*b*/) const { return false; }

  // The other list's entries, each a new entry filled by CopyItem.
  void Copy(const CLarkListFmt& other) {
    std::vector<Entry> entries;
    entries.reserve(other.m_entries.size());
    for (const Entry& source : other.m_entries) {
      entries.push_back(NewEntry());
      CopyItem(entries.back(), source);
    }
    m_entries = std::move(entries);
  }
  // Same count, and IsItemEqual for every pair at the same place.
  bool IsEqual(const CLarkListFmt& other) const {
    if (m_entries.size() != other.m_entries.size()) return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
      if (!IsItemEqual(m_entries[i], other.m_entries[i])) return false;
    return true;
  }
  // The edited entries of a list dialog, in its order, empty places left out;
  // the dialog's list is emptied: its entries now belong to this list.
  void FromListBox(std::vector<std::optional<Entry>>& box) {
    m_entries.clear();
    for (std::optional<Entry>& entry : box)
      if (entry) m_entries.push_back(std::move(*entry));
    box.clear();
  }

  void SerializeEntries(CSLArchiveWriter& archive) const {
    archive.WriteUInt16(PVUInt16(m_entries.size()));
    for (const Entry& entry : m_entries) entry.Serialize(archive);
  }
  void SerializeEntries(CSLArchiveReader& archive) {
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
