#pragma once

#include "platform/com/pvunknown.h"
#include "platform/com/pvvariant.h"

class ITypeInfo;

// The arguments of a dispatch call: rgvarg holds them in reverse order (the
// last argument first); the first cNamedArgs of them are named by
// rgdispidNamedArgs, which for a property put is DISPID_PROPERTYPUT.
struct DISPPARAMS {
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
};

struct EXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
  SCODE scode;
};

// Late-bound calls by member id. Slots after IUnknown's: GetTypeInfoCount,
// GetTypeInfo, GetIDsOfNames, Invoke.
class IDispatch : public IUnknown {
public:
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) = 0;

protected:
  ~IDispatch() = default;
};

inline constexpr IID IID_IDispatch = pvGuid("00020400-0000-0000-C000-000000000046");
inline constexpr IID IID_NULL = GUID_NULL;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
