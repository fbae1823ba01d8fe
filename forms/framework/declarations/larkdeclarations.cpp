// Declarations read from type information: the parameter texts, the event,
// method and property records, and where an object's type information is.
#include "forms/framework/declarations/larkdeclarations.h"

#include "forms/framework/util/larkscripttext.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvpropertybrowsing.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace {

// Calls Release... for a description when it goes.
struct FuncDescHold {
  ITypeInfo& info;
  FUNCDESC* desc = nullptr;
  ~FuncDescHold() {
    if (desc) info.ReleaseFuncDesc(desc);
  }
};
struct VarDescHold {
  ITypeInfo& info;
  VARDESC* desc = nullptr;
  ~VarDescHold() {
    if (desc) info.ReleaseVarDesc(desc);
  }
};
struct TypeAttrHold {
  ITypeInfo& info;
  TYPEATTR* attr = nullptr;
  ~TypeAttrHold() {
    if (attr) info.ReleaseTypeAttr(attr);
  }
};

std::string declMemberName(ITypeInfo& info, MEMBERID id) {
  BSTR name = nullptr;
  if (FAILED(info.GetDocumentation(id, &name, nullptr, nullptr, nullptr)) || !name) return {};
  PVBstrPtr hold(name);
  return pvToUtf8(pvBstrView(name));
}

// The first constant's type of an enumeration, VT_I4 when it has none.
VARTYPE declEnumType(ITypeInfo& enumeration, const TYPEATTR& attr) {
  if (attr.cVars == 0) return VT_I4;
  VarDescHold var{enumeration};
  if (FAILED(enumeration.GetVarDesc(0, &var.desc)) || !var.desc->lpvarValue) return VT_I4;
  return var.desc->lpvarValue->vt;
}

// A pointer's target, with by-reference noted; a user-defined type resolved when asked.
VARTYPE declParamType(ITypeInfo& info, const TYPEDESC& declared, bool resolveUserType, bool* byReference) {
  const TYPEDESC* type = &declared;
  if (type->vt == VT_PTR && type->lptdesc) {
    if (byReference) *byReference = true;
    type = type->lptdesc;
  }
  VARTYPE vt = type->vt;
  if (vt == VT_USERDEFINED && resolveUserType) LarkResolveUserType(vt, info, type->hreftype);
  return vt;
}

std::vector<VARTYPE> declParamTypes(ITypeInfo& info, const FUNCDESC& function) {
  std::vector<VARTYPE> types;
  const auto count = std::min<std::size_t>(std::size_t(std::max<SHORT>(function.cParams, 0)), kLarkMaxDeclaredParams);
  for (std::size_t i = 0; i < count; ++i)
    types.push_back(declParamType(info, function.lprgelemdescParam[i].tdesc, true, nullptr));
  return types;
}

bool declHasImplFlags(ITypeInfo& coclass, UINT index, bool defaultSource) {
  INT flags = 0;
  if (FAILED(coclass.GetImplTypeFlags(index, &flags))) return false;
  constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
  return ((flags & kDefaultSource) == kDefaultSource) == defaultSource;
}

// The first implemented interface of the class whose default-source state is as asked.
bool declImplementedInterface(ITypeInfo& coclass, bool defaultSource, PVComPtr<ITypeInfo>& info) {
  TypeAttrHold attr{coclass};
  if (FAILED(coclass.GetTypeAttr(&attr.attr))) return false;
  for (UINT i = 0; i < attr.attr->cImplTypes; ++i) {
    if (!declHasImplFlags(coclass, i, defaultSource)) continue;
    HREFTYPE ref = 0;
    if (FAILED(coclass.GetRefTypeOfImplType(i, &ref))) return false;
    return SUCCEEDED(coclass.GetRefTypeInfo(ref, info.Put())) && info;
  }
  return false;
}

bool declIsIntegerType(VARTYPE type) {
  return type == VT_I2 || type == VT_UI2 || type == VT_I4 || type == VT_UI4;
}

void declFreeStrings(CALPOLESTR& strings, CADWORD& cookies) {
  for (ULONG i = 0; i < strings.cElems; ++i) CoTaskMemFree(strings.pElems[i]);
  CoTaskMemFree(strings.pElems);
  CoTaskMemFree(cookies.pElems);
}

