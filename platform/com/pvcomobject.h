#pragma once

#include "platform/com/pvunknown.h"

#include <atomic>

// An object of one interface besides IUnknown, counted atomically and freed
// by its last Release.
template <class Interface, const IID& kInterfaceId>
class PVComObject : public Interface {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != kInterfaceId) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

protected:
  virtual ~PVComObject() = default;

private:
  std::atomic<ULONG> count_{0};
};
