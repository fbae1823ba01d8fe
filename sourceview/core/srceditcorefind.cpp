#include "sourceview/core/srceditcore.h"

#include "base/encoding/pvcharclasses.h"
#include "base/regexp/pvregexp.h"
#include "sourceview/core/srceditfindsettings.h"
#include "sourceview/core/srceditsearch.h"

#include <string>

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

}  // namespace

bool SrcEditCore::FindText(const SrcEditFindSettings& settings, bool wrapAllowed, SrcEditFound& found) {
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
  const bool hit = settings.forward ? srcEditFindForward(buffer_, from.line, from.offset, matcher, wrap, found)
                                    : srcEditFindBackward(buffer_, from.line, from.offset, matcher, wrap, found);
  if (hit) SetSelection({found.lineNumber, found.start, found.lineNumber, found.end});
  return hit;
}