// The control's predefined values of the property, when it offers two or more.
void declPredefinedValues(IUnknown& object, LarkPropertyRecord& record) {
  PVComPtr<IPerPropertyBrowsing> browsing;
  if (FAILED(object.QueryInterface(IID_IPerPropertyBrowsing, browsing.PutVoid())) || !browsing) return;
  CALPOLESTR strings;
  CADWORD cookies;
  const HRESULT hr = browsing->GetPredefinedStrings(record.id, &strings, &cookies);
  if (hr == S_OK && strings.cElems == cookies.cElems && strings.cElems != 1) {
    for (ULONG i = 0; i < strings.cElems; ++i) {
      VARIANT value{};
      browsing->GetPredefinedValue(record.id, cookies.pElems[i], &value);
      const std::u16string_view text = strings.pElems[i] ? std::u16string_view(strings.pElems[i]) : u"";
      record.values.emplace_back(pvToUtf8(text), value);
      VariantClear(&value);
    }
    record.valueCount = -int(strings.cElems);
  }
  if (SUCCEEDED(hr)) declFreeStrings(strings, cookies);
}

// A user-defined type: its GUID, and an enumeration's constants as the record's values.
void declResolveRecordType(ITypeInfo& info, HREFTYPE reference, LarkPropertyRecord& record) {
  PVComPtr<ITypeInfo> type;
  if (FAILED(info.GetRefTypeInfo(reference, type.Put())) || !type) return;
  TypeAttrHold attr{*type.Get()};
  if (FAILED(type->GetTypeAttr(&attr.attr))) return;
  record.typeGuid = attr.attr->guid;
  switch (attr.attr->typekind) {
  case TKIND_ENUM:
    record.valueCount = attr.attr->cVars;
    for (UINT i = 0; i < attr.attr->cVars; ++i) {
      VarDescHold var{*type.Get()};
      if (FAILED(type->GetVarDesc(i, &var.desc))) continue;
      VARIANT value{};
      if (var.desc->lpvarValue) VariantCopy(&value, var.desc->lpvarValue);
      record.values.emplace_back(declMemberName(*type.Get(), var.desc->memid), value);
      VariantClear(&value);
    }
    record.type = declEnumType(*type.Get(), *attr.attr);
    break;
  case TKIND_DISPATCH:
    record.type = VT_DISPATCH;
    break;
  case TKIND_ALIAS:
    record.type = attr.attr->tdescAlias.vt;
    if (record.type == VT_USERDEFINED) LarkResolveUserType(record.type, *type.Get(), attr.attr->tdescAlias.hreftype);
    break;
  default:
    break;
  }
}

// Steps shared by data members and accessors: predefined values and user types.
void declCompleteRecord(IUnknown& object, ITypeInfo& info, const TYPEDESC& declared, bool predefinedValues,
                        LarkPropertyRecord& record) {
  const TYPEDESC& type = declared.vt == VT_PTR && declared.lptdesc ? *declared.lptdesc : declared;
  record.type = type.vt;
  if (predefinedValues && declIsIntegerType(record.type)) declPredefinedValues(object, record);
  if (record.type == VT_USERDEFINED) declResolveRecordType(info, type.hreftype, record);
}

bool declIsAccessor(INVOKEKIND kind) {
  return kind == INVOKE_PROPERTYGET || kind == INVOKE_PROPERTYPUT || kind == INVOKE_PROPERTYPUTREF;
}

constexpr WORD kHiddenOrNotBrowsable = 0x440;
// A pointer to a narrow string; reads as String.
constexpr VARTYPE kDeclLpstr = 30;

}  // namespace

LarkValueItem::LarkValueItem(std::string itemName, const VARIANT& itemValue) : name(std::move(itemName)) {
  VariantCopy(&value, &itemValue);
}

LarkValueItem::LarkValueItem(const LarkValueItem& other) : name(other.name) { VariantCopy(&value, &other.value); }

LarkValueItem& LarkValueItem::operator=(const LarkValueItem& other) {
  if (this == &other) return *this;
  name = other.name;
  VariantClear(&value);
  VariantCopy(&value, &other.value);
  return *this;
}

LarkKeywordFunction LarkVBScriptKeywords() {
  return [](int code) { return std::string(LarkScriptKeyword(code)); };
}

std::string LarkVarTypeKeyword(VARTYPE type, const LarkKeywordFunction& keywords) {
  int code = 6;
  switch (type) {
  case VT_EMPTY:
  case VT_NULL:
  case VT_VOID:
    return {};
  case VT_I2:
  case VT_UI2:
  case VT_INT:
  case VT_UINT:
    code = 1;
    break;
  case VT_I4:
  case VT_UI4:
    code = 2;
    break;
  case VT_R4:
    code = 3;
    break;
  case VT_R8:
    code = 4;
    break;
  case VT_BSTR:
  case kDeclLpstr:
    code = 5;
    break;
  case VT_DISPATCH:
  case VT_UNKNOWN:
    code = 7;
    break;
  case VT_BOOL:
  case VT_I1:
  case VT_UI1:
    code = 0;
    break;
  default:
    break;
  }
  return keywords ? keywords(code) : LarkVBScriptKeywords()(code);
}

