/*
 * Wraps a form object, given as an IDispatch, so that its path, rules and value can be used
 * through fixed properties. One COM object offers both IQFTCtrl and IQFTItem: SetControl stores
 * the form object and answers with the item interface of the same object, so a second SetControl
 * also redirects items handed out before. The item's methods all go through CallByName, which
 * calls the form object by member name and turns a failure into the thread's error info.
 * Late-bound clients reach the same methods through Invoke and the call tables.
 */
#include "forms/runtime/server/qftctrl.h"

#include "forms/runtime/server/qfdispatch.h"
#include "forms/runtime/server/qfmodulestate.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvlatebound.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <new>
#include <span>
#include <string>

namespace {

// Names are looked up in the neutral locale of the system.
constexpr LCID kNameLocale = 2048;

// The texts of the items' failures, left as the calling thread's error info.
constexpr std::uint16_t kMsgNoFormObject = 63900;
constexpr std::uint16_t kMsgNoMember = 63901;
constexpr std::uint16_t kMsgMemberFailed = 63902;
constexpr std::uint16_t kMsgMemberError = 63903;

// Pads to eight digits: E_UNEXPECTED gives 8000FFFF.
std::u16string hexCode(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(hr));
  return pvFromUtf8(text);
}

// Leaves the failure's text, and the source and help of the form object's
// own exception, as the thread's error info; the failure code stays.
HRESULT reportFailure(HRESULT hr, const std::u16string& text, EXCEPINFO* exception) {
  // If no error object can be made, only the text is lost; the exception's strings are still freed
  // below and the code is returned unchanged.
  PVComPtr<ICreateErrorInfo> create;
  if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
    create->SetGUID(IID_IQFTItem);
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    if (exception && exception->bstrSource) create->SetSource(exception->bstrSource);
    if (exception && exception->bstrHelpFile) create->SetHelpFile(exception->bstrHelpFile);
    if (exception) create->SetHelpContext(exception->dwHelpContext);
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  // The strings a failing Invoke leaves in its EXCEPINFO belong to the caller. They are freed
  // after the setters above have read them, and the reset leaves no pointer to freed memory.
  if (exception) {
    SysFreeString(exception->bstrSource);
    SysFreeString(exception->bstrDescription);
    SysFreeString(exception->bstrHelpFile);
    *exception = EXCEPINFO{};
  }
  return hr;
}

using CtrlCall = PVMember<CQFTCtrl>;

const CtrlCall kCtrlCalls[] = {
    {1, INVOKE_FUNC,
     [](CQFTCtrl& s, PVInvokeArgs& a) {
       IQFTItem* item = nullptr;
       return a.GiveDispatch(s.SetControl(a.Object(0), a.Long(1), &item), item);
     }},
};

HRESULT giveText(CQFTCtrl& self, PVInvokeArgs& args, HRESULT (CQFTCtrl::*get)(BSTR*)) {
  BSTR text = nullptr;
  return args.GiveString((self.*get)(&text), text);
}

// XPath and NodeRules have no put entry, so an attempt to set them ends in DISP_E_MEMBERNOTFOUND;
// Value has both kinds under id 3.
const CtrlCall kItemCalls[] = {
    {1, INVOKE_PROPERTYGET, [](CQFTCtrl& s, PVInvokeArgs& a) { return giveText(s, a, &CQFTCtrl::get_XPath); }},
    {2, INVOKE_PROPERTYGET,
     [](CQFTCtrl& s, PVInvokeArgs& a) {
       LONG rules = 0;
       return a.GiveLong(s.get_NodeRules(&rules), rules);
     }},
    {3, INVOKE_PROPERTYGET, [](CQFTCtrl& s, PVInvokeArgs& a) { return giveText(s, a, &CQFTCtrl::get_Value); }},
    {3, INVOKE_PROPERTYPUT, [](CQFTCtrl& s, PVInvokeArgs& a) { return s.put_Value(a.String(0)); }},
};

}  // namespace

// Each object holds a module lock from construction to destruction, so the server does not report
// itself unloadable while one lives.
CQFTCtrl::CQFTCtrl(IUnknown* outer) : m_inner(*this, outer) {
  ++qfModuleLocks();
  ++gLiveObjects;
}

CQFTCtrl::~CQFTCtrl() {
  --gLiveObjects;
  --qfModuleLocks();
}

HRESULT CQFTCtrl::Create(REFIID riid, void** object, IUnknown* outer) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (const HRESULT refused = pvCheckAggregation(outer, riid); FAILED(refused)) return refused;
  CQFTCtrl* made = new (std::nothrow) CQFTCtrl(outer);
  if (!made) return E_OUTOFMEMORY;
  IUnknown& inner = made->m_inner;
  // This reference carries the new object through QueryInterface. If the interface is refused, the
  // Release below gives up the only reference; on success the caller's own remains. The inner
  // unknown is used because the object's own methods belong to the outer object when it is
  // aggregated.
  inner.AddRef();
  const HRESULT hr = inner.QueryInterface(riid, object);
  inner.Release();
  return hr;
}

