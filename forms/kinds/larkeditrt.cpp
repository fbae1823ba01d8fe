// The edit boxes bound to a data-server variable: the text box and the
// integer and decimal boxes with their limits.
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/slarchive.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// "%1" and "%2" of the forms text filled with the limits.
std::string rangeMessage(PVUInt32 id, const std::string& minimum, const std::string& maximum) {
  // The insert step works on UTF-16, so the limits and the forms text are converted first and the
  // result is turned back to UTF-8. The order in args decides the numbering: the minimum is %1,
  // the maximum %2.
  std::u16string text;
  const std::u16string low = pvFromUtf8(minimum), high = pvFromUtf8(maximum);
  const PVFormatArg args[] = {PVFormatArg(low), PVFormatArg(high)};
  pvFormatInserts(text, pvFromUtf8(LarkString(id)), args);
  return pvToUtf8(text);
}

std::string significant15(double value) {
  char buffer[64];
  // Fifteen significant digits keep a decimal limit readable: 0.1 prints as 0.1, where seventeen
  // would show 0.10000000000000001, and 100.0 prints as 100. The longest result, with sign, point
  // and exponent, stays far below 64 characters.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

}  // namespace

long long LarkReadInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  // Only one sign is taken, and at++ steps past it in the same expression. A second one ends the
  // number before any digit, so "--5" reads as 0.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  constexpr long long kMax = std::numeric_limits<long long>::max();
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    const int digit = text[at] - '0';
    // The test comes before the multiplication, because signed overflow is undefined. With
    // 922337203685477580 read so far, a 7 still fits and gives exactly kMax, while an 8 lowers the
    // bound to 922337203685477579 and the value becomes kMax. Further digits leave it there.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  // The value never exceeds kMax, so negating it cannot overflow; the lowest result is -kMax.
  return negative ? -value : value;
}

double LarkReadNumber(std::string_view text) {
  // strtod needs a terminating null, which a string_view does not promise, hence the copy. Reading
  // stops at the first character that does not fit: "12.5x" gives 12.5.
  const std::string whole(text);
  errno = 0;
  return std::strtod(whole.c_str(), nullptr);
}

// ---------------------------------------------------------------- the text box

const LarkFormClass CEditCtrlOb::kClass = {"CEditCtrlOb", 0, &CEditCtrlL0::kClass, &CEditCtrlOb::CreateObject};

CLarkVBPSOb* CEditCtrlOb::CreateObject() { return new CEditCtrlOb; }

std::unique_ptr<CPropOb> CEditCtrlOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base class is asked first, and only an id it does not know reaches the variable property.
  // Other ids give null.
  if (std::unique_ptr<CPropOb> item = CEditCtrlL0::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable) return nullptr;
  // The item gets the address of m_nValueID, not its value. GetVariableTypes is virtual, so the
  // same code offers type mask 31 here, 8 in the integer box and 2 in the decimal box.
  auto item = std::make_unique<CPropRtDb>(&m_nValueID, id, m_pView, GetVariableTypes());
  if (fill) item->FillChoices();
  return item;
}

void CEditCtrlOb::BuildPropList(CPropList& list, bool fill) {
  CEditCtrlL0::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kLarkPropVariable, fill));
}

void CEditCtrlOb::ResolveBindings() {
  CEditCtrlL0::ResolveBindings();
  // Looked up anew each time, as the pointer is not owned and the id may have changed. If nothing
  // is found, m_strText keeps the box's own text.
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  ILarkChildWindow* window = GetChildWindow();
  if (m_pVariable) {
    m_strText = LarkVariableText(*m_pVariable);
    CleanVariableText(m_strText);
    // Compared after cleaning, so the window is written only when the shown text really differs.
    // In the decimal box a variable text of "12.500" becomes "12.5" and leaves a window already
    // showing "12.5" alone.
    if (window && window->GetText() != m_strText) window->SetText(m_strText);
  }
  // Without a variable the object's own state decides alone; with one, CanUseGUI must agree too.
  if (window) window->Enable(IsEnabled() && (!m_pVariable || m_pVariable->CanUseGUI()));
}

void CEditCtrlOb::ReleaseBindings(bool release) {
  CEditCtrlL0::ReleaseBindings(release);
  // With release false the pointer stays usable. Otherwise it is dropped, and the box counts as
  // unbound until ResolveBindings runs again.
  if (release) m_pVariable = nullptr;
}

bool CEditCtrlOb::ValidateBoundValue(int* save) {
  if (!m_pVariable) return true;
  // With a variable, the answer is true only when a save is asked for and the edit window exists
  // and is enabled. A null save counts as no save.
  return save && *save && GetChildWindow() && GetChildWindow()->IsEnabled();
}

