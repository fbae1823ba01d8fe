/*
 * Answers requests for member ids and type information from the descriptions that qfTypeInfo lends
 * out.
 */
#include "forms/runtime/server/qfdispatch.h"

HRESULT qfGetIDsOfNames(std::initializer_list<IID> interfaces, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  HRESULT hr = DISP_E_UNKNOWNNAME;
  for (const IID& interfaceId : interfaces) {
    ITypeInfo* type = qfTypeInfo(interfaceId);
    if (!type) return TYPE_E_LIBNOTREGISTERED;
    hr = type->GetIDsOfNames(names, count, ids);
    // Only an unknown name moves the search to the next interface, so for a name both have, the
    // earlier interface wins.
    if (hr != DISP_E_UNKNOWNNAME) return hr;
  }
  return hr;
}

HRESULT qfGetTypeInfo(REFIID interfaceId, UINT index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  ITypeInfo* type = qfTypeInfo(interfaceId);
  if (!type) return TYPE_E_LIBNOTREGISTERED;
  // The caller releases what it receives, while qfTypeInfo's pointer stays the library's, hence
  // the extra reference.
  type->AddRef();
  *info = type;
  return S_OK;
}
