#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationobject.h"
#include "automation/pvmemberkinds.h"

#include <span>

// A DOMNode-valued getter of the shared bodies as a member thunk.
template <class T, HRESULT (PVAutomationBase::*Getter)(IDispatch**)>
HRESULT pvGiveNode(T& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = (static_cast<PVAutomationBase&>(self).*Getter)(&out);
  return args.GiveDispatch(hr, out);
}

// The DOMNode members, one table for every class whose objects are DOM
// nodes (T derives from PVAutomationBase). Members not built yet have no
// thunk and answer E_NOTIMPL; nodeName and nodeValue are each class's own.
template <class T>
std::span<const PVMember<T>> pvDOMNodeMembers() {
  static constexpr PVMember<T> kMembers[] = {
      {201, kGet, pvGiveNode<T, &PVAutomationBase::GetParentNode>},
      {202, kGet, [](T& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.GetNodeType()); }},
      {204, kGet,
       [](T& self, PVInvokeArgs& args) {
         BSTR name = nullptr;
         const HRESULT hr = self.GetNodeName(&name);
         return args.GiveString(hr, name);
       }},
      {205, kGet,
       [](T& self, PVInvokeArgs& args) {
         BSTR value = nullptr;
         const HRESULT hr = self.GetNodeValue(&value);
         if (FAILED(hr) || value) return args.GiveString(hr, value);
         VARIANT none;
         VariantInit(&none);
         none.vt = VT_NULL;
         return args.GiveVariant(S_OK, none);
       }},
      {205, kPut, [](T& self, PVInvokeArgs& args) { return self.PutNodeValue(args.String(0)); }},
      {206, kGet, pvGiveNode<T, &PVAutomationBase::GetFirstChild>},
      {207, kGet, pvGiveNode<T, &PVAutomationBase::GetLastChild>},
      {208, kGet, pvGiveNode<T, &PVAutomationBase::GetNextSibling>},
      {209, kGet, pvGiveNode<T, &PVAutomationBase::GetPreviousSibling>},
      {210, kMethod,
       [](T& self, PVInvokeArgs& args) {
         VARIANT_BOOL has = VARIANT_FALSE;
         const HRESULT hr = self.HasChildNodes(&has);
         return args.GiveBool(hr, has);
       }},
      {211, kMethod,
       [](T& self, PVInvokeArgs& args) {
         IDispatch* out = nullptr;
         const HRESULT hr = self.ReplaceChild(args.Object(0), args.Object(1), &out);
         return args.GiveDispatch(hr, out);
       }},
      {212, kMethod,
       [](T& self, PVInvokeArgs& args) {
         IDispatch* out = nullptr;
         const HRESULT hr = self.InsertBeforeVariant(args.Object(0), args[1], &out);
         return args.GiveDispatch(hr, out);
       }},
      {213, kMethod,
       [](T& self, PVInvokeArgs& args) {
         IDispatch* out = nullptr;
         const HRESULT hr = self.RemoveChild(args.Object(0), &out);
         return args.GiveDispatch(hr, out);
       }},
      {214, kMethod,
       [](T& self, PVInvokeArgs& args) {
         IDispatch* out = nullptr;
         const HRESULT hr = self.AppendChild(args.Object(0), &out);
         return args.GiveDispatch(hr, out);
       }},
      {215, kGet, pvGiveNode<T, &PVAutomationBase::GetOwnerDocument>},
      {216, kGet, pvGiveNode<T, &PVAutomationBase::GetChildNodes>},
      {217, kGet, pvGiveNode<T, &PVAutomationBase::GetAttributes>},
      {218, kMethod,
       [](T& self, PVInvokeArgs& args) {
         IDispatch* out = nullptr;
         const HRESULT hr = self.CloneNode(args.Bool(0) == VARIANT_TRUE, &out);
         return args.GiveDispatch(hr, out);
       }},
  };
  return kMembers;
}

// The answer for an id that a member table leaves out: members the
// interface declares are not built yet (E_NOTIMPL).
HRESULT pvUnbuiltMember(ITypeInfo& type, DISPID id);
