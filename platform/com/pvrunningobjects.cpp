/*
 * Keeps a list of registered objects for the whole process and looks them up by class id.
 * Registering hands out the number that revoking takes back, and a lookup that finds nothing in
 * the list goes on to the local server activator, if there is one.
 */
#include "platform/com/pvrunningobjects.h"

#include "platform/com/pvclassobjects.h"

#include <vector>

namespace {

struct Entry {
  DWORD registration;
  CLSID clsid;
  IUnknown* object;
  bool strong;
};

std::vector<Entry>& table() {
  static std::vector<Entry> entries;
  return entries;
}

// A failed registration reports 0, so the numbers start at 1.
DWORD gNextRegistration = 1;

}  // namespace

HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD flags, DWORD* registration) {
  if (!registration) return E_INVALIDARG;
  *registration = 0;
  if (!object) return E_INVALIDARG;
  // The table holds the object's identity.
  IUnknown* identity = nullptr;
  const HRESULT hr = object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
  if (FAILED(hr)) return hr;
  const bool strong = !(flags & ACTIVEOBJECT_WEAK);
  // A weak entry keeps the pointer without a reference, so it must be revoked before the object
  // goes away.
  if (!strong) identity->Release();
  table().push_back({gNextRegistration, clsid, identity, strong});
  *registration = gNextRegistration++;
  return S_OK;
}

HRESULT RevokeActiveObject(DWORD registration, void* reserved) {
  (void)reserved;
  std::vector<Entry>& entries = table();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->registration != registration) continue;
    // Copied and erased before the Release, which may destroy the object and run code that uses
    // this table again.
    const Entry entry = *it;
    entries.erase(it);
    if (entry.strong) entry.object->Release();
    return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT GetActiveObject(REFCLSID clsid, void* reserved, IUnknown** object) {
  (void)reserved;
  if (!object) return E_POINTER;
  *object = nullptr;
  // With several entries for one class the earliest registered wins.
  for (const Entry& entry : table()) {
    if (entry.clsid != clsid) continue;
    entry.object->AddRef();
    *object = entry.object;
    return S_OK;
  }
  if (PVLocalServerActivator* activator = pvLocalServerActivator()) return activator->GetActiveObject(clsid, object);
  return MK_E_UNAVAILABLE;
}
