#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

inline constexpr IID IID_CheckData = pvGuid("2BF1F012-9A07-4663-AECA-07A0767DE3A9");

// The CheckData object: the value being checked while On_Check_Attribute_Value
// or On_Check_Element_SimpleContent runs (the element, the attribute, the
// value and the message that goes to the validation log), read from the
// application's check record. It holds nothing; outside the check macros
// every member answers empty and the message cannot be set.
class PVCheckDataObj final : public PVAutomationObject<PVCheckDataObj> {
public:
  static constexpr IID kInterface = IID_CheckData;
  static std::span<const PVMember<PVCheckDataObj>> Members();
};
