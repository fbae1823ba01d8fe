#pragma once

#include <memory>
#include <string_view>

// Whether XSLT accepts a text as a template's match pattern, with the
// namespace prefixes the generated sheets declare (xsl, fo, xhtml).
class PatternCheck {
public:
  PatternCheck();
  ~PatternCheck();
  PatternCheck(const PatternCheck&) = delete;
  PatternCheck& operator=(const PatternCheck&) = delete;

  bool IsValid(std::u16string_view pattern) const;

private:
  struct Stylesheet;
  std::unique_ptr<Stylesheet> stylesheet_;
};
