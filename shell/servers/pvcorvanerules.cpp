#include "shell/servers/pvcorvanerules.h"

#include "platform/text/pvcase.h"
#include "shell/servers/pvcorvaneclient.h"

namespace {

class AgentRule final : public PVMatchingRule {
public:
  explicit AgentRule(std::unique_ptr<PVPropertyBag> rule) : rule_(std::move(rule)) {}
  std::u16string GetName() override { return rule_->RuleName(); }
  std::u16string GetValue() override { return rule_->RuleValue(); }
  void SetName(std::u16string_view name) override { rule_->SetRuleName(name); }
  void SetValue(std::u16string_view value) override { rule_->SetRuleValue(value); }

private:
  std::unique_ptr<PVPropertyBag> rule_;
};

}  // namespace

PVCorvaneRules::PVCorvaneRules(std::unique_ptr<PVPropertyBag> list) : list_(std::move(list)) {}
PVCorvaneRules::~PVCorvaneRules() = default;

std::int32_t PVCorvaneRules::GetCount() { return list_->RuleSetCount(); }

std::int32_t PVCorvaneRules::Find(const PVRuleIndex& index) {
  if (const std::int32_t* number = std::get_if<std::int32_t>(&index)) return *number;
  const std::u16string& name = std::get<std::u16string>(index);
  const std::int32_t count = list_->RuleSetCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::unique_ptr<PVPropertyBag> rule = list_->RuleSetItem(i);
    if (rule && pvEqualNoCase(rule->RuleName(), name)) return i;
  }
  return -1;
}

std::unique_ptr<PVMatchingRule> PVCorvaneRules::GetItem(const PVRuleIndex& index) {
  const std::int32_t number = Find(index);
  std::unique_ptr<PVPropertyBag> rule = number >= 0 ? list_->RuleSetItem(number) : nullptr;
  return rule ? std::make_unique<AgentRule>(std::move(rule)) : nullptr;
}

void PVCorvaneRules::SetProperty(std::u16string_view name, std::u16string_view value) {
  list_->SetProperty(name, value);
}

void PVCorvaneRules::Remove(const PVRuleIndex& index) {
  const std::int32_t number = Find(index);
  if (number >= 0) list_->RuleSetRemove(number);
}
