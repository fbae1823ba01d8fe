/*
 * Expands the tokens of a label format in one pass from left to right. The loop copies plain text
 * and cuts out token bodies, and expandToken asks the node source for their values. Inserted
 * values are not scanned again, so a "%" inside an attribute value stays as it is.
 */
#include "layout/boxes/pvlabelformat.h"

namespace {

constexpr size_t kMaxWord = 100;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

std::u16string_view skipBlanks(std::u16string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The expansion of one token's body (between "%" and ";"); none keeps the token.
std::optional<std::u16string> expandToken(std::u16string_view body, const PVLabelFormatSource& node) {
  body = skipBlanks(body);
  size_t end = 0;
  while (end < body.size() && !isBlank(body[end])) ++end;
  const std::u16string_view name = body.substr(0, std::min(end, kMaxWord));
  // For "%attribute id;" the name is "attribute" and the argument "id". The argument runs to the
  // semicolon, so blanks after it stay part of it.
  const std::u16string_view argument = skipBlanks(body.substr(end)).substr(0, kMaxWord);
  // A known token without a value becomes empty text, not none, since none would put the raw token
  // in the label.
  if (name == u"attribute-list") return node.AttributeList().value_or(u"");
  if (name == u"attribute") return node.Attribute(argument).value_or(u"");
  if (name == u"parameters") return node.Parameters().value_or(u"");
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> pvExpandLabelFormat(std::u16string_view format, const PVLabelFormatSource& node) {
  std::u16string out;
  while (!format.empty()) {
    const size_t percent = format.find(u'%');
    out += format.substr(0, percent);
    if (percent == std::u16string_view::npos) break;
    format.remove_prefix(percent);
    // Tested before the semicolon search, or "%%" with a later ";" would be read as a token.
    if (format.size() > 1 && format[1] == u'%') {
      out += u'%';
      format.remove_prefix(2);
      continue;
    }
    const size_t semicolon = format.find(u';');
    if (semicolon == std::u16string_view::npos) {
      out += format;
      break;
    }
    const std::optional<std::u16string> value = expandToken(format.substr(1, semicolon - 1), node);
    out += value ? std::u16string_view(*value) : format.substr(0, semicolon + 1);
    format.remove_prefix(semicolon + 1);
  }
  if (out.empty()) return std::nullopt;
  return out;
}
