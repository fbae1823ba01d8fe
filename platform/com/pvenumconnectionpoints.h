#pragma once

#include "platform/com/pvconnectionpoint.h"

#include <vector>

// Walks the connection points of a container. Next hands out up to `count`
// new references and answers S_FALSE when fewer were left.
class IEnumConnectionPoints : public IUnknown {
public:
  virtual HRESULT Next(ULONG count, IConnectionPoint** points, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnectionPoints** copy) = 0;

protected:
  ~IEnumConnectionPoints() = default;
};

inline constexpr IID IID_IEnumConnectionPoints = pvGuid("B196B285-BAB4-101A-B69C-00AA00341D07");

// An enumerator over a snapshot of a container's connection points; a
// container with none answers an empty one. E_POINTER for a null out
// pointer, E_OUTOFMEMORY when it cannot be made.
HRESULT pvCreateEnumConnectionPoints(std::vector<PVComPtr<IConnectionPoint>> points,
                                     IEnumConnectionPoints** enumerator);
