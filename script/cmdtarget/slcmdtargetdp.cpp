#include "script/cmdtarget/slcmdtargetdp.h"

#include "platform/com/pvcreatetypelib.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

LPOLESTR oleText(const char16_t* text) { return const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(text)); }

// The types a dynamic property may have, by value or by reference (a
// variant by reference only).
bool isDescribableType(VARTYPE type) {
  const VARTYPE base = type & ~VT_BYREF;
  const bool byRef = (type & VT_BYREF) != 0;
  switch (base) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR: case VT_DISPATCH:
    case VT_BOOL: case VT_DECIMAL: case VT_UI1:
      return true;
    case VT_VARIANT:
      return byRef;
    default:
      return false;
  }
}

// A property's type as a description: by reference becomes a pointer to
// the base type.
void describeType(VARTYPE type, TYPEDESC& desc, TYPEDESC& pointee) {
  if (type & VT_BYREF) {
    pointee.vt = type & ~VT_BYREF;
    desc.vt = VT_PTR;
    desc.lptdesc = &pointee;
  } else {
    desc.vt = type;
  }
}

FUNCDESC propertyFunc(DISPID id, INVOKEKIND kind, WORD flags) {
  FUNCDESC func{};
  func.memid = id;
  func.funckind = FUNC_DISPATCH;
  func.invkind = kind;
  func.callconv = CC_STDCALL;
  func.cScodes = -1;
  func.wFuncFlags = flags;
  return func;
}

}  // namespace

CSLCmdTargetWithDP::CSLCmdTargetWithDP() {
  if (FAILED(CoCreateGuid(&m_dynamicIID))) m_dynamicIID = GUID{};
}

CSLCmdTargetWithDP::~CSLCmdTargetWithDP() = default;

void* CSLCmdTargetWithDP::QueryOtherInterface(REFIID riid) {
  if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2 || riid == IID_IProvideMultipleClassInfo)
    return static_cast<IProvideMultipleClassInfo*>(&m_multipleClassInfo);
  return nullptr;
}

void CSLCmdTargetWithDP::ResetTypeInfo() {
  m_dynamicClassInfo.Reset();
  m_dynamicLib.Reset();
  m_bBuilt = false;
}

HRESULT CSLCmdTargetWithDP::BuildDispInterface(ICreateTypeLib& library, ITypeInfo** dispinterface) {
  PVComPtr<ICreateTypeInfo> created;
  HRESULT hr = library.CreateTypeInfo(oleText(u"DynamicDispIterface"), TKIND_DISPATCH, created.Put());
  if (SUCCEEDED(hr)) hr = created->SetGuid(m_dynamicIID);
  if (SUCCEEDED(hr)) hr = created->SetVersion(1, 0);
  PVComPtr<ITypeLib> stdole;
  PVComPtr<ITypeInfo> dispatch;
  HREFTYPE ref = 0;
  if (SUCCEEDED(hr)) hr = LoadRegTypeLib(LIBID_StdOle, 1, 0, 0, stdole.Put());
  if (SUCCEEDED(hr)) hr = stdole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.Put());
  if (SUCCEEDED(hr)) hr = created->AddRefTypeInfo(dispatch.Get(), &ref);
  if (SUCCEEDED(hr)) hr = created->AddImplType(0, ref);
  if (FAILED(hr)) return hr;

  const int count = GetDynamicPropertyCount();
  UINT n = 0;
  for (int i = 0; i < count; ++i) {
    const VARTYPE type = GetDynamicPropertyType(i);
    const WORD flags = GetDynamicPropertyFlags(i);
    const std::u16string name = GetDynamicPropertyName(i);
    LPOLESTR names[] = {oleText(name.c_str())};
    FUNCDESC get = propertyFunc(slDynamicPropertyId(i), INVOKE_PROPERTYGET, flags);
    if (type == VT_USERDEFINED) {
      // The property's type is the type of the object it holds.
      VARIANT value;
      VariantInit(&value);
      hr = GetDynamicPropertyValue(i, value);
      PVComPtr<ITypeInfo> objectType;
      if (SUCCEEDED(hr)) hr = value.vt == VT_DISPATCH && value.pdispVal ? S_OK : E_FAIL;
      if (SUCCEEDED(hr)) hr = value.pdispVal->GetTypeInfo(0, LOCALE_USER_DEFAULT, objectType.Put());
      VariantClear(&value);
      if (SUCCEEDED(hr) && !objectType) hr = E_FAIL;
      HREFTYPE objectRef = 0;
      if (SUCCEEDED(hr)) hr = created->AddRefTypeInfo(objectType.Get(), &objectRef);
      if (FAILED(hr)) return E_FAIL;
      TYPEDESC pointee{};
      pointee.vt = VT_USERDEFINED;
      pointee.hreftype = objectRef;
      get.elemdescFunc.tdesc.vt = VT_PTR;
      get.elemdescFunc.tdesc.lptdesc = &pointee;
      hr = created->AddFuncDesc(n, &get);
      if (SUCCEEDED(hr)) hr = created->SetFuncAndParamNames(n, names, 1);
      if (FAILED(hr)) return hr;
      n += 1;
      continue;
    }
    if (!isDescribableType(type)) return E_FAIL;
    TYPEDESC pointee{};
    describeType(type, get.elemdescFunc.tdesc, pointee);
    hr = created->AddFuncDesc(n, &get);
    if (SUCCEEDED(hr)) hr = created->SetFuncAndParamNames(n, names, 1);
    if (FAILED(hr)) return hr;
    FUNCDESC put = propertyFunc(slDynamicPropertyId(i), INVOKE_PROPERTYPUT, flags);
    ELEMDESC value{};
    TYPEDESC valuePointee{};
    describeType(type, value.tdesc, valuePointee);
    value.paramdesc.wParamFlags = PARAMFLAG_FIN;
    put.cParams = 1;
    put.lprgelemdescParam = &value;
    put.elemdescFunc.tdesc.vt = VT_VOID;
    hr = created->AddFuncDesc(n + 1, &put);
    if (FAILED(hr)) return hr;
    n += 2;
  }
  hr = created->LayOut();
  if (FAILED(hr)) return hr;
  return created->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(dispinterface));
}

