/*
 * Moves a hosted component's saved state between the m_state bytes, an archive section and the
 * component itself, which is reached through IPersistStreamInit and a memory stream. SaveFrom
 * fills the bytes that the writing Serialize stores, and LoadInto hands them to a component.
 */
#include "forms/framework/objects/larkextocx.h"

#include "forms/framework/larksectiontag.h"
#include "platform/com/pvstream.h"
#include "script/slarchive.h"

namespace {
constexpr std::string_view kOcxClassName = "CExtOcx";
}

void CExtOcx::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, kOcxClassName, 0).WriteTag();
  archive.WriteUInt32(PVUInt32(m_state.size()));
  archive.WriteBytes(m_state);
}

void CExtOcx::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kOcxClassName, 0);
  // A missing tag does not clear the object: m_state keeps the bytes it held before.
  if (!tag.ReadTag()) return;
  const PVUInt32 length = archive.ReadUInt32();
  const std::span<const PVUInt8> bytes = archive.ReadBytes(length);
  m_state.assign(bytes.begin(), bytes.end());
}

bool CExtOcx::SaveFrom(IPersistStreamInit& object) {
  const PVComPtr<IStream> stream = pvCreateMemoryStream();
  if (FAILED(object.Save(stream.Get(), 1))) return false;
  m_state = pvMemoryStreamBytes(*stream.Get());
  return true;
}

bool CExtOcx::LoadInto(IPersistStreamInit& object) const {
  const PVComPtr<IStream> stream = pvCreateMemoryStream(m_state);
  return SUCCEEDED(object.Load(stream.Get()));
}
