#include "output/rules/pvstylerule.h"

#include <algorithm>

namespace {

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

void StyleRule::SetProperty(std::u16string_view name, std::u16string_view value) {
  const auto found = std::find_if(properties_.begin(), properties_.end(),
                                  [&](const Property& property) { return property.first == name; });
  if (found != properties_.end()) found->second = value;
  else properties_.emplace_back(name, value);
}

const std::u16string* StyleRule::Find(std::u16string_view name) const {
  const auto found = std::find_if(properties_.begin(), properties_.end(),
                                  [&](const Property& property) { return property.first == name; });
  return found == properties_.end() ? nullptr : &found->second;
}

const StyleRule* findRuleByPattern(const RuleList& list, std::u16string_view text) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const StyleRule& rule) {
    return equalIgnoringCase(rule.Selector().PatternText(), text);
  });
  return found == list.end() ? nullptr : &*found;
}

std::u16string propertyValue(const StyleRule& rule, std::u16string_view name) {
  const std::u16string* value = rule.Find(name);
  return value ? *value : std::u16string();
}
