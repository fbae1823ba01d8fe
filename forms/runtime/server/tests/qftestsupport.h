/*
 * Stands in for the COM objects around the form control in tests: a class object that hands out a
 * fixed window handle, and a sink that writes down events. Neither frees itself through Release,
 * so the test owns both and must keep them alive while others hold pointers to them. A sink needs
 * its log set before the first event arrives.
 */
#pragma once

#include "automation/pvautomationids.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The editor's Application as the form control meets it: registered by the
// test as the program's class object, it answers WindowHandle (DISPID 0x1A).
class FakeApplication final : public IDispatch, public IClassFactory {
public:
  explicit FakeApplication(LONG windowHandle) : windowHandle_(windowHandle) {
    // The registration lasts as long as the object: the destructor revokes it by the cookie stored
    // here.
    EXPECT_EQ(CoRegisterClassObject(CLSID_Application, static_cast<IClassFactory*>(this), CLSCTX_LOCAL_SERVER,
                                    REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
  }
  ~FakeApplication() { CoRevokeClassObject(cookie_); }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    // IUnknown goes through the IDispatch base, as a direct cast would be ambiguous with two COM
    // bases; the same pointer for each IUnknown query is also what COM identity asks.
    if (riid == IID_IUnknown || riid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
    else if (riid == IID_IClassFactory) *object = static_cast<IClassFactory*>(this);
    else return E_NOINTERFACE;
    return S_OK;
  }
  // Constant counts, since the test controls the lifetime.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // Counts requests, even one whose interface is then refused; what the caller gets is this same
    // object, not a new one.
    ++made;
    return QueryInterface(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (id != 0x1A || !(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
    ++handleReads;
    result->vt = VT_I4;
    result->lVal = windowHandle_;
    return S_OK;
  }

  int made = 0;
  int handleReads = 0;

private:
  LONG windowHandle_;
  DWORD cookie_ = 0;
};

// An event sink: records each call (id, locale, the arguments as text, in
// declared order) and lets the test act on the call's arguments.
class RecordingSink final : public IDispatch {
public:
  explicit RecordingSink(std::string name) : name_(std::move(name)) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  // Reaching zero deletes nothing, so a test can still read the count to see whether references
  // were given back.
  ULONG Release() override { return --references; }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return *info = nullptr, E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                 UINT*) override {
    std::string line = name_ + " " + std::to_string(id) + " locale " + std::to_string(locale) +
                       (flags == DISPATCH_METHOD ? "" : " not a method");
    // COM passes arguments last first, so the walk runs down: rgvarg holding 7, 3 is written as 3
    // 7.
    for (UINT i = params->cArgs; i-- > 0;) {
      const VARIANT& arg = params->rgvarg[i];
      line += arg.vt == (VT_I4 | VT_BYREF) ? " &" + std::to_string(*arg.plVal)
              : arg.vt == VT_I4            ? " " + std::to_string(arg.lVal)
                                           : " ?";
    }
    log->push_back(line);
    // Runs after the line is stored, so a by-reference value the test changes is logged as it came
    // in.
    if (onCall) onCall(*params);
    return answer;
  }

  std::vector<std::string>* log = nullptr;
  std::function<void(DISPPARAMS&)> onCall;
  HRESULT answer = S_OK;
  ULONG references = 0;

private:
  std::string name_;
};
