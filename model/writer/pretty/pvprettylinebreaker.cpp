/*
 * Copies the first pass's text to the output and breaks lines that reach the maximum length. Run
 * takes markup through TakeMarkup and the rest through TakeStretch or TakeCharacter; preserved
 * elements, other markup and the document type declaration are copied without a search for breaks.
 * levels_ and places_ run parallel to the output text, one entry per character, and tell BreakAt
 * how deep to indent and BreakBack where a break may go. Position, tag and quote state last
 * between calls, so an ordinary tag may be split over two calls, while markup copied whole waits
 * until its end is final.
 */
#include "model/writer/pretty/pvprettypasses.h"
#include "model/writer/pretty/pvprettytext.h"

#include <algorithm>

namespace {

// Whether a character needs a look of its own: a place to break (a blank),
// a line break, a unit of its own width, markup or a quote that a tag's
// scan follows.
bool takenAlone(char16_t c) {
  return pvPrettyIsSpace(c) || c == u'<' || c == u'>' || pvPrettyIsQuote(c);
}

}  // namespace

PVPrettyLineBreaker::PVPrettyLineBreaker(const PVPrettyElementRules& rules, std::u16string_view piClose)
    : rules_(rules),
      piClose_(piClose),
      indentAmount_(rules.Options().indentAmount),
      maxLineLength_(rules.Options().maxLineLength) {}

int PVPrettyLineBreaker::Width(char16_t c) const {
  return c == kPrettyIndent ? indentAmount_ : c == kPrettyMarker ? 0 : 1;
}

std::size_t PVPrettyLineBreaker::SettledLength() const {
  // The break that ends the last complete line, and the breaks right before
  // it, wait for what follows them: the last pass reads a break with the
  // indentation after it.
  std::size_t end = lineStart_;
  while (end > 0 && pvPrettyIsBreak(out_.text[end - 1])) --end;
  // For "ab", two line feeds and "cd", lineStart_ is 4 and the settled length is 2.
  return end;
}

// The count must not exceed lineStart_, or the subtraction below wraps; SettledLength stays within
// it.
void PVPrettyLineBreaker::ForgetOutput(std::size_t count) {
  out_.text.erase(0, count);
  levels_.erase(levels_.begin(), levels_.begin() + std::ptrdiff_t(count));
  places_.erase(places_.begin(), places_.begin() + std::ptrdiff_t(count));
  lineStart_ -= count;
  auto& ranges = out_.verbatim;
  std::size_t gone = 0;
  while (gone < ranges.size() && ranges[gone].second <= count) ++gone;
  ranges.erase(ranges.begin(), ranges.begin() + std::ptrdiff_t(gone));
  // A range may start before the cut (it still covers what follows): kept
  // as the same numbers less the cut, as the last pass compares them.
  for (auto& range : ranges) {
    // With a cut of 10, the range 4 to 15 becomes 0 to 5.
    range.first = range.first >= count ? range.first - count : 0;
    range.second -= count;
  }
}

void PVPrettyLineBreaker::PutRaw(char16_t c, std::uint16_t level) {
  out_.text += c;
  levels_.push_back(level);
  places_.push_back(kNoPlace);
  if (pvPrettyIsBreak(c)) {
    lineStart_ = out_.text.size();
    column_ = 0;
    // A break already in the text ends the overlong line, so none needs to be sought any more.
    seeking_ = false;
  } else {
    column_ += Width(c);
  }
}

void PVPrettyLineBreaker::RecountColumn() {
  column_ = 0;
  for (std::size_t i = lineStart_; i < out_.text.size(); ++i) column_ += Width(out_.text[i]);
}

void PVPrettyLineBreaker::BreakAt(std::size_t at) {
  // A blank just before a tag's "<" becomes the break: no line ends in a blank.
  if (places_[at] == kBeforeTag && at > lineStart_ && places_[at - 1] == kAtBlank) --at;
  // Breaking "ab cd" at its blank with level 2 gives "ab", a line feed, two units and "cd".
  // lineStart_ becomes 3, and with an indentAmount of 2 the column is recounted as 6.
  const std::uint16_t level = levels_[at];
  std::u16string inserted(1, u'\n');
  inserted.append(level, kPrettyIndent);
  std::size_t removed = 0;
  if (places_[at] == kAtBlank) removed = 1;
  out_.text.replace(at, removed, inserted);
  levels_.erase(levels_.begin() + std::ptrdiff_t(at), levels_.begin() + std::ptrdiff_t(at + removed));
  places_.erase(places_.begin() + std::ptrdiff_t(at), places_.begin() + std::ptrdiff_t(at + removed));
  levels_.insert(levels_.begin() + std::ptrdiff_t(at), inserted.size(), level);
  places_.insert(places_.begin() + std::ptrdiff_t(at), inserted.size(), kNoPlace);
  lineStart_ = at + 1;
  seeking_ = false;
  RecountColumn();
}

