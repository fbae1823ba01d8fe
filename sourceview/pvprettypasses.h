#pragma once

// The three passes of the pretty printer, each over the output of the one
// before: tokens emitted with line breaks and indentation units, lines broken
// at the maximum length, and line breaks and indentation written out.

#include "sourceview/pvprettyelementrules.h"
#include "sourceview/pvprettytoken.h"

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
  PVPrettyIntermediate Take() { return std::move(out_); }

private:
  static PVPrettyToken OpenElementOf(const PVPrettyToken& start);
  void FollowOpenElements(const PVPrettyToken& token);
  void CloseImplied(const PVPrettyToken& open);
  std::u16string BuildMarkup(const PVPrettyToken& token) const;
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
  std::u16string Collapse(std::u16string_view text, bool tagMode, bool declaration, bool keepTrailing);

  const PVPrettyElementRules& rules_;
  bool followOpenElements_;
  bool& markerSeen_;
  PVPrettyIntermediate out_;
  int indent_ = 0;
  std::vector<PVPrettyToken> open_;  // start tags not yet closed, oldest first (names and flags)
  bool formatting_ = true;           // off inside a preserved region
  std::u16string preserved_;         // the element whose start tag turned formatting off
  int preservedDepth_ = 0;           // elements of that name opened inside it
};

// Second pass: breaks lines at the maximum length and copies preserved
// regions, other markup and the document type declaration as they are.
class PVPrettyLineBreaker {
public:
  PVPrettyLineBreaker(const PVPrettyIntermediate& in, const PVPrettyElementRules& rules, std::u16string_view piClose);
  PVPrettyBrokenText Run();

private:
  enum Place : std::uint8_t { kNoPlace = 0, kAtBlank = 1, kBeforeTag = 2 };

  std::size_t CopyDoctype(std::size_t at);
  void CopyVerbatim(std::size_t from, std::size_t to);
  void Put(char16_t c, std::uint16_t level, Place place);
  void PutRaw(char16_t c, std::uint16_t level);
  void BreakAt(std::size_t at);
  bool BreakBack();
  int Width(char16_t c) const;
  void RecountColumn();

  const PVPrettyIntermediate& in_;
  const PVPrettyElementRules& rules_;
  PVPrettyTokenReader reader_;
  int indentAmount_;
  int maxLineLength_;
  PVPrettyBrokenText out_;
  std::vector<std::uint16_t> levels_;
  std::vector<Place> places_;
  std::size_t lineStart_ = 0;
  int column_ = 0;
  bool seeking_ = false;  // no place to break was found behind: break at the next one
  bool inTag_ = false;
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
std::u16string pvPrettyExpand(const PVPrettyBrokenText& in, const PVPrettyLineLayout& layout);
