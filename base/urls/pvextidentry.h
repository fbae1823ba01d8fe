#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVRegExp;

// One rule of the external-identifier map: a public-identifier pattern, a
// system-identifier pattern and a result template. A pattern "~" wants the
// identifier absent, "!" accepts any identifier (present or not); any other
// pattern must match the whole identifier, ignoring case. In the template, \n
// inserts group n of the system-identifier match (\0 the whole match).
class PVExtIdEntry {
public:
  // An empty (or null) template stands for \0, the whole system identifier.
  PVExtIdEntry(const PVWChar* systemPattern, const PVWChar* publicPattern, const PVWChar* resultTemplate);

  // The result for the identifiers (null or empty: absent), or null. An
  // expanded result lies in a process-wide buffer that the next Match
  // overwrites; an unexpanded one is the entry's template.
  const PVWChar* Match(const PVWChar* systemId, const PVWChar* publicId) const;

  // Whether the pattern matches the whole value, ignoring case. The
  // expression keeps the captures of the match.
  static bool MatchesWhole(PVRegExp& expression, const std::u16string& pattern, const PVWChar* value);

  const std::u16string& GetTemplate() const { return template_; }

private:
  enum class Want { kAbsent, kAny, kPattern };
  struct Field {
    Want want;
    std::u16string pattern;
  };
  static Field MakeField(const PVWChar* text);
  // Whether the identifier satisfies the field (groups kept in expression).
  static bool Accepts(const Field& field, const PVWChar* value, PVRegExp& expression);

  Field system_;
  Field public_;
  std::u16string template_;
};

// Whether the template holds a group reference (a backslash and a digit).
bool pvTemplateHasGroupRef(const PVWChar* templateText);