// Here the box's text travels back to its variable, the reverse of ResolveBindings. The result is
// the group of the variable written, or 0 when nothing was written.
int CEditCtrlOb::ResolveIfUnset(int* save) {
  CEditCtrlL0::ResolveIfUnset(save);
  // Only a CVarSet can be written. The cast also gives null for an unbound box, so the one test
  // below covers both cases.
  auto* variable = dynamic_cast<CVarSet*>(m_pVariable);
  if (!save || !*save || !variable || !GetChildWindow() || !GetChildWindow()->IsEnabled()) return 0;
  if (LarkVariableText(*variable) == m_strText) return 0;
  variable->SetFromText(m_strText);
  return variable->GetGroup();
}

int CEditCtrlOb::OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) {
  return LarkOnHelpSpotClick(id, message, m_nValueID) ? 1 : 0;
}

void CEditCtrlOb::SetValueID(PVInt32 id) {
  m_nValueID = id;
  // The id must be stored first, since ResolveBindings searches by it. The lock lasts to the end
  // of the function and so covers the whole update.
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}

// ---------------------------------------------------------------- the number boxes

void CEditNumberOb::GetBindings(CLarkBindingList& list) {
  CEditCtrlOb::GetBindings(list);
  // These property ids must match those passed to Resolve and CreatePropItem, as they tie each
  // binding to its property.
  list.push_back({&m_bindMinimum, kPropMinimum, kLarkBindingValue});
  list.push_back({&m_bindMaximum, kPropMaximum, kLarkBindingValue});
}

void CEditNumberOb::BuildPropList(CPropList& list, bool fill) {
  CEditCtrlOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropMinimum, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropMaximum, fill));
}

void CEditNumberOb::ResolveBindings() {
  CEditCtrlOb::ResolveBindings();
  m_bindMinimum.Resolve(this, kPropMinimum, 0);
  m_bindMaximum.Resolve(this, kPropMaximum, 0);
}

void CEditNumberOb::ReleaseBindings(bool release) {
  CEditCtrlOb::ReleaseBindings(release);
  if (!release) return;
  m_bindMinimum.Reset();
  m_bindMaximum.Reset();
}

// The limits are checked before the base class is asked, so they also hold for a box with no
// variable or with a disabled window. The text tested is the live window's, not m_strText.
bool CEditNumberOb::ValidateBoundValue(int* save) {
  if (save && *save && GetChildWindow()) {
    const std::string failed = CheckLimits(GetChildWindow()->GetText());
    if (!failed.empty()) {
      pvUserInterface().ShowMessageBox(pvFromUtf8(failed), u"", pvmb::kOk | pvmb::kIconWarning);
      SetFocus();
      // A failed check leaves through this call and not by returning false, after the user has
      // seen the message and the focus is back on the box.
      pvThrowDefaultFailure();
    }
  }
  return CEditCtrlOb::ValidateBoundValue(save);
}

void CEditNumberOb::SerializeLimitBindings(CSLArchiveWriter& archive) const {
  m_bindMinimum.Serialize(archive);
  m_bindMaximum.Serialize(archive);
}

void CEditNumberOb::SerializeLimitBindings(CSLArchiveReader& archive, int version) {
  // Version 0 records hold both kinds first and then both texts, so the four reads must keep this
  // order. From version 1 each binding reads its own record, minimum before maximum, as the writer
  // stores them.
  if (version >= 1) {
    m_bindMinimum.Serialize(archive);
    m_bindMaximum.Serialize(archive);
    return;
  }
  const PVInt32 minimumKind = PVInt32(archive.ReadUInt32());
  const PVInt32 maximumKind = PVInt32(archive.ReadUInt32());
  const std::string minimum = archive.ReadString8();
  const std::string maximum = archive.ReadString8();
  m_bindMinimum.SetConstant(minimumKind, minimum.c_str());
  m_bindMaximum.SetConstant(maximumKind, maximum.c_str());
}

void CEditNumberOb::CopyLimitBindings(const CEditNumberOb& other) {
  m_bindMinimum = other.m_bindMinimum;
  m_bindMaximum = other.m_bindMaximum;
}

// ---------------------------------------------------------------- integers

const LarkFormClass CEditLongOb::kClass = {"CEditLongOb", 0, &CEditCtrlOb::kClass, &CEditLongOb::CreateObject};

// The constructor is protected, so the form class record creates boxes through this function. That
// record names CEditCtrlOb as its base because the abstract CEditNumberOb has no record.
CLarkVBPSOb* CEditLongOb::CreateObject() { return new CEditLongOb; }

CEditLongOb::CEditLongOb() {
  m_bindMinimum.SetConstant(CLarkBinding::kConstant, "0");
  m_bindMaximum.SetConstant(CLarkBinding::kConstant, "100");
}

