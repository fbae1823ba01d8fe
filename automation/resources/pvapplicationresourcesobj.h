#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// ApplicationResources: the resource sets the content server offers through
// the application's own customization, counted and picked from 0 or picked
// by name. Bound to no document.
class PVApplicationResourcesObj final : public PVAutomationObject<PVApplicationResourcesObj> {
public:
  static constexpr IID kInterface = IID_ApplicationResources;
  static std::span<const PVMember<PVApplicationResourcesObj>> Members();

  // Nothing without the application's customization.
  static HRESULT Create(IDispatch** out);
  HRESULT Item(VARIANT& index, IDispatch** out);
};
