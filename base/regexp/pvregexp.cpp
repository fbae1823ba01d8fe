/*
 * Compiles patterns into a program and runs a matcher over it to search, to expand templates and
 * to replace matches. A search leaves its captures in program_ and a pointer to the text in
 * searchedText_; Expand reads both, so the text must stay alive and unchanged until then. Expand
 * clears the captures after use, so each expansion needs a search of its own. ReplaceAll runs its
 * own forward loop and leaves neither captures nor a remembered text behind.
 */
#include "base/regexp/pvregexp.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/regexp/pvregexpmatcher.h"
#include "base/regexp/pvregexpprogram.h"
#include "base/memory/pvwcs.h"

#include <string_view>

namespace {

// The largest signed 32-bit number, as positions are handed out as PVInt32.
constexpr std::size_t kMaxTextLength = 0x7FFFFFFF;

// Some ?, + or * not preceded by an odd number of backslashes.
bool hasRepetitionCharacter(std::u16string_view pattern) {
  // In "\\*" the second backslash is itself escaped, so the star counts; in "\*" it does not.
  // Brackets are not considered, so the star in "[*]" counts as well.
  bool escaped = false;
  for (const PVWChar c : pattern) {
    if (!escaped && (c == u'?' || c == u'+' || c == u'*')) return true;
    escaped = !escaped && c == u'\\';
  }
  return false;
}

std::size_t textLength(const PVWChar* text) { return text ? pvWcsLen(text) : 0; }

// Returns a terminated copy on the program heap, which has to be released with pvFree.
PVWChar* heapCopy(const std::u16string& text) {
  PVWChar* copy = pvCheckAlloc(pvWcsAlloc(text.size()));
  pvMemCopy(copy, text.data(), text.size() * sizeof(PVWChar));
  copy[text.size()] = 0;
  return copy;
}

// The template with \0-\9 replaced by the captures of a match in text.
void appendExpansion(std::u16string& out, const PVWChar* templateText, bool resolveEscapes,
                     const PVRegExpProgram& program, const PVWChar* text) {
  for (const PVWChar* t = templateText; *t; ++t) {
    if (*t != u'\\') {
      out += *t;
      continue;
    }
    // Steps onto the character after the backslash. If that is the terminator the function must
    // return, since the loop's own increment would move past the end of the template.
    const PVWChar c = *++t;
    if (c == 0) {  // a final backslash ends the result, or waits for a later stage
      if (!resolveEscapes) out += u'\\';
      return;
    }
    if (c < u'0' || c > u'9') {
      if (!resolveEscapes) out += u'\\';
      out += c;
      continue;
    }
    // Only one digit is read: "\12" is capture 1 followed by the character 2.
    const auto group = static_cast<std::size_t>(c - u'0');
    const PVInt32 start = program.captureStart[group];
    const PVInt32 end = program.captureEnd[group];
    if (!text || start < 0 || end < start) {
      // A group without a capture vanishes in a final result, but stays as written when a later
      // stage is still to resolve the template.
      if (!resolveEscapes) out.append({u'\\', c});
      continue;
    }
    for (PVInt32 i = start; i < end; ++i) {
      // Backslashes in captured text are doubled for a later stage, so that a captured "a\1" is
      // read there as plain text and not as a reference.
      if (!resolveEscapes && text[i] == u'\\') out += u'\\';
      out += text[i];
    }
  }
}

}  // namespace

PVRegExp::PVRegExp(const PVWChar* pattern) {
  if (pattern) Compile(pattern, 1);
}

PVRegExp::~PVRegExp() { pvFree(replaceResult_); }

void PVRegExp::SetError(PVUInt16 message, PVInt32 position) {
  errorText_ = message ? pvLoadMessage(message) : nullptr;
  errorPosition_ = position;
}

