#pragma once

#include "platform/com/pvvariant.h"
#include "platform/com/pvunknown.h"

// Walks a collection's items as variants (what an object's DISPID_NEWENUM
// member hands out). Next copies up to `count` items into `items` (the
// caller clears them) and answers S_FALSE when fewer were left.
class IEnumVARIANT : public IUnknown {
public:
  virtual HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumVARIANT** copy) = 0;

protected:
  ~IEnumVARIANT() = default;
};

inline constexpr IID IID_IEnumVARIANT = pvGuid("00020404-0000-0000-C000-000000000046");
