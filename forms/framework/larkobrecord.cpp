// The common record of every form object in form files, on the clipboard,
// in undo snapshots and in the per-class defaults files.
#include "base/core/pviofailure.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksectiontag.h"
#include "script/slarchive.h"

#include <cmath>

namespace {

constexpr int kRecordVersion = 9;
constexpr PVUInt8 kResizeBlockLength = 4;
constexpr PVUInt8 kPresent = 1;

// The object's rectangle and rotation frame as the record holds them: low 16 bits each.
void writeRect16(CSLArchiveWriter& archive, const LarkRect& rect) {
  for (PVInt32 edge : {rect.left, rect.top, rect.right, rect.bottom}) archive.WriteUInt16(PVUInt16(edge));
}

LarkRect readSignedRect16(CSLArchiveReader& archive) {
  LarkRect rect;
  for (PVInt32* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom}) *edge = PVInt16(archive.ReadUInt16());
  return rect;
}

LarkRect readUnsignedRect16(CSLArchiveReader& archive) {
  LarkRect rect;
  for (PVInt32* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom}) *edge = archive.ReadUInt16();
  return rect;
}

template <class Archive, class... Bindings>
void serializeAll(Archive& archive, Bindings&... bindings) {
  (bindings.Serialize(archive), ...);
}

}  // namespace

void CLarkOb::Serialize(CSLArchiveWriter& archive) { SerializeData(archive); }

void CLarkOb::Serialize(CSLArchiveReader& archive) { SerializeData(archive); }

CAnchorFmt* CLarkOb::GetAnchorList(bool own) {
  CLarkAnchorRef* set = GetAnchorSetFor(own);
  return set ? &set->GetAnchors() : nullptr;
}

CLarkAnchorRef* CLarkOb::GetAnchorSetFor(bool own) {
  if (!own && IsGrouped())
    if (CGroupInfo* group = GetGroupInfo()) return group->GetAnchorHolder();
  return GetAnchorSet();
}

LarkGroupInfoPtr CLarkOb::CreateGroupInfo() { return LarkNewGroupInfo(); }

void CLarkOb::SerializeData(CSLArchiveWriter& archive) {
  CLarkSectionTag(archive, kClass.name, kRecordVersion).WriteTag();
  archive.WriteString8(m_strName);
  const CLarkObGeometry& geometry = EnsureGeometry();
  writeRect16(archive, geometry.m_rect);
  serializeAll(archive, m_bindPumpData, m_bindClick);
  archive.WriteUInt32(PVUInt32(m_nCursorPointer));
  archive.WriteString8(m_strToolTipText);
  archive.WriteUInt32(PVUInt32(m_nExtra));
  serializeAll(archive, m_bindEnable, m_bindVisible, m_bindInitialize);
  archive.WriteUInt16(PVUInt16(m_nGroupID));
  archive.WriteUInt8(m_pGroupInfo ? 1 : 0);
  if (m_pGroupInfo) m_pGroupInfo->Serialize(archive);
  archive.WriteUInt16(PVUInt16(m_nLayerID));
  if (const CLarkConnection* connection = GetConnection()) connection->Serialize(archive);
  else SerializeLegacyAnchors(archive);
  if (const CAnchorFmt* anchors = GetAnchorList(true)) anchors->Serialize(archive);
  archive.WriteDouble(geometry.m_dAngle);
  if (geometry.m_dAngle != 0.0) writeRect16(archive, geometry.m_rcFrame);
  archive.WriteUInt8(kResizeBlockLength);
  archive.WriteUInt16(PVUInt16(m_nHorzResize));
  archive.WriteUInt16(PVUInt16(m_nVertResize));
  archive.WriteString8(m_strTag);
  archive.WriteUInt8(kPresent);
  serializeAll(archive, m_bindDblClick, m_bindMouseDown, m_bindMouseMove, m_bindMouseUp);
  archive.WriteUInt8(kPresent);
  serializeAll(archive, m_bindDragOver, m_bindDragDrop);
  archive.WriteUInt8(kPresent);
  serializeAll(archive, m_bindQftGetXmlValue, m_bindQftPutXmlValue, m_bindQftGetXPath);
  archive.WriteString8(m_strXPath);
  archive.WriteString8(m_strXmlValue);
  archive.WriteUInt32(PVUInt32(m_nXmlNodeRules));
  serializeAll(archive, m_bindBlur, m_bindFocus);
}

