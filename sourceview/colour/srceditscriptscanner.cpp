/*
 * Splits script text into comments, strings, keywords and numbers, with the comment marks taken
 * from the buffer's colouring profile. ScanScript is a loop over a state: the plain state looks
 * for the next opener and has the words before it reported, the other states look for their end.
 * The state it returns is what the caller passes in for the following stretch, which is how a
 * comment carries on over several lines.
 */
#include "sourceview/colour/srceditscriptscanner.h"

#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/colour/srceditcoloursink.h"
#include "sourceview/colour/srceditmarkupsyntax.h"

#include <algorithm>

void SrcEditScriptScanner::Report(std::size_t start, std::size_t end, PVInt32 kind) {
  if (reporting_ && sink_ && end > start) sink_->ScriptRun(PVInt32(start), PVInt32(end), kind);
}

std::size_t SrcEditScriptScanner::ScanClosed(std::u16string_view text, std::size_t a, std::size_t b,
                                             std::u16string_view end, PVInt32& state) const {
  // A comment kind without an end mark stops at b, so the following stretch starts plain.
  if (end.empty()) {
    state = kScriptPlain;
    return b;
  }
  // Cutting the text at b, not at a, keeps indexes valid for the whole text and hides an end mark
  // that reaches past b.
  const std::size_t found = pvFindNoCase(text.substr(0, b), end, a);
  if (found == std::u16string_view::npos) return b;
  state = kScriptPlain;
  return found + end.size();
}

void SrcEditScriptScanner::ReportWords(std::u16string_view text, std::size_t a, std::size_t b) {
  std::size_t cursor = a, start = 0, end = 0;
  while (cursor < b) {
    const int found = buffer_.FindNextKeyword(text, cursor, start, end);
    if (found == SrcEditColourProfile::kNothing || start >= b) return;
    Report(start, end, found == SrcEditColourProfile::kKeyword ? kScriptKeyword : kScriptNumber);
    cursor = end;
  }
}

PVInt32 SrcEditScriptScanner::ScanScript(std::u16string_view text, std::size_t a, std::size_t b, PVInt32 state,
                                         bool report) {
  reporting_ = report;
  const SrcEditColourProfile& profile = buffer_.GetColourProfile();
  b = std::min(b, text.size());
  std::size_t opener = 0;  // characters of the construct just opened, not searched for its end
  while (a < b) {
    switch (state) {
      case kScriptComment1:
      case kScriptComment2: {
        const std::u16string_view end = state == kScriptComment1 ? profile.commentEnd1 : profile.commentEnd2;
        // Saved first because ScanClosed overwrites state when the comment closes, and the run
        // must still be reported as a comment.
        const PVInt32 kind = state;
        const std::size_t after = ScanClosed(text, std::min(a + opener, b), b, end, state);
        Report(a, after, kind);
        a = after;
        break;
      }
      case kScriptDoubleQuoted:
      case kScriptSingleQuoted: {
        const char16_t quote = state == kScriptDoubleQuoted ? u'"' : u'\'';
        const std::size_t found = text.substr(0, b).find(quote, std::min(a + opener, b));
        const std::size_t after = found == std::u16string_view::npos ? b : found + 1;
        Report(a, after, state);
        // A string closes at b even without its quote, so an unclosed one does not reach the
        // following stretch.
        state = kScriptPlain;
        a = after;
        break;
      }
      default: {
        std::size_t i = a;
        PVInt32 next = kScriptPlain;
        for (; i < b && next == kScriptPlain; ++i) {
          const std::u16string_view rest = text.substr(0, b);
          if (text[i] == u'\'') {
            next = kScriptSingleQuoted, opener = 1;
          } else if (text[i] == u'"') {
            next = kScriptDoubleQuoted, opener = 1;
          } else if (!profile.commentStart1.empty() && pvStartsWithNoCase(rest, i, profile.commentStart1)) {
            next = kScriptComment1, opener = profile.commentStart1.size();
          } else if (!profile.commentStart2.empty() && pvStartsWithNoCase(rest, i, profile.commentStart2)) {
            next = kScriptComment2, opener = profile.commentStart2.size();
          }
          if (next != kScriptPlain) break;
        }
        ReportWords(text, a, i);
        state = next == kScriptPlain ? kScriptPlain : next;
        a = i;
        if (next == kScriptPlain) return state;
        // Goes round the reset below, since the next pass still needs the length of the opener
        // found here.
        continue;
      }
    }
    opener = 0;
  }
  return state;
}