std::string LarkParamText(VARTYPE type, bool typed, bool byReference, std::string_view name, bool optional,
                          const LarkKeywordFunction& keywords) {
  const std::string word = LarkVarTypeKeyword(type, keywords);
  if (word.empty()) return {};
  typed = typed && keywords;
  std::string text;
  if (typed && optional) text += '[';
  if (typed && !byReference) text += keywords(11);
  text += name;
  if (typed) text += keywords(12) + word;
  if (typed && optional) text += ']';
  return text;
}

std::string LarkTypeInfoParamList(ITypeInfo& info, const FUNCDESC& function, bool typed,
                                  const LarkKeywordFunction& keywords) {
  BSTR names[16] = {};
  UINT named = 0;
  if (FAILED(info.GetNames(function.memid, names, 16, &named))) return {};
  std::vector<PVBstrPtr> hold;
  for (UINT i = 0; i < named; ++i) hold.emplace_back(names[i]);

  const int count = std::max<SHORT>(function.cParams, 0);
  const int optionalCount = std::clamp<int>(function.cParamsOpt, 0, count);
  std::string list;
  for (int position = 0; position < count; ++position) {
    const bool optional = position >= count - optionalCount;
    std::string name;
    if (UINT(position + 1) < named && names[position + 1])
      name = pvToUtf8(pvBstrView(names[position + 1])).substr(0, 255);
    bool byReference = false;
    const VARTYPE type =
        declParamType(info, function.lprgelemdescParam[position].tdesc, !optional, &byReference);
    const std::string text = LarkParamText(type, typed, byReference, name, optional, keywords);
    if (text.empty()) return {};
    list += text;
    if (position + 1 < count) list += keywords ? keywords(8) : std::string(LarkScriptKeyword(8));
  }
  return list;
}

void LarkResolveUserType(VARTYPE& type, ITypeInfo& info, HREFTYPE reference) {
  if (reference == HREFTYPE(-1)) return;
  PVComPtr<ITypeInfo> referenced;
  if (FAILED(info.GetRefTypeInfo(reference, referenced.Put())) || !referenced) return;
  TypeAttrHold attr{*referenced.Get()};
  if (FAILED(referenced->GetTypeAttr(&attr.attr))) return;
  switch (attr.attr->typekind) {
  case TKIND_ENUM:
    type = declEnumType(*referenced.Get(), *attr.attr);
    break;
  case TKIND_DISPATCH:
    type = VT_DISPATCH;
    break;
  case TKIND_ALIAS:
    type = attr.attr->tdescAlias.vt;
    if (type == VT_USERDEFINED) LarkResolveUserType(type, *referenced.Get(), attr.attr->tdescAlias.hreftype);
    break;
  default:
    break;
  }
}

bool LarkGetClassInfo(IUnknown& object, PVComPtr<ITypeInfo>& info) {
  PVComPtr<IProvideClassInfo> provider;
  if (FAILED(object.QueryInterface(IID_IProvideClassInfo, provider.PutVoid())) || !provider) return false;
  return SUCCEEDED(provider->GetClassInfo(info.Put())) && info;
}

bool LarkGetEventTypeInfo(IUnknown& object, PVComPtr<ITypeInfo>& info) {
  PVComPtr<ITypeInfo> coclass;
  return LarkGetClassInfo(object, coclass) && declImplementedInterface(*coclass.Get(), true, info);
}

bool LarkGetDispatchTypeInfo(IUnknown& object, PVComPtr<ITypeInfo>& info) {
  PVComPtr<ITypeInfo> coclass;
  if (LarkGetClassInfo(object, coclass)) return declImplementedInterface(*coclass.Get(), false, info);
  PVComPtr<IDispatch> dispatch;
  if (FAILED(object.QueryInterface(IID_IDispatch, dispatch.PutVoid())) || !dispatch) return false;
  return SUCCEEDED(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put())) && info;
}

