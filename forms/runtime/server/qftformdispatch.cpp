// The form control's members of IQFTForm and IQFTItems by their ids,
// called through the vtable methods.
#include "forms/runtime/server/qfdispatch.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qfwindowsystem.h"

namespace {

using FormCall = PVMember<CQFTForm>;

HRESULT giveLong(CQFTForm& self, PVInvokeArgs& args, HRESULT (CQFTForm::*get)(LONG*)) {
  LONG value = 0;
  return args.GiveLong((self.*get)(&value), value);
}

// Late-bound callers pass a window's id, which names a window of this process or none.
HRESULT parentWindowByHandle(CQFTForm& self, PVInvokeArgs& args) {
  QFWindowSystem* windows = qfWindowSystem();
  return self.ParentWindow(windows ? windows->WindowOfHandle(args.Long(0)) : nullptr);
}

const FormCall kFormCalls[] = {
    {7, INVOKE_PROPERTYGET, [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::get_Width); }},
    {7, INVOKE_PROPERTYPUT, [](CQFTForm& s, PVInvokeArgs& a) { return s.put_Width(a.Long(0)); }},
    {8, INVOKE_PROPERTYGET, [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::get_Height); }},
    {8, INVOKE_PROPERTYPUT, [](CQFTForm& s, PVInvokeArgs& a) { return s.put_Height(a.Long(0)); }},
    {10, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::DoModal); }},
    {11, INVOKE_FUNC,
     [](CQFTForm& s, PVInvokeArgs& a) {
       IDispatch* view = nullptr;
       return a.GiveDispatch(s.StartForm(a.String(0), a.Long(1), &view), view);
     }},
    {12, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs&) { return s.Activate(); }},
    {13, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs&) { return s.Deactivate(); }},
    {14, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs&) { return s.EndForm(); }},
    {15, INVOKE_FUNC,
     [](CQFTForm& s, PVInvokeArgs& a) {
       IQFTItems* items = nullptr;
       return a.GiveDispatch(s.Controls(&items), items);
     }},
    {16, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.TransparentColor(a.Long(0)); }},
    {17, INVOKE_FUNC, parentWindowByHandle},
    {18, INVOKE_PROPERTYGET,
     [](CQFTForm& s, PVInvokeArgs& a) {
       BSTR title = nullptr;
       return a.GiveString(s.get_Title(&title), title);
     }},
    {19, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.StartFormNoDisp(a.String(0), a.Long(1)); }},
    {20, INVOKE_FUNC, nullptr},
    {21, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.SetFocusByXPath(a.String(0)); }},
    {22, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.BeforePutDocumentDataToForm(a.Object(0)); }},
    {23, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.BeforePutFormDataToDocument(a.Object(0)); }},
    {24, INVOKE_FUNC,
     [](CQFTForm& s, PVInvokeArgs& a) {
       LONG all = 0;
       return a.GiveLong(s.CheckAllNodesExist(a.Object(0), &all), all);
     }},
    {25, INVOKE_FUNC,
     [](CQFTForm& s, PVInvokeArgs& a) {
       IDispatch* node = nullptr;
       return a.GiveDispatch(s.GetNodeByXPath(a.String(0), a.Object(1), &node), node);
     }},
    {26, INVOKE_PROPERTYGET, [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::get_Dirty); }},
    {26, INVOKE_PROPERTYPUT, [](CQFTForm& s, PVInvokeArgs& a) { return s.put_Dirty(a.Long(0)); }},
    {27, INVOKE_FUNC, [](CQFTForm& s, PVInvokeArgs& a) { return s.SetAutoMap(a.Object(0)); }},
    {28, INVOKE_PROPERTYGET,
     [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::get_MappingEnabled); }},
    {28, INVOKE_PROPERTYPUT, [](CQFTForm& s, PVInvokeArgs& a) { return s.put_MappingEnabled(a.Long(0)); }},
};

const FormCall kItemsCalls[] = {
    {1, INVOKE_PROPERTYGET, [](CQFTForm& s, PVInvokeArgs& a) { return giveLong(s, a, &CQFTForm::get_Count); }},
    {2, INVOKE_FUNC,
     [](CQFTForm& s, PVInvokeArgs& a) {
       IQFTItem* item = nullptr;
       return a.GiveDispatch(s.Item(a.Long(0), &item), item);
     }},
};

}  // namespace

HRESULT CQFTForm::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT CQFTForm::GetTypeInfo(UINT index, LCID, ITypeInfo** info) { return qfGetTypeInfo(IID_IQFTForm, index, info); }

HRESULT CQFTForm::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return qfGetIDsOfNames({IID_IQFTForm, IID_IQFTItems}, riid, names, count, ids);
}

HRESULT CQFTForm::Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) {
  return qfInvoke<CQFTForm>(*this, {{IID_IQFTForm, kFormCalls}, {IID_IQFTItems, kItemsCalls}}, id, riid, flags,
                            params, result, exception, argumentError);
}
