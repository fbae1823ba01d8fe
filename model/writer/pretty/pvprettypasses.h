#pragma once

// The three passes of the pretty printer, each over the output of the one
// before: tokens emitted with line breaks and indentation units, lines broken
// at the maximum length, and line breaks and indentation written out. The
// passes run one after another over blocks of the text: each hands the next
// what no later input can change, and forgets what the next has taken, so
// that only the last pass's output grows with the text.

#include "model/writer/pretty/pvprettyelementrules.h"
#include "model/writer/pretty/pvprettytoken.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The first pass's text, with the indentation level current when each of its
// characters was written.
struct PVPrettyIntermediate {
  std::u16string text;
  std::vector<std::uint16_t> levels;
};

// The second pass's text and the ranges in it copied verbatim (preserved
// elements, comments, marked sections, processing instructions), which the
// last pass indents no further.
struct PVPrettyBrokenText {
  std::u16string text;
  std::vector<std::pair<std::size_t, std::size_t>> verbatim;
};

// First pass: emits tokens into the intermediate text.
class PVPrettyTokenEmitter {
public:
  PVPrettyTokenEmitter(const PVPrettyElementRules& rules, bool followOpenElements, bool& markerSeen);

  // Text before the first markup: kept as it is.
  void AppendUnchanged(std::u16string_view text);
  void Emit(const PVPrettyToken& token);
  // After the last token: a text that ended with a line break ends with one
  // (not with the space its white space collapsed to).
  void Finish(bool endsWithLineBreak);

  // The text emitted and not yet forgotten.
  const PVPrettyIntermediate& Pending() const { return out_; }
  // How many characters of the pending text are final, and the one after
  // them too when there is one: later tokens change only the white space at
  // its end.
  std::size_t SettledLength() const;
  // Forgets the first count characters of the pending text.
  void Forget(std::size_t count);

private:
  static PVPrettyToken OpenElementOf(const PVPrettyToken& start);
  void FollowOpenElements(const PVPrettyToken& token);
  void CloseImplied(const PVPrettyToken& open);
  void BuildMarkup(const PVPrettyToken& token, std::u16string& markup) const;
  void BreakBeforeTag(const PVPrettyToken& token);
  void BreakAfterTag(const PVPrettyToken& token, std::u16string& text);
  void MoveLineBreakAfterMarkup(std::u16string& text);
  void TrackPreservedRegion(const PVPrettyToken& token);
  bool EndsPreservedRegion(const PVPrettyToken& token) const;
  void AppendText(const PVPrettyToken& token);

  // Makes sure the white space at the end of the output holds that many line
  // breaks; blanks at its very end go first.
  void EnsureBreaks(int breaks, int already = 0);
  void IndentIfAtLineStart();
  bool EndsWithLineFeed() const;
  void Put(std::u16string_view text);
  void Put(char16_t c, std::size_t count = 1);
  // Collapses the white space of the text in place.
  void Collapse(std::u16string& text, bool tagMode, bool declaration, bool keepTrailing);

  const PVPrettyElementRules& rules_;
  bool followOpenElements_;
  bool& markerSeen_;
  PVPrettyIntermediate out_;
  int indent_ = 0;
  std::vector<PVPrettyToken> open_;  // start tags not yet closed, oldest first (names and flags)
  bool formatting_ = true;           // off inside a preserved region
  std::u16string preserved_;         // the element whose start tag turned formatting off
  int preservedDepth_ = 0;           // elements of that name opened inside it
  // A token's markup and text while they are made ready, kept from token to
  // token so that their storage is made once.
  std::u16string markupBuffer_;
  std::u16string textBuffer_;
};

// Second pass: breaks lines at the maximum length and copies preserved
// regions, other markup and the document type declaration as they are.
class PVPrettyLineBreaker {
public:
  PVPrettyLineBreaker(const PVPrettyElementRules& rules, std::u16string_view piClose);

  // Takes the input's characters from where it stopped up to the limit (the
  // input's first `limit` characters are final, and the one at the limit);
  // stops before markup that may reach past the limit. With `final` the input
  // is whole and is taken to its end. The position reached.
  std::size_t Run(const PVPrettyIntermediate& in, std::size_t limit, bool final);
  // The input's first count characters are gone.
  void ForgetInput(std::size_t count) { at_ -= count; }

