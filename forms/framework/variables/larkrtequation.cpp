/*
 * Reduces an equation text to a short term list and runs that list over one running result: a load
 * of the variable or number comes first, and a negation flips what was loaded. Reading from an
 * archive passes through the same parse as setting the text, so text and terms stay in step.
 */
#include "forms/framework/variables/larkrtequation.h"

#include "forms/framework/variables/larkvaluetext.h"
#include "forms/framework/variables/larkvariables.h"
#include "script/slarchive.h"

#include <cmath>

void CRtEquation::SetText(std::string_view text) {
  m_strText = text;
  m_terms.clear();
  if (text.empty()) return;
  const bool negate = text.front() == '-';
  if (negate) text.remove_prefix(1);
  // A lone "-" becomes zero, then negated.
  if (text.empty()) m_terms.push_back({kConstant, 0.0});
  else if (text.front() == '$') m_terms.push_back({kVariable, 0.0});
  else m_terms.push_back({kConstant, LarkLeadingDouble(text)});
  if (negate) m_terms.push_back({kNegate, 0.0});
}

double CRtEquation::Run(double variableValue) const {
  double result = 0.0;
  for (const Term& term : m_terms) {
    if (term.kind == kVariable) result = variableValue;
    else if (term.kind == kConstant) result = term.value;
    else result = -result;
  }
  return result;
}

double CRtEquation::Evaluate(const CVarGet* variable) const {
  return Run(variable ? variable->GetDoubleByGUI(false) : 0.0);
}

PVInt32 CRtEquation::EvaluateLong(const CVarGet* variable) const {
  // Floor after adding 0.5 sends halves upward: a constant 2.5 gives 3, -2.5 gives -2.
  return PVInt32(std::floor(Run(variable ? variable->GetLong(false) : 0) + 0.5));
}

void CRtEquation::Serialize(CSLArchiveWriter& archive) const { archive.WriteString8(m_strText); }
void CRtEquation::Serialize(CSLArchiveReader& archive) { SetText(archive.ReadString8()); }
