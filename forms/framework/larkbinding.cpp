#include "forms/framework/larkbinding.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvaluetext.h"
#include "platform/com/pvbstr.h"
#include "script/slarchive.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The class name a binding's section tag hashes: it has no class of its own.
constexpr const char kOwnerClass[] = "CObject";
constexpr PVUInt16 kLongItemCount = 0xFFFF;
constexpr std::size_t kMaxTextBytes = 240;

// The view's script engine of the owner; null when there is none.
CSLEngine* engineOf(const CLarkBaseOb* owner) {
  ILarkView* view = owner ? owner->GetView() : nullptr;
  return view ? view->GetScriptEngine() : nullptr;
}

double numberOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    case VT_R4: return value.fltVal;
    case VT_R8: return value.dblVal;
    case VT_BOOL: return value.boolVal ? -1 : 0;
    case VT_BSTR: return std::strtod(LarkFromUtf16(pvBstrView(value.bstrVal)).c_str(), nullptr);
    default: return 0;
  }
}

}  // namespace

CLarkBinding::CLarkBinding() { SetConstant(kConstant, nullptr); }

CLarkBinding& CLarkBinding::operator=(const CLarkBinding& other) {
  m_nKind = other.m_nKind;
  m_strText = other.m_strText;
  m_bCustom = other.m_bCustom;
  m_strEventSuffix = other.m_strEventSuffix;
  m_strParams = other.m_strParams;
  m_items = other.m_items;
  // The parsed values follow the text, so a copied constant reads as its text says.
  if (m_nKind == kConstant) ParseConstant();
  return *this;
}

void CLarkBinding::SetConstant(PVInt32 kind, const char* text) {
  m_nKind = kind;
  m_strText = text ? text : "0.0";
  if (kind == kConstant) ParseConstant();
}

void CLarkBinding::SetCode(const char* text) {
  m_nKind = kScript;
  m_strText = text ? text : "";
}

void CLarkBinding::Reset() {
  m_pOwner = nullptr;
  m_pTarget = nullptr;
}

void CLarkBinding::ParseConstant() {
  m_dValue = std::strtod(m_strText.c_str(), nullptr);
  m_nValue = PVInt32(std::atol(m_strText.c_str()));
}

bool CLarkBinding::IsEqual(const CLarkBinding& other) const {
  return m_nKind == other.m_nKind && m_strText == other.m_strText && m_bCustom == other.m_bCustom &&
         m_strEventSuffix == other.m_strEventSuffix && m_strParams == other.m_strParams;
}

bool CLarkBinding::IsEmpty() const {
  if (IsScript()) return LarkIsScriptTextEmpty(m_strText);
  if (IsCommand()) return GetCommand() == 0;
  return true;
}

void CLarkBinding::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag tag(archive, kOwnerClass, kRecordVersion);
  tag.WriteTag();
  archive.WriteUInt32(PVUInt32(m_nKind));
  archive.WriteString8(m_strText);
  archive.WriteUInt32(m_bCustom ? 1 : 0);
  if (m_bCustom) {
    archive.WriteString8(m_strEventSuffix);
    archive.WriteString8(m_strParams);
  }
  if (m_items.size() < kLongItemCount) {
    archive.WriteUInt16(PVUInt16(m_items.size()));
  } else {
    archive.WriteUInt16(kLongItemCount);
    archive.WriteUInt32(PVUInt32(m_items.size()));
  }
  for (const LarkBindingItem& item : m_items) {
    archive.WriteUInt32(PVUInt32(item.a));
    archive.WriteUInt32(PVUInt32(item.b));
    archive.WriteUInt32(PVUInt32(item.c));
  }
  archive.WriteUInt32(kEndMarker);
}

