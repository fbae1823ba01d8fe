#pragma once

#include "platform/com/pvunknown.h"

#include <vector>

// Walks a set of objects. Next hands out up to `count` new references and
// answers S_FALSE when fewer were left.
class IEnumUnknown : public IUnknown {
public:
  virtual HRESULT Next(ULONG count, IUnknown** items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumUnknown** copy) = 0;

protected:
  ~IEnumUnknown() = default;
};

inline constexpr IID IID_IEnumUnknown = pvGuid("00000100-0000-0000-C000-000000000046");

// An enumerator over a snapshot of objects (each held by the enumerator and
// its clones). E_POINTER for a null out pointer, E_OUTOFMEMORY when it
// cannot be made.
HRESULT pvCreateEnumUnknown(std::vector<PVComPtr<IUnknown>> items, IEnumUnknown** enumerator);
