/*
 * Stores a form's layers and answers which of them are shown, locked or editable. Visibility
 * queries go through GetLayer, which resolves negative ids and 0, while Find and FindLayerIndex
 * compare ids exactly. New layers draw their id from m_nNextID, which both creators advance. The
 * current layer is kept as an index, so code that replaces or reorders m_items must also set
 * m_nCurrentIndex.
 */
#include "forms/framework/layers/larklayerfmt.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kLarkStrNewLayer = 27455;
constexpr PVUInt32 kLarkStrDefaultLayer = 27456;

}  // namespace

void CLarkLayerItem::Serialize(CSLArchiveWriter& archive) const {
  // The id is stored in 16 bits, so it reads back unchanged only from 0 to 65535.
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
  // An untagged record holds no next id. The member then keeps its value, and the last loop raises
  // it past the ids read: ids 1 and 5 give at least 6.
  if (tagged) m_nNextID = archive.ReadUInt16();
  if (tag.GetVersion() >= 1) m_bCurrentOnly = archive.ReadUInt8() != 0;
  const PVUInt16 count = archive.ReadUInt16();
  for (PVUInt16 i = 0; i < count; ++i) m_items.emplace_back().Serialize(archive);
  // A stored index past the layers would make every query of the current layer fail.
  if (m_nCurrentIndex >= PVInt32(m_items.size())) m_nCurrentIndex = 0;
  // A stored next id at or below a layer's id would give a new layer an id in use.
  for (const CLarkLayerItem& item : m_items) m_nNextID = std::max(m_nNextID, item.m_nID + 1);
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
  // In a fresh list m_nNextID is 0, so the default layer gets id 0 and the next new layer 1.
  layer.m_nID = m_nNextID++;
  if (!LarkLoadString(kLarkStrDefaultLayer, layer.m_strName)) layer.m_strName = "Default";
}

CLarkLayerItem CLayerFmt::MakeNewLayer() {
  CLarkLayerItem layer;
  layer.m_nID = m_nNextID++;
  // The number comes from the id, not from the count, so it keeps rising after layers are deleted.
  layer.m_strName = LarkString(kLarkStrNewLayer) + std::to_string(layer.m_nID);
  return layer;
}

// Leaves m_nCurrentIndex and m_nNextID alone; the caller sets them to fit the new list.
void CLayerFmt::TakeFromListBox(std::vector<std::optional<CLarkLayerItem>>& box) {
  m_items.clear();
  for (std::optional<CLarkLayerItem>& layer : box)
    if (layer) m_items.push_back(std::move(*layer));
  box.clear();
}

// An index outside the list gives 0, which GetLayer then takes as the first layer.
PVInt32 CLayerFmt::GetCurrentLayerId() const {
  return m_nCurrentIndex >= 0 && m_nCurrentIndex < PVInt32(m_items.size()) ? m_items[std::size_t(m_nCurrentIndex)].m_nID
                                                                             : 0;
}

PVInt32 CLayerFmt::FindLayerIndex(PVInt32 id) const {
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].m_nID == id) return PVInt32(i);
  return -1;
}

// The cast is sound because the other overload writes nothing.
const CLarkLayerItem* CLayerFmt::GetLayer(PVInt32 id) const { return const_cast<CLayerFmt*>(this)->GetLayer(id); }

CLarkLayerItem* CLayerFmt::GetLayer(PVInt32 id) {
  if (m_items.empty()) return nullptr;
  // Must come before the test for 0, since the current layer's id may itself be 0. With ids 0, 4,
  // 7 and current index 2, -1 becomes 7.
  if (id < 0) id = GetCurrentLayerId();
  if (id == 0) return &m_items.front();
  for (CLarkLayerItem& item : m_items)
    if (item.m_nID == id) return &item;
  return nullptr;
}

bool CLayerFmt::IsLayerVisible(PVInt32 id) const {
  const CLarkLayerItem* layer = GetLayer(id);
  return layer && IsItemVisible(*layer);
}

bool CLayerFmt::IsLayerLocked(PVInt32 id) const {
  // Current-only overrides the layers' own switches: with current id 2, layers 1 and 3 count as
  // locked and 2 does not, even if its m_bLocked is set.
  if (m_bCurrentOnly && !m_items.empty()) return id != GetCurrentLayerId();
  const CLarkLayerItem* layer = GetLayer(id);
  return layer && layer->m_bLocked != 0;
}

bool CLayerFmt::IsItemLocked(const CLarkLayerItem& layer) const {
  if (m_bCurrentOnly && !m_items.empty()) return layer.m_nID != GetCurrentLayerId();
  return layer.m_bLocked != 0;
}

// Not the opposite of IsLayerVisible: for an id that no layer answers, both are false.
bool CLayerFmt::IsLayerHidden(PVInt32 id) const {
  const CLarkLayerItem* layer = GetLayer(id);
  return layer && !IsItemVisible(*layer);
}

bool CLayerFmt::CanEditCurrentLayer() const {
  const CLarkLayerItem* current = GetLayer(-1);
  return current && IsItemVisible(*current) && !IsItemLocked(*current);
}