void CLarkBinding::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kOwnerClass, kRecordVersion);
  const bool tagged = tag.ReadTag();
  const int version = tag.GetVersion();
  m_nKind = PVInt32(archive.ReadUInt32());
  m_strText = archive.ReadString8();
  m_bCustom = tagged && archive.ReadUInt32() != 0;
  if (m_bCustom) {
    m_strEventSuffix = archive.ReadString8();
    m_strParams = archive.ReadString8();
  }
  m_items.clear();
  if (version >= 1) {
    std::size_t count = archive.ReadUInt16();
    if (count == kLongItemCount) count = archive.ReadUInt32();
    // The count is checked against the bytes left before the items are made.
    if (count > archive.Remaining() / kItemBytes) archive.Throw(PVIOFailure::kDamagedData);
    m_items.resize(count);
    for (LarkBindingItem& item : m_items) {
      item.a = PVInt32(archive.ReadUInt32());
      item.b = PVInt32(archive.ReadUInt32());
      item.c = PVInt32(archive.ReadUInt32());
    }
  }
  if (version >= 2) {
    // A newer writer may put fields before the marker: they are skipped.
    PVUInt32 value = archive.ReadUInt32();
    while (value != kEndMarker) value = value >> 8 | PVUInt32(archive.ReadUInt8()) << 24;
  }
}

std::string CLarkBinding::GetEventName(PVUInt32 id) const {
  std::string name;
  if (!m_strEventSuffix.empty()) {
    name = LarkString(kLarkStrOn);
    if (id >= kLarkStrFirstUserEvent && id <= kLarkStrLastUserEvent) return name + m_strEventSuffix;
  }
  const PVInt32 signedId = PVInt32(id);
  if (signedId == 0 || signedId == -1 || signedId == -2) return name;
  return LarkString(id);
}

