#pragma once

#include "script/pvformatterconfig.h"
#include "script/slformater.h"

#include <string_view>

// The product's way of finding the member around a position, for its member
// lists and quick info. Word characters are letters, digits and "_"; inside a
// comment the member is still taken but no object; "name=Member" after the
// type-query keyword "$$typeof" answers 1 (without an object), after anything
// else 0. Otherwise whether a member or an object was found.
int pvParseMemberExpression(CSLFormater& formatter, std::u16string_view text, std::size_t position,
                            SLMemberExpression& result);

// A formatter of the library as the product uses it: its member expressions
// as above, and (over the generic formatter) configured from the formatter
// configuration for a language.
template <class Formatter>
class PVScriptFormatter : public Formatter {
public:
  void Configure(std::u16string_view language) { Configure(language, pvFormatterConfigPath()); }
  void Configure(std::u16string_view language, std::u16string_view configPath) {
    pvConfigureFormatter(*this, language, configPath);
  }

  bool ParseMemberExpression(std::u16string_view text, std::size_t position,
                             SLMemberExpression& result) override {
    return pvParseMemberExpression(*this, text, position, result) != 0;
  }
};
