#pragma once

#include "platform/com/pvunknown.h"

// The running object table: the one active object of a class, found by its
// class id. A strong registration holds a reference until it is revoked.
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD flags, DWORD* registration);
HRESULT RevokeActiveObject(DWORD registration, void* reserved);
// Then a running server of another process, when the program reaches them
// (pvSetLocalServerActivator); MK_E_UNAVAILABLE when none has one.
HRESULT GetActiveObject(REFCLSID clsid, void* reserved, IUnknown** object);
