#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The class of a character for syntax colouring; also the class of a word in
// a formatter's word table.
enum SLCharClass : PVUInt16 {
  kSLPlain = 0,
  kSLKeyword = 1,
  kSLComment = 2,
  kSLOperator = 8,
  kSLNumber = 16,
  kSLString = 32,
  kSLConstant = 256,
  kSLFunction = 512,
};

// A block comment delimiter found in a text.
struct SLBlockCommentRange {
  PVInt32 position = 0;
  PVInt32 length = 0;
  PVInt32 isStart = 0;  // 1 for the opener, 0 for the closer
  PVInt32 reserved = 0;
  bool operator==(const SLBlockCommentRange&) const = default;
};

// The object and member around a position: "obj.sub.mem|ber".
struct SLMemberExpression {
  std::u16string object;
  std::u16string member;
  PVInt32 reserved = -1;
  PVInt32 objectStart = -1;  // -1 when there is no object
  PVInt32 memberStart = -1;  // -1 when there is no member
};

// Variant types as the declaration formats name them.
using SLVarType = PVUInt16;
inline constexpr SLVarType kSLVarEmpty = 0;
inline constexpr SLVarType kSLVarVariant = 12;
inline constexpr SLVarType kSLVarVoid = 24;

// The texts the editor builds statements from, by code (see the formatters).
using SLTextProvider = std::u16string_view (*)(PVInt32 code);

// The surface syntax of one script language as the script editor sees it.
class CSLFormater {
public:
  virtual ~CSLFormater() = default;

  virtual bool IsCaseSensitive() const = 0;
  virtual std::u16string GetLineComment() const = 0;
  virtual std::u16string GetLineComment2() const = 0;
  virtual std::u16string GetBlockCommentStart() const = 0;
  virtual std::u16string GetBlockCommentEnd() const = 0;
  // Writes the class of every character that is not white space into classes
  // (as long as the text); the language hook's last answer.
  virtual int Colorize(std::u16string_view text, std::span<PVUInt16> classes) = 0;
  // Classes the words that a plain pass left at class 0; the text's length.
  virtual int ColorizeWords(std::u16string_view text, std::span<PVUInt16> classes) = 0;
  virtual void FindBlockComments(std::u16string_view text,
                                 std::vector<SLBlockCommentRange>& ranges) = 0;
  virtual PVUInt16 GetWordClass(std::u16string_view word) const = 0;
  // Re-cases a word of the class as the language writes it; true when it changed.
  virtual bool ApplyKeywordCase(std::u16string& word, PVUInt16 wordClass) const = 0;
  virtual std::u16string FormatProcDeclaration(std::u16string_view name, std::u16string_view parameters,
                                               SLVarType returnType) const = 0;
  virtual std::u16string FormatEventDeclaration(std::u16string_view object, std::u16string_view event,
                                                std::u16string_view parameters,
                                                SLVarType returnType) const = 0;
  virtual std::u16string FormatEndStatement(std::u16string_view name, std::u16string_view parameters,
                                            SLVarType returnType) const = 0;
  virtual std::u16string FormatParameter(std::u16string_view name, SLVarType type, bool byValue,
                                         bool optional, bool typed) const = 0;
  virtual std::u16string GetTypeName(SLVarType type) const = 0;
  virtual bool ParseMemberExpression(std::u16string_view text, std::size_t position,
                                     SLMemberExpression& result) = 0;
  virtual std::vector<std::u16string> GetFunctionNames() const = 0;
  virtual std::u16string GetFunctionSignature(std::u16string_view name) const = 0;
  virtual SLTextProvider GetTextProvider() const = 0;
};
