#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

// A compiled pattern, matched against a whole text. Compiled once and shared
// by every value and validator that needs it; immutable.
class PVDvRegex {
public:
  // The pattern texts of one derivation step in XML Schema's syntax, taken as
  // alternatives. Throws InvalidDatatypeFacetException (by pointer) when one
  // is not an XML Schema regular expression.
  static std::shared_ptr<const PVDvRegex> FromSchemaPatterns(std::span<const PVDvStringRef> texts);
  // One of the library's own lexical patterns, in the engine's syntax,
  // compiled on its first use and kept for the process.
  static const PVDvRegex& Lexical(const PVDvString& text);

  ~PVDvRegex();
  PVDvRegex(const PVDvRegex&) = delete;
  PVDvRegex& operator=(const PVDvRegex&) = delete;

  // Throws ValueNotCheckedException (by pointer) when the engine gives up.
  bool Matches(std::u16string_view text) const;

private:
  struct Compiled;
  explicit PVDvRegex(std::unique_ptr<Compiled> compiled);
  // None when the engine refuses the text.
  static std::unique_ptr<Compiled> Compile(const std::string& engineText);

  std::unique_ptr<Compiled> compiled_;
};
