#pragma once

#include "javabridge/comthread/pvcomapartmentthread.h"
#include "platform/com/pvdispatch.h"

class ITypeInfo;

// The bridge's COM thread, made when the library is loaded and shut down
// when it is unloaded; between the two, every request below runs on it.
void pvStartBridgeThread(PVComApartmentThread::Initializer initialize = {});
void pvStopBridgeThread();
PVComApartmentThread& pvBridgeThread();

// One COM call each, made on the bridge's thread; each answers the call's
// result, or the thread's failure when it could not run.
HRESULT pvBridgeAddRef(IUnknown* object);
HRESULT pvBridgeRelease(IUnknown* object);
HRESULT pvBridgeQueryInterface(IUnknown* object, REFIID riid, void** result);
HRESULT pvBridgeCreateInstance(REFCLSID clsid, DWORD context, REFIID riid, void** object);
HRESULT pvBridgeInvoke(IDispatch* object, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                       EXCEPINFO* exception, UINT* argumentError);
HRESULT pvBridgeGetTypeInfo(IDispatch* object, ITypeInfo** info);
// The name of the type itself (member -1).
HRESULT pvBridgeGetTypeName(ITypeInfo* info, BSTR* name);
HRESULT pvBridgeClearVariant(VARIANT* value);
HRESULT pvBridgeCopyVariant(VARIANT* destination, const VARIANT* source);

// Copies and clears that touch an interface pointer (a VT_DISPATCH or
// VT_UNKNOWN value itself, not an array of them nor a reference) run on the
// bridge's thread, the others on the caller's.
HRESULT pvCopyVariantRouted(VARIANT* destination, const VARIANT* source);
HRESULT pvClearVariantRouted(VARIANT* value);
