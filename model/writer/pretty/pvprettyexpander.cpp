/*
 * Writes the final text from the line-broken one: a line break becomes the layout's own, and the
 * indentation units after it become tabs and spaces. Run decides at each step between a break, a
 * stretch copied whole and a single character. Track follows tags so that NewLine knows whether a
 * new line continues one. This state lasts between calls, so the input may come in pieces, with
 * ForgetInput told when its front is cut off.
 */
#include "model/writer/pretty/pvprettypasses.h"
#include "model/writer/pretty/pvprettytext.h"

#include <algorithm>

namespace {

// Whether a character outside the verbatim ranges needs a look of its own:
// a line break, an indentation unit, or one that the tag scan follows.
bool writtenAlone(char16_t c) {
  return pvPrettyIsBreak(c) || c == kPrettyIndent || c == u'<' || c == u'>' || c == u'[' || c == u']' ||
         pvPrettyIsQuote(c);
}

}  // namespace

void PVPrettyExpander::Run(const PVPrettyBrokenText& in, std::size_t end) {
  const std::u16string_view text = in.text;
  while (at_ < end) {
    const bool verbatim = InVerbatim(in, at_);
    const char16_t c = text[at_];
    if (pvPrettyIsBreak(c)) {
      // Two different break characters in a row, such as CR LF, make one line break; LF LF makes
      // two.
      at_ += at_ + 1 < text.size() && pvPrettyIsBreak(text[at_ + 1]) && text[at_ + 1] != c ? 2 : 1;
      at_ = NewLine(text, at_, verbatim);
      continue;
    }
    if (const std::size_t stretch = StretchLength(in, end, verbatim); stretch > 0) {
      WriteStretch(text.substr(at_, stretch), verbatim);
      at_ += stretch;
      continue;
    }
    ++at_;
    // NewLine takes the units that follow a break, so one met here stands elsewhere and is
    // dropped.
    if (c == kPrettyIndent && !verbatim) continue;
    // Runs before the character counts as content, since Track reads lineHasContent_ to learn
    // whether the tag opens its line.
    if (!verbatim) Track(text, at_ - 1);
    out_ += c;
    if (!pvPrettyIsSpace(c)) lineHasContent_ = true;
  }
}

std::size_t PVPrettyExpander::StretchLength(const PVPrettyBrokenText& in, std::size_t end, bool verbatim) const {
  std::size_t last = end;
  if (range_ < in.verbatim.size())
    last = std::min(last, verbatim ? in.verbatim[range_].second : in.verbatim[range_].first);
  const std::u16string_view text = in.text;
  std::size_t at = at_;
  while (at < last && !(verbatim ? pvPrettyIsBreak(text[at]) : writtenAlone(text[at]))) ++at;
  return at - at_;
}

void PVPrettyExpander::WriteStretch(std::u16string_view stretch, bool verbatim) {
  out_ += stretch;
  const auto content = std::find_if_not(stretch.rbegin(), stretch.rend(), pvPrettyIsSpace);
  if (content == stretch.rend()) return;
  lineHasContent_ = true;
  // Inside a tag and outside its quotes the scan keeps the last character
  // that is not white space.
  if (!verbatim && inTag_ && !quote_) last_ = *content;
}

void PVPrettyExpander::ForgetInput(std::size_t count) {
  at_ -= count;
  // The ranges before the cut are gone: the scan finds its place again.
  range_ = 0;
}

// range_ only moves forward here, so positions must be asked in rising order and the ranges must
// be sorted.
bool PVPrettyExpander::InVerbatim(const PVPrettyBrokenText& in, std::size_t at) {
  while (range_ < in.verbatim.size() && in.verbatim[range_].second <= at) ++range_;
  return range_ < in.verbatim.size() && in.verbatim[range_].first <= at;
}

void PVPrettyExpander::Track(std::u16string_view text, std::size_t at) {
  const char16_t c = text[at];
  if (!inTag_) {
    if (c == u'<' && pvPrettyIsMarkupStart(text, at)) {
      inTag_ = true;
      declaration_ = text[at + 1] == u'!';
      tagBeganLine_ = !lineHasContent_;
      quote_ = 0;
      brackets_ = 0;
      last_ = c;
    }
    return;
  }
  if (quote_) {
    if (c == quote_) quote_ = 0;
    return;
  }
  // A quote opens a value after "=", or anywhere in a declaration; a ">" inside it then does not
  // end the tag.
  if (pvPrettyIsQuote(c) && (declaration_ || last_ == u'=')) quote_ = c;
  else if (c == u'[') ++brackets_;
  else if (c == u']' && brackets_ > 0) --brackets_;
  else if (c == u'>' && brackets_ == 0) inTag_ = false;
  if (!pvPrettyIsSpace(c)) last_ = c;
}

std::size_t PVPrettyExpander::NewLine(std::u16string_view text, std::size_t at, bool verbatim) {
  out_ += layout_.lineBreak;
  lineHasContent_ = false;
  int columns = layout_.baseIndent;
  if (!verbatim) {
    for (; at < text.size() && text[at] == kPrettyMarker; ++at) out_ += kPrettyMarker;
    // A line that continues a tag goes one column deeper than its units say, unless the break is
    // in a quoted value or brackets.
    if (inTag_ && tagBeganLine_ && !quote_ && brackets_ == 0) ++columns;
    for (; at < text.size() && text[at] == kPrettyIndent; ++at) columns += layout_.indentAmount;
  }
  WriteIndent(columns);
  return at;
}

void PVPrettyExpander::WriteIndent(int columns) {
  if (columns <= 0) return;
  // With base indent 0, indentAmount 2 and three units, columns is 6; at tabSize 4 that is one tab
  // and two spaces.
  if (layout_.useTabs && layout_.tabSize > 0) {
    out_.append(std::size_t(columns / layout_.tabSize), u'\t');
    columns %= layout_.tabSize;
  }
  out_.append(std::size_t(columns), u' ');
}