int LarkCollectTypeInfoEvents(IUnknown& object, std::vector<LarkEventRecord>& records, bool typed,
                              const LarkKeywordFunction& keywords) {
  records.clear();
  PVComPtr<ITypeInfo> events;
  if (!LarkGetEventTypeInfo(object, events)) return 0;
  TypeAttrHold attr{*events.Get()};
  if (FAILED(events->GetTypeAttr(&attr.attr))) return 0;
  records.resize(attr.attr->cFuncs);
  for (UINT i = 0; i < attr.attr->cFuncs; ++i) {
    FuncDescHold function{*events.Get()};
    if (FAILED(events->GetFuncDesc(i, &function.desc))) continue;
    LarkEventRecord& record = records[i];
    record.id = function.desc->memid;
    record.name = declMemberName(*events.Get(), record.id);
    record.paramTypes = declParamTypes(*events.Get(), *function.desc);
    record.paramList = LarkTypeInfoParamList(*events.Get(), *function.desc, typed, keywords);
  }
  return int(records.size());
}

int LarkCollectTypeInfoMethods(IUnknown& object, std::vector<LarkMethodRecord>& records,
                               const LarkKeywordFunction& keywords) {
  records.clear();
  PVComPtr<ITypeInfo> type;
  if (!LarkGetDispatchTypeInfo(object, type)) return 0;
  TypeAttrHold attr{*type.Get()};
  if (FAILED(type->GetTypeAttr(&attr.attr))) return 0;
  for (UINT i = 0; i < attr.attr->cFuncs; ++i) {
    FuncDescHold function{*type.Get()};
    if (FAILED(type->GetFuncDesc(i, &function.desc))) continue;
    const FUNCDESC& desc = *function.desc;
    if (desc.invkind != INVOKE_FUNC || desc.cParams >= 16 || PVInt32(desc.memid) >= 65536) continue;
    LarkMethodRecord& record = records.emplace_back();
    record.id = desc.memid;
    record.name = declMemberName(*type.Get(), record.id);
    record.paramTypes = declParamTypes(*type.Get(), desc);
    record.paramList = LarkTypeInfoParamList(*type.Get(), desc, true, keywords);
    record.returnType = declParamType(*type.Get(), desc.elemdescFunc.tdesc, true, nullptr);
  }
  return int(records.size());
}

int LarkCollectTypeInfoProperties(IUnknown& object, std::vector<LarkPropertyRecord>& records,
                                  bool predefinedValues) {
  records.clear();
  PVComPtr<ITypeInfo> type;
  if (!LarkGetDispatchTypeInfo(object, type)) return 0;
  TypeAttrHold attr{*type.Get()};
  if (FAILED(type->GetTypeAttr(&attr.attr))) return 0;

  for (UINT i = 0; i < attr.attr->cVars; ++i) {
    VarDescHold var{*type.Get()};
    LarkPropertyRecord& record = records.emplace_back();
    if (FAILED(type->GetVarDesc(i, &var.desc))) continue;
    record.id = var.desc->memid;
    record.name = declMemberName(*type.Get(), record.id);
    record.shown = (var.desc->wVarFlags & kHiddenOrNotBrowsable) == 0;
    declCompleteRecord(object, *type.Get(), var.desc->elemdescVar.tdesc, predefinedValues, record);
  }

  // An accessor's own function flags, for the get that a put beside it shows.
  std::vector<bool> hidden(records.size(), false);
  for (UINT i = 0; i < attr.attr->cFuncs; ++i) {
    FuncDescHold function{*type.Get()};
    if (FAILED(type->GetFuncDesc(i, &function.desc)) || !declIsAccessor(function.desc->invkind)) continue;
    const FUNCDESC& desc = *function.desc;
    LarkPropertyRecord& record = records.emplace_back();
    hidden.push_back((desc.wFuncFlags & kHiddenOrNotBrowsable) != 0);
    record.id = desc.memid;
    record.name = declMemberName(*type.Get(), record.id);
    record.accessor = true;
    record.type = declParamType(*type.Get(), desc.elemdescFunc.tdesc, false, nullptr);
    const std::size_t at = records.size() - 1;
    if (desc.cParams <= 1 && at > 0 && records[at - 1].accessor && records[at - 1].id == record.id) {
      LarkPropertyRecord& before = records[at - 1];
      const std::size_t get = record.type == VT_VOID ? at - 1 : at;
      if ((record.type == VT_VOID || before.type == VT_VOID) && !hidden[get]) records[get].shown = true;
    }
    if (desc.invkind != INVOKE_PROPERTYGET || desc.cParams > 0 || hidden.back()) records[at].shown = false;
    declCompleteRecord(object, *type.Get(), desc.elemdescFunc.tdesc, predefinedValues, records[at]);
  }
  return int(records.size());
}

const LarkPropertyRecord* LarkFindPropertyRecord(MEMBERID id, std::span<const LarkPropertyRecord> records) {
  for (const LarkPropertyRecord& record : records)
    if (record.id == id) return &record;
  return nullptr;
}
