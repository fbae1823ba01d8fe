#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"

// ResourcePropertyCollection: the properties of the application's own
// customization, of a resource set or of one asset (the list it names),
// counted and picked from 0, added to and filtered by name. It keeps only
// how to find its list again.
class PVResourcePropertyCollectionObj final : public PVResourceObject<PVResourcePropertyCollectionObj> {
public:
  static constexpr IID kInterface = IID_ResourcePropertyCollection;
  static std::span<const PVMember<PVResourcePropertyCollectionObj>> Members();

  static HRESULT Create(PVDocLink* document, const PVResourceListRef& list, IDispatch** out);

  const PVResourceListRef& GetList() const { return list_; }

private:
  PVResourceListRef list_;
};
