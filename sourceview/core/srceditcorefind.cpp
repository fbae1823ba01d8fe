#include "sourceview/core/srceditcore.h"

#include "base/encoding/pvcharclasses.h"
#include "base/regexp/pvregexp.h"
#include "sourceview/core/srceditfindsettings.h"
#include "sourceview/core/srceditsearch.h"

#include <string>
#include <utility>

namespace {

// The find pane's expression over one line's text at a time.
class RegExpLineMatcher : public SrcEditTextMatcher {
public:
  explicit RegExpLineMatcher(PVRegExp& regexp) : regexp_(regexp) {}
  bool Match(std::u16string_view text, std::size_t& start, std::size_t& end) override {
    line_.assign(text);
    PVInt32 from = 0, to = 0;
    if (!regexp_.Search(line_.c_str(), &from, &to)) return false;
    start = std::size_t(from), end = std::size_t(to);
    return true;
  }

private:
  PVRegExp& regexp_;
  std::u16string line_;
};

bool isWithin(const SrcEditFound& match, const SrcEditRange& bounds) {
  using Place = std::pair<PVInt32, PVInt32>;
  return Place{match.lineNumber, match.start} >= Place{bounds.startLine, bounds.startOffset} &&
         Place{match.lineNumber, match.end} <= Place{bounds.endLine, bounds.endOffset};
}

}  // namespace

bool SrcEditCore::FindText(const SrcEditFindSettings& settings, bool wrapAllowed, SrcEditFound& found,
                           const SrcEditRange* bounds) {
  if (settings.findText.empty()) return false;
  static const PVCharClasses wordClasses;
  PVRegExp regexp;
  regexp.ignoreCase = !settings.matchCase;
  regexp.backward = !settings.forward;
  regexp.fullSyntax = settings.patterns;
  regexp.escapeSyntax = settings.patterns;
  regexp.wordClasses = settings.wholeWord ? &wordClasses : nullptr;
  if (regexp.Compile(settings.findText.c_str()) == 0) return false;

  const SrcEditSelection ordered =
      selection_.IsActive() ? selection_.Current().Ordered() : SrcEditSelection::CollapsedAt(CaretPos());
  const SrcEditPos from = settings.forward ? ordered.end : ordered.anchor;
  RegExpLineMatcher matcher(regexp);
  const bool wrap = wrapAllowed && settings.wrap;
  SrcEditFound match;
  const bool hit = (settings.forward ? srcEditFindForward(buffer_, from.line, from.offset, matcher, wrap, match)
                                     : srcEditFindBackward(buffer_, from.line, from.offset, matcher, wrap, match)) &&
                   (!bounds || isWithin(match, *bounds));
  if (!hit) return false;
  found = match;
  if (hit) SetSelection({found.lineNumber, found.start, found.lineNumber, found.end});
  return hit;
}