bool PVPrettyLineBreaker::BreakBack() {
  // A break needs something other than indentation before it on the line.
  std::size_t content = lineStart_;
  const std::u16string& text = out_.text;
  while (content < text.size() && pvPrettyIsSpace(text[content])) ++content;
  // Inside a tag the first round accepts only the place before a block tag, and the second a blank
  // too, so moving a whole tag down is preferred to splitting it. Outside a tag one round covers
  // both.
  for (const bool tagsOnly : {inTag_, false}) {
    // Goes backwards, so the last place on the line wins and the line stays as long as it can.
    for (std::size_t at = text.size(); at-- > content + 1;) {
      if (places_[at] == kBeforeTag || (!tagsOnly && places_[at] == kAtBlank)) {
        BreakAt(at);
        return true;
      }
    }
    if (!inTag_) break;
  }
  return false;
}

void PVPrettyLineBreaker::Put(char16_t c, std::uint16_t level, Place place) {
  // The overlong line had no place behind it, so the first one that comes is used at once.
  if (seeking_ && place != kNoPlace && out_.text.size() > lineStart_) {
    PutRaw(c, level);
    places_.back() = place;
    BreakAt(out_.text.size() - 1);
    return;
  }
  PutRaw(c, level);
  places_.back() = place;
  // With a maximum of 80, the character that fills column 80 starts the search; a maximum of 0
  // turns breaking off.
  if (maxLineLength_ > 0 && column_ >= maxLineLength_ && !seeking_ && !BreakBack()) seeking_ = true;
}

void PVPrettyLineBreaker::CopyVerbatim(std::size_t from, std::size_t to) {
  const std::size_t start = out_.text.size();
  // PutRaw marks no places, so BreakBack finds none inside the range, but its width still counts
  // for the text that follows on the line.
  for (std::size_t i = from; i < to; ++i) PutRaw(in_->text[i], in_->levels[i]);
  if (to > from) out_.verbatim.emplace_back(start, out_.text.size());
}

// Both modes run the same scan, which lets Waits learn the end before anything is written. A
// subset holding one entity declaration comes out as three lines: up to "[", the entity after one
// indentation unit, and "]>". A ">" in quotes ends nothing.
std::size_t PVPrettyLineBreaker::CopyDoctype(std::size_t at, bool copy) {
  const std::u16string& in = in_->text;
  int depth = 0;
  char16_t quote = 0;
  const std::uint16_t level = in_->levels[at];
  const auto put = [&](char16_t c) {
    if (copy) PutRaw(c, level);
  };
  const auto lineStartBeforeTag = [&] {
    if (!copy) return;
    while (!out_.text.empty() && (out_.text.back() == u' ' || out_.text.back() == u'\t')) {
      out_.text.pop_back();
      levels_.pop_back();
      places_.pop_back();
    }
    if (out_.text.empty() || out_.text.back() != u'\n') PutRaw(u'\n', level);
    PutRaw(kPrettyIndent, level);
  };
  const auto lineEndAfterTag = [&](std::size_t& i) {
    put(u'\n');
    while (i < in.size() && pvPrettyIsBlank(in[i])) ++i;
  };
  std::size_t i = at;
  while (i < in.size()) {
    const char16_t c = in[i];
    if (quote) {
      if (c == quote) quote = 0;
      put(c);
      ++i;
      continue;
    }
    if (depth > 0 && c == u'<') {
      lineStartBeforeTag();
      // A comment is copied whole, so that quotes, brackets and ">" in it do not disturb the scan;
      // an unclosed one runs to the end of the input.
      if (pvPrettyStartsWith(in, i, u"<!--")) {
        const std::size_t close = in.find(u"-->", i + 4);
        const std::size_t end = close == std::u16string::npos ? in.size() : close + 3;
        while (i < end) put(in[i++]);
        lineEndAfterTag(i);
        continue;
      }
    } else if (depth > 0 && c == u'>') {
      put(c);
      ++i;
      lineEndAfterTag(i);
      continue;
    } else if (pvPrettyIsQuote(c)) {
      quote = c;
    } else if (c == u'[') {
      ++depth;
    } else if (c == u']' && depth > 0) {
      --depth;
    } else if (c == u'>') {
      put(c);
      ++i;
      break;
    }
    put(c);
    ++i;
  }
  while (i < in.size() && pvPrettyIsBlank(in[i])) ++i;
  if (i < in.size()) put(u'\n');
  return i;
}

bool PVPrettyLineBreaker::Waits(const PVPrettyTokenReader& reader, const PVPrettyToken& token,
                                std::size_t limit) {
  if (token.markupEnd > limit) return true;
  const std::u16string_view name = token.ElementName();
  if (token.kind == PVPrettyToken::kStartTag && !token.emptyElement &&
      (token.listedPreserved || token.PreservesSpace())) {
    // Its end tag's name, and what follows the name, are final.
    const std::size_t end = reader.FindElementEnd(token.markupEnd, name);
    // The 2 counts the two characters ahead of the name: an end tag at 100 for PRE needs a limit
    // of at least 105.
    return end >= in_->text.size() || end + 2 + name.size() > limit;
  }
  if (token.kind == PVPrettyToken::kDeclaration && pvPrettySameNameNoCase(token.name, u"!DOCTYPE")) {
    // Copied up to what follows it, which must be final too.
    return CopyDoctype(token.begin, false) > limit;
  }
  return false;
}

