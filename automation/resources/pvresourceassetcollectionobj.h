#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"

// ResourceAssetCollection: the assets of a resource set, counted and picked
// from 0, added to, and filtered by file name or by UseAs. It keeps only
// how to find the set's asset list again.
class PVResourceAssetCollectionObj final : public PVResourceObject<PVResourceAssetCollectionObj> {
public:
  static constexpr IID kInterface = IID_ResourceAssetCollection;
  static std::span<const PVMember<PVResourceAssetCollectionObj>> Members();

  static HRESULT Create(PVDocLink* document, const PVResourceSetRef& set, IDispatch** out);

  const PVResourceListRef& GetList() const { return list_; }

private:
  PVResourceListRef list_;
};