std::string CLarkBinding::GetParamList(PVUInt32 id) const {
  std::string list = m_strParams.starts_with('*') ? LarkString(id + 1) : m_strParams;
  for (std::size_t at; (at = list.find("ByVal ")) != std::string::npos;) list.erase(at, 6);
  for (std::size_t at; (at = list.find(" As ")) != std::string::npos;) {
    const std::size_t end = list.find_first_of(",)", at);
    list.erase(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return list;
}

namespace {

// The variable of the id in the owner's data server, relative ids counted from the form's local base.
CVarGet* bindingVariable(const CLarkBaseOb* owner, PVInt32 id) {
  const CLarkServer* server = owner ? owner->GetServer() : nullptr;
  if (!server) return nullptr;
  const CLarkBaseOb* frame = owner->GetView()->GetFrameOb();
  return server->FindVariable(id & 0xFFFF, frame ? frame->GetDataContext() : 0);
}

// A variable's value as the binding reads it, by the variable's type.
PVInt32 bindingInteger(const CVarGet& variable) {
  std::string text;
  switch (variable.GetType()) {
    case kLarkVarBool: return variable.GetBool(false) ? 1 : 0;
    case kLarkVarDword: return PVInt32(variable.GetDword(false));
    case kLarkVarDouble: return PVInt32(std::floor(variable.GetDoubleByGUI(false) + 0.5));
    case kLarkVarString: return PVInt32(LarkLeadingInteger(variable.GetString(text, false)));
    default: return variable.GetLong(false);
  }
}

double bindingDouble(const CVarGet& variable) {
  std::string text;
  switch (variable.GetType()) {
    case kLarkVarBool: return variable.GetBool(false) ? 1.0 : 0.0;
    case kLarkVarDword: return variable.GetDword(false);
    case kLarkVarDouble: return variable.GetDoubleByGUI(false);
    case kLarkVarString: return LarkLeadingDouble(variable.GetString(text, false));
    default: return variable.GetLong(false);
  }
}

// The middle of a printf conversion ("%8.3lf" gives "8.3"), as variables take their formats.
std::string_view bindingFormat(const char* format) {
  if (!format) return {};
  std::string_view text(format);
  const std::size_t percent = text.find('%');
  if (percent == std::string_view::npos) return {};
  text.remove_prefix(percent + 1);
  return text.substr(0, text.find_first_not_of("-+ 0#.123456789$"));
}

}  // namespace

void CLarkBinding::Resolve(CLarkBaseOb* owner, PVUInt32 id, int nSuffix) {
  m_pOwner = owner;
  if (m_nKind == kConstant) return ParseConstant();
  if (IsScript()) {
    if (IsEmpty() || !owner) return;
    std::string event = GetEventName(id);
    if (nSuffix != 0) event += "_" + std::to_string(nSuffix);
    const std::string separator = LarkScriptKeyword(engineOf(owner), kLarkKeywordEventSeparator);
    m_strHandler = LarkMakeScriptIdentifier(event.empty() ? owner->m_strName : owner->m_strName + separator + event);
    return;
  }
  // A variable lives in the form's data server; without one there is nothing to find.
  m_pTarget = IsVariable() ? bindingVariable(owner, m_nKind) : nullptr;
}

LarkVariant CLarkBinding::Evaluate(int) {
  LarkVariant result;
  CSLEngine* engine = engineOf(m_pOwner);
  if (!IsScript() || IsEmpty() || !engine || m_strHandler.empty()) return result;
  const HRESULT hr = LarkRunProcedure(*engine, m_strHandler, nullptr, result.Put());
  if (FAILED(hr)) LarkThrowNotSupported();  // the engine has reported the script's error
  return result;
}

PVInt32 CLarkBinding::GetLong(int arg) {
  if (m_nKind == kConstant) return m_nValue;
  if (IsVariable()) {
    const auto* variable = static_cast<const CVarGet*>(m_pTarget);
    const PVInt32 value = variable ? bindingInteger(*variable) : 0;
    return IsNegated() ? -value : value;
  }
  if (!IsScript()) return 0;
  const LarkVariant result = Evaluate(arg);
  const VARIANT& value = result.Get();
  switch (value.vt) {
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    case VT_R4:
    case VT_R8: return PVInt32(std::floor(numberOf(value) + 0.5));
    case VT_BSTR: return PVInt32(std::atol(LarkFromUtf16(pvBstrView(value.bstrVal)).c_str()));
    default: return 0;
  }
}

double CLarkBinding::GetDouble(int arg) {
  if (m_nKind == kConstant) return m_dValue;
  if (IsVariable()) {
    const auto* variable = static_cast<const CVarGet*>(m_pTarget);
    const double value = variable ? bindingDouble(*variable) : 0.0;
    return IsNegated() ? -value : value;
  }
  if (!IsScript()) return 0.0;
  return numberOf(Evaluate(arg).Get());
}

void CLarkBinding::GetText(std::string& out, const char* format, int arg) {
  out.clear();
  if (m_nKind == kConstant) {
    out = m_strText;
    return;
  }
  if (IsVariable()) {
    if (const auto* variable = static_cast<const CVarGet*>(m_pTarget)) variable->GetValueText(out, bindingFormat(format));
    return;
  }
  if (!IsScript()) return;
  const LarkVariant result = Evaluate(arg);
  const VARIANT& value = result.Get();
  char text[64];
  switch (value.vt) {
    case VT_I2:
    case VT_I4:
      std::snprintf(text, sizeof text, format ? format : "%ld", long(numberOf(value)));
      out = text;
      break;
    case VT_R4:
    case VT_R8:
      std::snprintf(text, sizeof text, format ? format : "%g", numberOf(value));
      out = text;
      break;
    case VT_BSTR: out = LarkFromUtf16(pvBstrView(value.bstrVal)).substr(0, kMaxTextBytes); break;
    default: break;
  }
}

void CLarkBinding::GetDisplayText(std::string& out, const CLarkBaseOb* owner) const {
  out.clear();
  if (IsScript()) out = m_strText;
  else if (m_nKind == kConstant) out = m_strText;
  else if (IsCommand()) out = LarkString(GetCommand());
  else if (const CLarkServer* server = IsVariable() && owner ? owner->GetServer() : nullptr)
    server->GetVariableName(out, m_nKind & 0xFFFF, owner->GetView());
  if (out.empty()) out = LarkString(kLarkStrNone);
}

bool CLarkBinding::Fire(int) {
  if (IsCommand()) {
    if (CLarkServer* server = m_pOwner ? m_pOwner->GetServer() : nullptr) server->InvokeCommand(PVInt32(GetCommand()), m_pOwner);
    return true;
  }
  if (!IsScript() || IsEmpty()) return true;
  CSLEngine* engine = engineOf(m_pOwner);
  if (!engine || m_strHandler.empty()) return true;
  const HRESULT hr = LarkRunProcedure(*engine, m_strHandler, nullptr, nullptr);
  if (FAILED(hr)) LarkThrowNotSupported();  // the engine has reported the script's error
  return true;
}
