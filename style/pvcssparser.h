#pragma once

#include "style/pvcsshandler.h"

#include <cstddef>
#include <string>
#include <string_view>

// The event parser of style-sheet text: it cuts a whole sheet (mode 0) or a
// declaration list such as an inline style (mode 1) into items, keeps every
// item's surrounding space, and hands each item to the handler. It never
// interprets property values and never stops early: malformed input gives
// items whose valid flag is false, and recovery follows CSS 2.1 (a broken
// declaration ends at its ';' or '}', an at-rule at its ';' or at the end of
// its block, a string at the end of its line).
class PVCssParser {
public:
  enum Mode : int { kSheet = 0, kDeclarationList = 1 };

  // The text and the handler stay the caller's; the sheet name is the base
  // of @import and url values (may be empty).
  PVCssParser(std::u16string_view text, PVCssHandler& handler, Mode mode, std::u16string sheetName);

  // Reads everything, then runs the handler's end-of-parse callback.
  void Parse();

  bool AtEnd() const { return atEnd_; }
  bool HadError() const { return error_; }

private:
  int Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? int(text_[pos_ + ahead]) : -1;
  }
  bool AtSpaceUnit() const;
  // Skips white space, comments and SGML comment delimiters; the text skipped.
  std::u16string SkipSpace();
  void SkipComment();
  // One unit: an escape, a string, a bracketed run or one character.
  void ReadUnit();
  void ReadEscape();
  void ReadString();
  void ReadBracketed();
  // Reads up to (not including) a stop character outside every unit; the raw
  // text ends at the last unit that is not space. True when a stop character
  // was reached, false at the end. With endAfterBlock a top-level brace block
  // ends the text too.
  bool ReadUpTo(std::u16string_view stops, std::u16string* raw, std::u16string* spaceAfter, PVUInt32* start,
                bool endAfterBlock = false);
  // Space up to and including the end of the line.
  std::u16string ReadLineTail();
  // The words of a raw text joined by single spaces.
  static std::u16string Normalize(std::u16string_view raw);

  void EmitTrailingText(std::u16string space);
  void ParseSheet();
  void ParseDeclarationList();
  void ParseAtRule(std::u16string before);
  void ParseRuleSet(std::u16string before);
  // One property-name item and one property-value item.
  void ParseDeclaration(std::u16string before);
  std::u16string ImportUrl(std::u16string_view body, bool* found) const;
  void Finish(PVCssItem& item) const { item.valid = !error_ && !brokenString_; }

  std::u16string_view text_;
  std::size_t pos_ = 0;
  PVCssHandler& handler_;
  Mode mode_;
  std::u16string sheetName_;
  bool atEnd_ = false;
  bool error_ = false;
  // A string that a line end broke off was met in the current item.
  bool brokenString_ = false;
  bool sawRuleSet_ = false;
};
