#pragma once

#include "forms/runtime/server/qflib.h"
#include "platform/com/pvdispatchobject.h"
#include "platform/com/pvinvokeargs.h"

#include <initializer_list>
#include <new>
#include <span>

// The IDispatch of the server's objects, whose dual interfaces QFLib
// describes: members found by id in one table per interface (searched in
// order), their arguments read against the interface's description. No C++
// exception leaves a call.
template <class T>
struct QFMemberTable {
  const IID& interfaceId;
  std::span<const PVMember<T>> members;
};

template <class T>
HRESULT qfInvoke(T& self, std::initializer_list<QFMemberTable<T>> tables, DISPID id, REFIID riid, WORD flags,
                 DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!params) return E_INVALIDARG;
  for (const QFMemberTable<T>& table : tables) {
    for (INVOKEKIND kind : pvInvokeKindsOf(flags)) {
      if (kind == 0) break;
      const PVMember<T>* member = nullptr;
      for (const PVMember<T>& each : table.members)
        if (each.id == id && each.kind == kind) member = &each;
      if (!member) continue;
      if (!member->call) return E_NOTIMPL;
      ITypeInfo* type = qfTypeInfo(table.interfaceId);
      if (!type) return TYPE_E_LIBNOTREGISTERED;
      try {
        PVInvokeArgs args;
        HRESULT hr = args.Prepare(*type, id, kind, *params, result, argumentError);
        if (SUCCEEDED(hr)) hr = member->call(self, args);
        return args.Finish(hr, exception);
      } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
      } catch (...) {
        return E_UNEXPECTED;
      }
    }
  }
  return DISP_E_MEMBERNOTFOUND;
}

// The names of the interfaces' members, asked in order.
HRESULT qfGetIDsOfNames(std::initializer_list<IID> interfaces, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids);
// The first interface's description.
HRESULT qfGetTypeInfo(REFIID interfaceId, UINT index, ITypeInfo** info);