void CEditLongOb::Serialize(CSLArchiveWriter& archive) {
  CEditCtrlOb::Serialize(archive);
  // The tag follows the base class's data and carries the version on which the reader's choice of
  // binding layout depends. New fields need a new version and the same order in both functions.
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // The cast keeps the bits, so a limit of -5 is stored as 0xFFFFFFFB and reads back as -5.
  archive.WriteUInt32(PVUInt32(m_nMinimum));
  archive.WriteUInt32(PVUInt32(m_nMaximum));
  SerializeLimitBindings(archive);
}

void CEditLongOb::Serialize(CSLArchiveReader& archive) {
  CEditCtrlOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_nMinimum = PVInt32(archive.ReadUInt32());
  m_nMaximum = PVInt32(archive.ReadUInt32());
  SerializeLimitBindings(archive, version);
}

void CEditLongOb::CopyFrom(const CLarkBaseOb& base) {
  CEditCtrlOb::CopyFrom(base);
  // A source of another kind passes on only what CEditCtrlOb copies; this box then keeps its own
  // limits.
  if (const auto* other = dynamic_cast<const CEditLongOb*>(&base)) {
    m_nMinimum = other->m_nMinimum;
    m_nMaximum = other->m_nMaximum;
    CopyLimitBindings(*other);
  }
}

std::string CEditLongOb::CheckLimits(std::string_view text) {
  // Bindings can give new values at any time, so the fields are refreshed before each check; they
  // are also what Serialize writes.
  m_nMinimum = m_bindMinimum.GetLong(0);
  m_nMaximum = m_bindMaximum.GetLong(0);
  // The 64-bit value matters: "4294967297" cut to 32 bits would be 1 and pass limits of 0 to 100,
  // but here it fails. Both limits are inclusive. Empty text reads as 0, so it passes 0 to 100 and
  // fails 1 to 10.
  const long long value = LarkReadInteger(text);
  if (value >= m_nMinimum && value <= m_nMaximum) return {};
  return rangeMessage(kMsgRange, std::to_string(m_nMinimum), std::to_string(m_nMaximum));
}

void CEditLongOb::SetMinimumEq(PVInt32 value) {
  // Replaces whatever the binding held with a constant. GetMinimumEq sees it at once, m_nMinimum
  // at the next CheckLimits.
  m_bindMinimum.SetConstant(CLarkBinding::kConstant, std::to_string(value).c_str());
}

void CEditLongOb::SetMaximumEq(PVInt32 value) {
  m_bindMaximum.SetConstant(CLarkBinding::kConstant, std::to_string(value).c_str());
}

// ---------------------------------------------------------------- decimals

const LarkFormClass CEditDblOb::kClass = {"CEditDblOb", 0, &CEditCtrlOb::kClass, &CEditDblOb::CreateObject};

CLarkVBPSOb* CEditDblOb::CreateObject() { return new CEditDblOb; }

CEditDblOb::CEditDblOb() {
  m_bindMinimum.SetConstant(CLarkBinding::kConstant, "0.0");
  m_bindMaximum.SetConstant(CLarkBinding::kConstant, "100.0");
}

void CEditDblOb::Serialize(CSLArchiveWriter& archive) {
  CEditCtrlOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteDouble(m_dMinimum);
  archive.WriteDouble(m_dMaximum);
  SerializeLimitBindings(archive);
}

void CEditDblOb::Serialize(CSLArchiveReader& archive) {
  CEditCtrlOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_dMinimum = archive.ReadDouble();
  m_dMaximum = archive.ReadDouble();
  SerializeLimitBindings(archive, version);
}

void CEditDblOb::CopyFrom(const CLarkBaseOb& base) {
  CEditCtrlOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CEditDblOb*>(&base)) {
    m_dMinimum = other->m_dMinimum;
    m_dMaximum = other->m_dMaximum;
    CopyLimitBindings(*other);
  }
}

void CEditDblOb::CleanVariableText(std::string& text) const {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return;
  // Stopping at point + 2 keeps one digit after the point: "12.500" becomes "12.5" and "3.000"
  // becomes "3.0". "100" has no point and returned above, so its zeros are kept.
  std::size_t end = text.size();
  while (end > point + 2 && text[end - 1] == '0') --end;
  text.resize(end);
}

std::string CEditDblOb::CheckLimits(std::string_view text) {
  m_dMinimum = m_bindMinimum.GetDouble(0);
  m_dMaximum = m_bindMaximum.GetDouble(0);
  const double value = LarkReadNumber(text);
  // Written as a test for being inside, so a not-a-number value, which fails every comparison,
  // ends in the message too.
  if (value >= m_dMinimum && value <= m_dMaximum) return {};
  return rangeMessage(kMsgRange, significant15(m_dMinimum), significant15(m_dMaximum));
}

void CEditDblOb::SetMinimumEq(double value) {
  m_bindMinimum.SetConstant(CLarkBinding::kConstant, std::to_string(value).c_str());
}

void CEditDblOb::SetMaximumEq(double value) {
  m_bindMaximum.SetConstant(CLarkBinding::kConstant, std::to_string(value).c_str());
}
