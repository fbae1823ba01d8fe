/*
 * Wraps single COM calls as work for one shared worker thread and returns their results. The
 * lambdas may capture arguments by reference because Run returns only when the work is done. If
 * the worker is unavailable the lambda never runs, so output arguments stay untouched. None of
 * these requests may be made from the worker itself, which would wait for its own answer.
 */
#include "javabridge/comthread/pvcomrequests.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypeinfo.h"

#include <memory>

namespace {
std::unique_ptr<PVComApartmentThread>& bridgeThread() {
  static std::unique_ptr<PVComApartmentThread> thread;
  return thread;
}

// Compares the whole type, so VT_DISPATCH (9) counts but VT_BYREF with VT_DISPATCH (0x4009) does
// not: clearing a reference releases nothing.
bool holdsInterface(const VARIANT& value) { return value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN; }
}  // namespace

void pvStartBridgeThread(PVComApartmentThread::Initializer initialize) {
  // Replacing an earlier thread object destroys it, which shuts its worker down first.
  bridgeThread() = std::make_unique<PVComApartmentThread>(std::move(initialize));
}

void pvStopBridgeThread() {
  if (bridgeThread()) bridgeThread()->Shutdown();
  bridgeThread().reset();
}

PVComApartmentThread& pvBridgeThread() {
  // Without an explicit start, the thread is made here with no initializer.
  if (!bridgeThread()) pvStartBridgeThread();
  return *bridgeThread();
}

HRESULT pvBridgeAddRef(IUnknown* object) {
  return pvBridgeThread().Run([object] {
    object->AddRef();
    return S_OK;
  });
}

// Answers S_OK once the release has run, not the remaining reference count.
HRESULT pvBridgeRelease(IUnknown* object) {
  return pvBridgeThread().Run([object] {
    object->Release();
    return S_OK;
  });
}

HRESULT pvBridgeQueryInterface(IUnknown* object, REFIID riid, void** result) {
  return pvBridgeThread().Run([&] { return object->QueryInterface(riid, result); });
}

HRESULT pvBridgeCreateInstance(REFCLSID clsid, DWORD context, REFIID riid, void** object) {
  return pvBridgeThread().Run([&] { return CoCreateInstance(clsid, nullptr, context, riid, object); });
}

HRESULT pvBridgeInvoke(IDispatch* object, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                       EXCEPINFO* exception, UINT* argumentError) {
  return pvBridgeThread().Run([&] {
    return object->Invoke(member, IID_NULL, 0, flags, params, result, exception, argumentError);
  });
}

HRESULT pvBridgeGetTypeInfo(IDispatch* object, ITypeInfo** info) {
  return pvBridgeThread().Run([&] { return object->GetTypeInfo(0, 0, info); });
}

HRESULT pvBridgeGetTypeName(ITypeInfo* info, BSTR* name) {
  // The name comes back as a BSTR that the caller must free.
  return pvBridgeThread().Run([&] { return info->GetDocumentation(MEMBERID_NIL, name, nullptr, nullptr, nullptr); });
}

HRESULT pvBridgeClearVariant(VARIANT* value) {
  return pvBridgeThread().Run([value] { return VariantClear(value); });
}

HRESULT pvBridgeCopyVariant(VARIANT* destination, const VARIANT* source) {
  return pvBridgeThread().Run([&] { return VariantCopy(destination, source); });
}

HRESULT pvCopyVariantRouted(VARIANT* destination, const VARIANT* source) {
  // The copy clears the destination first, which may hold an interface too.
  if (holdsInterface(*source) || holdsInterface(*destination)) return pvBridgeCopyVariant(destination, source);
  return VariantCopy(destination, source);
}

HRESULT pvClearVariantRouted(VARIANT* value) {
  // Only the outer type is looked at; plain values avoid the wait for the worker.
  return holdsInterface(*value) ? pvBridgeClearVariant(value) : VariantClear(value);
}
