// The view object's record in the form file, version 5, and the untagged
// layout of the oldest files.
#include "forms/framework/larksectiontag.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "script/slarchive.h"

namespace {

constexpr PVUInt32 kAutoRecordMarker = 0x33333333;
constexpr PVUInt32 kReportMarker = 0x22222222;
constexpr PVUInt32 k3DMarker = 0x44444444;

}  // namespace

void CLarkViewOb::SerializeData(CSLArchiveWriter& archive) {
  CLarkSectionTag(archive, kClass.name, kRecordVersion).WriteTag();
  for (PVInt32 value : {m_clrBack, m_nAutoRecord, m_nReportLock}) archive.WriteUInt32(PVUInt32(value));
  archive.WriteDouble(m_dPrintScale);
  archive.WriteUInt32(PVUInt32(m_n3D));
  archive.WriteUInt32(PVUInt32(m_nScrollBars));
  archive.WriteUInt16(PVUInt16(m_nScrollWidth));
  archive.WriteUInt16(PVUInt16(m_nScrollHeight));
  for (int i = kInitialize; i <= kDeclarations; ++i) m_bindings[i].Serialize(archive);
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nCursorPointer));
  archive.WriteString8(m_strToolTipText);
  archive.WriteUInt32(PVUInt32(m_nHelpContext));
  archive.WriteString8(m_strFormName);
  if (!m_pLayers) CreateLayerList()->AddDefaultLayer();
  m_pLayers->Serialize(archive);
  archive.WriteString8(m_strTag);
  archive.WriteUInt8(1);
  for (int i = kDblClick; i <= kMouseUp; ++i) m_bindings[i].Serialize(archive);
  archive.WriteUInt8(1);
  for (int i = kDragOver; i <= kDragEnter; ++i) m_bindings[i].Serialize(archive);
  archive.WriteUInt8(1);
  for (int i = kGetXmlValue; i <= kGetMappingEnabled; ++i) m_bindings[i].Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nMappingEnabled));
}

void CLarkViewOb::SerializeData(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClass.name, kRecordVersion);
  if (!tag.ReadTag()) {
    m_clrBack = PVInt32(archive.ReadUInt32());
    if (LarkReadMarker(archive, kAutoRecordMarker)) m_nAutoRecord = PVInt32(archive.ReadUInt32());
    if (LarkReadMarker(archive, kReportMarker)) {
      m_nReportLock = PVInt32(archive.ReadUInt32());
      m_dPrintScale = archive.ReadDouble();
    }
    if (LarkReadMarker(archive, k3DMarker)) m_n3D = PVInt32(archive.ReadUInt32());
    if (!m_pLayers) CreateLayerList()->AddDefaultLayer();
    return;
  }
  const int v = tag.GetVersion();
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_nAutoRecord = PVInt32(archive.ReadUInt32());
  m_nReportLock = PVInt32(archive.ReadUInt32());
  m_dPrintScale = archive.ReadDouble();
  m_n3D = PVInt32(archive.ReadUInt32());
  if (v >= 1) {
    m_nScrollBars = PVInt32(archive.ReadUInt32());
    m_nScrollWidth = archive.ReadUInt16();
    m_nScrollHeight = archive.ReadUInt16();
  }
  if (v >= 2) {
    for (int i = kInitialize; i <= kDeclarations; ++i) m_bindings[i].Serialize(archive);
    m_font.Serialize(archive);
    m_nCursorPointer = PVInt32(archive.ReadUInt32());
    m_strToolTipText = archive.ReadString8();
    m_nHelpContext = PVInt32(archive.ReadUInt32());
    m_strFormName = archive.ReadString8();
  }
  CLayerFmt* layers = CreateLayerList();
  if (v >= 3) layers->Serialize(archive);
  if (layers->GetCount() == 0) layers->AddDefaultLayer();
  if (v < 4) return;
  m_strTag = archive.ReadString8();
  m_varTag.Clear();
  if (PVInt8(archive.ReadUInt8()) > 0)
    for (int i = kDblClick; i <= kMouseUp; ++i) m_bindings[i].Serialize(archive);
  if (PVInt8(archive.ReadUInt8()) > 0)
    for (int i = kDragOver; i <= kDragEnter; ++i) m_bindings[i].Serialize(archive);
  if (PVInt8(archive.ReadUInt8()) > 0) {
    for (int i = kGetXmlValue; i <= kPutDocToForm; ++i) m_bindings[i].Serialize(archive);
    if (v >= 5) {
      m_bindings[kGetMappingEnabled].Serialize(archive);
      m_nMappingEnabled = PVInt32(archive.ReadUInt32());
    }
  }
}
