#pragma once

#include "platform/com/pvunknown.h"

// The running object table: the one active object of a class, found by its
// class id. A strong registration holds a reference until it is revoked.
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD flags, DWORD* registration);
HRESULT RevokeActiveObject(DWORD registration, void* reserved);
// MK_E_UNAVAILABLE when no object of the class is registered.
HRESULT GetActiveObject(REFCLSID clsid, void* reserved, IUnknown** object);
