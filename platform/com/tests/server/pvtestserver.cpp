// An in-process server for the class registry's tests: its one class makes
// objects that answer IUnknown only.
#include "platform/com/pvclassfactory.h"

#include <atomic>

namespace {

constexpr CLSID kServedClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A003");

std::atomic<long> gObjects{0};

class Served final : public IUnknown {
public:
  Served() { ++gObjects; }
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) {
      --gObjects;
      delete this;
    }
    return left;
  }

private:
  std::atomic<ULONG> count_{0};
};

class Factory final : public IClassFactory {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* made = new Served;
    const HRESULT hr = made->QueryInterface(riid, object);
    if (FAILED(hr)) delete made;
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

Factory gFactory;

}  // namespace

extern "C" {
__attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (clsid != kServedClass) return CLASS_E_CLASSNOTAVAILABLE;
  return gFactory.QueryInterface(riid, object);
}
__attribute__((visibility("default"))) HRESULT DllCanUnloadNow() { return gObjects == 0 ? S_OK : S_FALSE; }
__attribute__((visibility("default"))) HRESULT DllRegisterServer() { return S_OK; }
__attribute__((visibility("default"))) HRESULT DllUnregisterServer() { return S_OK; }
}
