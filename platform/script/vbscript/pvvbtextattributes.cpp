/*
 * Splits script text into tokens, comments included, and paints each token's span in an array
 * holding one attribute per character. The array starts as zeros, so whatever no token covers
 * keeps 0.
 */
#include "platform/script/vbscript/pvvbtextattributes.h"

#include "platform/script/vbscript/pvvblexer.h"

#include <algorithm>

namespace {

SOURCE_TEXT_ATTR attributeOf(const PVVbToken& token) {
  switch (token.kind) {
    case PVVbTokenKind::kIdentifier:
      // The lexer gives keywords and plain names the same kind; its reserved flag tells them
      // apart.
      return token.reserved ? SOURCETEXT_ATTR_KEYWORD : 0;
    case PVVbTokenKind::kComment:
      return SOURCETEXT_ATTR_COMMENT;
    case PVVbTokenKind::kInteger:
    case PVVbTokenKind::kReal:
    case PVVbTokenKind::kDate:
      return SOURCETEXT_ATTR_NUMBER;
    case PVVbTokenKind::kString:
      return SOURCETEXT_ATTR_STRING;
    case PVVbTokenKind::kOperator:
    case PVVbTokenKind::kColon:
      return SOURCETEXT_ATTR_OPERATOR;
    default:
      return 0;
  }
}

}  // namespace

std::vector<SOURCE_TEXT_ATTR> pvVbTextAttributes(std::u16string_view text) {
  std::vector<SOURCE_TEXT_ATTR> attributes(text.size(), 0);
  PVVbLexer lexer(text, /*keepComments=*/true);
  for (const PVVbToken& token : lexer.Tokens()) {
    const SOURCE_TEXT_ATTR attribute = attributeOf(token);
    // Cut to the text's size, so that a token reaching past the end cannot make the fill run
    // beyond the array.
    const std::size_t end = std::min(text.size(), token.offset + token.length);
    std::fill(attributes.begin() + static_cast<std::ptrdiff_t>(token.offset),
              attributes.begin() + static_cast<std::ptrdiff_t>(end), attribute);
  }
  return attributes;
}
