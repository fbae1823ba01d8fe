/*
 * Builds the text that opens an ODBC connection and the quoted names that go into a query,
 * doubling any closing character found inside a value.
 */
#include "formsdata/datasource/pvconnectionstring.h"

namespace {

std::u16string braced(std::u16string_view value) {
  std::u16string text = u"{";
  for (char16_t c : value) {
    text += c;
    if (c == u'}') text += u'}';
  }
  return text + u"}";
}

}  // namespace

std::optional<std::u16string> pvConnectionString(const QFDataSourceDesc& d) {
  if (d.dataSourceName.empty() || d.dataSourceName.find_first_of(u"[]{}(),;?*=!@") != std::u16string::npos)
    return std::nullopt;
  return u"DSN=" + d.dataSourceName + u";UID=" + braced(d.userId) + u";PWD=" + braced(d.password) + u";";
}

std::u16string pvQuoteIdentifier(std::u16string_view name, std::u16string_view quote) {
  if (quote.empty()) return std::u16string(name);
  std::u16string text(quote);
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The quote may be longer than one unit, so a whole match is skipped at once; with the quote "
    // the name a"b becomes "a""b".
    if (name.substr(i, quote.size()) == quote) {
      text += quote;
      text += quote;
      i += quote.size() - 1;
    } else {
      text += name[i];
    }
  }
  return text + std::u16string(quote);
}
