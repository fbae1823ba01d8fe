#include "DatatypeValidatorLib/regex/pvdvregex.h"

#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvschemaregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

// Values and patterns come from documents and schemas: a match gives up
// after this many backtracking states (a tenth of the engine's default),
// within a fraction of a second, rather than run for an unbounded time.
#define BOOST_REGEX_MAX_STATE_COUNT 10000000
#include <boost/regex/icu.hpp>

#include <vector>
#include <stdexcept>

namespace {

// "The pattern %s is not a regular expression of XML Schema."
constexpr PVUInt16 kNotASchemaRegex = 63410;
constexpr PVUInt16 kMatchAbandoned = 31090;

[[noreturn]] void RefusePattern(const PVDvStringRef& text) {
  throw new InvalidDatatypeFacetException(pvDvMessage(kNotASchemaRegex, {text.CStr()}));
}

}  // namespace

struct PVDvRegex::Compiled {
  boost::u32regex regex;
};

PVDvRegex::PVDvRegex(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}
PVDvRegex::~PVDvRegex() = default;

std::unique_ptr<PVDvRegex::Compiled> PVDvRegex::Compile(const std::string& engineText) {
  auto compiled = std::make_unique<Compiled>();
  compiled->regex = boost::make_u32regex(engineText, boost::regex_constants::perl | boost::regex_constants::no_except);
  if (compiled->regex.status() != 0) return nullptr;
  return compiled;
}

std::shared_ptr<const PVDvRegex> PVDvRegex::FromSchemaPatterns(std::span<const PVDvStringRef> texts) {
  std::string alternatives;
  for (const PVDvStringRef& text : texts) {
    const std::optional<std::string> translated = pvDvTranslateSchemaRegex(text.View());
    if (!translated) RefusePattern(text);
    if (&text != &texts.front()) alternatives += '|';
    alternatives += "(?:" + *translated + ")";
  }
  std::unique_ptr<Compiled> compiled = Compile(alternatives);
  if (!compiled) RefusePattern(texts.empty() ? PVDvStringRef() : texts.front());
  return std::shared_ptr<const PVDvRegex>(new PVDvRegex(std::move(compiled)));
}

const PVDvRegex& PVDvRegex::Lexical(const PVDvString& text) {
  // A handful of patterns: a scan finds one without making a key.
  static std::vector<std::pair<std::u16string, std::unique_ptr<PVDvRegex>>> cache;
  const std::u16string_view view = text.View();
  for (const auto& [pattern, regex] : cache)
    if (pattern == view) return *regex;
  std::unique_ptr<Compiled> compiled = Compile(std::string(view.begin(), view.end()));
  if (!compiled) throw std::logic_error("a lexical pattern of the library does not compile");
  cache.emplace_back(std::u16string(view), std::unique_ptr<PVDvRegex>(new PVDvRegex(std::move(compiled))));
  return *cache.back().second;
}

bool PVDvRegex::Matches(std::u16string_view text) const {
  try {
    // The match results are kept from one value to the next, which spares
    // the engine an allocation per value.
    thread_local boost::match_results<const char16_t*> results;
    return boost::u32regex_match(text.data(), text.data() + text.size(), results, compiled_->regex,
                                 boost::match_default);
  } catch (const std::runtime_error&) {
    // The engine gave up (too much backtracking, or too deep a recursion):
    // the value is neither valid nor invalid.
    throw new ValueNotCheckedException(pvDvMessage(kMatchAbandoned));
  }
}
