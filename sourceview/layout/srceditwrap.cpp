/*
 * Cuts a line into display rows. FillRows measures the line once, then asks the current strategy
 * for one row after another, passing on the start and the wrap state, until a row of length 0
 * comes back. The strategies work on cumulative widths and leave out the line's CR or LF.
 * SrcEditWrapper keeps its own copy of the parameters, so that they outlast a change of strategy.
 */
#include "sourceview/layout/srceditwrap.h"

#include "sourceview/buffer/srceditline.h"
#include "sourceview/colour/srceditmarkupsyntax.h"
#include "sourceview/layout/srceditmeasure.h"

namespace {

// The end of the line's characters before its first CR or LF.
PVInt32 textEnd(std::u16string_view text) {
  const std::size_t end = text.find_first_of(u"\r\n");
  return PVInt32(end == std::u16string_view::npos ? text.size() : end);
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool endsTokens(char16_t c) { return c == u'\r' || c == u'\n'; }

PVInt32 widthOf(const std::vector<PVInt32>& widths, PVInt32 from, PVInt32 to) {
  return widths[std::size_t(to)] - widths[std::size_t(from)];
}

}  // namespace

SrcEditRow SrcEditNoWrap::NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                                  PVInt32 state) {
  const PVInt32 end = textEnd(text);
  // The second call, with start past 0, ends the line. An empty line ends at once and gets no row
  // in the table.
  if (start > 0 || (start == 0 && end == 0)) return {0, 0, state};
  return {end, widthOf(widths, 0, end), state};
}

SrcEditRow SrcEditWidthWrap::NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                                     PVInt32 state) {
  const PVInt32 end = textEnd(text);
  if (start >= end) return {0, 0, state};
  // Widths from the row start: the row holds what fits (mode 1), and at
  // least one character so that no text is left without a row.
  const PVInt32 limit = widths[std::size_t(start)] + wrapWidth_;
  PVInt32 n = start;
  while (n < end && widths[std::size_t(n + 1)] <= limit) ++n;
  if (n == start) ++n;
  return {n - start, widthOf(widths, start, n), state};
}

// Scans one unbreakable token and moves the state along with it. In text and tags a blank ends the
// token and stays outside it; in a comment the blank is taken in, so a break falls after it.
PVInt32 SrcEditMarkupWrap::TokenEnd(std::u16string_view text, PVInt32 i, PVInt32& state) const {
  const PVInt32 n = PVInt32(text.size());
  const PVInt32 first = i;
  while (i < n && !endsTokens(text[std::size_t(i)])) {
    const char16_t c = text[std::size_t(i)];
    switch (state) {
      case kWrapText:
        if (isBlank(c)) return i;
        if (c == u'<') {
          // A "<" ends the word before it, so "text</para>" is two tokens and can break between
          // them.
          if (i > first) return i;
          state = text.substr(std::size_t(i), 4) == u"<!--" ? kWrapComment : kWrapTag;
          i += state == kWrapComment ? 4 : 1;
          continue;
        }
        ++i;
        break;
      case kWrapTag:
        if (c == u'>') {
          state = kWrapText;
          return i + 1;
        }
        if (isBlank(c) && !dontWrapInTags_) return i;
        // Blanks inside quotes do not end a token, so id="x y z" stays whole. Only the same kind
        // of quote leads back to kWrapTag.
        if (c == u'"' || c == u'\'') state = c == u'"' ? kWrapDoubleQuoted : kWrapSingleQuoted;
        ++i;
        break;
      case kWrapSingleQuoted:
      case kWrapDoubleQuoted:
        if (c == (state == kWrapDoubleQuoted ? u'"' : u'\'')) state = kWrapTag;
        ++i;
        break;
      case kWrapComment:
        if (text.substr(std::size_t(i), 3) == u"-->") {
          state = kWrapText;
          return i + 3;
        }
        if (isBlank(c)) return i + 1;
        ++i;
        break;
      default: state = kWrapText; break;
    }
  }
  return i;
}

