/*
 * Keeps a data-source component together with its class id and a snapshot of its state, so that a
 * form can store it and make it again. Attach takes the snapshot and writing stores that snapshot,
 * not the live component, so changes made in the component since then are saved only after another
 * Attach. Reading fills in the class id and the state first, since Restore works from both.
 */
#include "forms/framework/databound/qfdatasourceholder.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvstream.h"
#include "script/slarchive.h"

namespace {
constexpr std::string_view kHolderClassName = "QFDataSourceHolder";

// Gives an empty pointer for a null object or one without the interface; callers must test it.
PVComPtr<IPersistStreamInit> persistOf(IUnknown* object) {
  PVComPtr<IPersistStreamInit> persist;
  if (object) object->QueryInterface(IID_IPersistStreamInit, persist.PutVoid());
  return persist;
}
}  // namespace

void QFDataSourceHolder::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, kHolderClassName, 0).WriteTag();
  // The id is written field by field, 4 + 2 + 2 + 8 = 16 bytes, and the reader must keep the same
  // order and widths.
  archive.WriteUInt32(m_clsid.Data1);
  archive.WriteUInt16(m_clsid.Data2);
  archive.WriteUInt16(m_clsid.Data3);
  archive.WriteBytes(m_clsid.Data4);
  m_state.Serialize(archive);
}

void QFDataSourceHolder::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag(archive, kHolderClassName, 0).ReadTag();
  m_clsid.Data1 = archive.ReadUInt32();
  m_clsid.Data2 = archive.ReadUInt16();
  m_clsid.Data3 = archive.ReadUInt16();
  const std::span<const PVUInt8> tail = archive.ReadBytes(8);
  std::copy(tail.begin(), tail.end(), m_clsid.Data4);
  m_state.Serialize(archive);
  Restore();
}

void QFDataSourceHolder::Restore() {
  m_pSource.Reset();
  // The class is compared before anything is created, so a form cannot start a component of
  // another class. The id and state stay untouched and are written back as they were read.
  if (m_state.IsEmpty() || m_clsid != CLSID_QFDataSource) return;
  PVComPtr<IQFDataSource> made;
  if (FAILED(CoCreateInstance(m_clsid, nullptr, CLSCTX_ALL, IID_IQFDataSource, made.PutVoid())) || !made) return;
  OleRun(made.Get());
  PVComPtr<IPersistStreamInit> persist = persistOf(made.Get());
  if (persist) m_state.LoadInto(*persist.Get());
  m_pSource = std::move(made);
}

void QFDataSourceHolder::Attach(IQFDataSource* source) {
  m_clsid = CLSID_QFDataSource;
  m_pSource = PVComPtr<IQFDataSource>(source);
  PVComPtr<IPersistStreamInit> persist = persistOf(source);
  if (persist) persist->GetClassID(&m_clsid);
  // A component that cannot save must not be paired with the state of the one before it, so the
  // old bytes are dropped.
  if (!persist || !m_state.SaveFrom(*persist.Get())) m_state.m_state.clear();
}

void QFDataSourceHolder::Assign(const QFDataSourceHolder& other) {
  m_clsid = other.m_clsid;
  if (other.m_pSource) {
    // Attach takes over one reference. Without this one, both holders would release the same
    // reference; afterwards they share a single component.
    other.m_pSource->AddRef();
    Attach(other.m_pSource.Get());
    return;
  }
  m_pSource.Reset();
  // With no live component the bytes are all there is, and copying them preserves the state of a
  // class that was not created.
  m_state = other.m_state;
}

bool QFDataSourceHolder::IsEqual(const QFDataSourceHolder& other) const {
  // COM guarantees equal pointers for one object only through IUnknown, so the interface pointers
  // are not compared directly. The result is compared and never dereferenced, as its reference is
  // already released.
  auto identity = [](IQFDataSource* source) {
    PVComPtr<IUnknown> unknown;
    if (source) source->QueryInterface(IID_IUnknown, unknown.PutVoid());
    return unknown.Get();
  };
  return m_clsid == other.m_clsid && m_state == other.m_state &&
         identity(m_pSource.Get()) == identity(other.m_pSource.Get());
}

std::string QFDataSourceHolder::GetDescription() const {
  BSTR text = nullptr;
  if (!m_pSource || FAILED(m_pSource->get_Description(&text)) || !text) return {};
  // Takes over the string, which the caller of a property getter has to free.
  const PVBstrPtr owned(text);
  return LarkFromUtf16(pvBstrView(text));
}
