#pragma once

#include "platform/com/pvguid.h"

// The root interface: identity by QueryInterface(IID_IUnknown), lifetime by
// reference counting. Slots: QueryInterface, AddRef, Release.
class IUnknown {
public:
  virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};

inline constexpr IID IID_IUnknown = pvGuid("00000000-0000-0000-C000-000000000046");

// Holds one reference to an interface and releases it when it goes.
template <class T>
class PVComPtr {
public:
  PVComPtr() = default;
  // Takes over a reference the caller owns.
  explicit PVComPtr(T* owned) : p_(owned) {}
  PVComPtr(const PVComPtr& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  PVComPtr(PVComPtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  PVComPtr& operator=(PVComPtr other) noexcept {
    T* old = p_;
    p_ = other.p_;
    other.p_ = old;
    return *this;
  }
  ~PVComPtr() { Reset(); }

  // A new reference to a pointer held elsewhere.
  static PVComPtr Share(T* p) {
    if (p) p->AddRef();
    return PVComPtr(p);
  }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }
  // Releases what is held and gives the place for an out-parameter.
  T** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  // Gives up the reference to the caller.
  T* Detach() {
    T* p = p_;
    p_ = nullptr;
    return p;
  }
  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

private:
  T* p_ = nullptr;
};
