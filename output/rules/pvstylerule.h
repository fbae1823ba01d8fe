#pragma once

#include "output/rules/pvruleselector.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One style rule of the output sheets: its selector and its properties, in
// the order first declared, each name once (compared exactly).
class StyleRule {
public:
  using Property = std::pair<std::u16string, std::u16string>;

  explicit StyleRule(RuleSelector selector) : selector_(std::move(selector)) {}

  const RuleSelector& Selector() const { return selector_; }
  const std::vector<Property>& Properties() const { return properties_; }
  // Replaces the value of a property of that name, or appends the property.
  void SetProperty(std::u16string_view name, std::u16string_view value);
  // The property's value, or null when the rule has none.
  const std::u16string* Find(std::u16string_view name) const;

private:
  RuleSelector selector_;
  std::vector<Property> properties_;
};

using RuleList = std::vector<StyleRule>;

// The first rule whose pattern text equals `text` in any letter case, or null.
const StyleRule* findRuleByPattern(const RuleList& list, std::u16string_view text);
// The value of the rule's property of exactly that name, or empty.
std::u16string propertyValue(const StyleRule& rule, std::u16string_view name);
