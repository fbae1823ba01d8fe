#include "forms/framework/larksectiontag.h"

#include "script/slarchive.h"

PVUInt32 LarkClassNameHash(std::string_view className) {
  PVUInt32 h = 0;
  for (char c : className) h = h * 33 + PVUInt32(PVInt32(static_cast<signed char>(c)) * 256);
  return h;
}

CLarkSectionTag::CLarkSectionTag(CSLArchiveWriter& archive, std::string_view ownerClass, int version)
    : m_pWriter(&archive), m_nVersion(version), m_nClassHash(LarkClassNameHash(ownerClass)) {}

CLarkSectionTag::CLarkSectionTag(CSLArchiveReader& archive, std::string_view ownerClass, int version, bool acceptAny)
    : m_pReader(&archive), m_nVersion(version), m_bAcceptAny(acceptAny), m_nClassHash(LarkClassNameHash(ownerClass)) {}

void CLarkSectionTag::WriteTag() {
  if (m_pWriter) m_pWriter->WriteUInt32(kMark | PVUInt32(m_nVersion & 0xFF));
}

bool CLarkSectionTag::ReadTag() {
  m_nFound = -1;
  if (!m_pReader || m_pReader->Remaining() < 4) return false;
  const PVUInt32 tag = m_pReader->ReadUInt32();
  const PVUInt32 mark = tag & 0xFFFFFF00;
  if (mark == kMark || mark == m_nClassHash || m_bAcceptAny) {
    m_nFound = int(tag & 0xFF);
    return true;
  }
  m_pReader->StepBack(4);
  return false;
}

void CLarkSectionTag::UnreadTag() {
  if (m_pReader) m_pReader->StepBack(4);
}

bool LarkReadMarker(CSLArchiveReader& archive, PVUInt32 marker) {
  if (archive.Remaining() < 4) return false;
  if (archive.ReadUInt32() == marker) return true;
  archive.StepBack(4);
  return false;
}
