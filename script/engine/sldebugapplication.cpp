#include "script/engine/sldebugapplication.h"

#include "platform/com/pvclassobjects.h"

HRESULT CSLDebugApplication::Create(const char16_t*) {
  Close();
  PVComPtr<IUnknown> manager;
  HRESULT hr = CoCreateInstance(CLSID_ProcessDebugManager, nullptr, CLSCTX_ALL, IID_IUnknown, manager.PutVoid());
  if (SUCCEEDED(hr)) hr = OleRun(manager.Get());
  // A debug manager's interfaces are not known here: whatever answers is no debugger.
  return FAILED(hr) ? hr : E_NOINTERFACE;
}

void CSLDebugApplication::Close() {
  if (processDebugManager_) processDebugManager_->Release();
  processDebugManager_ = nullptr;
  debugApplication_ = nullptr;
  cookie_ = 0;
}

HRESULT CSLDebugApplication::CreateDocumentHelper(IUnknown** helper) {
  if (helper) *helper = nullptr;
  return E_UNEXPECTED;
}

HRESULT CSLDebugApplication::CauseBreak() { return E_UNEXPECTED; }
HRESULT CSLDebugApplication::StartDebugSession() { return E_UNEXPECTED; }

CSLDebugApplication& CSLDebugApplication::Instance() {
  static CSLDebugApplication instance;
  return instance;
}