// The caller must pass *object as null, because the test after the branches reads it to see
// whether one matched. IDispatch is a base of both interfaces, and IQFTCtrl is the one that
// answers for it.
HRESULT CQFTCtrl::QueryOwnInterface(REFIID riid, void** object) {
  if (riid == IID_IDispatch || riid == IID_IQFTCtrl)
    *object = static_cast<IQFTCtrl*>(this);
  else if (riid == IID_IQFTItem)
    *object = static_cast<IQFTItem*>(this);
  else if (riid == IID_ISupportErrorInfo)
    *object = static_cast<ISupportErrorInfo*>(this);
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT CQFTCtrl::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT CQFTCtrl::GetTypeInfo(UINT index, LCID, ITypeInfo** info) { return qfGetTypeInfo(IID_IQFTCtrl, index, info); }

HRESULT CQFTCtrl::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return qfGetIDsOfNames({IID_IQFTCtrl, IID_IQFTItem}, riid, names, count, ids);
}

HRESULT CQFTCtrl::Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) {
  // The table order and the kind settle shared ids: id 1 called as a method is SetControl, while a
  // property get of id 1 finds no such entry in the first table and reaches get_XPath in the
  // second.
  return qfInvoke<CQFTCtrl>(*this, {{IID_IQFTCtrl, kCtrlCalls}, {IID_IQFTItem, kItemCalls}}, id, riid, flags,
                            params, result, exception, argumentError);
}

HRESULT CQFTCtrl::SetControl(IDispatch* control, LONG controlType, IQFTItem** item) {
  if (!item) return E_POINTER;
  // A null control is accepted here; the item's properties then fail with E_UNEXPECTED and the
  // text for a missing form object.
  m_pControl = control;
  m_nControlType = controlType;
  return QueryInterface(IID_IQFTItem, reinterpret_cast<void**>(item));
}

// A null argument makes the call a read whose result is converted to the requested type; any other
// makes it a put without a result. On failure the result is left empty, so callers need not clear
// it; on success it belongs to them.
HRESULT CQFTCtrl::CallByName(const char16_t* name, WORD flags, VARTYPE type, VARIANT& result, BSTR argument) {
  VariantInit(&result);
  if (!m_pControl) return reportFailure(E_UNEXPECTED, pvMessageString(kMsgNoFormObject), nullptr);
  EXCEPINFO exception{};
  HRESULT hr = E_UNEXPECTED;
  try {
    VARIANT value;
    VariantInit(&value);
    // The variant only borrows the caller's string and so must not be cleared here.
    value.vt = VT_BSTR;
    value.bstrVal = argument;
    hr = latebound::invoke(m_pControl, name, flags, std::span<const VARIANT>(&value, argument ? 1 : 0),
                           argument ? nullptr : &result, &exception, kNameLocale);
    // A value that cannot be converted counts as a failure of the member and is reported like one.
    if (SUCCEEDED(hr) && !argument) hr = VariantChangeType(&result, &result, 0, type);
  } catch (...) {
    // The form object's failure stays on this side of the interface.
    hr = E_UNEXPECTED;
  }
  if (SUCCEEDED(hr)) return hr;
  VariantClear(&result);
  std::u16string text;
  // The form object's own description comes first, then the text for an unknown member. Anything
  // else gives name and code, for example XmlValue with 80020005 for a type mismatch; an exception
  // without a description ends there too, with 80020009.
  if (hr == DISP_E_EXCEPTION && exception.bstrDescription)
    text = pvMessageWith(kMsgMemberError, std::u16string(pvBstrView(exception.bstrDescription)));
  else if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND)
    text = pvMessageWith(kMsgNoMember, std::u16string(name));
  else
    text = pvMessageWith(kMsgMemberFailed, std::u16string(name), hexCode(hr));
  return reportFailure(hr, text, &exception);
}

HRESULT CQFTCtrl::get_XPath(BSTR* path) {
  if (!path) return E_POINTER;
  VARIANT result;
  // On success the string passes from the variant to the caller, which is why the variant is not
  // cleared.
  const HRESULT hr = CallByName(u"XPath", DISPATCH_PROPERTYGET, VT_BSTR, result);
  *path = SUCCEEDED(hr) ? result.bstrVal : nullptr;
  return hr;
}

HRESULT CQFTCtrl::get_NodeRules(LONG* rules) {
  if (!rules) return E_POINTER;
  VARIANT result;
  // The whole number is returned here, not just the low 12 bits by which qfMappedObjects sorts.
  const HRESULT hr = CallByName(u"XmlNodeRules", DISPATCH_PROPERTYGET, VT_I4, result);
  *rules = SUCCEEDED(hr) ? result.lVal : 0;
  return hr;
}

HRESULT CQFTCtrl::get_Value(BSTR* value) {
  if (!value) return E_POINTER;
  VARIANT result;
  // With both flags the form object may offer XmlValue as a method or as a property.
  const HRESULT hr = CallByName(u"XmlValue", DISPATCH_METHOD | DISPATCH_PROPERTYGET, VT_BSTR, result);
  *value = SUCCEEDED(hr) ? result.bstrVal : nullptr;
  return hr;
}

HRESULT CQFTCtrl::put_Value(BSTR value) {
  VARIANT unused;
  // Automation treats a null string as empty, but CallByName takes null to mean a read. A real
  // empty string keeps the call a put, and its holder frees it on return.
  const PVBstrPtr empty(value ? nullptr : pvAllocBstr(u""));
  return CallByName(u"XmlValue", DISPATCH_PROPERTYPUT, VT_EMPTY, unused, value ? value : empty.get());
}

HRESULT CQFTCtrl::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_IQFTCtrl || riid == IID_IQFTItem ? S_OK : S_FALSE;
}
