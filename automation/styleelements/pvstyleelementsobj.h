#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

inline constexpr IID IID_StyleElements = pvGuid("F9888DE9-31F5-4BA4-9073-8DF415A39FED");

// The StyleElements object: the style elements offered in the style list,
// which On_Update_UI macros read and extend. The list is the application's
// (made from the active editor on first use); the object holds nothing and
// never fails: without an active editor it shows an empty list.
class PVStyleElementsObj final : public PVAutomationObject<PVStyleElementsObj> {
public:
  static constexpr IID kInterface = IID_StyleElements;
  static std::span<const PVMember<PVStyleElementsObj>> Members();
};
