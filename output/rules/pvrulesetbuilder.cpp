/*
 * Collects style rules from calls made in order: beginRule opens a rule, addProperty fills it, and
 * finishRules closes the last one and passes properties between rules whose selectors cover one
 * another. The open rule is held in current_ and joins rules_ only at the next begin or at the
 * finish. splitSelectorGroup cuts a comma-separated group into single selectors of the kind
 * beginRule takes.
 */
#include "output/rules/pvrulesetbuilder.h"

#include "output/rules/pvcsstext.h"

#include <algorithm>
#include <cstddef>

namespace {

// Copies the source's properties into the target; a property the target
// has already is replaced only when `replace` says so.
void mergeInto(StyleRule& target, const StyleRule& source, bool replace) {
  for (const auto& [name, value] : source.Properties())
    if (replace || !target.Find(name)) target.SetProperty(name, value);
}

}  // namespace

void RuleSetBuilder::appendCurrent() {
  if (current_) rules_.push_back(std::move(*current_));
  current_.reset();
}

void RuleSetBuilder::beginRule(std::u16string_view selectorText) {
  appendCurrent();
  std::optional<RuleSelector> selector = parseSelector(selectorText);
  // No rule is open after this return, so addProperty ignores the properties that follow until the
  // next beginRule.
  if (!selector || selector->steps.empty()) return;
  const auto same = std::find_if(rules_.begin(), rules_.end(), [&](const StyleRule& rule) {
    return rule.Selector().pseudo == selector->pseudo && compareSelectors(rule.Selector(), *selector) == 0;
  });
  if (same != rules_.end()) {
    // A repeated selector reopens its earlier rule with the properties it already has, and the
    // rule later rejoins at the end of the list. It must be moved out before the erase destroys
    // it.
    current_ = std::make_unique<StyleRule>(std::move(*same));
    rules_.erase(same);
    return;
  }
  current_ = std::make_unique<StyleRule>(std::move(*selector));
}

void RuleSetBuilder::addProperty(std::u16string_view name, std::u16string_view value) {
  if (current_) current_->SetProperty(name, value);
}

RuleList RuleSetBuilder::finishRules() {
  appendCurrent();
  // Visits each pair once, the earlier rule first. Merges happen in place, so later pairs see
  // properties gained from earlier ones.
  for (std::size_t p = 0; p < rules_.size(); ++p) {
    for (std::size_t r = p + 1; r < rules_.size(); ++r) {
      StyleRule& first = rules_[p];
      StyleRule& later = rules_[r];
      if (first.Selector().pseudo != later.Selector().pseudo) continue;
      const int compared = compareSelectors(first.Selector(), later.Selector());
      const int firstSpecificity = first.Selector().specificity;
      const int laterSpecificity = later.Selector().specificity;
      // The covered rule takes properties from the covering one. With p (1) before p[a] (11), p[a]
      // gains what it lacks and keeps its own values.
      if (compared == 2) mergeInto(later, first, laterSpecificity < firstSpecificity);
      else if (compared == 1) mergeInto(first, later, laterSpecificity >= firstSpecificity);
    }
  }
  return std::move(rules_);
}

std::vector<std::u16string> splitSelectorGroup(std::u16string_view group) {
  std::vector<std::u16string> selectors;
  const auto take = [&](std::u16string_view piece) {
    // Empty pieces are dropped, so "a,,b" gives two selectors.
    if (const std::u16string_view selector = cssTrimmed(piece); !selector.empty()) selectors.emplace_back(selector);
  };
  std::size_t start = 0;
  int brackets = 0;
  char16_t quote = 0;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const char16_t c = group[i];
    // Inside quotes only the matching quote counts, so a[x="1,2"], b is cut once, after the
    // bracket.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'[') {
      ++brackets;
    } else if (c == u']') {
      // A stray closing bracket does not take the count below zero, so later commas still cut.
      if (brackets > 0) --brackets;
    } else if (c == u',' && brackets == 0) {
      take(group.substr(start, i - start));
      start = i + 1;
    }
  }
  take(group.substr(start));
  return selectors;
}
