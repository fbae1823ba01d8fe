#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>

class PVCharClasses;
struct PVRegExpProgram;

// The program's own regular-expression engine over NUL-terminated UTF-16
// text. A pattern compiles into a compact program of 16-bit units that is
// matched by backtracking; with the syntax options off the whole pattern is
// one literal. One object per pattern, owned by its user, not shared between
// threads.
//
// Errors are not thrown: Compile answers 0 and Search false, and the error
// text (a catalog message) and position say why. Running out of memory throws
// the out-of-memory failure.
class PVRegExp {
public:
  // Compiles the pattern with group numbers from 1; a null pattern leaves the
  // object without a program.
  explicit PVRegExp(const PVWChar* pattern = nullptr);
  ~PVRegExp();
  PVRegExp(const PVRegExp&) = delete;
  PVRegExp& operator=(const PVRegExp&) = delete;

  // Replaces the pattern and compiles it, numbering its groups from
  // firstGroup (so several patterns can share one numbering). Answers the
  // next free group number (at least firstGroup), or 0 when the pattern is
  // null or refused. Forgets the captures.
  PVInt32 Compile(const PVWChar* pattern, PVInt32 firstGroup = 1);

  // Finds a match in the NUL-terminated text. start and end (either may be
  // null) get the character offsets of the match, or 0 and 0 when there is
  // none. The flags say whether the first character of the text begins a
  // line and whether its terminator ends one (false for a slice of a larger
  // text). The captures refer into the text until the next Compile, Search,
  // Expand or ClearCaptures, so the text must outlive them.
  bool Search(const PVWChar* text, PVInt32* start, PVInt32* end,
              bool textStartIsLineStart = true, bool textEndIsLineEnd = true);
  // As Search, with matches starting at offset `from` or later; the text
  // before `from` still counts for line starts and word starts. Gives the
  // start and the length of the match.
  bool SearchFrom(const PVWChar* text, PVInt32 from, PVInt32* start, PVInt32* length,
                  bool textStartIsLineStart = true, bool textEndIsLineEnd = true);
  // As SearchFrom over the first `length` characters of a text that need not
  // end there (a slice of a document's text, searched where it lies). The
  // character at `length` is never read; the slice's end counts as a line
  // end when textEndIsLineEnd. Gives the start and end of the match.
  bool SearchBounded(const PVWChar* text, PVInt32 length, PVInt32 from, PVInt32* start,
                     PVInt32* end, bool textStartIsLineStart, bool textEndIsLineEnd);

  // The template expanded with the captures of the last search, as a new
  // pvMalloc string; then the captures are forgotten. Without a program or
  // with fullSyntax off, answers the template itself: callers compare the
  // pointers to know whether to pvFree the result.
  //   resolveEscapes on:  \0-\9 insert a capture (nothing when unset), a
  //     backslash before another character gives that character, a final
  //     backslash ends the result.
  //   resolveEscapes off (keep mode, for all but the last of several
  //     stages): an unset capture stays \n, other escapes stay as they are,
  //     and backslashes inside inserted captures are doubled.
  const PVWChar* Expand(const PVWChar* templateText, bool resolveEscapes);

  // Every match of the text, left to right, replaced by the template
  // expanded in resolve mode. The result is kept by the object until the
  // next ReplaceAll or its destruction. Null without a program or text.
  const PVWChar* ReplaceAll(const PVWChar* text, const PVWChar* templateText);

  void ClearCaptures();
  // Offsets of a capture of the last search (0 is the whole match); -1 when unset.
  PVInt32 CaptureStart(PVInt32 group) const;
  PVInt32 CaptureEnd(PVInt32 group) const;

  const PVWChar* GetErrorText() const { return errorText_; }
  // Offset in the pattern of the character at which compiling failed; -1
  // when there is no error or it has no place in the pattern.
  PVInt32 GetErrorPosition() const { return errorPosition_; }
  // The last compiled pattern, or null.
  const PVWChar* GetPattern() const { return hasPattern_ ? pattern_.c_str() : nullptr; }
  bool HasProgram() const { return program_ != nullptr; }

  // Options, read at each search.
  bool backward = false;        // find the last match instead of the first
  bool ignoreCase = true;       // A-Z and a-z match either case; nothing else folds
  bool whitespaceRuns = false;  // in literals, a white-space run meets any run of white space
  bool fullSyntax = true;       // the whole pattern language
  bool escapeSyntax = true;     // with fullSyntax off: only ^, $ and backslash escapes
  bool multiLine = false;       // ^ and $ also match next to CR and LF inside the text
  const PVCharClasses* wordClasses = nullptr;  // when set, matches are whole words

private:
  void SetError(PVUInt16 message, PVInt32 position);
  void ClearError() { SetError(0, -1); }
  // Validates the search arguments and the program; false with the error set.
  bool CanSearch(const PVWChar* text);
  bool SearchRange(const PVWChar* text, std::size_t length, PVInt32 from, PVInt32& start,
                   PVInt32& end, bool textStartIsLineStart, bool textEndIsLineEnd);

  PVWChar* replaceResult_ = nullptr;  // owned; last ReplaceAll answer
  const PVWChar* errorText_ = nullptr;
  PVInt32 errorPosition_ = -1;
  std::u16string pattern_;
  bool hasPattern_ = false;
  std::unique_ptr<PVRegExpProgram> program_;
  // Some ?, + or * not escaped in the raw pattern: backward search then
  // collects forward matches instead of stepping back.
  bool patternHasRepetition_ = false;
  const PVWChar* searchedText_ = nullptr;  // what the captures refer into
};

// The template expanded in keep mode against the whole text: \0 becomes the
// text with its backslashes doubled, every other escape stays for a later
// stage. A new pvMalloc string; the caller frees it.
PVWChar* pvExpandTemplateWithText(const PVWChar* templateText, const PVWChar* text);
