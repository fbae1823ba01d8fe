/*
 * Shows a binding's value as formatted text. PumpData asks the binding for its text and puts it
 * into m_strText, which CTextOb draws like a fixed one. ResolveBindings prepares the binding and
 * ReleaseBindings resets it on request. As the text is computed, it has no property item, and a
 * new object starts with a string resource in its place.
 */
#include "forms/kinds/larktextrt.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindrecord.h"
#include "script/slarchive.h"

namespace {

constexpr PVInt32 kValueBindingKind = 12;
constexpr PVUInt32 kNotAvailable = 26624;
constexpr PVUInt32 kShownBeforeRunning = 26634;

// The format item: at most ten characters.
class CPropFormat : public CPropStr {
public:
  using CPropStr::CPropStr;
  // Ten bytes pass, eleven are refused.
  bool Validate(std::string_view text) override { return text.size() <= CTextRt::kMaxFormat; }
};

// A variable is held as a constant binding with the variable's id as first argument and "$" as its
// text.
void bindToVariable(CLarkBinding& binding, PVInt32 id) { binding.SetConstant(id, "$"); }

std::string format(const CTextRt& ob) { return ob.m_strFormat; }
void setFormat(CTextRt& ob, const std::string& text) {
  // The value is formatted anew at the next PumpData; Update here still works on the old text.
  ob.m_strFormat = text;
  ob.Update(true, 0);
}

}  // namespace

const LarkFormClass CTextRt::kClass = {"CTextRt", 0, &CTextOb::kClass, &CTextRt::CreateObject};

CLarkVBPSOb* CTextRt::CreateObject() { return new CTextRt; }

CTextRt::CTextRt() {
  m_strText = LarkString(kShownBeforeRunning);
  bindToVariable(m_bindValue, kNoVariable);
}

void CTextRt::Serialize(CSLArchiveWriter& archive) {
  CTextOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  m_bindValue.Serialize(archive);
  archive.WriteString8(m_strFormat);
}

void CTextRt::Serialize(CSLArchiveReader& archive) {
  CTextOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  // Version 0 has a bare variable id where the binding now stands. It is turned into a binding;
  // the format follows in both layouts.
  if (version >= 1)
    m_bindValue.Serialize(archive);
  else
    bindToVariable(m_bindValue, PVInt32(archive.ReadUInt32()));
  m_strFormat = archive.ReadString8();
}

void CTextRt::CopyFrom(const CLarkBaseOb& base) {
  CTextOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CTextRt*>(&base)) {
    m_bindValue = other->m_bindValue;
    m_strFormat = other->m_strFormat;
  }
}

std::unique_ptr<CPropOb> CTextRt::CreatePropItem(PVUInt32 id, bool fill) {
  // CTextOb::BuildPropList reaches this override too, so null here keeps that class's text item
  // out of the list.
  if (id == kPropText) return nullptr;  // computed
  if (id == kPropFormat) return std::make_unique<CPropFormat>(id, &m_strFormat);
  return CTextOb::CreatePropItem(id, fill);
}

void CTextRt::BuildPropList(CPropList& list, bool fill) {
  CTextOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropValue, kPropFormat}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CTextRt::GetBindings(CLarkBindingList& list) {
  CTextOb::GetBindings(list);
  list.push_back({&m_bindValue, kPropValue, kValueBindingKind});
}

void CTextRt::ResolveBindings() {
  CTextOb::ResolveBindings();
  m_bindValue.Resolve(this, kPropValue, 0);
}

void CTextRt::ReleaseBindings(bool release) {
  if (release) m_bindValue.Reset();
  CTextOb::ReleaseBindings(release);
}

bool CTextRt::PumpData() {
  // Runs before the value is read, so a change it makes to the binding counts in this pass.
  FirePumpData();
  std::string value;
  // The format is kept without its percent sign: "5.2f" becomes "%5.2f".
  m_bindValue.GetText(value, ("%" + m_strFormat).c_str(), 0);
  if (value == m_strText) return false;
  m_strText = value.empty() ? LarkString(kNotAvailable) : value;
  return true;
}

void CTextRt::DrawObject(ILarkDC& dc) {
  const PVInt32 stored = m_clrBack;
  // The resolved colour stands in the member just while the base draws; the stored one is put
  // back, so that saving does not write the resolved colour.
  GetBackColor(m_clrBack);
  CTextOb::DrawObject(dc);
  m_clrBack = stored;
  m_rcFeedback1 = m_rcFeedback2 = {};
}

std::span<const SLDispatchMember> CTextRt::DispatchMap() const {
  static const std::vector<SLDispatchMember> table =
      LarkJoinDispatch(CTextOb::DispatchMap(), {{u"Format", 1337, kLarkGet, &LarkKindGetText<CTextRt, &format>},
                                                {u"Format", 1337, kLarkPut, &LarkKindPutText<CTextRt, &setFormat>}});
  return table;
}
