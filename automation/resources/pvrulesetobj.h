#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// _RuleSet: the matching rules being built for a document, while they are
// (gMatchingRules). Every member takes the rules being built now, so a rule
// set kept from an earlier event works on the current rules, and on none
// (count 0, Nothing) outside the event.
class PVRuleSetObj final : public PVAutomationObject<PVRuleSetObj> {
public:
  static constexpr IID kInterface = IID__RuleSet;
  static std::span<const PVMember<PVRuleSetObj>> Members();

  // Nothing outside the event.
  static HRESULT Create(IDispatch** out);
};
