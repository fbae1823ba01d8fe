#pragma once

#include "platform/com/pvdispatch.h"

// A counted object for the tests: it answers IUnknown and IDispatch, and its
// default member (DISPID 0) gives the value it was made with.
class PVTestObject final : public IDispatch {
public:
  explicit PVTestObject(VARIANT value = VARIANT{}) : value_(value) {}
  ~PVTestObject() { VariantClear(&value_); }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IDispatch) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override { return --count; }
  HRESULT GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    ++calls;
    if (id != DISPID_VALUE || value_.vt == VT_EMPTY) return DISP_E_MEMBERNOTFOUND;
    return result ? VariantCopy(result, &value_) : S_OK;
  }

  // The object is on the stack of its test: counts are only watched.
  ULONG count = 0;
  int calls = 0;

private:
  VARIANT value_;
};
