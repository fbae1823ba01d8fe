#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One piece of a module's text: a procedure, or general text when both names
// are empty (then the body holds it).
struct SLProcedurePiece {
  std::u16string objectName;
  std::u16string eventName;
  std::u16string declaration;
  std::u16string body;
  std::u16string endLine;
};

// Knows just enough of a language to cut a module's text into procedures,
// to recognise a declaration line and to write an end line.
class CSLTextParser {
public:
  virtual ~CSLTextParser() = default;

  // The piece that starts at position; the position after it, none at the end of the text.
  virtual std::optional<std::size_t> NextProcedure(std::u16string_view text, std::size_t position,
                                                   SLProcedurePiece& piece) const = 0;
  // Whether the line declares a procedure, with its object and event names.
  virtual bool ParseDeclaration(std::u16string_view line, std::u16string& objectName, std::u16string& eventName,
                                bool& isFunction) const = 0;
  virtual std::u16string GetEndStatement(bool isFunction) const = 0;
};

class CSLVBScriptTextParser : public CSLTextParser {
public:
  std::optional<std::size_t> NextProcedure(std::u16string_view text, std::size_t position,
                                           SLProcedurePiece& piece) const override;
  bool ParseDeclaration(std::u16string_view line, std::u16string& objectName, std::u16string& eventName,
                        bool& isFunction) const override;
  std::u16string GetEndStatement(bool isFunction) const override;
  // Whether the line ends a procedure of the kind.
  bool IsEndLine(std::u16string_view line, bool isFunction) const;
};

// A JScript module's text stays one general piece; declarations are still
// recognised for the editor.
class CSLJScriptTextParser : public CSLTextParser {
public:
  std::optional<std::size_t> NextProcedure(std::u16string_view text, std::size_t position,
                                           SLProcedurePiece& piece) const override;
  bool ParseDeclaration(std::u16string_view line, std::u16string& objectName, std::u16string& eventName,
                        bool& isFunction) const override;
  std::u16string GetEndStatement(bool) const override { return u"}"; }
};