// Returns the next free group number, or 0 on failure. The old program is dropped first, so after
// a failed compilation there is nothing to search with until another one succeeds.
PVInt32 PVRegExp::Compile(const PVWChar* pattern, PVInt32 firstGroup) {
  ClearError();
  program_.reset();
  searchedText_ = nullptr;
  if (!pattern) {
    pattern_.clear();
    hasPattern_ = false;
    patternHasRepetition_ = false;
    SetError(kRxErrNothingToMatch, -1);
    return 0;
  }
  // The argument may be the stored pattern itself, passed again to recompile it; then there is
  // nothing to copy.
  if (pattern != pattern_.c_str()) pattern_ = pattern;
  hasPattern_ = true;
  patternHasRepetition_ = hasRepetitionCharacter(pattern_);
  if (firstGroup < 1) firstGroup = 1;
  auto program = std::make_unique<PVRegExpProgram>();
  PVInt32 nextGroup = firstGroup;
  PVInt32 errorPosition = -1;
  // The syntax switches are read here, so changing them later has no effect until the pattern is
  // compiled again. Case, whitespace and line options are read at each search instead.
  const PVRegExpError error = pvCompileRegExp(pattern_.c_str(), firstGroup, fullSyntax,
                                              escapeSyntax, *program, nextGroup, errorPosition);
  if (error != kRxErrNone) {
    SetError(error, errorPosition);
    return 0;
  }
  program_ = std::move(program);
  return nextGroup;
}

// Also drops the captures and text of the previous search, so that a search that fails cannot
// leave old results for Expand.
bool PVRegExp::CanSearch(const PVWChar* text) {
  ClearError();
  searchedText_ = nullptr;
  if (!text || !program_) {
    SetError(kRxErrNothingToMatch, -1);
    return false;
  }
  program_->ClearCaptures();
  if (program_->units.empty() || program_->units[0] != kRxSignature) {
    SetError(kRxErrNoSignature, -1);
    return false;
  }
  return true;
}

bool PVRegExp::SearchRange(const PVWChar* text, std::size_t length, PVInt32 from,
                           PVInt32& start, PVInt32& end, bool textStartIsLineStart,
                           bool textEndIsLineEnd) {
  // Set before any check, so that every failure reports 0 for both positions.
  start = end = 0;
  if (!CanSearch(text)) return false;
  // Offsets are 32-bit.
  if (length > kMaxTextLength || from < 0 || static_cast<std::size_t>(from) > length) return false;
  PVRegExpMatchOptions options;
  options.ignoreCase = ignoreCase;
  options.whitespaceRuns = whitespaceRuns;
  options.multiLine = multiLine;
  options.textStartIsLineStart = textStartIsLineStart;
  options.textEndIsLineEnd = textEndIsLineEnd;
  options.wordClasses = wordClasses;
  PVRegExpMatcher matcher(*program_, text, length, options);
  std::size_t matchStart = 0;
  std::size_t matchEnd = 0;
  if (!matcher.Find(static_cast<std::size_t>(from), backward, patternHasRepetition_, matchStart,
                    matchEnd)) {
    // No match and a matcher failure both return false; only the latter sets an error.
    if (matcher.Error()) SetError(matcher.Error(), -1);
    return false;
  }
  // Remembered only after a match. Without it Expand treats every group as having no capture.
  searchedText_ = text;
  start = static_cast<PVInt32>(matchStart);
  end = static_cast<PVInt32>(matchEnd);
  return true;
}

bool PVRegExp::Search(const PVWChar* text, PVInt32* start, PVInt32* end,
                      bool textStartIsLineStart, bool textEndIsLineEnd) {
  PVInt32 s = 0;
  PVInt32 e = 0;
  const bool found =
      SearchRange(text, textLength(text), 0, s, e, textStartIsLineStart, textEndIsLineEnd);
  if (start) *start = s;
  if (end) *end = e;
  return found;
}

bool PVRegExp::SearchFrom(const PVWChar* text, PVInt32 from, PVInt32* start, PVInt32* length,
                          bool textStartIsLineStart, bool textEndIsLineEnd) {
  PVInt32 s = 0;
  PVInt32 e = 0;
  const bool found =
      SearchRange(text, textLength(text), from, s, e, textStartIsLineStart, textEndIsLineEnd);
  if (start) *start = s;
  // Gives the length of the match, where the other two searches give its end. The start counts
  // from the beginning of the text, not from the given position.
  if (length) *length = e - s;
  return found;
}

