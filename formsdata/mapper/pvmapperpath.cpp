/*
 * Cuts a binding path into an element path and an attribute name, then hands out the element steps
 * one by one. A PVMapperSteps consumes its own copy of the path, and a bad step sets a flag that
 * ends the walk for good.
 */
#include "formsdata/mapper/pvmapperpath.h"

namespace {

constexpr std::size_t kStepsStart = 2;

// The leading decimal digits, 0 when there are none.
long leadingNumber(std::u16string_view text) {
  long value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    // Tested before the next digit is added, so the value never passes 1000000009 and fits a
    // 32-bit long.
    if (value > 100000000) return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

PVMapperTarget pvSplitMapperPath(std::u16string_view path) {
  const std::size_t at = path.rfind(u'@');
  if (at != std::u16string_view::npos && at + 1 < path.size())
    return {std::u16string(path.substr(0, at)), std::u16string(path.substr(at + 1))};
  return {std::u16string(path) + u"/", u""};
}

std::optional<PVMapperStep> PVMapperSteps::Next() {
  if (failed_ || rest_.size() <= kStepsStart) return std::nullopt;
  const std::size_t slash = rest_.find(u'/', kStepsStart);
  if (slash == std::u16string::npos) return std::nullopt;
  const std::u16string_view step = std::u16string_view(rest_).substr(kStepsStart, slash - kStepsStart);
  const std::size_t open = step.find(u'[');
  const std::size_t close = step.find(u']');
  PVMapperStep made;
  if (open == std::u16string_view::npos) {
    failed_ = close != std::u16string_view::npos;
    made.name = std::u16string(step);
  } else {
    failed_ = close == std::u16string_view::npos;
    made.name = std::u16string(step.substr(0, open));
    if (!failed_) made.position = leadingNumber(step.substr(open + 1));
    // A position of 0 or none would take no child: the item fails alone.
    failed_ = failed_ || made.position < 1;
  }
  if (failed_) return std::nullopt;
  // The dot restores the two-character lead: "./a/b[2]/" becomes "./b[2]/", then "./", where the
  // walk ends.
  rest_ = u"." + rest_.substr(slash);
  return made;
}
