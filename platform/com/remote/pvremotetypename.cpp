#include "platform/com/remote/pvremotetypename.h"

#include "platform/com/pvbstr.h"

HRESULT PVRemoteTypeName::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_ITypeInfo) return E_NOINTERFACE;
  *object = static_cast<ITypeInfo*>(this);
  AddRef();
  return S_OK;
}

ULONG PVRemoteTypeName::Release() {
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVRemoteTypeName::GetTypeAttr(TYPEATTR** attributes) {
  if (!attributes) return E_POINTER;
  *attributes = new TYPEATTR{};
  (*attributes)->guid = guid_;
  (*attributes)->typekind = TKIND_DISPATCH;
  (*attributes)->memidConstructor = MEMBERID_NIL;
  (*attributes)->memidDestructor = MEMBERID_NIL;
  return S_OK;
}

void PVRemoteTypeName::ReleaseTypeAttr(TYPEATTR* attributes) { delete attributes; }

HRESULT PVRemoteTypeName::GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString, DWORD* helpContext,
                                           BSTR* helpFile) {
  if (id != MEMBERID_NIL) return TYPE_E_ELEMENTNOTFOUND;
  if (name) *name = pvAllocBstr(name_);
  if (docString) *docString = nullptr;
  if (helpContext) *helpContext = 0;
  if (helpFile) *helpFile = nullptr;
  return S_OK;
}
