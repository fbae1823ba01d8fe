#include "forms/framework/larkformats.h"

const CLarkLayerItem* CLayerFmt::Find(PVInt32 id) const {
  for (const CLarkLayerItem& item : m_items)
    if (item.m_nID == id) return &item;
  return nullptr;
}

void CLayerFmt::AddDefaultLayer() { m_items.push_back({0, "Default", true, false}); }

bool CLayerFmt::IsLayerVisible(PVInt32 id) const {
  const CLarkLayerItem* item = Find(id);
  return item && item->m_bVisible;
}

bool CLayerFmt::IsLayerHidden(PVInt32 id) const {
  const CLarkLayerItem* item = Find(id);
  return item && !item->m_bVisible;
}
