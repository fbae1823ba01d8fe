/*
 * Reads COM type descriptions for the script editor: it gets the class descriptions of an object,
 * picks a class's default or event interface, lists events, methods and properties, and follows a
 * named member to its type. Functions are walked with pvVisitMembers, whose callback returns true
 * to end the walk, while variables are read by index. Lists are appended to the caller's vector,
 * and finding nothing gives TYPE_E_ELEMENTNOTFOUND. A descriptor is released by the type info that
 * supplied it, so whatever is needed from it is copied or resolved first.
 */
#include "script/editctrl/typeinfo/sltypeinfowalkers.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypemembers.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

// Room for the member's own name and 63 parameter names; paramsOf gives a parameter without a name
// an empty one.
constexpr UINT kMaxNames = 64;

// The member's name and its parameters' names; freed here whether used or not.
std::vector<std::u16string> namesOf(ITypeInfo& owner, MEMBERID id) {
  BSTR names[kMaxNames] = {};
  UINT count = 0;
  std::vector<std::u16string> result;
  // An empty result also stands for failure, and the walkers below skip a member without a name.
  if (FAILED(owner.GetNames(id, names, kMaxNames, &count))) return result;
  for (UINT i = 0; i < count; ++i) {
    result.emplace_back(pvU16View(names[i]));
    SysFreeString(names[i]);
  }
  return result;
}

std::u16string helpOf(ITypeInfo& owner, MEMBERID id) {
  BSTR help = nullptr;
  if (FAILED(owner.GetDocumentation(id, nullptr, &help, nullptr, nullptr))) return {};
  std::u16string result = help ? std::u16string(pvU16View(help)) : std::u16string();
  // A member without help text gives a null string, which SysFreeString accepts.
  SysFreeString(help);
  return result;
}

// Strips one pointer level and no more: a pointer to an interface gives the interface, a pointer
// to a pointer still gives VT_PTR. The result refers into the descriptor and is valid only until
// that is released.
const TYPEDESC& pointee(const TYPEDESC& type) {
  return type.vt == VT_PTR && type.lptdesc ? *type.lptdesc : type;
}

std::vector<SLPARAMINFO> paramsOf(ITypeInfo& owner, const FUNCDESC& func, const std::vector<std::u16string>& names,
                                  bool skipRetval) {
  std::vector<SLPARAMINFO> params;
  // Optional parameters stand at the end, so 2 parameters with 1 optional give 1, and index 1
  // onwards is optional. A negative count, which COM uses for a variable argument list, is taken
  // as none.
  const int firstOptional = func.cParams - (func.cParamsOpt > 0 ? func.cParamsOpt : 0);
  for (int i = 0; i < func.cParams; ++i) {
    const ELEMDESC& param = func.lprgelemdescParam[i];
    const USHORT flags = param.paramdesc.wParamFlags;
    if (skipRetval && (flags & PARAMFLAG_FRETVAL)) continue;
    SLPARAMINFO info;
    // names[0] is the member itself, so parameter i has its name at i + 1. The index counts
    // skipped parameters too, which keeps names and parameters aligned.
    info.name = static_cast<std::size_t>(i + 1) < names.size() ? names[i + 1] : std::u16string();
    info.type = slResolveType(owner, param.tdesc);
    // Asks the declared type, because slResolveType has already dropped the pointer from
    // info.type.
    info.byValue = param.tdesc.vt != VT_PTR;
    info.optional = (flags & PARAMFLAG_FOPT) || i >= firstOptional;
    params.push_back(std::move(info));
  }
  return params;
}

// Used for methods and properties only: events with a leading underscore are listed, and
// slFindMemberType still follows such a member.
bool startsWithUnderscore(std::u16string_view name) { return !name.empty() && name.front() == u'_'; }

// The type a VT_USERDEFINED description names.
PVComPtr<ITypeInfo> referenced(ITypeInfo& owner, const TYPEDESC& type) {
  PVComPtr<ITypeInfo> info;
  // The reference counts only within owner, so owner has to be the type info the description came
  // from. When it cannot be resolved the pointer stays empty.
  if (type.vt == VT_USERDEFINED) owner.GetRefTypeInfo(type.hreftype, info.Put());
  return info;
}