HRESULT CSLCmdTargetWithDP::BuildTypeInfo() {
  if (m_bBuilt) return S_OK;
  if (GetDynamicPropertyCount() == 0) {
    m_bBuilt = true;
    return S_OK;
  }
  GUID libraryId{}, classId{};
  HRESULT hr = CoCreateGuid(&libraryId);
  if (SUCCEEDED(hr)) hr = CoCreateGuid(&classId);
  if (FAILED(hr)) return hr;

  PVComPtr<ICreateTypeLib> library;
  hr = CreateTypeLib(SYS_WIN32, oleText(u""), library.Put());
  if (SUCCEEDED(hr)) hr = library->SetGuid(libraryId);
  if (SUCCEEDED(hr)) hr = library->SetVersion(1, 0);
  if (SUCCEEDED(hr)) hr = library->SetLcid(LOCALE_SYSTEM_DEFAULT);
  if (SUCCEEDED(hr)) hr = library->SetName(oleText(u"DynamicLib"));
  PVComPtr<ITypeInfo> dispinterface;
  if (SUCCEEDED(hr)) hr = BuildDispInterface(*library.Get(), dispinterface.Put());

  PVComPtr<ICreateTypeInfo> coclass;
  HREFTYPE ref = 0;
  if (SUCCEEDED(hr)) hr = library->CreateTypeInfo(oleText(u"DynamicCoClass"), TKIND_COCLASS, coclass.Put());
  if (SUCCEEDED(hr)) hr = coclass->SetGuid(classId);
  if (SUCCEEDED(hr)) hr = coclass->SetVersion(1, 0);
  if (SUCCEEDED(hr)) hr = coclass->AddRefTypeInfo(dispinterface.Get(), &ref);
  if (SUCCEEDED(hr)) hr = coclass->AddImplType(0, ref);
  if (SUCCEEDED(hr)) hr = coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT);
  // The events stay the static class's, so that engines still find them.
  PVComPtr<ITypeLib> staticLibrary;
  PVComPtr<ITypeInfo> events;
  if (SUCCEEDED(hr) && m_pEventIID && SUCCEEDED(GetTypeLib(LOCALE_USER_DEFAULT, staticLibrary.Put())) &&
      SUCCEEDED(staticLibrary->GetTypeInfoOfGuid(*m_pEventIID, events.Put()))) {
    HREFTYPE eventsRef = 0;
    hr = coclass->AddRefTypeInfo(events.Get(), &eventsRef);
    if (SUCCEEDED(hr)) hr = coclass->AddImplType(1, eventsRef);
    if (SUCCEEDED(hr)) hr = coclass->SetImplTypeFlags(1, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
  }
  if (SUCCEEDED(hr)) hr = coclass->LayOut();

  PVComPtr<ITypeInfo> classInfo;
  PVComPtr<ITypeLib> readSide;
  if (SUCCEEDED(hr)) hr = coclass->QueryInterface(IID_ITypeInfo, classInfo.PutVoid());
  if (SUCCEEDED(hr)) hr = library->QueryInterface(IID_ITypeLib, readSide.PutVoid());
  if (FAILED(hr)) return hr;
  m_dynamicClassInfo = std::move(classInfo);
  m_dynamicLib = std::move(readSide);
  m_bBuilt = true;
  return S_OK;
}

