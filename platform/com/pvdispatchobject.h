#pragma once

#include "platform/com/pverrorinfo.h"
#include "platform/com/pvinvokeargs.h"
#include "platform/com/pvmodulelock.h"
#include "platform/com/pvtypeinfo.h"

#include <atomic>
#include <mutex>
#include <new>
#include <span>

// One member of an automation class: its id and kind in the type library and
// the thunk that calls the class's method; a null thunk declares the member
// not offered (E_NOTIMPL).
template <class T>
struct PVMember {
  DISPID id;
  INVOKEKIND kind;
  HRESULT (*call)(T& self, PVInvokeArgs& args);
};

// The type information of an interface of one type library, owned by the
// library; null when the library does not describe it.
using PVTypeInfoOf = ITypeInfo* (*)(REFGUID guid);

// The common parts of every dispatch object: one dual interface of the type
// library that TypeInfoOf reads (its dispatch half: the interface id answers
// the IDispatch table), ISupportErrorInfo, a reference count changed
// atomically, the server module's lock for the object's life and an owned
// critical section. T gives kInterface (its interface id) and Members() (its
// member table, in any order). Calls are dispatched through the member
// table, never by slot.
template <class T, PVTypeInfoOf TypeInfoOf>
class PVDispatchObject : public IDispatch, public ISupportErrorInfo {
public:
  PVDispatchObject() { pvLockModule(); }
  PVDispatchObject(const PVDispatchObject&) = delete;
  PVDispatchObject& operator=(const PVDispatchObject&) = delete;
  virtual ~PVDispatchObject() { pvUnlockModule(); }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DualInterface())
      *object = static_cast<IDispatch*>(this);
    else if (riid == IID_ISupportErrorInfo)
      *object = static_cast<ISupportErrorInfo*>(this);
    else
      *object = QueryOtherInterface(riid);
    if (!*object) return E_NOINTERFACE;
    static_cast<IUnknown*>(*object)->AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    ITypeInfo* type = TypeInfoOf(DualInterface());
    if (!type) return TYPE_E_LIBNOTREGISTERED;
    type->AddRef();
    *info = type;
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* type = TypeInfoOf(DualInterface());
    if (!type) return TYPE_E_LIBNOTREGISTERED;
    return type->GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params) return E_INVALIDARG;
    ITypeInfo* type = TypeInfoOf(DualInterface());
    if (!type) return TYPE_E_LIBNOTREGISTERED;
    for (INVOKEKIND kind : pvInvokeKindsOf(flags)) {
      const PVMember<T>* member = Find(T::Members(), id, kind);
      if (!member) member = Find(OwnMembers(), id, kind);
      if (!member) continue;
      if (!member->call) return E_NOTIMPL;
      try {
        PVInvokeArgs args;
        HRESULT hr = args.Prepare(*type, id, kind, *params, result, argumentError);
        if (SUCCEEDED(hr)) hr = member->call(static_cast<T&>(*this), args);
        return args.Finish(hr, exception);
      } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
      }
    }
    return MissingMember(*type, id, flags);
  }

  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override { return riid == DualInterface() ? S_OK : S_FALSE; }

protected:
  // The dual interface of this object; classes whose objects differ in it
  // (the node classes) answer their own.
  virtual REFIID DualInterface() const { return T::kInterface; }
  // The members of this object's own interface when the classes sharing T's
  // table differ in them (the node classes); searched after T's table.
  virtual std::span<const PVMember<T>> OwnMembers() const { return {}; }
  // The answer for an id the member tables do not hold.
  virtual HRESULT MissingMember(ITypeInfo&, DISPID, WORD) { return DISP_E_MEMBERNOTFOUND; }
  // The interfaces a class offers beyond the common ones; no new reference.
  virtual void* QueryOtherInterface(REFIID) { return nullptr; }
  std::mutex& CriticalSection() { return section_; }

private:
  static const PVMember<T>* Find(std::span<const PVMember<T>> members, DISPID id, INVOKEKIND kind) {
    for (const PVMember<T>& member : members)
      if (member.id == id && member.kind == kind) return &member;
    return nullptr;
  }

  std::atomic<ULONG> count_{0};
  std::mutex section_;
};
