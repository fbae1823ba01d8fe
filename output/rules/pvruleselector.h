#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A CSS selector as the output sheets read it: steps of element names with
// attribute conditions, joined by descendant or child combinators, and an
// optional :before or :after pseudo-element. Anything this grammar does not
// know (classes, ids, other pseudo-classes) stays part of a step's name.

struct AttributeCondition {
  enum Kind { kPresent = 0, kEquals = 1 };
  Kind kind = kPresent;
  std::u16string name;
  std::u16string value;  // without its quotes; empty for kPresent

  // name, or name="value" (in single quotes when the value holds a double quote).
  std::u16string Text() const;
  bool operator==(const AttributeCondition&) const = default;
};

struct SimpleSelector {
  std::u16string name;  // the element-name token exactly as written
  std::vector<AttributeCondition> conditions;

  // The name followed by each condition's text in brackets.
  std::u16string Text() const;
};

enum class PseudoKind { kNone = 0, kBefore = 1, kAfter = 2 };

class RuleSelector {
public:
  PseudoKind pseudo = PseudoKind::kNone;
  std::vector<SimpleSelector> steps;
  // One a step: '*' for the first, ' ' (descendant) or '>' (child) for the others.
  std::u16string combinators;
  // 1 + 10 x the condition count, summed over the steps.
  int specificity = 0;

  // The steps joined by "//" and "/", with ":before" or ":after": the key
  // rules are found by and the start of their match patterns. Cached.
  const std::u16string& PatternText() const;

private:
  mutable std::optional<std::u16string> pattern_;
};

// The selector of one selector text; none when it does not parse. A text of
// white space only parses to a selector without steps.
std::optional<RuleSelector> parseSelector(std::u16string_view text);

const std::u16string& patternText(const RuleSelector& selector);

// 0 equal, 2 when a covers b (selects every element b does), 1 when b
// covers a, 3 otherwise. The pseudo kind is the callers' to compare.
int compareSelectors(const RuleSelector& a, const RuleSelector& b);
