#pragma once

#include "engine/settings/pvmatchingrules.h"

#include <memory>

class PVPropertyBag;

// A document's matching rules in the agent's own property list: numbers go
// to the agent as they are; a name selects the first rule of that name
// (compared without regard to case). Failing calls are the client's to
// report; they read as empty.
class PVCorvaneRules final : public PVMatchingRules {
public:
  explicit PVCorvaneRules(std::unique_ptr<PVPropertyBag> list);
  ~PVCorvaneRules() override;

  std::int32_t GetCount() override;
  std::unique_ptr<PVMatchingRule> GetItem(const PVRuleIndex& index) override;
  void SetProperty(std::u16string_view name, std::u16string_view value) override;
  void Remove(const PVRuleIndex& index) override;

  PVPropertyBag& GetList() const { return *list_; }

private:
  // The number of the rule the index selects; -1 for none.
  std::int32_t Find(const PVRuleIndex& index);

  std::unique_ptr<PVPropertyBag> list_;
};
