#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"
#include "automation/resources/pvresourcepropertyobj.h"

// ResourcePropertyList: the properties of one list whose name equals a
// filter without regard to case, found anew on every call.
class PVResourcePropertyListObj final : public PVResourceObject<PVResourcePropertyListObj> {
public:
  static constexpr IID kInterface = IID_ResourcePropertyList;
  static std::span<const PVMember<PVResourcePropertyListObj>> Members();

  static HRESULT Create(PVDocLink* document, const PVResourceListRef& list, std::u16string_view name,
                        IDispatch** out);

  HRESULT Item(LONG index, IDispatch** out) {
    return pvresourcelist::filteredItem<PVResourcePropertyObj>(GetDocument(), list_, filter_, index, out);
  }
  LONG Count() const { return pvresourcelist::filteredCount(GetDocument(), list_, filter_); }

private:
  PVResourceListRef list_;
  PVResourceFilter filter_;
};
