#include "sourceview/pvprettypasses.h"
#include "sourceview/pvprettytext.h"

PVPrettyLineBreaker::PVPrettyLineBreaker(const PVPrettyIntermediate& in, const PVPrettyElementRules& rules,
                                         std::u16string_view piClose)
    : in_(in),
      rules_(rules),
      reader_(in.text, rules, piClose),
      indentAmount_(rules.Options().indentAmount),
      maxLineLength_(rules.Options().maxLineLength) {
  out_.text.reserve(in.text.size() + in.text.size() / 8);
  levels_.reserve(out_.text.capacity());
  places_.reserve(out_.text.capacity());
}

int PVPrettyLineBreaker::Width(char16_t c) const {
  return c == kPrettyIndent ? indentAmount_ : c == kPrettyMarker ? 0 : 1;
}

void PVPrettyLineBreaker::PutRaw(char16_t c, std::uint16_t level) {
  out_.text += c;
  levels_.push_back(level);
  places_.push_back(kNoPlace);
  if (pvPrettyIsBreak(c)) {
    lineStart_ = out_.text.size();
    column_ = 0;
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
  for (const bool tagsOnly : {inTag_, false}) {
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
  if (seeking_ && place != kNoPlace && out_.text.size() > lineStart_) {
    PutRaw(c, level);
    places_.back() = place;
    BreakAt(out_.text.size() - 1);
    return;
  }
  PutRaw(c, level);
  places_.back() = place;
  if (maxLineLength_ > 0 && column_ >= maxLineLength_ && !seeking_ && !BreakBack()) seeking_ = true;
}

void PVPrettyLineBreaker::CopyVerbatim(std::size_t from, std::size_t to) {
  const std::size_t start = out_.text.size();
  for (std::size_t i = from; i < to; ++i) PutRaw(in_.text[i], in_.levels[i]);
  if (to > from) out_.verbatim.emplace_back(start, out_.text.size());
}

std::size_t PVPrettyLineBreaker::CopyDoctype(std::size_t at) {
  const std::u16string& in = in_.text;
  int depth = 0;
  char16_t quote = 0;
  const std::uint16_t level = in_.levels[at];
  const auto lineStartBeforeTag = [&] {
    while (!out_.text.empty() && (out_.text.back() == u' ' || out_.text.back() == u'\t')) {
      out_.text.pop_back();
      levels_.pop_back();
      places_.pop_back();
    }
    if (out_.text.empty() || out_.text.back() != u'\n') PutRaw(u'\n', level);
    PutRaw(kPrettyIndent, level);
  };
  const auto lineEndAfterTag = [&](std::size_t& i) {
    PutRaw(u'\n', level);
    while (i < in.size() && pvPrettyIsBlank(in[i])) ++i;
  };
  std::size_t i = at;
  while (i < in.size()) {
    const char16_t c = in[i];
    if (quote) {
      if (c == quote) quote = 0;
      PutRaw(c, level);
      ++i;
      continue;
    }
    if (depth > 0 && c == u'<') {
      lineStartBeforeTag();
      if (pvPrettyStartsWith(in, i, u"<!--")) {
        const std::size_t close = in.find(u"-->", i + 4);
        const std::size_t end = close == std::u16string::npos ? in.size() : close + 3;
        while (i < end) PutRaw(in[i++], level);
        lineEndAfterTag(i);
        continue;
      }
    } else if (depth > 0 && c == u'>') {
      PutRaw(c, level);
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
      PutRaw(c, level);
      ++i;
      break;
    }
    PutRaw(c, level);
    ++i;
  }
  while (i < in.size() && pvPrettyIsBlank(in[i])) ++i;
  if (i < in.size()) PutRaw(u'\n', level);
  return i;
}

PVPrettyBrokenText PVPrettyLineBreaker::Run() {
  const std::u16string& in = in_.text;
  char16_t quote = 0;
  char16_t lastInTag = 0;  // the last character of the tag so far that is not white space
  for (std::size_t i = 0; i < in.size();) {
    const char16_t c = in[i];
    if (!inTag_ && c == u'<' && pvPrettyIsMarkupStart(in, i)) {
      const PVPrettyToken token = reader_.ReadAt(i, false);
      const std::u16string_view name = token.ElementName();
      if (token.kind == PVPrettyToken::kStartTag && !token.emptyElement &&
          (rules_.IsPreserved(name) || token.PreservesSpace())) {
        const std::size_t end = reader_.FindElementEnd(token.markupEnd, name);
        CopyVerbatim(i, end);
        i = end;
        continue;
      }
      if (token.kind == PVPrettyToken::kDeclaration && pvPrettySameNameNoCase(token.name, u"!DOCTYPE")) {
        i = CopyDoctype(i);
        continue;
      }
      if (token.kind == PVPrettyToken::kOtherMarkup) {
        CopyVerbatim(i, token.markupEnd);
        i = token.markupEnd;
        continue;
      }
      inTag_ = true;
      quote = 0;
      lastInTag = c;
      const bool blockTag = token.kind == PVPrettyToken::kStartTag && !rules_.IsInline(name);
      Put(c, in_.levels[i], blockTag ? kBeforeTag : kNoPlace);
      ++i;
      continue;
    }
    if (inTag_) {
      if (quote) {
        if (c == quote) quote = 0;
      } else if (pvPrettyIsQuote(c) && lastInTag == u'=') {
        quote = c;
      } else if (c == u'>') {
        inTag_ = false;
      }
      if (!pvPrettyIsSpace(c)) lastInTag = c;
    }
    const bool blank = (c == u' ' || c == u'\t') && !quote;
    const bool besideIndent =
        (i > 0 && in[i - 1] == kPrettyIndent) || (i + 1 < in.size() && in[i + 1] == kPrettyIndent);
    Put(c, in_.levels[i], blank && !besideIndent ? kAtBlank : kNoPlace);
    ++i;
  }
  return std::move(out_);
}
