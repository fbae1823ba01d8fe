/*
 * Instantiates the snapshot enumerator template for plain IUnknown items in the same way.
 */
#include "platform/com/pvenumunknown.h"

#include "platform/com/pvsnapshotenum.h"

HRESULT pvCreateEnumUnknown(std::vector<PVComPtr<IUnknown>> items, IEnumUnknown** enumerator) {
  return PVSnapshotEnum<IEnumUnknown, IID_IEnumUnknown, IUnknown>::Create(std::move(items), enumerator);
}