// Adds tokens while they fit. With 6-pixel characters and a width of 30, "ab abcdefghij cd" gives
// "ab ", since the second token would end at 78, then "abcdefghij " and "cd".
SrcEditRow SrcEditMarkupWrap::NextRow(std::u16string_view text, const std::vector<PVInt32>& widths, PVInt32 start,
                                      PVInt32 state) {
  const PVInt32 end = textEnd(text);
  if (start >= end) return {0, 0, state};
  PVInt32 i = start;
  while (i < end && isBlank(text[std::size_t(i)])) ++i;
  bool first = true;
  while (i < end) {
    PVInt32 tokenStart = i;
    if (state == kWrapText || state == kWrapTag)
      while (tokenStart < end && isBlank(text[std::size_t(tokenStart)])) ++tokenStart;
    if (tokenStart >= end) {
      i = end;
      break;
    }
    PVInt32 after = state;
    // The minimum of one character keeps the loop moving. The state goes to a copy, because a
    // token that does not fit is scanned again for the next row from the old state.
    const PVInt32 tokenEnd = std::max(TokenEnd(text.substr(0, std::size_t(end)), tokenStart, after), tokenStart + 1);
    // The first token is taken even when it is too wide; otherwise the row would be empty and
    // FillRows would stop before the end of the line.
    if (!first && widthOf(widths, start, tokenEnd) > wrapWidth_) {
      // The blanks before the token stay on the row being closed, and its width includes them.
      i = tokenStart;
      break;
    }
    first = false;
    state = after;
    i = tokenEnd;
  }
  return {i - start, widthOf(widths, start, i), state};
}

// The setters use strategy_ without a check, so one has to exist from the start.
SrcEditWrapper::SrcEditWrapper() { SetWrapKind(0); }

void SrcEditWrapper::SetWrapKind(PVInt32 kind) {
  if (kind == kind_ && strategy_) return;
  kind_ = kind;
  switch (kind) {
    case 1: strategy_ = std::make_unique<SrcEditWidthWrap>(); break;
    case 2: strategy_ = std::make_unique<SrcEditMarkupWrap>(); break;
    default: strategy_ = std::make_unique<SrcEditNoWrap>(); break;
  }
  // A new strategy starts with a width of 0, so the stored settings are handed over.
  strategy_->SetParameters(wrapWidth_, second_, third_);
  strategy_->SetDontWrapInTags(dontWrapInTags_);
}

void SrcEditWrapper::SetParameters(PVInt32 wrapWidth, PVInt32 second, PVInt32 third) {
  wrapWidth_ = wrapWidth, second_ = second, third_ = third;
  strategy_->SetParameters(wrapWidth, second, third);
}

void SrcEditWrapper::SetDontWrapInTags(bool on) {
  dontWrapInTags_ = on;
  strategy_->SetDontWrapInTags(on);
}

PVInt32 SrcEditWrapper::FillRows(SrcEditLine& line, const SrcEditTextMeasurer& measurer) {
  line.ClearRows();
  strategy_->Reset();
  PVInt32 state = line.markupState == kStateTag ? kWrapTag : line.markupState == kStateComment ? kWrapComment : kWrapText;
  std::vector<PVInt32> widths;
  const std::u16string_view text(line.text);
  measurer.Extents(text.substr(0, std::size_t(textEnd(text))), widths);
  // The array is filled up past the measured part, so that any index up to the full text size,
  // terminators included, can be read.
  widths.resize(text.size() + 1, widths.back());
  PVInt32 rows = 0;
  for (PVInt32 start = 0;;) {
    const SrcEditRow row = strategy_->NextRow(text, widths, start, state);
    if (row.length == 0) break;
    // The table stores the state at the row's start, so this comes before state takes the end
    // state.
    line.rows.Append(row.length, row.width, state);
    state = row.endState;
    start += row.length;
    ++rows;
  }
  line.rowCount = rows > 0 ? rows : 1;
  return line.rowCount;
}
