#include "engine/settings/pvmatchingrules.h"

#include "platform/text/pvcase.h"

PVMatchingRules* gMatchingRules = nullptr;

namespace {

std::uint64_t gGeneration = 0;

class ListedRule final : public PVMatchingRule {
public:
  explicit ListedRule(std::shared_ptr<PVRuleList::Rule> rule) : rule_(std::move(rule)) {}
  std::u16string GetName() override { return rule_->name; }
  std::u16string GetValue() override { return rule_->value; }
  void SetName(std::u16string_view name) override { rule_->name = name; }
  void SetValue(std::u16string_view value) override { rule_->value = value; }

private:
  std::shared_ptr<PVRuleList::Rule> rule_;
};

}  // namespace

std::uint64_t pvMatchingRulesGeneration() { return gGeneration; }

PVMatchingRulesScope::PVMatchingRulesScope(PVMatchingRules& rules) : previous_(gMatchingRules) {
  gMatchingRules = &rules;
  ++gGeneration;
}

PVMatchingRulesScope::~PVMatchingRulesScope() {
  gMatchingRules = previous_;
  ++gGeneration;
}

std::size_t PVRuleList::Find(const PVRuleIndex& index) const {
  if (const std::int32_t* number = std::get_if<std::int32_t>(&index))
    return *number >= 0 && static_cast<std::size_t>(*number) < rules_.size() ? static_cast<std::size_t>(*number)
                                                                               : rules_.size();
  const std::u16string& name = std::get<std::u16string>(index);
  std::size_t i = 0;
  while (i < rules_.size() && !pvEqualNoCase(rules_[i]->name, name)) ++i;
  return i;
}

std::unique_ptr<PVMatchingRule> PVRuleList::GetItem(const PVRuleIndex& index) {
  const std::size_t found = Find(index);
  if (found == rules_.size()) return nullptr;
  return std::make_unique<ListedRule>(rules_[found]);
}

void PVRuleList::SetProperty(std::u16string_view name, std::u16string_view value) {
  if (name.empty() || value.empty()) return;
  const std::size_t found = Find(std::u16string(name));
  if (found < rules_.size()) rules_[found]->value = value;
  else rules_.push_back(std::make_shared<Rule>(Rule{std::u16string(name), std::u16string(value)}));
}

void PVRuleList::Remove(const PVRuleIndex& index) {
  const std::size_t found = Find(index);
  if (found < rules_.size()) rules_.erase(rules_.begin() + static_cast<std::ptrdiff_t>(found));
}
