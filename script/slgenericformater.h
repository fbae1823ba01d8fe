#pragma once

#include "script/slformater.h"
#include "script/slwordtable.h"

#include <initializer_list>

// A formatter made from a set of syntax properties; the VBScript and JScript
// formatters fill them, the product's configurable formatter reads them from
// its configuration file.
class CSLGenericFormater : public CSLFormater {
public:
  bool IsCaseSensitive() const override { return caseSensitive_; }
  std::u16string GetLineComment() const override { return lineComment_; }
  std::u16string GetLineComment2() const override { return lineComment2_; }
  std::u16string GetBlockCommentStart() const override { return blockCommentStart_; }
  std::u16string GetBlockCommentEnd() const override { return blockCommentEnd_; }
  int Colorize(std::u16string_view text, std::span<PVUInt16> classes) override;
  int ColorizeWords(std::u16string_view text, std::span<PVUInt16> classes) override;
  void FindBlockComments(std::u16string_view text, std::vector<SLBlockCommentRange>& ranges) override;
  PVUInt16 GetWordClass(std::u16string_view word) const override;
  bool ApplyKeywordCase(std::u16string&, PVUInt16) const override { return false; }
  std::u16string FormatProcDeclaration(std::u16string_view name, std::u16string_view parameters,
                                       SLVarType returnType) const override;
  std::u16string FormatEventDeclaration(std::u16string_view object, std::u16string_view event,
                                        std::u16string_view parameters, SLVarType returnType) const override;
  std::u16string FormatEndStatement(std::u16string_view name, std::u16string_view parameters,
                                    SLVarType returnType) const override;
  std::u16string FormatParameter(std::u16string_view name, SLVarType type, bool byValue, bool optional,
                                 bool typed) const override;
  std::u16string GetTypeName(SLVarType) const override { return {}; }
  bool ParseMemberExpression(std::u16string_view text, std::size_t position,
                             SLMemberExpression& result) override;
  std::vector<std::u16string> GetFunctionNames() const override { return functionNames_; }
  std::u16string GetFunctionSignature(std::u16string_view name) const override;
  SLTextProvider GetTextProvider() const override;

  // Hooks of the colouring walk. The language hook may supply a token first
  // (when the token-hook flag is set): nonzero with the token's end in
  // position and its class; it is also called once before and once after the
  // walk with an empty text. state is the hook's own between calls.
  virtual PVUInt16 ClassifyWord(std::u16string_view word, PVInt32& state);
  virtual int LanguageTokenHook(std::u16string_view text, std::span<PVUInt16> classes, bool lineStart,
                                std::size_t& tokenStart, std::size_t& position, PVUInt16& tokenClass,
                                PVInt32& state);
  // Scans the number literal at tokenStart; position ends after it. Its class.
  virtual PVUInt16 ScanNumber(std::u16string_view text, std::size_t& tokenStart, std::size_t& position);

  void SetTokenHook(bool on) { tokenHook_ = on; }
  void SetCaseSensitive(bool on) { caseSensitive_ = on; }
  void SetLineComment(std::u16string_view text) { lineComment_ = text; }
  void SetLineComment2(std::u16string_view text) { lineComment2_ = text; }
  void SetBlockCommentStart(std::u16string_view text) { blockCommentStart_ = text; }
  void SetBlockCommentEnd(std::u16string_view text) { blockCommentEnd_ = text; }
  void SetQuoteChars(std::u16string_view text) { quoteChars_ = text; }
  // A quote preceded by the escape character does not close a string; the
  // null character means the language has none.
  void SetEscapeChar(PVWChar c) { escapeChar_ = c; }
  PVWChar GetEscapeChar() const { return escapeChar_; }
  void SetOperatorChars(std::u16string_view text) { operatorChars_ = text; }
  void SetIdentifierChars(std::u16string_view text) { identifierChars_ = text; }
  void SetNumberPrefixChars(std::u16string_view text) { numberPrefixChars_ = text; }
  void SetSubDeclaration(std::u16string_view format) { subDeclaration_ = format; }
  void SetEventSubDeclaration(std::u16string_view format) { eventSubDeclaration_ = format; }
  void SetSubEnd(std::u16string_view text) { subEnd_ = text; }
  void SetFuncDeclaration(std::u16string_view format) { funcDeclaration_ = format; }
  void SetEventFuncDeclaration(std::u16string_view format) { eventFuncDeclaration_ = format; }
  void SetFuncEnd(std::u16string_view text) { funcEnd_ = text; }
  void AddWord(std::u16string_view word, PVUInt16 wordClass) { wordClasses_.Add(word, wordClass); }
  // Adds each word of a blank-separated list.
  void AddWords(std::u16string_view words, PVUInt16 wordClass);
  void AddFunction(std::u16string_view name, std::u16string_view signature);

protected:
  bool IsWordStart(PVWChar c) const;
  bool IsWordChar(PVWChar c) const;
  // The end of the word that starts at position.
  std::size_t WordEnd(std::u16string_view text, std::size_t position) const;
  // The end of the string whose quote stands at position: after its closing
  // quote, else at the line's carriage return or the end of the text.
  std::size_t StringEnd(std::u16string_view text, std::size_t position) const;
  // Whether the opener stands at the position (case as the formatter compares).
  bool OpensAt(std::u16string_view text, std::size_t position, std::u16string_view opener) const;
  bool IsOperatorChar(PVWChar c) const { return operatorChars_.find(c) != std::u16string::npos; }
  bool IsQuoteChar(PVWChar c) const { return quoteChars_.find(c) != std::u16string::npos; }
  bool IsNumberPrefix(PVWChar c) const { return numberPrefixChars_.find(c) != std::u16string::npos; }

private:
  // The end of the next token at position (not white space) and its class.
  std::size_t NextToken(std::u16string_view text, std::size_t position, PVUInt16& tokenClass,
                        PVInt32& state);
  std::size_t LineCommentEnd(std::u16string_view text, std::size_t position) const;

  bool tokenHook_ = false;
  bool caseSensitive_ = false;
  std::u16string lineComment_;
  std::u16string lineComment2_;
  std::u16string blockCommentStart_;
  std::u16string blockCommentEnd_;
  std::u16string quoteChars_;
  PVWChar escapeChar_ = 0;
  std::u16string operatorChars_;
  std::u16string identifierChars_;
  std::u16string numberPrefixChars_;
  SLWordTable<PVUInt16> wordClasses_;
  std::u16string subDeclaration_;
  std::u16string eventSubDeclaration_;
  std::u16string subEnd_;
  std::u16string funcDeclaration_;
  std::u16string eventFuncDeclaration_;
  std::u16string funcEnd_;
  std::vector<std::u16string> functionNames_;  // in the order added
  SLWordTable<std::u16string> functionSignatures_;
};

// Fills the "%s" inserts of a format in order; inserts without an argument stay empty.
std::u16string slFillFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args);
// A procedure returns a value unless its type is empty or void.
inline bool slReturnsValue(SLVarType type) { return type != kSLVarEmpty && type != kSLVarVoid; }