HRESULT CSLCmdTargetWithDP::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  if (count > 0) {
    const int properties = GetDynamicPropertyCount();
    for (int i = 0; i < properties; ++i) {
      if (!pvEqualNoCase(GetDynamicPropertyName(i), pvU16View(names[0]))) continue;
      ids[0] = slDynamicPropertyId(i);
      return count == 1 ? S_OK : DISP_E_NONAMEDARGS;
    }
  }
  return CSLCmdTarget::GetIDsOfNames(riid, names, count, locale, ids);
}

HRESULT CSLCmdTargetWithDP::Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (!slIsDynamicPropertyId(member))
    return CSLCmdTarget::Invoke(member, riid, locale, flags, params, result, exception, argumentError);
  const int index = slDynamicPropertyIndex(member);
  if (flags & DISPATCH_PROPERTYGET) {
    if (!result) return E_POINTER;
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = GetDynamicPropertyValue(index, value);
    if (SUCCEEDED(hr)) hr = VariantCopy(result, &value);
    VariantClear(&value);
    return hr;
  }
  if (flags & DISPATCH_PROPERTYPUT) {
    if (!params) return E_POINTER;
    if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
    return SetDynamicPropertyValue(index, params->rgvarg[0]);
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT CSLCmdTargetWithDP::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  const HRESULT hr = BuildTypeInfo();
  if (FAILED(hr)) return hr;
  if (!HasDynamicInfo()) return GetStaticClassInfo(info);
  *info = PVComPtr<ITypeInfo>::Share(m_dynamicClassInfo.Get()).Detach();
  return S_OK;
}

HRESULT CSLCmdTargetWithDP::GetMultiTypeInfoCount(ULONG* count) {
  if (!count) return E_INVALIDARG;
  const HRESULT hr = BuildTypeInfo();
  if (FAILED(hr)) return hr;
  *count = HasDynamicInfo() ? 2 : 1;
  return S_OK;
}

HRESULT CSLCmdTargetWithDP::GetInfoOfIndex(ULONG index, DWORD flags, ITypeInfo** info, DWORD* typeInfoFlags,
                                           ULONG* reservedIds, IID* primary, IID* source) {
  if (!m_bBuilt) return E_FAIL;
  // Index 0 always means the static class when there is no dynamic one.
  if (!HasDynamicInfo()) ++index;
  if (index > 1) return E_INVALIDARG;
  if (flags & MULTICLASSINFO_GETTYPEINFO) {
    if (!info || !typeInfoFlags) return E_POINTER;
    *info = nullptr;
    *typeInfoFlags = 0;
    if (index == 0) {
      *info = PVComPtr<ITypeInfo>::Share(m_dynamicClassInfo.Get()).Detach();
    } else {
      const HRESULT hr = GetStaticClassInfo(info);
      if (FAILED(hr)) return hr;
    }
  }
  if (flags & MULTICLASSINFO_GETNUMRESERVEDDISPIDS) {
    if (!reservedIds) return E_POINTER;
    *reservedIds = 256;
  }
  if (flags & MULTICLASSINFO_GETIIDPRIMARY) {
    if (!primary) return E_POINTER;
    if (index == 0) {
      *primary = m_dynamicIID;
    } else {
      // Unset, the primary interface is unknown.
      *primary = GUID{};
      if (!m_pPrimaryIID) return E_FAIL;
      *primary = *m_pPrimaryIID;
    }
  }
  if (flags & MULTICLASSINFO_GETIIDSOURCE) {
    if (!source) return E_POINTER;
    *source = GUID{};
    if (index == 1) {
      if (!m_pEventIID) return E_FAIL;
      *source = *m_pEventIID;
    }
  }
  return S_OK;
}