// The type of the enumeration's first constant; VT_I4 without one.
VARTYPE firstConstantType(ITypeInfo& enumeration) {
  VARDESC* var = nullptr;
  if (FAILED(enumeration.GetVarDesc(0, &var))) return VT_I4;
  // Read before the release below, which frees the descriptor and the constant it points to.
  const VARTYPE type = var->varkind == VAR_CONST && var->lpvarValue ? var->lpvarValue->vt : VARTYPE(VT_I4);
  enumeration.ReleaseVarDesc(var);
  return type;
}

// Records the resolved type and, for a user-defined one, its GUID. slResolveType gives VT_I4 for
// every enumeration; here that is replaced by the type of the first constant, so an enumeration
// starting with a VT_I2 constant ends as VT_I2. An alias keeps its resolved type and records the
// GUID of the alias itself.
void recordPropertyType(ITypeInfo& owner, const TYPEDESC& declared, SLPROPERTYINFO& property) {
  const TYPEDESC& type = pointee(declared);
  property.type = slResolveType(owner, type);
  PVComPtr<ITypeInfo> user = referenced(owner, type);
  if (!user) return;
  TYPEATTR* attr = nullptr;
  if (FAILED(user->GetTypeAttr(&attr))) return;
  property.typeGuid = attr->guid;
  const bool isEnum = attr->typekind == TKIND_ENUM;
  user->ReleaseTypeAttr(attr);
  if (isEnum) property.type = firstConstantType(*user.Get());
}

// The type a property accessor declares: on a vtable interface its last
// parameter (the retval or the value put), else its result.
const TYPEDESC& accessorType(ITypeInfo& owner, const FUNCDESC& func) {
  // A vtable get such as HRESULT Name(BSTR*) declares its value in the last parameter, while its
  // result is only the status. The returned reference lives as long as func.
  if (slTypeKind(owner) == TKIND_INTERFACE && func.cParams > 0) return func.lprgelemdescParam[func.cParams - 1].tdesc;
  return func.elemdescFunc.tdesc;
}

}  // namespace

bool SLNameFilter::Passes(std::u16string_view candidate) const {
  // A filter without a name lets every member through.
  if (!name) return true;
  return caseSensitive ? candidate == *name : pvEqualNoCase(candidate, *name);
}

TYPEKIND slTypeKind(ITypeInfo& info) {
  TYPEATTR* attr = nullptr;
  // TKIND_MAX is no real kind, so a failure matches none of the kinds the callers compare with.
  if (FAILED(info.GetTypeAttr(&attr))) return TKIND_MAX;
  const TYPEKIND kind = attr->typekind;
  info.ReleaseTypeAttr(attr);
  return kind;
}

// Reduces a declared type to a plain VARTYPE: one pointer level is dropped, an enumeration becomes
// VT_I4, a dispatch interface VT_DISPATCH, and an alias is followed. Other user types, such as a
// vtable interface, and references that cannot be read stay VT_USERDEFINED.
VARTYPE slResolveType(ITypeInfo& owner, const TYPEDESC& declared) {
  const TYPEDESC& type = pointee(declared);
  if (type.vt != VT_USERDEFINED) return type.vt;
  PVComPtr<ITypeInfo> user = referenced(owner, type);
  if (!user) return VT_USERDEFINED;
  TYPEATTR* attr = nullptr;
  if (FAILED(user->GetTypeAttr(&attr))) return VT_USERDEFINED;
  VARTYPE resolved = VT_USERDEFINED;
  // For an alias the recursion passes the alias's own type info as owner, because the references
  // inside tdescAlias belong to it. It also has to run before the attributes are released.
  if (attr->typekind == TKIND_ENUM)
    resolved = VT_I4;
  else if (attr->typekind == TKIND_DISPATCH)
    resolved = VT_DISPATCH;
  else if (attr->typekind == TKIND_ALIAS)
    resolved = slResolveType(*user.Get(), attr->tdescAlias);
  user->ReleaseTypeAttr(attr);
  return resolved;
}

