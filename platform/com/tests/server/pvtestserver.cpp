// An in-process server for the class registry's tests: its served class
// makes objects that answer IUnknown only; its probe class makes nothing of
// its own but creates the loading program's host class, through the class
// registry of the one runtime they share.
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvserverentry.h"

#include <atomic>

namespace {

constexpr CLSID kServedClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A003");
constexpr CLSID kProbeClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A004");
constexpr CLSID kHostClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000A001");

// The constructor of Served raises this and its last Release lowers it; DllCanUnloadNow answers
// S_OK only when it reads zero. Objects made through the probe class belong to the program and are
// not counted here.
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
  // The count starts at zero, so the reference taken in QueryInterface is the first one:
  // CreateInstance hands out an object with a count of 1, and one Release destroys it.
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // The new count is kept in a local because count_ is gone once the object has deleted itself.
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

template <bool probe>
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
  // The factories are static objects that no reference count destroys, so AddRef and Release
  // return fixed non-zero numbers and keep no state.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // The probe passes riid and object straight on, so the caller receives the program's own
    // object with no wrapper around it.
    if constexpr (probe) return CoCreateInstance(kHostClass, nullptr, CLSCTX_INPROC_SERVER, riid, object);
    auto* made = new Served;
    const HRESULT hr = made->QueryInterface(riid, object);
    if (FAILED(hr)) delete made;
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

Factory<false> gServedFactory;
Factory<true> gProbeFactory;

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (clsid == kServedClass) return gServedFactory.QueryInterface(riid, object);
  if (clsid == kProbeClass) return gProbeFactory.QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return gObjects == 0 ? S_OK : S_FALSE; }
PV_SERVER_ENTRY HRESULT DllRegisterServer() { return S_OK; }
PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return S_OK; }
