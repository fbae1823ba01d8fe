#pragma once

#include "automation/pvtypelibrary.h"
#include "platform/com/pvdispatchobject.h"

#include <new>
#include <utility>

// The editor's automation objects: dispatch objects of its type library.
template <class T>
using PVAutomationObject = PVDispatchObject<T, pvQuentaTypeInfo>;

// Tests make the next creations fail as when memory runs out.
void pvSetAutomationAllocationFailure(bool fail);
bool pvAutomationAllocationFails();

// The creation steps of an automation class: a null out-pointer gives
// E_POINTER, else it is cleared; an object that cannot be made gives
// E_OUTOFMEMORY; the object is set up, then asked for the interface and
// destroyed at once when it does not answer.
template <class T, class Setup, class... Args>
HRESULT pvCreateSetUpAutomationObject(REFIID riid, void** object, Setup&& setup, Args&&... args) {
  if (!object) return E_POINTER;
  *object = nullptr;
  T* made = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) T(std::forward<Args>(args)...);
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  setup(*made);
  const HRESULT hr = made->QueryInterface(riid, object);
  made->Release();
  return hr;
}

template <class T, class... Args>
HRESULT pvCreateAutomationObject(REFIID riid, void** object, Args&&... args) {
  return pvCreateSetUpAutomationObject<T>(riid, object, [](T&) {}, std::forward<Args>(args)...);
}
