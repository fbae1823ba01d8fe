#include "forms/framework/larkformats.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "script/slarchive.h"

namespace {

constexpr PVUInt32 kLarkStrDefaultLayer = 27456;

}  // namespace

void CLarkLayerItem::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt16(PVUInt16(m_nID));
  archive.WriteString8(m_strName);
  archive.WriteUInt32(PVUInt32(m_bVisible));
  archive.WriteUInt32(PVUInt32(m_bLocked));
}

void CLarkLayerItem::Serialize(CSLArchiveReader& archive) {
  m_nID = archive.ReadUInt16();
  m_strName = archive.ReadString8();
  m_bVisible = PVInt32(archive.ReadUInt32());
  m_bLocked = PVInt32(archive.ReadUInt32());
}

bool CLarkLayerItem::IsEqual(const CLarkLayerItem& other) const {
  return m_strName == other.m_strName && m_bVisible == other.m_bVisible && m_bLocked == other.m_bLocked;
}

void CLayerFmt::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, kClassName, 1).WriteTag();
  archive.WriteUInt16(PVUInt16(m_nCurrentIndex));
  archive.WriteUInt16(PVUInt16(m_nNextID));
  archive.WriteUInt8(m_bCurrentOnly ? 1 : 0);
  archive.WriteUInt16(PVUInt16(m_items.size()));
  for (const CLarkLayerItem& item : m_items) item.Serialize(archive);
}

void CLayerFmt::Serialize(CSLArchiveReader& archive) {
  m_items.clear();
  CLarkSectionTag tag(archive, kClassName, 1);
  const bool tagged = tag.ReadTag();
  m_nCurrentIndex = archive.ReadUInt16();
  if (tagged) m_nNextID = archive.ReadUInt16();
  if (tag.GetVersion() >= 1) m_bCurrentOnly = archive.ReadUInt8() != 0;
  const PVUInt16 count = archive.ReadUInt16();
  for (PVUInt16 i = 0; i < count; ++i) m_items.emplace_back().Serialize(archive);
}

CLarkLayerItem* CLayerFmt::FindByName(std::string_view name) {
  for (CLarkLayerItem& item : m_items)
    if (item.m_strName == name) return &item;
  return nullptr;
}

const CLarkLayerItem* CLayerFmt::Find(PVInt32 id) const {
  for (const CLarkLayerItem& item : m_items)
    if (item.m_nID == id) return &item;
  return nullptr;
}

void CLayerFmt::AddDefaultLayer() {
  CLarkLayerItem& layer = m_items.emplace_back();
  layer.m_nID = m_nNextID++;
  if (!LarkLoadString(kLarkStrDefaultLayer, layer.m_strName)) layer.m_strName = "Default";
}

bool CLayerFmt::IsLayerVisible(PVInt32 id) const {
  const CLarkLayerItem* item = Find(id);
  return item && item->m_bVisible;
}

bool CLayerFmt::IsLayerHidden(PVInt32 id) const {
  const CLarkLayerItem* item = Find(id);
  return item && !item->m_bVisible;
}