UINT slClassInfoCount(IUnknown& object) {
  PVComPtr<IProvideMultipleClassInfo> multiple;
  // An object with this interface is judged by it alone: if the count cannot be read the answer is
  // 0, without a try at the single class interface.
  if (SUCCEEDED(object.QueryInterface(IID_IProvideMultipleClassInfo, multiple.PutVoid()))) {
    ULONG count = 0;
    return SUCCEEDED(multiple->GetMultiTypeInfoCount(&count)) ? static_cast<UINT>(count) : 0;
  }
  PVComPtr<IProvideClassInfo> single;
  PVComPtr<ITypeInfo> info;
  // Support for the interface is not enough; the class counts only if its description can really
  // be fetched.
  if (SUCCEEDED(object.QueryInterface(IID_IProvideClassInfo, single.PutVoid())) &&
      SUCCEEDED(single->GetClassInfo(info.Put())))
    return 1;
  return 0;
}

HRESULT slClassInfoOfIndex(IUnknown& object, UINT index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  PVComPtr<IProvideMultipleClassInfo> multiple;
  if (SUCCEEDED(object.QueryInterface(IID_IProvideMultipleClassInfo, multiple.PutVoid()))) {
    DWORD flags = 0;
    // Only the type information is requested, so the outputs for the other details are null.
    return multiple->GetInfoOfIndex(index, MULTICLASSINFO_GETTYPEINFO, info, &flags, nullptr, nullptr, nullptr);
  }
  // An object with a single class has index 0 and no other.
  if (index != 0) return TYPE_E_ELEMENTNOTFOUND;
  PVComPtr<IProvideClassInfo> single;
  const HRESULT hr = object.QueryInterface(IID_IProvideClassInfo, single.PutVoid());
  return FAILED(hr) ? hr : single->GetClassInfo(info);
}

HRESULT slDispatchTypeInfo(IUnknown& object, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  PVComPtr<IDispatch> dispatch;
  const HRESULT hr = object.QueryInterface(IID_IDispatch, dispatch.PutVoid());
  return FAILED(hr) ? hr : dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, info);
}

