#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceassetobj.h"
#include "automation/resources/pvresourceobject.h"

// ResourceAssetList: the assets of a set whose file name, or whose UseAs,
// equals a filter without regard to case, found anew on every call.
class PVResourceAssetListObj final : public PVResourceObject<PVResourceAssetListObj> {
public:
  static constexpr IID kInterface = IID_ResourceAssetList;
  static std::span<const PVMember<PVResourceAssetListObj>> Members();

  static HRESULT Create(PVDocLink* document, const PVResourceListRef& list, const PVResourceFilter& filter,
                        IDispatch** out);

  HRESULT Item(LONG index, IDispatch** out) {
    return pvresourcelist::filteredItem<PVResourceAssetObj>(GetDocument(), list_, filter_, index, out);
  }
  LONG Count() const { return pvresourcelist::filteredCount(GetDocument(), list_, filter_); }

private:
  PVResourceListRef list_;
  PVResourceFilter filter_;
};
