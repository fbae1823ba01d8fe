#pragma once

#include "platform/com/pvunknown.h"

#include <atomic>

// The identity and reference count of an object that can be made as a part
// of another (aggregation). The object's interfaces hand their IUnknown
// calls to Controlling(): the outer object when it has one, else this inner
// unknown. The inner unknown counts the object's references, answers
// IID_IUnknown with itself and every other interface through the owner's
// QueryOwnInterface (which adds its reference through the interface it
// answers), and deletes the owner at its last release. An outer object
// holds this, and no other interface of the owner, for the owner's life.
template <class Owner>
class PVInnerUnknown final : public IUnknown {
public:
  PVInnerUnknown(Owner& owner, IUnknown* outer) : owner_(owner), outer_(outer) {}
  PVInnerUnknown(const PVInnerUnknown&) = delete;
  PVInnerUnknown& operator=(const PVInnerUnknown&) = delete;

  IUnknown& Controlling() { return outer_ ? *outer_ : *this; }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown) return owner_.QueryOwnInterface(riid, object);
    *object = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete &owner_;
    return left;
  }

private:
  Owner& owner_;
  IUnknown* outer_;  // not counted: it holds the owner
  std::atomic<ULONG> count_{0};
};

// The class factory's rule for a part of another object: it is asked for its identity alone.
inline HRESULT pvCheckAggregation(IUnknown* outer, REFIID riid) {
  return outer && riid != IID_IUnknown ? CLASS_E_NOAGGREGATION : S_OK;
}
