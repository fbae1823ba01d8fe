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
  if (!tag.ReadTag()) return;
  const PVUInt32 length = archive.ReadUInt32();
  const std::span<const PVUInt8> bytes = archive.ReadBytes(length);
  m_state.assign(bytes.begin(), bytes.end());
}

bool CExtOcx::SaveFrom(IPersistStreamInit& object) {
  PVComPtr<IStream> stream(pvCreateMemoryStream());
  if (FAILED(object.Save(stream.Get(), 1))) return false;
  STATSTG stat;
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return false;
  std::vector<PVUInt8> bytes(std::size_t(stat.cbSize.QuadPart));
  ULONG read = 0;
  stream->Seek({0}, STREAM_SEEK_SET, nullptr);
  if (FAILED(stream->Read(bytes.data(), ULONG(bytes.size()), &read)) || read != bytes.size()) return false;
  m_state = std::move(bytes);
  return true;
}

bool CExtOcx::LoadInto(IPersistStreamInit& object) const {
  PVComPtr<IStream> stream(pvCreateMemoryStream(m_state.data(), m_state.size()));
  return SUCCEEDED(object.Load(stream.Get()));
}