bool PVRegExp::SearchBounded(const PVWChar* text, PVInt32 length, PVInt32 from, PVInt32* start,
                             PVInt32* end, bool textStartIsLineStart, bool textEndIsLineEnd) {
  PVInt32 s = 0;
  PVInt32 e = 0;
  // The text needs no terminator, as the length is given. A negative length fails before
  // SearchRange is entered, so the error and captures of an earlier search stay as they were.
  const bool found = length >= 0 && SearchRange(text, static_cast<std::size_t>(length), from, s,
                                                e, textStartIsLineStart, textEndIsLineEnd);
  if (start) *start = s;
  if (end) *end = e;
  return found;
}

const PVWChar* PVRegExp::Expand(const PVWChar* templateText, bool resolveEscapes) {
  // Here the caller's own pointer comes back, while the path below returns a new heap string. Only
  // a result that differs from the template may be freed.
  if (!templateText || !program_ || !fullSyntax) return templateText;
  std::u16string out;
  appendExpansion(out, templateText, resolveEscapes, *program_, searchedText_);
  ClearCaptures();
  return heapCopy(out);
}

// Matches are found in the original text, so ^ and whole words see the
// characters that really precede each match, not the replacements.
const PVWChar* PVRegExp::ReplaceAll(const PVWChar* text, const PVWChar* templateText) {
  if (!CanSearch(text)) return nullptr;
  const std::size_t length = pvWcsLen(text);
  if (length > kMaxTextLength) return nullptr;
  PVRegExpMatchOptions options;
  options.ignoreCase = ignoreCase;
  options.whitespaceRuns = whitespaceRuns;
  options.multiLine = multiLine;
  options.wordClasses = wordClasses;
  PVRegExpMatcher matcher(*program_, text, length, options);
  std::u16string out;
  std::size_t at = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  // The position may equal the length, so an empty match at the very end is still found. The
  // search always runs forward, whatever the backward switch says.
  while (at <= length && matcher.Find(at, false, false, start, end)) {
    out.append(text + at, start - at);
    if (templateText) appendExpansion(out, templateText, true, *program_, text);
    if (end > start) {
      at = end;
      continue;
    }
    // After an empty match the next one starts at least one character further on.
    if (start < length) out += text[start];
    // Without this step an empty match would be found at the same place forever. Replacing "x*"
    // with "-" in "ab" gives "-a-b-": each empty match adds a dash and then one character is
    // copied.
    at = start + 1;
  }
  // After a matcher failure the rest of the text is copied unchanged and a result is still
  // returned, so a caller has to look at the error to notice it.
  if (matcher.Error()) SetError(matcher.Error(), -1);
  // After an empty match at the end the position is length + 1, and the unsigned subtraction would
  // wrap without this test.
  if (at < length) out.append(text + at, length - at);
  program_->ClearCaptures();
  PVWChar* result = heapCopy(out);
  // The old result is released only now because the text or template passed in may be that very
  // string. The new one belongs to this object and lasts until the next successful call or the
  // destructor.
  pvFree(replaceResult_);
  replaceResult_ = result;
  return replaceResult_;
}

void PVRegExp::ClearCaptures() {
  if (program_) program_->ClearCaptures();
}

PVInt32 PVRegExp::CaptureStart(PVInt32 group) const {
  // A group number out of range gives -1 instead of reading outside the capture table.
  if (!program_ || group < 0 || group >= kRxCaptureCount) return -1;
  return program_->captureStart[static_cast<std::size_t>(group)];
}

PVInt32 PVRegExp::CaptureEnd(PVInt32 group) const {
  if (!program_ || group < 0 || group >= kRxCaptureCount) return -1;
  return program_->captureEnd[static_cast<std::size_t>(group)];
}

// Puts the text matched by ".*" in place of \0 in the template and leaves other escapes for a
// later stage, with backslashes from the text doubled. With a null text the search fails and \0
// stays as written. The caller frees the result.
PVWChar* pvExpandTemplateWithText(const PVWChar* templateText, const PVWChar* text) {
  if (!templateText) return nullptr;
  PVRegExp wholeText(u".*");
  wholeText.Search(text, nullptr, nullptr, true, true);
  const PVWChar* expanded = wholeText.Expand(templateText, false);
  // The program of ".*" always exists, so Expand made a new string.
  return const_cast<PVWChar*>(expanded);
}
