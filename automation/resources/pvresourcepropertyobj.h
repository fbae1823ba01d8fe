#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"

// ResourceProperty: one property of the application, of a resource set or
// of an asset. Its name is the one copied when it was made; its value and
// description are read anew and read empty once the entry has gone.
class PVResourcePropertyObj final : public PVResourceObject<PVResourcePropertyObj> {
public:
  static constexpr IID kInterface = IID_ResourceProperty;
  static std::span<const PVMember<PVResourcePropertyObj>> Members();

  PVResourceEntryView& View() { return view_; }

private:
  PVResourceEntryView view_;
};
