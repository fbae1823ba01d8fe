/*
 * Instantiates the snapshot enumerator template for connection points and passes its own by-value
 * vector on as an rvalue, so nothing is copied here.
 */
#include "platform/com/pvenumconnectionpoints.h"

#include "platform/com/pvsnapshotenum.h"

HRESULT pvCreateEnumConnectionPoints(std::vector<PVComPtr<IConnectionPoint>> points,
                                     IEnumConnectionPoints** enumerator) {
  return PVSnapshotEnum<IEnumConnectionPoints, IID_IEnumConnectionPoints, IConnectionPoint>::Create(std::move(points),
                                                                                                   enumerator);
}
