#pragma once

#include "platform/com/pvdispatchobject.h"

// A dispatch object that also answers its dual interface by vtable:
// Interface (IDispatch's slots, then the members in the type library's
// order) is implemented by T, and its IUnknown and IDispatch slots are the
// dispatch object's, so both halves are one object with one count. T gives
// kInterface, Members() and the members of Interface.
template <class T, class Interface, PVTypeInfoOf TypeInfoOf>
class PVDualObject : public PVDispatchObject<T, TypeInfoOf>, public Interface {
  using Dispatch = PVDispatchObject<T, TypeInfoOf>;

public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object || riid != T::kInterface) return Dispatch::QueryInterface(riid, object);
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return Dispatch::AddRef(); }
  ULONG Release() override { return Dispatch::Release(); }
  HRESULT GetTypeInfoCount(UINT* count) override { return Dispatch::GetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return Dispatch::GetTypeInfo(index, locale, info);
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return Dispatch::GetIDsOfNames(riid, names, count, locale, ids);
  }
  HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override {
    return Dispatch::Invoke(id, riid, locale, flags, params, result, exception, argumentError);
  }

  // The object's one IDispatch (its identity), for handing out.
  IDispatch* AsDispatch() { return static_cast<Dispatch*>(this); }
};
