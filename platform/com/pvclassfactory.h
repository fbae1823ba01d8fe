#pragma once

#include "platform/com/pvunknown.h"

// Makes the objects of one class. Slots after IUnknown's: CreateInstance,
// LockServer.
class IClassFactory : public IUnknown {
public:
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;

protected:
  ~IClassFactory() = default;
};

inline constexpr IID IID_IClassFactory = pvGuid("00000001-0000-0000-C000-000000000046");

// The four entry points of an in-process server (a shared library).
extern "C" {
using PVDllGetClassObject = HRESULT (*)(REFCLSID clsid, REFIID riid, void** object);
using PVDllCanUnloadNow = HRESULT (*)();
using PVDllRegisterServer = HRESULT (*)();
using PVDllUnregisterServer = HRESULT (*)();
}
