/*
 * Parses a CSS selector into steps, combinators, a pseudo-element and a specificity, writes it
 * back as a pattern text and compares two selectors. parseSelector first cuts the pseudo-element
 * off the end, then moves a SelectorScanner over the rest one step at a time. compareSelectors
 * tries equality and then covering in both directions, matching steps from the last one backwards.
 * Steps and combinators run in parallel: combinators[i] stands in front of steps[i].
 */
#include "output/rules/pvruleselector.h"

#include "output/rules/pvcsstext.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::u16string_view kBefore = u":before";
constexpr std::u16string_view kAfter = u":after";
// White space ends a token as well. Dots, hashes and colons are not listed, so "a.x>b" gives the
// tokens "a.x" and "b".
constexpr std::u16string_view kTokenEnds = u"<>[]{}~|=";

bool onlySpace(std::u16string_view text) { return std::all_of(text.begin(), text.end(), isCssSpace); }

// Reads the selector text left to right.
class SelectorScanner {
public:
  explicit SelectorScanner(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  // Answers a null character at the end, so callers can compare the next character without testing
  // for the end first.
  char16_t Peek() const { return AtEnd() ? u'\0' : text_[at_]; }
  void Skip() { ++at_; }
  void SkipSpace() {
    while (!AtEnd() && isCssSpace(text_[at_])) ++at_;
  }
  // Empty when the scanner already stands on an ending character; callers take that as a syntax
  // error.
  std::u16string Token() {
    const std::size_t start = at_;
    while (!AtEnd() && !isCssSpace(text_[at_]) && kTokenEnds.find(text_[at_]) == std::u16string_view::npos) ++at_;
    return std::u16string(text_.substr(start, at_ - start));
  }
  // The text up to the quote character, which is consumed; none when it never comes.
  std::optional<std::u16string> QuotedUpTo(char16_t quote) {
    const std::size_t end = text_.find(quote, at_);
    if (end == std::u16string_view::npos) return std::nullopt;
    std::u16string value(text_.substr(at_, end - at_));
    at_ = end + 1;
    return value;
  }

private:
  std::u16string_view text_;
  std::size_t at_ = 0;
};

// Expects the scanner on the opening bracket and leaves it just after the closing one. False makes
// parseSelector reject the whole selector. For [type = "a"] it reads the name type, sets kEquals
// and stores the value a without quotes.
bool readCondition(SelectorScanner& in, AttributeCondition& condition) {
  in.Skip();  // "["
  in.SkipSpace();
  condition.name = in.Token();
  if (condition.name.empty()) return false;
  in.SkipSpace();
  if (in.AtEnd()) return false;
  const char16_t next = in.Peek();
  // The operators |= and ~= are not supported.
  if (next == u'|' || next == u'~') return false;
  if (next == u'=') {
    condition.kind = AttributeCondition::kEquals;
    in.Skip();
    in.SkipSpace();
    const char16_t quote = in.Peek();
    // An unquoted value such as [a=b] is refused.
    if (quote != u'"' && quote != u'\'') return false;
    in.Skip();
    std::optional<std::u16string> value = in.QuotedUpTo(quote);
    if (!value) return false;
    condition.value = std::move(*value);
    in.SkipSpace();
  }
  // Anything left before the bracket fails here, as the second word in [a b] does.
  if (in.Peek() != u']') return false;
  in.Skip();
  return true;
}

// The pseudo-element named at the end of the text, and the length of the
// text before the last colon that the steps are read from.
PseudoKind pseudoElement(std::u16string_view text, std::size_t& stepsLength) {
  stepsLength = text.size();
  const std::size_t lastColon = text.rfind(u':');
  // The colon must directly follow an element's text. In "p :before" it follows a space, so no
  // pseudo-element is taken and ":before" is read as a step of its own.
  if (lastColon == std::u16string_view::npos || lastColon == 0 || isCssSpace(text[lastColon - 1]))
    return PseudoKind::kNone;
  const auto endsWith = [&](std::u16string_view name) {
    const std::size_t at = text.find(name);
    return at != std::u16string_view::npos && onlySpace(text.substr(at + name.size()));
  };
  PseudoKind kind = PseudoKind::kNone;
  if (endsWith(kBefore)) kind = PseudoKind::kBefore;
  else if (endsWith(kAfter)) kind = PseudoKind::kAfter;
  // For "p:before" the steps are read from the first character only. For "p:hover" the kind stays
  // kNone and the full length is kept, so the step is named "p:hover".
  if (kind != PseudoKind::kNone) stepsLength = lastColon;
  return kind;
}

// The order of the conditions does not matter, only that each one in the first list also occurs in
// the second.
bool sameConditionsIn(const std::vector<AttributeCondition>& some, const std::vector<AttributeCondition>& all) {
  return std::all_of(some.begin(), some.end(), [&](const AttributeCondition& condition) {
    return std::find(all.begin(), all.end(), condition) != all.end();
  });
}

// 0 equal, 2 when the second step is narrower, 1 when the first is, 3 unrelated.
int compareSteps(const SimpleSelector& a, const SimpleSelector& b) {
  if (a.name != b.name) return 3;
  // The step with more conditions is the narrower one: p against p[x] gives 2, p[x] against p
  // gives 1, and p[x] against p[y] gives 3.
  if (a.conditions.size() <= b.conditions.size()) {
    if (!sameConditionsIn(a.conditions, b.conditions)) return 3;
    return a.conditions.size() == b.conditions.size() ? 0 : 2;
  }
  return sameConditionsIn(b.conditions, a.conditions) ? 1 : 3;
}

// Ignores the pseudo-element and the order of conditions within a step, but not the order of the
// steps.
bool equalSelectors(const RuleSelector& a, const RuleSelector& b) {
  if (a.steps.size() != b.steps.size() || a.combinators != b.combinators) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const SimpleSelector& x = a.steps[i];
    const SimpleSelector& y = b.steps[i];
    if (x.name != y.name || x.conditions.size() != y.conditions.size() || !sameConditionsIn(x.conditions, y.conditions))
      return false;
  }
  return true;
}