  const PVPrettyBrokenText& Output() const { return out_; }
  // How many characters of the output no later input changes: those before
  // the line breaks that end the last complete line.
  std::size_t SettledLength() const;
  // Forgets the first count characters of the output.
  void ForgetOutput(std::size_t count);

private:
  enum Place : std::uint8_t { kNoPlace = 0, kAtBlank = 1, kBeforeTag = 2 };

  // Whether the markup at the position can be taken now, or must wait for
  // more of the input.
  bool Waits(const PVPrettyTokenReader& reader, const PVPrettyToken& token, std::size_t limit);
  // Copies the declaration at the position, one declaration of its internal
  // subset a line; without `copy` only finds where it ends. The position after it.
  std::size_t CopyDoctype(std::size_t at, bool copy);
  void CopyVerbatim(std::size_t from, std::size_t to);
  void TakeMarkup(const PVPrettyTokenReader& reader, const PVPrettyToken& token);
  void TakeCharacter();
  // Takes the characters from the next one on that TakeCharacter would take
  // without finding anything in them, all at once; false when there are none.
  bool TakeStretch(std::size_t limit);
  void Put(char16_t c, std::uint16_t level, Place place);
  void PutRaw(char16_t c, std::uint16_t level);
  void BreakAt(std::size_t at);
  bool BreakBack();
  int Width(char16_t c) const;
  void RecountColumn();

  const PVPrettyIntermediate* in_ = nullptr;
  const PVPrettyElementRules& rules_;
  std::u16string_view piClose_;
  int indentAmount_;
  int maxLineLength_;
  std::size_t at_ = 0;  // the next input character
  PVPrettyBrokenText out_;
  std::vector<std::uint16_t> levels_;
  std::vector<Place> places_;
  std::size_t lineStart_ = 0;
  int column_ = 0;
  bool seeking_ = false;  // no place to break was found behind: break at the next one
  bool inTag_ = false;
  char16_t quote_ = 0;
  char16_t lastInTag_ = 0;  // the last character of the tag so far that is not white space
};

// Last pass: writes every line break as the document's and the indentation
// of each line as tabs and spaces.
struct PVPrettyLineLayout {
  std::u16string_view lineBreak;
  int baseIndent = 0;
  int indentAmount = 2;
  bool useTabs = false;
  int tabSize = 3;
};

class PVPrettyExpander {
public:
  // Appends to out.
  PVPrettyExpander(const PVPrettyLineLayout& layout, std::u16string& out) : layout_(layout), out_(out) {}

  // Writes the input's characters from where it stopped up to end: a line
  // break with the markers and indentation after it is taken whole, so end
  // is a line break, the input's end, or a place no break comes before.
  void Run(const PVPrettyBrokenText& in, std::size_t end);
  // The input's first count characters are gone (the verbatim ranges moved with them).
  void ForgetInput(std::size_t count);

private:
  bool InVerbatim(const PVPrettyBrokenText& in, std::size_t at);
  // How many characters from the next one on are written as they stand,
  // without a line break, an indentation unit or anything Track follows, in
  // the verbatim range or between two; and writing them.
  std::size_t StretchLength(const PVPrettyBrokenText& in, std::size_t end, bool verbatim) const;
  void WriteStretch(std::u16string_view stretch, bool verbatim);
  // Whether the scan is inside a tag, and in a quoted value or brackets there.
  void Track(std::u16string_view text, std::size_t at);
  std::size_t NewLine(std::u16string_view text, std::size_t at, bool verbatim);
  void WriteIndent(int columns);

  const PVPrettyLineLayout& layout_;
  std::u16string& out_;
  std::size_t at_ = 0;
  std::size_t range_ = 0;
  bool inTag_ = false;
  bool declaration_ = false;
  bool tagBeganLine_ = false;
  bool lineHasContent_ = false;
  char16_t quote_ = 0;
  char16_t last_ = 0;
  int brackets_ = 0;
};