void CLarkOb::SerializeData(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClass.name, kRecordVersion);
  // An untagged section starts with the rectangle: the object keeps its name.
  if (tag.ReadTag()) m_strName = archive.ReadString8();
  const int v = tag.GetVersion();
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_rect = readSignedRect16(archive);

  if (v >= 2) m_bindPumpData.Serialize(archive);
  else if (v == 1) m_bindPumpData.SetCode(archive.ReadString8().c_str());
  if (v >= 3) {
    m_bindClick.Serialize(archive);
    m_nCursorPointer = PVInt32(archive.ReadUInt32());
    m_strToolTipText = archive.ReadString8();
    m_nExtra = PVInt32(archive.ReadUInt32());
    serializeAll(archive, m_bindEnable, m_bindVisible);
  }
  if (v >= 4) m_bindInitialize.Serialize(archive);

  // Objects stored without a rotation frame turn about their rectangle.
  geometry.m_rcFrame = GetDrawRect(nullptr);
  if (v >= 5) ReadGroupLayerAndAnchors(archive, v);
  if (v >= 6) ReadResizeBlock(archive);
  if (v >= 7) ReadTagAndEventBlocks(archive, v);
}

void CLarkOb::ReadGroupLayerAndAnchors(CSLArchiveReader& archive, int v) {
  m_nGroupID = PVInt16(archive.ReadUInt16());
  if (archive.ReadUInt8() != 0) {
    m_pGroupInfo = CreateGroupInfo();
    m_pGroupInfo->Serialize(archive);
  }
  m_nLayerID = PVInt16(archive.ReadUInt16());

  // Before version 8 connector ends and anchor counts were not kept in step:
  // the ends start free.
  const bool convert = v < 8 && !m_bForceHidden;
  if (CLarkConnection* connection = GetConnection()) {
    connection->Serialize(archive);
    if (convert) connection->DetachObject(nullptr);
  } else {
    SerializeLegacyAnchors(archive);
  }
  const bool own = !(v < 8 && m_bForceHidden);
  if (CAnchorFmt* anchors = GetAnchorList(own)) {
    anchors->Serialize(archive);
    if (convert && m_pGroupInfo && anchors->GetCount() > 0) m_pGroupInfo->m_bAnchors = false;
  }

  CLarkObGeometry& geometry = *m_pGeometry;
  geometry.m_dAngle = archive.ReadDouble();
  if (geometry.m_dAngle != 0.0) geometry.m_rcFrame = readUnsignedRect16(archive);
  // An angle that is no number (a damaged file) turns nothing; the frame was read all the same.
  if (!std::isfinite(geometry.m_dAngle)) geometry.m_dAngle = 0.0;
}

void CLarkOb::ReadResizeBlock(CSLArchiveReader& archive) {
  const PVUInt8 length = archive.ReadUInt8();
  if (length == 0) return;
  // A shorter block cannot hold the two rules it starts with: reading on
  // would take the next fields from the wrong bytes.
  if (length < kResizeBlockLength) archive.Throw(PVIOFailure::kDamagedData);
  m_nHorzResize = archive.ReadUInt16();
  m_nVertResize = archive.ReadUInt16();
  // A newer writer's fields of the block.
  archive.ReadBytes(length - kResizeBlockLength);
}

void CLarkOb::ReadTagAndEventBlocks(CSLArchiveReader& archive, int v) {
  m_strTag = archive.ReadString8();
  m_varTag.Clear();
  if (archive.ReadUInt8() != 0) serializeAll(archive, m_bindDblClick, m_bindMouseDown, m_bindMouseMove, m_bindMouseUp);
  if (archive.ReadUInt8() != 0) serializeAll(archive, m_bindDragOver, m_bindDragDrop);
  if (archive.ReadUInt8() != 0) {
    serializeAll(archive, m_bindQftGetXmlValue, m_bindQftPutXmlValue, m_bindQftGetXPath);
    m_strXPath = archive.ReadString8();
    m_strXmlValue = archive.ReadString8();
    m_nXmlNodeRules = PVInt32(archive.ReadUInt32());
    if (v >= 9) serializeAll(archive, m_bindBlur, m_bindFocus);
  }
}

void LarkWriteFormObject(CSLArchiveWriter& archive, CLarkOb& object) {
  LarkWriteClassOf(archive, &object);
  object.Serialize(archive);
}

CLarkOb* LarkReadFormObject(CSLArchiveReader& archive) {
  CLarkVBPSOb* made = LarkCreateFromArchive(archive);
  if (!made) return nullptr;
  auto* object = dynamic_cast<CLarkOb*>(made);
  if (!object) {
    made->Discard();
    archive.Throw(PVIOFailure::kDamagedData);
  }
  try {
    object->Serialize(archive);
  } catch (...) {
    object->Discard();
    throw;
  }
  return object;
}
