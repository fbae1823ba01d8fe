/*
 * Runs a compiled pattern program over a text by backtracking, with an explicit stack instead of
 * recursion. Find applies cheap whole-text tests, then picks a strategy that calls TryAt for one
 * start after another. TryAt lets Advance walk the nodes and, when a path fails, lets Backtrack
 * resume the newest open choice; group boundaries collect on a trail that Commit turns into
 * captures on success. The failure memo is shared by the attempts of one matcher, so text, options
 * and program must stay unchanged while it is in use.
 */
#include "base/regexp/pvregexpmatcher.h"

#include "base/encoding/pvcharclasses.h"

namespace {

// Failure memory beyond this is not worth its allocation.
constexpr std::size_t kMemoBudgetBytes = std::size_t{64} << 20;

PVWChar otherAsciiCase(PVWChar c) {
  if (c >= u'A' && c <= u'Z') return static_cast<PVWChar>(c + (u'a' - u'A'));
  if (c >= u'a' && c <= u'z') return static_cast<PVWChar>(c - (u'a' - u'A'));
  return c;
}

// Zero is not white space, so MatchLiteral's skip over a run in the pattern stops at the literal's
// terminator.
bool isWhiteSpace(PVWChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isLineBreak(PVWChar c) { return c == u'\r' || c == u'\n'; }

bool isSingleCharacterNode(PVUInt16 code) {
  return code == kRxAny || code == kRxAnyOf || code == kRxAnyBut || code == kRxLiteral;
}

}  // namespace

// A set bit means that no path from this node at this position reaches the end of the program.
// False only means that nothing is known.
bool PVRegExpFailureMemo::Failed(std::size_t node, std::size_t position) const {
  if (slotOf_.empty() || slotOf_[node] < 0) return false;
  const std::vector<std::uint64_t>& bits = bits_[static_cast<std::size_t>(slotOf_[node])];
  return (bits[position / 64] >> (position % 64)) & 1;
}

void PVRegExpFailureMemo::Record(std::size_t node, std::size_t position) {
  // The table is created at the first recorded failure, so a search that never exhausts a choice
  // pays nothing for it.
  if (slotOf_.empty()) slotOf_.assign(units_, -1);
  if (slotOf_[node] < 0) {
    // Each remembered node costs one bitmap with a bit per text position. With bitmaps of 131072
    // bytes, 512 nodes fit the budget; further nodes go unrecorded, which costs repeated work but
    // never changes the result.
    if ((bits_.size() + 1) * words_ * sizeof(std::uint64_t) > kMemoBudgetBytes) return;
    slotOf_[node] = static_cast<PVInt32>(bits_.size());
    bits_.emplace_back(words_, 0);
  }
  bits_[static_cast<std::size_t>(slotOf_[node])][position / 64] |= std::uint64_t{1}
                                                                    << (position % 64);
}

PVRegExpMatcher::PVRegExpMatcher(PVRegExpProgram& program, const PVWChar* text,
                                 std::size_t length, const PVRegExpMatchOptions& options)
    : program_(program), units_(program.units), text_(text), length_(length), options_(options),
      memo_(program.units.size(), length + 1) {}

// ---- Search strategies ----

bool PVRegExpMatcher::Find(std::size_t from, bool backward, bool collectForward,
                           std::size_t& start, std::size_t& end) {
  // Error and captures are reset here as well as in TryAt, because the tests below can answer
  // before any attempt is made.
  error_ = kRxErrNone;
  program_.ClearCaptures();
  // The range test must come first: MustLiteralPresent computes length_ - from without a sign,
  // which would wrap if from were larger.
  if (from > length_ || !MustLiteralPresent(from)) return false;
  if (program_.startsAtLineStart && !options_.multiLine) {
    // Anchored: only the text start can match.
    if (from != 0 || !options_.textStartIsLineStart || !TryAt(0, end)) return false;
    start = 0;
    return true;
  }
  if (!backward) return Forward(from, start, end);
  return collectForward ? BackwardCollect(from, start, end) : BackwardStep(from, start, end);
}

// A zero firstChar means the program has no known first character, so every position qualifies,
// including the end of the text.
bool PVRegExpMatcher::CanStartAt(std::size_t position) const {
  const PVWChar first = program_.firstChar;
  return !first || (position < length_ && CharEquals(first, text_[position]));
}

bool PVRegExpMatcher::Forward(std::size_t from, std::size_t& start, std::size_t& end) {
  // The end of the text is itself a start, since patterns such as $ can match there without taking
  // a character.
  for (std::size_t at = from; at <= length_; ++at) {
    if (!CanStartAt(at)) continue;
    if (TryAt(at, end)) {
      start = at;
      return true;
    }
    // A failed attempt moves on to the next start, but a fault in the program would recur, so it
    // ends the search.
    if (error_) return false;
  }
  return false;
}

// Visits length_ first and from last; testing before the decrement keeps the unsigned counter from
// wrapping when from is 0. The match with the greatest start wins, so a+ on "aaa" would give 2 to
// 3 here, while BackwardCollect gives 0 to 3.
bool PVRegExpMatcher::BackwardStep(std::size_t from, std::size_t& start, std::size_t& end) {
  for (std::size_t at = length_ + 1; at-- > from;) {
    if (!CanStartAt(at)) continue;
    if (TryAt(at, end)) {
      start = at;
      return true;
    }
    if (error_) return false;
  }
  return false;
}

// Takes successive matches that do not overlap and keeps the last. For a+ on "baab aaa" these are
// 1 to 3 and 5 to 8, so the start kept is 5.
bool PVRegExpMatcher::BackwardCollect(std::size_t from, std::size_t& start, std::size_t& end) {
  bool found = false;
  std::size_t last = 0;
  for (std::size_t at = from; at <= length_;) {
    std::size_t s = 0;
    std::size_t e = 0;
    if (!Forward(at, s, e)) break;
    found = true;
    last = s;
    // An empty match must still advance by one, or the same match would be found forever.
    at = e == s ? s + 1 : e;
  }
  // Forward also answers false on a fault, so matches gathered before it are dropped.
  if (error_ || !found) return false;
  // Matched again for its captures.
  TryAt(last, end);
  if (end == last && last < length_) {
    std::size_t laterEnd = 0;
    if (TryAt(last + 1, laterEnd)) {
      start = last + 1;
      end = laterEnd;
      return true;
    }
    TryAt(last, end);
  }
  start = last;
  return true;
}

// A quick rejection: false proves that no match exists from here on, true proves nothing. A
// program without such a literal passes, and a literal longer than the remaining text fails at
// once.
bool PVRegExpMatcher::MustLiteralPresent(std::size_t from) const {
  const std::size_t n = program_.mustLength;
  if (n == 0 || n > length_ - from) return n == 0;
  const PVUInt16* must = units_.data() + program_.mustOffset;
  // The literal matcher lets white-space runs differ, so a verbatim test would
  // reject texts that match.
  if (options_.whitespaceRuns)
    for (std::size_t i = 0; i < n; ++i)
      if (isWhiteSpace(must[i])) return true;
  for (std::size_t at = from; at + n <= length_; ++at) {
    std::size_t i = 0;
    while (i < n && CharEquals(must[i], text_[at + i])) ++i;
    if (i == n) return true;
  }
  return false;
}

// Tries one start and sets end only on success. False covers both a plain failure and a fault;
// callers tell them apart by error_.
bool PVRegExpMatcher::TryAt(std::size_t at, std::size_t& end) {
  program_.ClearCaptures();
  if (options_.wordClasses && !options_.wordClasses->IsWordStart(text_, text_ + at)) return false;
  // Stack and trail belong to one attempt, but the memo is kept. What follows a node depends on
  // node and position alone, not on the start or the captures, so failures found from one start
  // also hold for later ones.
  stack_.clear();
  trail_.clear();
  // Unit 0 holds the signature; the first node is at 1.
  std::size_t node = 1;
  std::size_t position = at;
  for (;;) {
    switch (Advance(node, position)) {
      case Outcome::kContinue:
        break;
      case Outcome::kMatched:
        Commit(at, position);
        end = position;
        return true;
      case Outcome::kFailed:
        if (!Backtrack(node, position)) return false;
        break;
      case Outcome::kError:
        return false;
    }
  }
}

// ---- The backtracking machine ----

PVRegExpMatcher::Outcome PVRegExpMatcher::Fault(PVRegExpError error) {
  error_ = error;
  return Outcome::kError;
}

// Performs one node. On kContinue node and position are where to go on; after kFailed they carry
// no meaning until Backtrack sets them.
PVRegExpMatcher::Outcome PVRegExpMatcher::Advance(std::size_t& node, std::size_t& position) {
  const PVUInt16 code = units_[node];
  const std::size_t next = pvRxNext(units_, node);
  switch (code) {
    case kRxEnd:
      return AtWordEnd(position) ? Outcome::kMatched : Outcome::kFailed;
    case kRxLineStart:
      if (!AtLineStart(position)) return Outcome::kFailed;
      break;
    case kRxLineEnd:
      if (!AtLineEnd(position)) return Outcome::kFailed;
      break;
    case kRxAny:
    case kRxAnyOf:
    case kRxAnyBut:
      if (position >= length_ || !MatchesOne(node, text_[position])) return Outcome::kFailed;
      ++position;
      break;
    case kRxLiteral:
      // Position is passed both by value and as the output, which works because MatchLiteral
      // writes it only on success.
      if (!MatchLiteral(node, position, position)) return Outcome::kFailed;
      break;
    case kRxNothing:
    case kRxBack:
      break;
    case kRxBranch:
      if (next == 0) return Fault(kRxErrNoEndNode);
      return EnterBranch(node, position, next);
    case kRxStar:
    case kRxPlus:
      if (next == 0) return Fault(kRxErrNoEndNode);
      return EnterRepeat(node, position, next);
    default:
      // Boundaries go to the trail rather than straight into the captures, so that backtracking
      // can undo them. Starts use the group number as slot, ends the group number plus
      // kRxCaptureCount.
      if (code > kRxOpen && code <= kRxOpen + kRxMaxGroup)
        trail_.push_back({code - kRxOpen, position});
      else if (code > kRxClose && code <= kRxClose + kRxMaxGroup)
        trail_.push_back({code - kRxClose + kRxCaptureCount, position});
      else
        return Fault(kRxErrUnknownNode);
  }
  if (next == 0) return Fault(kRxErrNoEndNode);
  node = next;
  return Outcome::kContinue;
}

PVRegExpMatcher::Outcome PVRegExpMatcher::EnterBranch(std::size_t& node, std::size_t position,
                                                      std::size_t next) {
  if (units_[next] != kRxBranch) {  // a single alternative: no choice to remember
    node = pvRxOperand(node);
    return Outcome::kContinue;
  }
  if (memo_.Failed(node, position)) return Outcome::kFailed;
  // The mark lies below the alternatives, so it surfaces only when all of them have failed, and
  // that is when the failure may be recorded.
  stack_.push_back({FrameKind::kMark, node, position});
  stack_.push_back({FrameKind::kAlternative, next, position, trail_.size()});
  node = pvRxOperand(node);
  return Outcome::kContinue;
}

// Counts how many characters the operand can take, then tries the rest from
// the longest count down.
PVRegExpMatcher::Outcome PVRegExpMatcher::EnterRepeat(std::size_t& node, std::size_t& position,
                                                      std::size_t next) {
  const std::size_t operand = pvRxOperand(node);
  if (!isSingleCharacterNode(units_[operand])) return Fault(kRxErrBadRepeatOperand);
  if (memo_.Failed(node, position)) return Outcome::kFailed;
  std::size_t available = 0;
  while (position + available < length_ && MatchesOne(operand, text_[position + available]))
    ++available;
  // The upper bound is exclusive and shrinks with each count tried; the lower one is 1 for plus
  // and 0 for star.
  Frame frame{FrameKind::kRepeat, node, position, trail_.size(), available + 1,
              units_[node] == kRxPlus ? std::size_t{1} : std::size_t{0}};
  std::size_t count = 0;
  if (available < frame.lower || !NextCount(frame, count)) return Outcome::kFailed;
  // The order matters: the top mark records that the rest failed after this count, the frame below
  // then offers a smaller count, and the bottom mark records the whole repetition once no count is
  // left.
  stack_.push_back({FrameKind::kMark, node, position});
  stack_.push_back(frame);
  stack_.push_back({FrameKind::kMark, next, position + count});
  node = next;
  position += count;
  return Outcome::kContinue;
}

// The next count to try, skipping counts at which a following literal
// cannot start and counts already known to fail.
bool PVRegExpMatcher::NextCount(Frame& frame, std::size_t& count) const {
  // For a*ab on "aaab" the star can take 3 characters. Count 3 is skipped because "b" follows
  // where the literal needs "a"; count 2 leaves "ab" and is tried.
  const std::size_t next = pvRxNext(units_, frame.node);
  const PVWChar literal = units_[next] == kRxLiteral ? units_[pvRxOperand(next)] : 0;
  while (frame.upper > frame.lower) {
    count = --frame.upper;
    const std::size_t position = frame.position + count;
    if (literal && (position >= length_ || !CharEquals(literal, text_[position]))) continue;
    if (memo_.Failed(next, position)) continue;
    return true;
  }
  return false;
}

// Unwinds to the newest choice with something left to try and sets node and position for it. An
// empty stack means that this start is exhausted.
bool PVRegExpMatcher::Backtrack(std::size_t& node, std::size_t& position) {
  while (!stack_.empty()) {
    Frame& frame = stack_.back();
    switch (frame.kind) {
      case FrameKind::kMark:
        memo_.Record(frame.node, frame.position);
        stack_.pop_back();
        break;
      case FrameKind::kAlternative: {
        // Copied because the pop ends the life of the frame, whose fields are still needed.
        const Frame alternative = frame;
        stack_.pop_back();
        // Drops the group boundaries noted on the abandoned path.
        trail_.resize(alternative.trail);
        position = alternative.position;
        const std::size_t after = pvRxNext(units_, alternative.node);
        // The choice is put back only while another alternative follows. The last one runs with
        // the mark on top, so its failure counts as that of the whole branch.
        if (after != 0 && units_[after] == kRxBranch)
          stack_.push_back({FrameKind::kAlternative, after, position, alternative.trail});
        node = pvRxOperand(alternative.node);
        return true;
      }
      case FrameKind::kRepeat: {
        std::size_t count = 0;
        if (!NextCount(frame, count)) {
          stack_.pop_back();
          break;
        }
        trail_.resize(frame.trail);
        node = pvRxNext(units_, frame.node);
        position = frame.position + count;
        // The push may move the stack's storage, so frame must not be used after it.
        stack_.push_back({FrameKind::kMark, node, position});
        return true;
      }
    }
  }
  return false;
}

// A group keeps the boundaries met last on the path, so a group inside a
// loop captures its last iteration.
void PVRegExpMatcher::Commit(std::size_t at, std::size_t end) {
  // Relies on TryAt having reset the captures to negative values: reading the trail from its end,
  // the first event for a slot fills it and older ones are ignored. For (a|b)+ on "ab" group 1 is
  // seen at 0 to 1 and 1 to 2, and keeps 1 to 2.
  program_.captureStart[0] = static_cast<PVInt32>(at);
  program_.captureEnd[0] = static_cast<PVInt32>(end);
  for (auto event = trail_.rbegin(); event != trail_.rend(); ++event) {
    const bool isClose = event->slot >= kRxCaptureCount;
    const auto group = static_cast<std::size_t>(event->slot % kRxCaptureCount);
    PVInt32& slot = isClose ? program_.captureEnd[group] : program_.captureStart[group];
    if (slot < 0) slot = static_cast<PVInt32>(event->position);
  }
}

// ---- Node tests ----

bool PVRegExpMatcher::CharEquals(PVWChar patternChar, PVWChar textChar) const {
  return patternChar == textChar ||
         (options_.ignoreCase && otherAsciiCase(patternChar) == textChar);
}

// Folds the text character instead of the list. The list ends at a zero unit, so a zero character
// is never found in it.
bool PVRegExpMatcher::InSet(std::size_t node, PVWChar c) const {
  const PVWChar other = options_.ignoreCase ? otherAsciiCase(c) : c;
  for (std::size_t i = pvRxOperand(node); units_[i]; ++i)
    if (units_[i] == c || units_[i] == other) return true;
  return false;
}

// Looks at the first unit of a literal only, which suffices because the compiler gives a repeated
// literal exactly one character.
bool PVRegExpMatcher::MatchesOne(std::size_t node, PVWChar c) const {
  switch (units_[node]) {
    case kRxAny:
      return true;
    case kRxAnyOf:
      return InSet(node, c);
    case kRxAnyBut:
      return !InSet(node, c);
    default:  // a one-character literal
      return CharEquals(units_[pvRxOperand(node)], c);
  }
}

bool PVRegExpMatcher::MatchLiteral(std::size_t node, std::size_t position,
                                   std::size_t& after) const {
  std::size_t i = pvRxOperand(node);
  // The first character must match as itself even with whitespaceRuns on. CanStartAt and NextCount
  // filter on that character, so loosening this test alone would have no effect where they have
  // already skipped the position.
  if (position >= length_ || !CharEquals(units_[i], text_[position])) return false;
  std::size_t p = position;
  while (units_[i]) {
    // A run in the pattern takes the entire run in the text and gives nothing back: "a b" matches
    // "a", two tabs and "b".
    if (options_.whitespaceRuns && isWhiteSpace(units_[i])) {
      while (isWhiteSpace(units_[i])) ++i;
      if (p >= length_ || !isWhiteSpace(text_[p])) return false;
      while (p < length_ && isWhiteSpace(text_[p])) ++p;
      continue;
    }
    if (p >= length_ || !CharEquals(units_[i], text_[p])) return false;
    ++i;
    ++p;
  }
  after = p;
  return true;
}

// CR and LF count separately. In "a\r\nb" with multiLine, ^ holds at 0, 2 and 3 and $ at 1, 2 and
// 4, given that both ends of the text count as line boundaries.
bool PVRegExpMatcher::AtLineStart(std::size_t position) const {
  if (position == 0) return options_.textStartIsLineStart;
  return options_.multiLine && isLineBreak(text_[position - 1]);
}

bool PVRegExpMatcher::AtLineEnd(std::size_t position) const {
  // Tested first so that the character at length_, which may lie outside a slice, is not read.
  if (position == length_) return options_.textEndIsLineEnd;
  return options_.multiLine && isLineBreak(text_[position]);
}

// An empty match never passes: its start is a word character, so the
// character before it cannot end a word.
bool PVRegExpMatcher::AtWordEnd(std::size_t position) const {
  if (!options_.wordClasses) return true;
  // IsWordEnd is given the last matched character, hence the minus one. A refusal makes the kRxEnd
  // node fail, so backtracking goes on to look for a match that does end a word.
  return position > 0 && options_.wordClasses->IsWordEnd(text_, text_ + position - 1);
}
