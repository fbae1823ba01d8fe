// The view record of the form file: the section tag (version 1), the
// legacy title, the grid, margins and script language, the 16 custom
// colours of the form's colour dialog,
// then the objects and the view object, each entry behind a separator.
#include "base/core/pviofailure.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

namespace {

// Old files stored this value for the grid options the designer now writes as 6.
constexpr PVInt32 kLegacyGridOptions = 1;
constexpr PVInt32 kDefaultGridOptions = 6;
constexpr PVUInt32 kEntrySeparator = 0;

// Whether the failure is the archive's: damaged or short data.
bool isArchiveFailure(Failure* failure) { return dynamic_cast<PVIOFailure*>(failure) != nullptr; }

// The object of the next entry; null when the entry cannot be read or holds
// no form object, the failure of the archive absorbed and className the
// class the entry named.
CLarkOb* readEntry(CSLArchiveReader& archive, std::string& className) {
  bool referenceReached = false;
  try {
    archive.ReadUInt32();
    referenceReached = true;
    return LarkReadFormObject(archive);
  } catch (Failure* failure) {
    if (!isArchiveFailure(failure)) throw;
    pvDiscardFailure(failure);
    if (referenceReached) className = archive.LastClassName();
    return nullptr;
  }
}

CLarkViewOb* readViewObject(CSLArchiveReader& archive) {
  try {
    archive.ReadUInt32();
    CLarkVBPSOb* made = LarkCreateFromArchive(archive, CLarkViewOb::kClass);
    if (!made) return nullptr;
    auto* viewObject = static_cast<CLarkViewOb*>(made);
    try {
      viewObject->Serialize(archive);
    } catch (...) {
      viewObject->Discard();
      throw;
    }
    return viewObject;
  } catch (Failure* failure) {
    if (!isArchiveFailure(failure)) throw;
    pvDiscardFailure(failure);
    return nullptr;
  }
}

}  // namespace

bool CLarkRunView::Serialize(CSLArchiveWriter& archive) {
  if (m_objects.GetCount() > kMaxRecordObjects) return false;
  CLarkSectionTag(archive, "CLarkRunView", kRecordVersion).WriteTag();
  archive.WriteString8("");
  archive.WriteUInt32(PVUInt32(m_nGridFlags));
  archive.WriteUInt16(0);
  archive.WriteUInt32(PVUInt32(m_nGridStep));
  for (PVInt32 margin : {m_rcMargins.left, m_rcMargins.top, m_rcMargins.right, m_rcMargins.bottom})
    archive.WriteUInt32(PVUInt32(margin));
  archive.WriteUInt8(1);
  archive.WriteString8(m_strScriptLanguage);
  for (PVUInt32 colour : m_customColors) archive.WriteUInt32(colour);
  archive.WriteUInt16(PVUInt16(m_objects.GetCount()));
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    archive.WriteUInt32(kEntrySeparator);
    LarkWriteFormObject(archive, *m_objects[i]);
  }
  archive.WriteUInt32(kEntrySeparator);
  if (!m_pViewOb) CreateViewOb();
  LarkWriteClassOf(archive, m_pViewOb);
  m_pViewOb->Serialize(archive);
  return true;
}

void CLarkRunView::Serialize(CSLArchiveReader& archive) {
  m_damagedEntry.reset();
  CLarkSectionTag tag(archive, "CLarkRunView", kRecordVersion);
  const bool tagged = tag.ReadTag();
  archive.ReadString8();
  m_nGridFlags = PVInt32(archive.ReadUInt32());
  if (m_nGridFlags == kLegacyGridOptions) m_nGridFlags = kDefaultGridOptions;
  archive.ReadUInt16();
  m_nGridStep = PVInt32(archive.ReadUInt32());
  if (tag.GetVersion() >= 1) {
    m_rcMargins.left = PVInt32(archive.ReadUInt32());
    m_rcMargins.top = PVInt32(archive.ReadUInt32());
    m_rcMargins.right = PVInt32(archive.ReadUInt32());
    m_rcMargins.bottom = PVInt32(archive.ReadUInt32());
    if (archive.ReadUInt8() != 0) m_strScriptLanguage = archive.ReadString8();
  }
  if (tagged)
    for (PVUInt32& colour : m_customColors) colour = archive.ReadUInt32();

  const std::size_t count = archive.ReadUInt16();
  m_objects.RemoveAll();
  SetLoading(true);
  for (std::size_t i = 0; i < count; ++i) {
    std::string className;
    CLarkOb* object = readEntry(archive, className);
    if (!object) {
      m_damagedEntry = DamagedEntry{i, std::move(className)};
      break;
    }
    m_objects.Add(object);
    object->Create(this, nullptr, false);
    object->RecalcBounds();
  }
  SetLoading(false);

  if (m_pViewOb) m_pViewOb->Discard();
  m_pViewOb = nullptr;
  if (!m_damagedEntry) m_pViewOb = readViewObject(archive);
  if (m_pViewOb)
    m_pViewOb->SetView(this);
  else
    CreateViewOb();

  if (m_pFrameOb && m_pFrameOb->m_pLegacyBinding) {
    m_pViewOb->m_bindings[CLarkViewOb::kClick] = *m_pFrameOb->m_pLegacyBinding;
    m_pFrameOb->m_pLegacyBinding.reset();
  }
}
