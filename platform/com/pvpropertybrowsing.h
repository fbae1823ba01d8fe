#pragma once

#include "platform/com/pvtypeinfo.h"

#include <cstddef>

// The task allocator: memory a callee hands to its caller, freed by the caller.
void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* memory);

// Counted arrays of the task allocator: the array and each string are the caller's to free.
struct CALPOLESTR {
  ULONG cElems = 0;
  LPOLESTR* pElems = nullptr;
};
struct CADWORD {
  ULONG cElems = 0;
  DWORD* pElems = nullptr;
};

// What a control tells a property browser of its properties: a display
// text, a property page, and the predefined values a property may take,
// each a string with a cookie that GetPredefinedValue turns into the value.
class IPerPropertyBrowsing : public IUnknown {
public:
  virtual HRESULT GetDisplayString(DISPID id, BSTR* text) = 0;
  virtual HRESULT MapPropertyToPage(DISPID id, CLSID* page) = 0;
  virtual HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) = 0;
  virtual HRESULT GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) = 0;

protected:
  ~IPerPropertyBrowsing() = default;
};

inline constexpr IID IID_IPerPropertyBrowsing = pvGuid("376BD3AA-3845-101B-84ED-08002B2EC713");