// Finds the default dispatch interface of a class, or its event interface when source is true. For
// a class with a default interface at 0 and a default source interface at 1, source true passes
// over 0 and returns 1. The caller owns the returned reference; a failing call ends the search
// with its error.
HRESULT slDefaultInterface(ITypeInfo& coclass, bool source, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  TYPEATTR* attr = nullptr;
  HRESULT hr = coclass.GetTypeAttr(&attr);
  if (FAILED(hr)) return hr;
  const UINT count = attr->cImplTypes;
  coclass.ReleaseTypeAttr(attr);
  for (UINT i = 0; i < count; ++i) {
    INT flags = 0;
    if (FAILED(hr = coclass.GetImplTypeFlags(i, &flags))) return hr;
    if (!(flags & IMPLTYPEFLAG_FDEFAULT) || (flags & IMPLTYPEFLAG_FRESTRICTED)) continue;
    if (((flags & IMPLTYPEFLAG_FSOURCE) != 0) != source) continue;
    HREFTYPE ref = 0;
    PVComPtr<ITypeInfo> implemented;
    if (FAILED(hr = coclass.GetRefTypeOfImplType(i, &ref))) return hr;
    if (FAILED(hr = coclass.GetRefTypeInfo(ref, implemented.Put()))) return hr;
    // A default interface that is not a dispatch interface is passed over and the search goes on.
    if (slTypeKind(*implemented.Get()) != TKIND_DISPATCH) continue;
    *info = implemented.Detach();
    return S_OK;
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

bool slClassHasEvents(ITypeInfo& coclass) {
  PVComPtr<ITypeInfo> source;
  return SUCCEEDED(slDefaultInterface(coclass, true, source.Put()));
}

bool slObjectHasEvents(IUnknown& object) {
  const UINT count = slClassInfoCount(object);
  for (UINT i = 0; i < count; ++i) {
    PVComPtr<ITypeInfo> coclass;
    // One class with events is enough; a class whose description cannot be read is skipped.
    if (SUCCEEDED(slClassInfoOfIndex(object, i, coclass.Put())) && slClassHasEvents(*coclass.Get())) return true;
  }
  return false;
}

HRESULT slListEvents(ITypeInfo& source, std::vector<SLEVENTINFO>& events, SLNameFilter filter) {
  bool found = false;
  pvVisitMembers(source, [&](ITypeInfo& owner, const FUNCDESC& func) {
    if (func.wFuncFlags & (FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE)) return false;
    const std::vector<std::u16string> names = namesOf(owner, func.memid);
    if (names.empty() || !filter.Passes(names.front())) return false;
    // Parameters are kept whole, including a retval, so that a handler gets the event's full list
    // in order.
    events.push_back({func.memid, names.front(), paramsOf(owner, func, names, false)});
    found = true;
    // With a name given the first match ends the walk; without one all functions are visited.
    return filter.name != nullptr;
  });
  return found ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

HRESULT slListMethods(ITypeInfo& type, std::vector<SLMETHODINFO>& methods, SLNameFilter filter) {
  bool found = false;
  pvVisitMembers(type, [&](ITypeInfo& owner, const FUNCDESC& func) {
    if (func.wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE)) return false;
    if (func.invkind != INVOKE_FUNC) return false;
    const std::vector<std::u16string> names = namesOf(owner, func.memid);
    if (names.empty() || startsWithUnderscore(names.front()) || !filter.Passes(names.front())) return false;
    SLMETHODINFO method;
    method.id = func.memid;
    method.name = names.front();
    // Kind and references are asked of owner, which the visitor passes along with the function. On
    // a vtable interface the result is the flagged retval parameter, or VT_VOID if there is none.
    if (slTypeKind(owner) == TKIND_INTERFACE) {
      method.returnType = VT_VOID;
      for (int i = func.cParams; i-- > 0;) {
        if (!(func.lprgelemdescParam[i].paramdesc.wParamFlags & PARAMFLAG_FRETVAL)) continue;
        method.returnType = slResolveType(owner, func.lprgelemdescParam[i].tdesc);
        break;
      }
    } else {
      method.returnType = slResolveType(owner, func.elemdescFunc.tdesc);
    }
    // The retval already serves as the result, so it is left out of the parameters.
    method.params = paramsOf(owner, func, names, true);
    method.help = helpOf(owner, func.memid);
    methods.push_back(std::move(method));
    found = true;
    return filter.name != nullptr;
  });
  return found ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

HRESULT slListProperties(ITypeInfo& type, std::vector<SLPROPERTYINFO>& properties, SLNameFilter filter) {
  // Entries the caller already had must neither count as found nor be changed by a put below.
  const std::size_t before = properties.size();
  TYPEATTR* attr = nullptr;
  HRESULT hr = type.GetTypeAttr(&attr);
  if (FAILED(hr)) return hr;
  const UINT vars = attr->cVars;
  type.ReleaseTypeAttr(attr);
  for (UINT i = 0; i < vars; ++i) {
    VARDESC* var = nullptr;
    if (FAILED(hr = type.GetVarDesc(i, &var))) return hr;
    const bool skipped = (var->wVarFlags & (VARFLAG_FRESTRICTED | VARFLAG_FNONBROWSABLE)) ||
                         var->elemdescVar.tdesc.vt == VT_VOID;
    const MEMBERID id = var->memid;
    SLPROPERTYINFO property;
    // The type has to be recorded while var is alive, since its description is part of it.
    if (!skipped) recordPropertyType(type, var->elemdescVar.tdesc, property);
    type.ReleaseVarDesc(var);
    if (skipped) continue;
    const std::vector<std::u16string> names = namesOf(type, id);
    if (names.empty() || startsWithUnderscore(names.front()) || !filter.Passes(names.front())) continue;
    property.id = id;
    property.name = names.front();
    property.writable = true;
    property.help = helpOf(type, id);
    properties.push_back(std::move(property));
  }
  bool lastWasPut = false;
  MEMBERID lastPutId = MEMBERID_NIL;
  pvVisitMembers(type, [&](ITypeInfo& owner, const FUNCDESC& func) {
    const bool put = func.invkind == INVOKE_PROPERTYPUT || func.invkind == INVOKE_PROPERTYPUTREF;
    // Covers a put that stands directly before its get: the get is then recorded as writable. The
    // previous function is remembered ahead of the filters, so a function they drop still counts
    // as the previous one.
    const bool previousPut = lastWasPut && lastPutId == func.memid;
    lastWasPut = put;
    lastPutId = func.memid;
    if (func.wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FNONBROWSABLE)) return false;
    if (func.invkind == INVOKE_FUNC) return false;
    if (put) {
      // Covers the other order. For a get and a put sharing id 11, the get has just added the
      // property, and the put finds it at the end and marks it. A put never adds an entry itself.
      if (properties.size() > before && properties.back().id == func.memid) properties.back().writable = true;
      return false;
    }
    const std::vector<std::u16string> names = namesOf(owner, func.memid);
    if (names.empty() || startsWithUnderscore(names.front()) || !filter.Passes(names.front())) return false;
    SLPROPERTYINFO property;
    property.id = func.memid;
    property.name = names.front();
    recordPropertyType(owner, accessorType(owner, func), property);
    property.writable = previousPut;
    property.help = helpOf(owner, func.memid);
    properties.push_back(std::move(property));
    // The walk goes on even when a name is given, because the put that makes the property writable
    // may still follow.
    return false;
  });
  return properties.size() > before ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

// Finds the user-defined type a variable or property leads to, searching variables before
// functions. Methods are passed over, so a dotted path ends at them. On S_OK the caller owns the
// reference in info; otherwise info is null.
HRESULT slFindMemberType(ITypeInfo& type, std::u16string_view name, bool caseSensitive, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  const SLNameFilter filter{&name, caseSensitive};
  TYPEATTR* attr = nullptr;
  HRESULT hr = type.GetTypeAttr(&attr);
  if (FAILED(hr)) return hr;
  const UINT vars = attr->cVars;
  type.ReleaseTypeAttr(attr);
  for (UINT i = 0; i < vars; ++i) {
    VARDESC* var = nullptr;
    if (FAILED(hr = type.GetVarDesc(i, &var))) return hr;
    const bool candidate = !(var->wVarFlags & (VARFLAG_FHIDDEN | VARFLAG_FRESTRICTED | VARFLAG_FNONBROWSABLE)) &&
                           pointee(var->elemdescVar.tdesc).vt == VT_USERDEFINED;
    const MEMBERID id = var->memid;
    // Resolved before the release below, because the reference is stored in var.
    PVComPtr<ITypeInfo> user = candidate ? referenced(type, pointee(var->elemdescVar.tdesc)) : PVComPtr<ITypeInfo>();
    type.ReleaseVarDesc(var);
    if (!user) continue;
    const std::vector<std::u16string> names = namesOf(type, id);
    if (names.empty() || !filter.Passes(names.front())) continue;
    *info = user.Detach();
    return S_OK;
  }
  pvVisitMembers(type, [&](ITypeInfo& owner, const FUNCDESC& func) {
    if (func.invkind == INVOKE_FUNC) return false;
    if (func.wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE)) return false;
    const TYPEDESC& declared = accessorType(owner, func);
    // A plain type such as VT_BSTR has no members to lead to, so the search continues.
    if (pointee(declared).vt != VT_USERDEFINED) return false;
    const std::vector<std::u16string> names = namesOf(owner, func.memid);
    if (names.empty() || !filter.Passes(names.front())) return false;
    PVComPtr<ITypeInfo> user = referenced(owner, pointee(declared));
    // When the type cannot be resolved the walk continues, as another accessor of the same name
    // may still supply it.
    if (!user) return false;
    *info = user.Detach();
    return true;
  });
  return *info ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}
