#pragma once

#include "platform/com/pverrorinfo.h"

#include <atomic>

// The reader objects alive in this module, for DllCanUnloadNow.
long pvQacLiveObjects();
void pvQacObjectMade();
void pvQacObjectGone();

// The common parts of the reader's objects: IUnknown counted atomically, its
// one interface and ISupportErrorInfo, which answers S_OK for that interface
// (the objects answer HRESULTs alone and never set error info).
template <class Interface, const IID& kInterfaceId>
class PVQacObject : public Interface, public ISupportErrorInfo {
public:
  PVQacObject(const PVQacObject&) = delete;
  PVQacObject& operator=(const PVQacObject&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == kInterfaceId)
      *object = static_cast<Interface*>(this);
    else if (riid == IID_ISupportErrorInfo)
      *object = static_cast<ISupportErrorInfo*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override { return riid == kInterfaceId ? S_OK : S_FALSE; }

protected:
  PVQacObject() { pvQacObjectMade(); }
  virtual ~PVQacObject() { pvQacObjectGone(); }

private:
  std::atomic<ULONG> count_{0};
};

// The package's version as every object read from it carries it: whether
// its major version is the one understood (elements are read only then),
// and its minor version.
struct PVQacVersion {
  LONG supported = 0;
  LONG minor = 0;
};
