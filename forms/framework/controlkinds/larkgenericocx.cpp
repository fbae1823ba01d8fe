// The hosted control object: its record, copies, the choice of its control
// and its names.
#include "forms/framework/controlkinds/larkgenericocx.h"

#include "forms/framework/catalogue/larkinsertocxdlg.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larktext.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvstream.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

constexpr std::string_view kGenericOcxClassName = "CGenericOcx";

// A local static is built on first use, so a runner can be installed even while other globals are
// still being initialized.
LarkInsertControlRunner& insertControlRunner() {
  static LarkInsertControlRunner runner;
  return runner;
}

// Narrow and wide string pointers, which the type information may name.
constexpr VARTYPE kOcxVtLpstr = 30;
constexpr VARTYPE kOcxVtLpwstr = 31;

HRESULT getControlMember(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  if (!result) return S_OK;
  IDispatch* control = static_cast<CGenericOcx&>(self).GetControlDispatch();
  result->vt = VT_DISPATCH;
  result->pdispVal = control;
  // The caller owns the reference in the result and releases it, while GetControlDispatch adds
  // none. Without a control the result is a null VT_DISPATCH.
  if (control) control->AddRef();
  return S_OK;
}

}  // namespace

const LarkFormClass CGenericOcx::kClass = {"CGenericOcx", 0, &CLarkOcx::kClass, &CGenericOcx::CreateObject};

CLarkVBPSOb* CGenericOcx::CreateObject() { return new CGenericOcx; }

// The window goes before the control that made it.
CGenericOcx::~CGenericOcx() { DestroyControlWindow(); }

void LarkSetInsertControlRunner(LarkInsertControlRunner runner) { insertControlRunner() = std::move(runner); }

bool LarkRunInsertControlDialog(CInsertOcxDlg& dialog) {
  // An empty std::function throws when called, so a missing runner is tested first and answers
  // false like Cancel.
  return insertControlRunner() && insertControlRunner()(dialog);
}

std::span<const SLDispatchMember> CGenericOcx::DispatchMap() const {
  // Static because the returned span only refers to the table; the base's members are joined with
  // "X" once, at the first call.
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(CLarkOcx::DispatchMap(), {{u"X", kControlMemberId, kLarkGet, &getControlMember, VT_DISPATCH}});
  return table;
}

void CGenericOcx::Serialize(CSLArchiveWriter& archive) {
  // What the author changed in the running control goes into the form; an untouched state stays as read.
  PVComPtr<IPersistStreamInit> persist;
  // IsDirty answers S_OK for changed and S_FALSE for unchanged; both are success codes, so
  // SUCCEEDED could not tell them apart.
  if (m_pControl && SUCCEEDED(m_pControl->QueryInterface(IID_IPersistStreamInit, persist.PutVoid())) &&
      persist->IsDirty() == S_OK)
    m_ocx.SaveFrom(*persist.Get());
  CLarkOcx::Serialize(archive);
  CLarkSectionTag(archive, kGenericOcxClassName, kRecordVersion).WriteTag();
  archive.WriteUInt32(m_clsid.Data1);
  archive.WriteUInt16(m_clsid.Data2);
  archive.WriteUInt16(m_clsid.Data3);
  archive.WriteBytes(m_clsid.Data4);
  archive.WriteUInt32(PVUInt32(m_nColorMember));
  // Without bindings m_nEvents itself is written, so its initial -1 goes out as 0xFFFF and comes
  // back as -1 rather than as an event count of 0.
  const PVInt16 count = m_events.empty() ? m_nEvents : PVInt16(m_events.size());
  archive.WriteUInt16(PVUInt16(count));
  for (const CLarkBinding& binding : m_events) binding.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteString8(m_strOcxName);
  archive.WriteString8(m_strDisplayName);
  archive.WriteString8(m_strKept);
}

// Each version adds its fields at the end, so a version 1 record stops after the events and a
// version 2 record before the kept text. Members for absent fields keep the values they had, apart
// from the bindings and their ids, which are emptied first.
void CGenericOcx::Serialize(CSLArchiveReader& archive) {
  CLarkOcx::Serialize(archive);
  CLarkSectionTag tag(archive, kGenericOcxClassName, kRecordVersion);
  tag.ReadTag();
  const int version = tag.GetVersion();
  // The class id whatever the tag says.
  m_clsid.Data1 = archive.ReadUInt32();
  m_clsid.Data2 = archive.ReadUInt16();
  m_clsid.Data3 = archive.ReadUInt16();
  const std::span<const PVUInt8> data4 = archive.ReadBytes(sizeof m_clsid.Data4);
  std::copy(data4.begin(), data4.end(), m_clsid.Data4);
  m_events.clear();
  m_eventIds.clear();
  if (version >= 1) {
    m_nColorMember = PVInt32(archive.ReadUInt32());
    m_nEvents = PVInt16(archive.ReadUInt16());
    if (m_nEvents > 0) {
      m_events.resize(std::size_t(m_nEvents));
      for (CLarkBinding& binding : m_events) binding.Serialize(archive);
      // Ids run parallel to m_events, index for index; 0 only holds the place until the event is
      // found by its name.
      m_eventIds.assign(m_events.size(), DISPID(0));
    }
  }
  if (version >= 2) {
    m_clrBack = PVInt32(archive.ReadUInt32());
    m_strOcxName = archive.ReadString8();
    m_strDisplayName = archive.ReadString8();
  }
  if (version >= 3) m_strKept = archive.ReadString8();
}

// The running control, its interfaces and its event sink stay with the other object; the copy
// takes over the class id, from which it can make its own.
void CGenericOcx::CopyFrom(const CLarkBaseOb& base) {
  CLarkOcx::CopyFrom(base);
  const auto* other = dynamic_cast<const CGenericOcx*>(&base);
  if (!other) return;
  m_clsid = other->m_clsid;
  m_nColorMember = other->m_nColorMember;
  m_strKept = other->m_strKept;
  m_nEvents = other->m_nEvents;
  m_events = other->m_events;
  m_eventIds = other->m_eventIds;
  m_strOcxName = other->m_strOcxName;
  m_strDisplayName = other->m_strDisplayName;
}

bool CGenericOcx::HasClassId() const { return m_clsid != GUID_NULL; }

bool CGenericOcx::ChooseControl() {
  if (!HasClassId()) {
    CInsertOcxDlg dialog(pvClassRegistry());
    if (!LarkRunInsertControlDialog(dialog)) return false;
    m_clsid = dialog.m_resultClsid;
    m_strOcxName = LarkFromUtf16(dialog.m_strResultShortName);
    m_strDisplayName = LarkFromUtf16(dialog.m_strResultName);
  }
  // Runs also when the class id was already set, so a name from a record or a copy becomes a
  // script identifier too.
  m_strOcxName = LarkMakeScriptIdentifier(m_strOcxName);
  return true;
}

void CGenericOcx::GetTypeName(std::string& out, PVUInt32 stringId) const {
  if (!m_strOcxName.empty()) {
    out = m_strOcxName;
    return;
  }
  CLarkOcx::GetTypeName(out, stringId);
}

// The whole type value is compared, so a flag added to it gives false: VT_CY (6) answers true,
// VT_BYREF | VT_CY (0x4006) false.
bool CGenericOcx::IsStringType(VARTYPE type) const {
  switch (type) {
    case VT_CY:
    case VT_DATE:
    case VT_VARIANT:
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI1:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case kOcxVtLpstr:
    case kOcxVtLpwstr: return true;
    default: return false;
  }
}
