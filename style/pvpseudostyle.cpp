/*
 * Asks the engine's rule sets 1 to 4 in turn and stops at the first match. MayMatchPseudo spares
 * FindMatches for sets it rules out by element id.
 */
#include "style/pvpseudostyle.h"

#include "model/nodes/pvnode.h"
#include "style/pvcssruleset.h"
#include "style/pvstyleengine.h"

bool pvHasPseudoStyle(const PVStyleEngine& engine, const PVNode* element, PVDocType* docType, int pseudo) {
  PVCssMatchList matches;
  const PVInt16 id = element->GetElementId();
  for (int set = 1; set <= 4; ++set) {
    if (!engine.RuleSet(set).MayMatchPseudo(id, pseudo)) continue;
    engine.RuleSet(set).FindMatches(element, pseudo, docType, matches);
    if (!matches.empty()) return true;
  }
  return false;
}
