#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "engine/settings/pvmatchingrules.h"

#include <cstdint>
#include <memory>

// _Rule: one matching rule, through the rule's own wrapper. It answers only
// while the rules it came from are still being built: afterwards it reads
// empty and changes nothing, as does a rule made without a wrapper.
class PVRuleObj final : public PVAutomationObject<PVRuleObj> {
public:
  static constexpr IID kInterface = IID__Rule;
  static std::span<const PVMember<PVRuleObj>> Members();

  static HRESULT Create(std::unique_ptr<PVMatchingRule> rule, IDispatch** out);

  // The wrapper while its rules are being built; null otherwise.
  PVMatchingRule* GetRule() const;

private:
  std::unique_ptr<PVMatchingRule> rule_;
  std::uint64_t generation_ = 0;  // of the rules the wrapper came from
};
