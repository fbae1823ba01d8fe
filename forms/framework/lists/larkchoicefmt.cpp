/*
 * Writes and reads the choice list as a count followed by its items, each with its text before its
 * value; writer and reader must keep the same order.
 */
#include "forms/framework/lists/larkchoicefmt.h"

#include "base/core/pviofailure.h"
#include "script/slarchive.h"

void CChoiceItem::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteString8(m_strText);
  archive.WriteUInt32(m_nValue);
}

void CChoiceItem::Serialize(CSLArchiveReader& archive) {
  m_strText = archive.ReadString8();
  m_nValue = archive.ReadUInt32();
}

void CChoiceFmt::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt16(PVUInt16(m_items.size()));
  for (const CChoiceItem& item : m_items) item.Serialize(archive);
}

void CChoiceFmt::Serialize(CSLArchiveReader& archive) {
  constexpr std::size_t kMinItemBytes = CSLArchiveReader::kMinStringBytes + 4;
  const PVUInt16 count = archive.ReadUInt16();
  // Refuses a count whose smallest possible items would not fit in the remaining bytes, before any
  // item is appended.
  if (std::size_t(count) * kMinItemBytes > archive.Remaining()) archive.Throw(PVIOFailure::kDamagedData);
  for (PVUInt16 i = 0; i < count; ++i) m_items.emplace_back().Serialize(archive);
}
