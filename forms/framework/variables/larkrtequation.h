#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class CVarGet;

// The equation some kinds keep over their bound variable: an optional
// minus, then "$" (the variable) or a number. Its record is the text; it
// is parsed when read.
class CRtEquation {
public:
  enum TermKind : PVUInt16 { kVariable = 0, kConstant = 1, kNegate = 2 };
  struct Term {
    TermKind kind;
    double value;
    bool operator==(const Term&) const = default;
  };

  void SetText(std::string_view text);
  const std::string& GetText() const { return m_strText; }
  const std::vector<Term>& GetTerms() const { return m_terms; }
  // The value for the variable (none allowed): its GetDoubleByGUI.
  double Evaluate(const CVarGet* variable) const;
  // The integer form: the variable's GetLong, rounded half up.
  PVInt32 EvaluateLong(const CVarGet* variable) const;

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);

private:
  double Run(double variableValue) const;

  std::vector<Term> m_terms;
  std::string m_strText;
};
