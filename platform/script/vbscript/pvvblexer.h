#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of the language, in any case. Reserved ones never name a
// variable; the others (Step, Explicit, Preserve, Property, Get, Let, Error,
// Default) are keywords only where a statement gives them that meaning.
enum class PVVbKeyword : std::uint8_t {
  kNone, kAnd, kByRef, kByVal, kCall, kCase, kClass, kConst, kDefault, kDim, kDo, kEach, kElse,
  kElseIf, kEmpty, kEnd, kEqv, kErase, kError, kExit, kExplicit, kFalse, kFor, kFunction, kGet,
  kGoto, kIf, kImp, kIn, kIs, kLet, kLoop, kMe, kMod, kNew, kNext, kNot, kNothing, kNull, kOn,
  kOption, kOr, kPreserve, kPrivate, kProperty, kPublic, kRedim, kResume, kSelect, kSet, kStep,
  kSub, kThen, kTo, kTrue, kUntil, kWend, kWhile, kWith, kXor,
};

enum class PVVbTokenKind : std::uint8_t {
  kEnd,         // the end of the text
  kNewLine,     // a line break: CR LF, LF or CR
  kColon,       // the statement separator ':'
  kIdentifier,  // a name, or a word of the language (keyword says which)
  kInteger,     // a whole number; numberType says Integer or Long
  kReal,        // a number with a fraction or exponent, or a whole one too large for a Long
  kString,      // text holds the string's characters, "" undone
  kDate,        // text holds what is between the #s
  kOperator,    // text holds the operator: + - * / \ ^ & = <> < > <= >= ( ) , .
  kComment,     // ' or Rem to the end of the line; only when the lexer keeps comments
};

enum class PVVbNumberType : std::uint8_t { kInteger, kLong };

struct PVVbToken {
  PVVbTokenKind kind = PVVbTokenKind::kEnd;
  PVVbKeyword keyword = PVVbKeyword::kNone;
  bool reserved = false;     // a reserved word: never a name
  bool spaceBefore = false;  // blanks (or a continuation) precede it on its line
  PVVbNumberType numberType = PVVbNumberType::kInteger;
  std::int32_t integer = 0;
  double real = 0;
  std::u16string text;
  std::size_t offset = 0;  // in UTF-16 units from the start of the text
  std::size_t length = 0;
  unsigned long line = 0;  // from 0
  long column = 0;         // from 0, in UTF-16 units

  bool Is(PVVbKeyword word) const { return kind == PVVbTokenKind::kIdentifier && keyword == word; }
  bool IsOperator(std::u16string_view op) const { return kind == PVVbTokenKind::kOperator && text == op; }
  bool EndsStatement() const {
    return kind == PVVbTokenKind::kEnd || kind == PVVbTokenKind::kNewLine || kind == PVVbTokenKind::kColon;
  }
};

struct PVVbLexError {
  long number = 0;  // a compile error number
  std::size_t offset = 0;
  unsigned long line = 0;
  long column = 0;
};

// Splits script text into tokens. Blanks, tabs and "_" continuations are
// skipped; comments are dropped unless kept. A bad token ends the list with
// the error where it begins.
class PVVbLexer {
public:
  explicit PVVbLexer(std::u16string_view text, bool keepComments = false);

  std::vector<PVVbToken> Tokens();  // ends with a kEnd token unless an error stopped it
  const std::optional<PVVbLexError>& GetError() const { return error_; }

private:
  bool Next(PVVbToken& token);
  void SkipBlanks(PVVbToken& token);
  bool ReadWord(PVVbToken& token);
  bool ReadBracketedName(PVVbToken& token);
  bool ReadNumber(PVVbToken& token);
  bool ReadRadixNumber(PVVbToken& token);
  bool ReadString(PVVbToken& token);
  bool ReadDate(PVVbToken& token);
  void ReadComment(PVVbToken& token);
  bool ReadOperator(PVVbToken& token);
  bool Fail(long number, std::size_t at);
  void Advance(std::size_t count);

  std::u16string text_;
  bool keepComments_;
  std::size_t pos_ = 0;
  unsigned long line_ = 0;
  std::size_t lineStart_ = 0;
  bool lastWasName_ = false;  // the last token can take a member: a name, ')' or ']'
  std::optional<PVVbLexError> error_;
};

// The keyword of a word, kNone for a name; reserved says whether it is one
// that never names anything.
PVVbKeyword pvVbKeyword(std::u16string_view word, bool* reserved = nullptr);
