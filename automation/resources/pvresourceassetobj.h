#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"

// ResourceAsset: one asset of a resource set. Its UseAs is the one copied
// when it was made; its value, description and name (the value's file-name
// part) are read anew and read empty once the entry has gone, and its
// Properties are the asset's own.
class PVResourceAssetObj final : public PVResourceObject<PVResourceAssetObj> {
public:
  static constexpr IID kInterface = IID_ResourceAsset;
  static std::span<const PVMember<PVResourceAssetObj>> Members();

  PVResourceEntryView& View() { return view_; }
  // Nothing once the entry has gone.
  HRESULT GetProperties(IDispatch** out);

private:
  PVResourceEntryView view_;
};