void PVPrettyLineBreaker::TakeMarkup(const PVPrettyTokenReader& reader, const PVPrettyToken& token) {
  const std::u16string_view name = token.ElementName();
  // Has to stay the same test as in Waits; if the two differed, an element could be copied before
  // its end is final.
  if (token.kind == PVPrettyToken::kStartTag && !token.emptyElement &&
      (token.listedPreserved || token.PreservesSpace())) {
    const std::size_t end = reader.FindElementEnd(token.markupEnd, name);
    CopyVerbatim(at_, end);
    at_ = end;
    return;
  }
  if (token.kind == PVPrettyToken::kDeclaration && pvPrettySameNameNoCase(token.name, u"!DOCTYPE")) {
    at_ = CopyDoctype(at_, true);
    return;
  }
  if (token.kind == PVPrettyToken::kOtherMarkup) {
    CopyVerbatim(at_, token.markupEnd);
    at_ = token.markupEnd;
    return;
  }
  inTag_ = true;
  quote_ = 0;
  lastInTag_ = u'<';
  // Without element information IsInline is true for any name, so no tag then offers a place
  // before it. Only the "<" is taken here; the rest follows through TakeStretch and TakeCharacter,
  // so the line can still break between attributes.
  const bool blockTag = token.kind == PVPrettyToken::kStartTag && !rules_.IsInline(name);
  Put(u'<', in_->levels[at_], blockTag ? kBeforeTag : kNoPlace);
  ++at_;
}

void PVPrettyLineBreaker::TakeCharacter() {
  const std::u16string& in = in_->text;
  const char16_t c = in[at_];
  if (inTag_) {
    // A quote counts only after "=", and blanks inside it give no place to break, so attribute
    // values are not split.
    if (quote_) {
      if (c == quote_) quote_ = 0;
    } else if (pvPrettyIsQuote(c) && lastInTag_ == u'=') {
      quote_ = c;
    } else if (c == u'>') {
      inTag_ = false;
    }
    if (!pvPrettyIsSpace(c)) lastInTag_ = c;
  }
  const bool blank = (c == u' ' || c == u'\t') && !quote_;
  const bool besideIndent =
      (at_ > 0 && in[at_ - 1] == kPrettyIndent) || (at_ + 1 < in.size() && in[at_ + 1] == kPrettyIndent);
  Put(c, in_->levels[at_], blank && !besideIndent ? kAtBlank : kNoPlace);
  ++at_;
}

bool PVPrettyLineBreaker::TakeStretch(std::size_t limit) {
  // Each character of the stretch is as wide as one column and gives no
  // place to break: taken together up to where the line could reach its
  // maximum length, where a break is looked for.
  std::size_t last = limit;
  if (maxLineLength_ > 0 && !seeking_) {
    if (column_ + 1 >= maxLineLength_) return false;
    // With a maximum of 80 and column 70, up to 9 characters are taken; the one that reaches 80
    // goes through Put, which looks for the break.
    last = std::min(limit, at_ + std::size_t(maxLineLength_ - column_ - 1));
  }
  const std::u16string& in = in_->text;
  std::size_t end = at_;
  while (end < last && !takenAlone(in[end])) ++end;
  if (end == at_) return false;
  const auto from = std::ptrdiff_t(at_), to = std::ptrdiff_t(end);
  out_.text.append(in, at_, end - at_);
  levels_.insert(levels_.end(), in_->levels.begin() + from, in_->levels.begin() + to);
  places_.insert(places_.end(), end - at_, kNoPlace);
  column_ += int(end - at_);
  // The stretch holds no white space, so its last character is what TakeCharacter would have kept,
  // such as the "=" before a quote.
  if (inTag_) lastInTag_ = in[end - 1];
  at_ = end;
  return true;
}

std::size_t PVPrettyLineBreaker::Run(const PVPrettyIntermediate& in, std::size_t limit, bool final) {
  in_ = &in;
  if (final) limit = in.text.size();
  const PVPrettyTokenReader reader(in.text, rules_, piClose_);
  while (at_ < limit) {
    if (!inTag_ && in.text[at_] == u'<' && pvPrettyIsMarkupStart(in.text, at_)) {
      const PVPrettyToken token = reader.ReadAt(at_, false);
      // at_ stays on the "<", so the next call reads the same markup again with more input.
      if (!final && Waits(reader, token, limit)) break;
      TakeMarkup(reader, token);
      continue;
    }
    if (!TakeStretch(limit)) TakeCharacter();
  }
  return at_;
}
