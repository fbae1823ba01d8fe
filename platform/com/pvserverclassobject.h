#pragma once

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvinnerunknown.h"

#include <atomic>
#include <initializer_list>
#include <utility>

// The base of an in-process server's class objects: one lives as long as
// its module (no reference counting), counts LockServer in the module's own
// lock count, and leaves the making to Create, and to CreateAggregated for a
// part of an outer object (asked for IID_IUnknown alone; refused unless the
// class object makes such parts).
class PVServerClassObject : public IClassFactory {
public:
  explicit PVServerClassObject(std::atomic<long>& locks) : locks_(locks) {}

  HRESULT QueryInterface(REFIID riid, void** object) final {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  ULONG AddRef() final { return 2; }
  ULONG Release() final { return 1; }
  HRESULT LockServer(BOOL lock) final {
    lock ? ++locks_ : --locks_;
    return S_OK;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) final {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!outer) return Create(riid, object);
    if (const HRESULT refused = pvCheckAggregation(outer, riid); FAILED(refused)) return refused;
    return CreateAggregated(outer, object);
  }

protected:
  ~PVServerClassObject() = default;
  virtual HRESULT Create(REFIID riid, void** object) = 0;
  // The new object's inner unknown in inner.
  virtual HRESULT CreateAggregated(IUnknown* /*outer*/, void** /*inner*/) { return CLASS_E_NOAGGREGATION; }

private:
  std::atomic<long>& locks_;
};

// DllGetClassObject's look-up: the class object serving the class, asked
// for the interface; CLASS_E_CLASSNOTAVAILABLE for a class the module
// does not serve.
inline HRESULT pvServeClassObject(REFCLSID clsid, REFIID riid, void** object,
                                  std::initializer_list<std::pair<const CLSID&, IClassFactory*>> served) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (const auto& [serves, classObject] : served)
    if (serves == clsid) return classObject->QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}
