/*
 * Edits one entity declaration inside the text of a document's internal subset and leaves the rest
 * of the text as it is. The search goes from one piece of markup to the next and jumps over each
 * as a whole, so that "<!ENTITY" inside a comment or a literal is not taken for a declaration.
 * PVKeptSubsetEdit works out the texts before and after once, in Apply, and from then on swaps
 * whole texts.
 */
#include "engine/entities/pvsubsetdeclarations.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvwcs.h"
#include "model/document/pvdocument.h"


#include <optional>

namespace {

struct Extent {
  std::size_t start;
  std::size_t end;  // after the declaration's closing ">"
};

constexpr std::u16string_view kEntityOpen = u"<!ENTITY";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// After the markup that starts at `at`: a comment, a processing instruction,
// or a declaration whose literals may hold ">".
std::size_t endOfMarkup(std::u16string_view subset, std::size_t at) {
  const auto after = [&](std::u16string_view close) {
    const std::size_t found = subset.find(close, at + 2);
    return found == std::u16string_view::npos ? subset.size() : found + close.size();
  };
  if (subset.substr(at, 4) == u"<!--") return after(u"-->");
  if (subset.substr(at, 2) == u"<?") return after(u"?>");
  char16_t quote = 0;
  // In <!ENTITY a "x>y"> the ">" at 13 lies in a literal and is passed over; the one at 16 ends
  // the declaration and 17 is returned.
  for (std::size_t i = at + 2; i < subset.size(); ++i) {
    const char16_t c = subset[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'>') {
      return i + 1;
    }
  }
  // Markup that is not closed runs to the end of the text, which also ends the search.
  return subset.size();
}

// The name an entity declaration at `at` declares, a parameter entity's or
// a general one's as asked; empty for any other markup.
std::u16string_view declaredName(std::u16string_view subset, std::size_t at, bool parameter) {
  if (subset.substr(at, kEntityOpen.size()) != kEntityOpen) return {};
  std::size_t i = at + kEntityOpen.size();
  auto skipBlanks = [&] {
    const std::size_t from = i;
    while (i < subset.size() && isBlank(subset[i])) ++i;
    return i != from;
  };
  if (!skipBlanks()) return {};
  const bool isParameter = i < subset.size() && subset[i] == u'%';
  if (isParameter != parameter) return {};
  // Steps over the "%" first; without a blank after it this is no parameter entity declaration.
  if (isParameter && (++i, !skipBlanks())) return {};
  const std::size_t nameStart = i;
  while (i < subset.size() && !isBlank(subset[i]) && subset[i] != u'"' && subset[i] != u'\'') ++i;
  return subset.substr(nameStart, i - nameStart);
}

std::optional<Extent> findDeclaration(std::u16string_view subset, std::u16string_view name, bool parameter) {
  for (std::size_t at = subset.find(u'<'); at != std::u16string_view::npos; at = subset.find(u'<', at)) {
    const std::size_t end = endOfMarkup(subset, at);
    // The name must not be empty: declaredName gives an empty one for other markup, which would
    // then match.
    if (declaredName(subset, at, parameter) == name) return Extent{at, end};
    at = end;
  }
  return std::nullopt;
}

std::u16string replaceDeclaration(std::u16string_view subset, std::u16string_view name,
                                  std::u16string_view declaration, bool parameter) {
  std::u16string out(subset);
  if (const std::optional<Extent> old = findDeclaration(subset, name, parameter)) {
    // The copy is still unchanged here, so positions found in subset hold in it. Blanks around the
    // old declaration stay.
    out.replace(old->start, old->end - old->start, declaration);
    return out;
  }
  if (declaration.empty()) return out;
  if (!out.empty() && !isBlank(out.back())) out += u'\n';
  out += declaration;
  out += u'\n';
  return out;
}

}  // namespace

std::u16string pvReplaceEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                          std::u16string_view declaration) {
  return replaceDeclaration(subset, name, declaration, false);
}

std::u16string pvReplaceParamEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                               std::u16string_view declaration) {
  return replaceDeclaration(subset, name, declaration, true);
}

void PVKeptSubsetEdit::Apply(PVDocument& document, Kind kind, std::u16string_view name,
                             std::u16string_view declaration) {
  const PVWChar* subset = document.GetInternalSubset();
  // With no kept subset both texts stay unset, and Put then does nothing on Undo and Redo.
  if (!subset) return;
  before_ = subset;
  after_ = kind == Kind::kParameter ? pvReplaceParamEntityDeclaration(*before_, name, declaration)
                                    : pvReplaceEntityDeclaration(*before_, name, declaration);
  Put(document, after_);
}

void PVKeptSubsetEdit::Put(PVDocument& document, const std::optional<std::u16string>& subset) {
  // Hands the document a fresh copy each time, so before_ and after_ stay whole for the next step.
  if (subset) document.SetInternalSubset(pvCheckAlloc(pvWcsDup(subset->c_str())));
}