// True when the general step is equal to the candidate or broader than it.
bool matchesStep(const SimpleSelector& general, const SimpleSelector& candidate) {
  const int compared = compareSteps(general, candidate);
  return compared == 0 || compared == 2;
}

// Whether a selects every element that b selects.
bool covers(const RuleSelector& a, const RuleSelector& b) {
  if (a.steps.empty() || b.steps.empty() || a.steps.size() > b.steps.size()) return false;
  // The last step names the selected element itself, so the last steps of both must match before
  // any ancestors are compared.
  if (!matchesStep(a.steps.back(), b.steps.back())) return false;
  std::size_t previous = b.steps.size() - 1;  // b's step matched last
  // The index is tested before it is lowered, so the loop starts at the last step but one and the
  // unsigned value never wraps. With "div p" against "div ul p", p matches p, ul is passed over as
  // a mere descendant link, and div matches div.
  for (std::size_t i = a.steps.size() - 1; i-- > 0;) {
    const bool child = a.combinators[i + 1] == u'>';
    bool found = false;
    for (std::size_t j = previous; j-- > 0;) {
      const bool candidateChild = b.combinators[j + 1] == u'>';
      // A child link in the first selector needs a child link at the same place in the second.
      if (child && !candidateChild) return false;
      if (matchesStep(a.steps[i], b.steps[j])) {
        previous = j;
        found = true;
        break;
      }
      if (candidateChild) return false;
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

std::u16string AttributeCondition::Text() const {
  if (kind == kPresent) return name;
  // A value holding a double quote was parsed from single quotes and so holds no single quote;
  // writing it in single quotes keeps it readable.
  const char16_t quote = value.find(u'"') == std::u16string::npos ? u'"' : u'\'';
  return name + u'=' + quote + value + quote;
}

std::u16string SimpleSelector::Text() const {
  std::u16string text = name;
  for (const AttributeCondition& condition : conditions) text += u'[' + condition.Text() + u']';
  return text;
}

// The combinators join the steps as path steps; white space and ">" inside
// an attribute value stay as they are.
const std::u16string& RuleSelector::PatternText() const {
  // The text is built once and kept, so the public fields must have their final values before the
  // first call; later changes to them would not show.
  if (pattern_) return *pattern_;
  std::u16string pattern;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The first combinator, '*', is never looked at. For example, div > p q[x="1"]:before becomes
    // div/p//q[x="1"]:before.
    if (i > 0) pattern += combinators[i] == u'>' ? u"/" : u"//";
    pattern += steps[i].Text();
  }
  if (pseudo == PseudoKind::kBefore) pattern += kBefore;
  else if (pseudo == PseudoKind::kAfter) pattern += kAfter;
  pattern_ = std::move(pattern);
  return *pattern_;
}

std::optional<RuleSelector> parseSelector(std::u16string_view text) {
  RuleSelector selector;
  std::size_t stepsLength = 0;
  selector.pseudo = pseudoElement(text, stepsLength);
  SelectorScanner in(text.substr(0, stepsLength));
  in.SkipSpace();
  char16_t combinator = u'*';
  while (!in.AtEnd()) {
    SimpleSelector step;
    step.name = in.Token();
    // An empty name means a character that cannot start a step. "p [x]" fails here because the
    // space ended the step p and a bracket came next.
    if (step.name.empty()) return std::nullopt;
    while (in.Peek() == u'[') {
      AttributeCondition condition;
      if (!readCondition(in, condition)) return std::nullopt;
      step.conditions.push_back(std::move(condition));
    }
    // For "div > p[a][b]" this adds 1 and then 21, which gives 22.
    selector.specificity += 1 + 10 * static_cast<int>(step.conditions.size());
    selector.steps.push_back(std::move(step));
    selector.combinators += combinator;
    if (in.AtEnd()) break;
    // Only white space or ">" may follow a step, so "a~b" is refused.
    if (!isCssSpace(in.Peek()) && in.Peek() != u'>') return std::nullopt;
    in.SkipSpace();
    // White space alone means descendant; a ">" after it overrides that, so "a > b" and "a>b"
    // parse alike.
    combinator = u' ';
    if (in.Peek() == u'>') {
      in.Skip();
      combinator = u'>';
    }
    in.SkipSpace();
  }
  return selector;
}

const std::u16string& patternText(const RuleSelector& selector) { return selector.PatternText(); }

int compareSelectors(const RuleSelector& a, const RuleSelector& b) {
  // Equal and covering selectors alike end in steps of one name.
  if (a.steps.empty() || b.steps.empty() || a.steps.back().name != b.steps.back().name) return 3;
  // Equality is tested first because equal selectors also cover each other and would otherwise
  // answer 2.
  if (equalSelectors(a, b)) return 0;
  if (covers(a, b)) return 2;
  if (covers(b, a)) return 1;
  return 3;
}
