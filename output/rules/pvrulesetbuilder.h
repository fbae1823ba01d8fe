#pragma once

#include "output/rules/pvstylerule.h"

#include <memory>
#include <string_view>

// Collects the rules of the style sheets in sheet order: each selector once,
// at the place of its last occurrence, and at the end the properties of
// more general selectors merged into the more specific ones.
class RuleSetBuilder {
public:
  // Starts the rule of one selector text; the declarations that follow go
  // to it. A text that does not parse, or has no steps, drops them.
  void beginRule(std::u16string_view selectorText);
  void addProperty(std::u16string_view name, std::u16string_view value);
  // The rule list, cascaded.
  RuleList finishRules();

private:
  void appendCurrent();

  std::unique_ptr<StyleRule> current_;
  RuleList rules_;
};

// The selectors of a selector group ("para, simpara"), split at the commas
// outside brackets and quotes, each without its surrounding white space;
// empty ones left out.
std::vector<std::u16string> splitSelectorGroup(std::u16string_view group);
