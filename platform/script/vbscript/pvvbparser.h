#pragma once

#include "platform/script/vbscript/pvvbtree.h"

#include <optional>
#include <string_view>

struct PVVbCompileError {
  long number = 0;  // a compile error number (1002 Syntax error, ...)
  PVVbPosition at;
};

struct PVVbParseResult {
  PVVbProgram program;
  std::optional<PVVbCompileError> error;  // the first error; the program is then incomplete
};

// Parses one block of script text. Procedures and classes go into their
// lists wherever they stand; the rest is the global code in order.
PVVbParseResult pvVbParse(std::u16string_view text);

struct PVVbExpressionResult {
  PVVbExprPtr expression;
  std::optional<PVVbCompileError> error;
};

// Parses the text of one expression.
PVVbExpressionResult pvVbParseExpression(std::u16string_view text);
